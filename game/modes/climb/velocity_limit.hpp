#pragma once
// On the climbing character: caps its speed (to a crawl while the player holds it) and plays the
// knock-off when an obstacle strikes: the hit pose, the camera let go, a shove down and left.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;
class RigidBody;

class VelocityLimit : public Behaviour {
 public:
  static inline Ref<VelocityLimit> Instance;
  static void resetStatics() { Instance = nullptr; }

  Ref<RigidBody> rb;
  bool oneTimeHit = false;

  static constexpr float kHoldSpeed = 0.1f, kMaxSpeed = 25, kKnockForce = 300;

  void start() override;
  void update() override;
  void onCollisionEnter(const Contact& c) override;
  // 1: struck from the side; 2: a hazard ahead (also pushed down).
  void obstacleHit(int dir);

  static void registerType(Registry& reg);
};

}  // namespace cc
