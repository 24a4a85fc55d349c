/*
 * Reads the wheel's local transform each update and writes its y and rotation to this object;
 * without a wheel, start logs one error and update does nothing.
 */
#include "game/fx/follow_rotation.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"

namespace cc {

void FollowRotation::start() {
  if (!tireTransform) engine().log().error("FollowRotation on \"" + object().path() + "\": no tireTransform to follow", "fx");
}

void FollowRotation::update() {
  const Transform* tire = tireTransform.get();
  if (!tire) return;
  Vec3 p = transform().localPosition();
  // Both heights are local, so they agree in the world when the two share a parent.
  p.y = tire->localPosition().y;
  transform().setLocalPosition(p);
  transform().setLocalRotation(tire->localRotation());
}

void FollowRotation::registerType(Registry& reg) {
  reg.add<FollowRotation>("FollowRotation").field("tireTransform", &FollowRotation::tireTransform);
}

}  // namespace cc
