/*
 * Moves the object a little in each update(), scaled by the frame's delta time so the drift does
 * not depend on frame rate.
 */
#include "game/fx/scroll_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"

namespace cc {

void ScrollScript::update() {
  const float dt = engine().clock().deltaTime;
  // The defaults, speed 3 and direction -1, give -0.06 along x for a 0.02 s frame.
  const Vec3 step{speed.x * direction.x * dt, speed.y * direction.y * dt, 0};
  // The rotation turns the step from the object's own axes into the space it is moved in.
  transform().translate(transform().rotation() * step);
}

void ScrollScript::registerType(Registry& reg) {
  reg.add<ScrollScript>("ScrollScript").field("speed", &ScrollScript::speed).field("direction", &ScrollScript::direction);
}

}  // namespace cc
