/*
 * Gathers keys, pad, on-screen buttons and swipe into one turn and one throttle value per frame
 * for ballControlScript, and sends jumps to myBallScript through jumpPressed. With overridden set
 * it writes nothing, so another driver's values stand.
 */
#include "game/modes/board/board_input.hpp"

#include <SDL_gamecontroller.h>

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_service.hpp"
#include "game/core/game_manager.hpp"
#include "game/input/drive_button.hpp"
#include "game/input/swipe.hpp"
#include "game/modes/board/ball_control_script.hpp"
#include "game/modes/board/my_ball_script.hpp"

namespace cc {

void BoardInput::start() {
  if (!control) control = object().getComponent<ballControlScript>();
  if (!ball) ball = object().getComponent<myBallScript>();
  if (!swipe) swipe = engine().findObjectOfType<Swipe>();
}

void BoardInput::jumpPressed() {
  // Checked here as well as in update, because the on-screen button calls this directly.
  if (GameManager::Instance().hideController || overridden) return;
  if (myBallScript* b = ball.get()) b->setJump();
}

void BoardInput::update() {
  ballControlScript* c = control.get();
  const InputService* service = engine().service<InputService>();
  if (!c || !service || overridden) return;
  const Input& in = service->input();
  const bool padA = in.getPadButton(SDL_CONTROLLER_BUTTON_A);
  const bool padAPressed = padA && !padAWasDown_;
  // Recorded before the hidden check, so a button held while the controls are hidden does not
  // count as a new press when they return.
  padAWasDown_ = padA;
  if (GameManager::Instance().hideController) {
    // Zeroed rather than left alone, or the last turn and throttle would stay in force.
    c->hori = 0;
    c->vert = 0;
    return;
  }
  float h = in.getAxisRaw("Horizontal");
  float v = in.getAxisRaw("Vertical");
  // Held buttons replace the axis values; with left and right both held, the later in the list
  // wins.
  for (const DriveButton* b : DriveButton::heldIn(engine())) {
    if (b->action == "left") h = -1;
    else if (b->action == "right") h = 1;
    else if (b->action == "gas") v = 1;
    else if (b->action == "brake") v = -1;
  }
  c->hori = std::clamp(h, -1.0f, 1.0f);
  c->vert = std::clamp(v, -1.0f, 1.0f);
  const Swipe* s = swipe.get();
  if ((s && s->SwipeUp()) || in.getKeyDown("space") || padAPressed) jumpPressed();
}

void BoardInput::registerType(Registry& reg) {
  reg.add<BoardInput>("BoardInput")
      .field("control", &BoardInput::control)
      .field("ball", &BoardInput::ball)
      .field("swipe", &BoardInput::swipe)
      .field("overridden", &BoardInput::overridden)
      .method("jumpPressed", &BoardInput::jumpPressed);
}

}  // namespace cc
