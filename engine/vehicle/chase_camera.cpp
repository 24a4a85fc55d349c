/*
 * Moves the camera after a target through a rig that works out the pose. The public settings are
 * copied into the rig every frame, so changes take effect at once.
 */
#include "engine/vehicle/chase_camera.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/rigid_body.hpp"

namespace cc {

namespace {
constexpr std::string_view kModeNames[] = {"thirdPerson", "topView", "cinematic"};
}

std::span<const std::string_view> enumNames(CameraMode) { return kModeNames; }

void ChaseCamera::onEnable() {
  // Called on each enable, before the rig's next update.
  rig_.snap();
  // Only fixed geometry counts as a wall: the target itself, its trailer and passing cars are
  // seen through.
  rig_.clearance = [this](Vec3 from, Vec3 to) {
    const float length = cc::distance(from, to);
    auto* ps = avoidWalls ? engine().service<PhysicsService>() : nullptr;
    if (!ps || length <= 0) return length;
    const Vec3 dir = (to - from) * (1.0f / length);
    float done = 0;
    // Tries up to six hits, stepping past each one that has a body. A car hit at 2 moves the start
    // to 2.05, and a wall 3 beyond that gives 5.05.
    for (int i = 0; i < 6 && done < length; ++i) {
      auto hit = ps->world().raycast(from + dir * done, dir, length - done);
      if (!hit) break;
      // A hit without a body id is fixed geometry, which ends the clear stretch.
      if (hit->body == kNoId) return done + hit->distance;
      done += hit->distance + 0.05f;
    }
    return length;
  };
}

void ChaseCamera::lateUpdate() {
  Object* t = target.get();
  if (!t) return;
  rig_.distance = distance;
  rig_.height = height;
  rig_.lookHeight = lookHeight;
  rig_.farDistance = farDistance;
  rig_.farHeight = farHeight;
  rig_.farLookHeight = farLookHeight;
  rig_.farView = farView;
  rig_.damping = damping;
  rig_.rotationDamping = rotationDamping;
  rig_.topDistance = topDistance;
  rig_.topAngles = topAngles;
  rig_.orbitRadius = orbitRadius;
  rig_.orbitHeight = orbitHeight;
  rig_.orbitSpeedDeg = orbitSpeedDeg;
  rig_.setMode(mode);
  Vec3 vel{};
  // Without a rigid body on the target or its parents, the rig is given zero velocity.
  if (auto* rb = t->getComponentInParent<RigidBody>()) vel = rb->velocity();
  const CameraPose& p = rig_.update(engine().clock().deltaTime, t->transform().position(), t->transform().rotation(), vel);
  transform().setPosition(p.position);
  transform().setRotation(p.rotation);
}

}  // namespace cc
