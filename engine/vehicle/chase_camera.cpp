#include "engine/vehicle/chase_camera.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/rigid_body.hpp"

namespace cc {

namespace {
constexpr std::string_view kModeNames[] = {"thirdPerson", "topView", "cinematic"};
}

std::span<const std::string_view> enumNames(CameraMode) { return kModeNames; }

void ChaseCamera::lateUpdate() {
  Object* t = target.get();
  if (!t) return;
  rig_.distance = distance;
  rig_.height = height;
  rig_.lookHeight = lookHeight;
  rig_.damping = damping;
  rig_.rotationDamping = rotationDamping;
  rig_.topDistance = topDistance;
  rig_.topAngles = topAngles;
  rig_.orbitRadius = orbitRadius;
  rig_.orbitHeight = orbitHeight;
  rig_.orbitSpeedDeg = orbitSpeedDeg;
  rig_.setMode(mode);
  Vec3 vel{};
  if (auto* rb = t->getComponentInParent<RigidBody>()) vel = rb->velocity();
  const CameraPose& p = rig_.update(engine().clock().deltaTime, t->transform().position(), t->transform().rotation(), vel);
  transform().setPosition(p.position);
  transform().setRotation(p.rotation);
}

}  // namespace cc
