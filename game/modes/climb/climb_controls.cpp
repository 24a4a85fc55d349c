/*
 * Reads keys, pad, stick and automation flags each frame and turns them into calls on the level
 * controller. update() chooses between push and hold, and the hold wins when both are down. push()
 * lends its call a negative "Vertical" axis and puts the axis back afterwards, while holding_
 * carries a hold across frames so that its start is passed on once.
 */
#include "game/modes/climb/climb_controls.hpp"

#include <SDL.h>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/input/input_service.hpp"
#include "engine/ui/virtual_joystick.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/input/drive_button.hpp"

namespace cc {

void ClimbControls::push() {
  gameControler* gc = gameControler::Instance.get();
  auto* in = engine().service<InputService>();
  if (!gc || !in) return;
  Input& input = in->input();
  const float was = input.getAxisRaw("Vertical");
  const bool stick = joystick.get() && joystick->held() && joystick->value().y < -0.1f;
  if (!stick) input.setVirtualAxis("Vertical", -1);
  gc->PushPlayerUpwards();
  // The borrowed -1 must not outlast the call. A stick still held with a slight pull, say -0.05,
  // gets that reading back; a positive reading or a released stick ends at 0.
  if (!stick) input.setVirtualAxis("Vertical", was < 0 && joystick.get() && joystick->held() ? was : 0);
  // The first push answers the hint.
  if (Object* hint = gc->swipeUpTutorial.get(); hint && hint->activeSelf()) hint->setActive(false);
}

void ClimbControls::update() {
  gameControler* gc = gameControler::Instance.get();
  auto* in = engine().service<InputService>();
  if (!gc || !in) return;
  const Input& input = in->input();
  const bool hidden = GameManager::Instance().hideController;
  const bool stickPulled = joystick.get() && joystick->held() && joystick->value().y < -0.1f;
  const bool pushing = pushHeld || stickPulled || input.getKey(SDLK_UP) || input.getKey(SDLK_w) || input.getKey(SDLK_SPACE) ||
                       input.getPadButton(SDL_CONTROLLER_BUTTON_A);
  const bool hold = holdHeld || (holdButton.get() && holdButton->held()) || input.getKey(SDLK_DOWN) || input.getKey(SDLK_s) ||
                    input.getKey(SDLK_LSHIFT) || input.getKey(SDLK_RSHIFT) || input.getPadButton(SDL_CONTROLLER_BUTTON_B);
  // Repeats on each frame the input stays down, not just on the press, so the hook must cope with
  // back-to-back calls.
  if (!hidden && pushing && !hold) push();
  if (hold && !holding_) {
    holding_ = true;
    gc->stopPlayerFalling();
  } else if (!hold && holding_) {
    // Released while the controls are hidden, the hold stays on (the hook ignores it).
    gc->stopFallFunc();
    // While IsFalling is still set, holding_ stays true and the next frame without a hold calls
    // stopFallFunc() again, until the release takes effect.
    if (!GameManager::Instance().IsFalling) holding_ = false;
  }
}

void ClimbControls::registerType(Registry& reg) {
  using C = ClimbControls;
  reg.add<C>("ClimbControls")
      .field("joystick", &C::joystick)
      .field("holdButton", &C::holdButton)
      .property("pushHeld", [](const C& c) { return c.pushHeld; }, [](C& c, bool v) { c.pushHeld = v; })
      .property("holdHeld", [](const C& c) { return c.holdHeld; }, [](C& c, bool v) { c.holdHeld = v; })
      .readOnly("holding", &C::holding);
}

}  // namespace cc
