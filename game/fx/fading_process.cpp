/*
 * Each fade is a chain of one-step routines: a step waits, changes its counter, paints the image
 * and starts the next until the alpha read back reaches its end. fadeOut hands over to fadeIn,
 * which finally switches the behaviour off.
 */
#include "game/fx/fading_process.hpp"

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/ui/image.hpp"

namespace cc {

void fadingProcess::paint(float a) {
  if (Image* img = object().getComponent<Image>()) img->color = Color{0, 0, 0, a};
}

float fadingProcess::alpha() const {
  const Image* img = object().getComponent<Image>();
  return img ? img->color.a : 1;
}

void fadingProcess::onEnable() {
  tranparancy = 0;
  tranparancy1 = 1;
  paint(0);
  startRoutine(fadeOut());
}

void fadingProcess::onDisable() {
  tranparancy = 0;
  tranparancy1 = 1;
  paint(0);
}

Routine fadingProcess::fadeOut() {
  co_await waitSeconds(0.07);
  // Ten steps of 0.1 at 0.07 s make the fade to black last about 0.7 s; the way back takes about
  // 1.5 s.
  tranparancy += 0.1f;
  paint(tranparancy);
  if (alpha() < 1) {
    startRoutine(fadeOut());
    co_return;
  }
  // oneF lets one run at a time go on to the hold and the fade back; fadeIn clears it.
  if (oneF) co_return;
  oneF = true;
  co_await waitSeconds(1);
  startRoutine(fadeIn());
}

Routine fadingProcess::fadeIn() {
  co_await waitSeconds(0.15);
  tranparancy1 -= 0.1f;
  paint(tranparancy1);
  if (alpha() > 0) {
    startRoutine(fadeIn());
    co_return;
  }
  tranparancy = 0;
  tranparancy1 = 1;
  oneF = false;
  setEnabled(false);
}

void fadingProcess::registerType(Registry& reg) {
  reg.add<fadingProcess>("fadingProcess")
      .field("oneF", &fadingProcess::oneF)
      .field("tranparancy", &fadingProcess::tranparancy)
      .field("tranparancy1", &fadingProcess::tranparancy1);
}

}  // namespace cc
