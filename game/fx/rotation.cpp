/*
 * Tilts the object by 5 degrees and hands the long turn back to a single unlooped tween; without a
 * tween service it is not tilted either.
 */
#include "game/fx/rotation.hpp"

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "game/fx/fx_tweens.hpp"

namespace cc {

void Rotation::start() {
  auto* tweens = effectTweens(*this, "Rotation");
  if (!tweens) return;
  transform().rotate({0, 0, 5});
  // Given a speed instead of a time: about 15005 degrees at 20 per second take some 750 s.
  tweens->rotateTo(object(), {0, 0, -15000}).local().axes(TweenAxis::Z).speed(20).ease(Ease::Linear);
}

void Rotation::registerType(Registry& reg) { reg.add<Rotation>("Rotation"); }

}  // namespace cc
