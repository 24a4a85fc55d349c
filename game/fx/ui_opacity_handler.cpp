/*
 * A routine flips the fade flag on a timer, while update() reads the flag and steers the graphic's
 * alpha towards the matching target. start() launches the first routine and onEnable() replaces it
 * on later showings, so one pulse runs at a time.
 */
#include "game/fx/ui_opacity_handler.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/ui/image.hpp"

namespace cc {

void UIopacityHandler::start() {
  fade = false;
  fadingTime = 1;
  fadingObject = object().getComponent<Image>();
  // An Image is preferred; failing that, whatever Graphic the object carries is used.
  if (!fadingObject) fadingObject = object().getComponent<Graphic>();
  if (!fadingObject) engine().log().error("UIopacityHandler on \"" + object().path() + "\": no image or text to pulse", "fx");
  pulse_ = startRoutine(uiFadeIn());
}

void UIopacityHandler::onEnable() {
  // The first enabling comes before start(), which launches the pulse itself; going on here would
  // start it twice.
  if (!started()) return;
  // Stops a pulse that might still be running, since two routines would flip the same flag out of
  // step.
  stopRoutine(pulse_);
  fade = false;
  pulse_ = startRoutine(uiFadeIn());
}

Routine UIopacityHandler::uiFadeIn() {
  // One pulse every 2 s for as long as it runs: dim for a second, then full for a second.
  for (;;) {
    co_await waitSeconds(1);
    fade = true;
    co_await waitSeconds(1);
    fade = false;
  }
}

void UIopacityHandler::update() {
  // Renewed each frame with a duration of 0.5, so the alpha nears its target ever more slowly
  // instead of moving at an even rate.
  if (Graphic* img = fadingObject.get()) img->crossFadeAlpha(fade ? 1.0f : fadingValue, fadingTime * 0.5f, false);
}

void UIopacityHandler::registerType(Registry& reg) {
  reg.add<UIopacityHandler>("UIopacityHandler")
      .field("fadingValue", &UIopacityHandler::fadingValue)
      .range(0, 1)
      .readOnly("fadingTime", [](const UIopacityHandler& u) { return u.fadingTime; })
      .readOnly("fadingObject", [](const UIopacityHandler& u) { return u.fadingObject; })
      .readOnly("fade", [](const UIopacityHandler& u) { return u.fade; });
}

}  // namespace cc
