#pragma once
// How the climbing character moves, by the course's rules: a push hops it up the face; at the
// end of a hop a wall ahead gives balance (the controller's hidePlayerBtn), snow or nothing
// ahead makes it slip, and a slip not saved by another push peels it off the face. A taken
// power-up climbs on by itself at double speed until its effect runs out. After the top it
// slides down the face under gravity (the hold control brakes it).
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Animator;
class Registry;
class RigidBody;

class ClimbCharacter : public Behaviour {
 public:
  enum class Phase { Standing, Hopping, Hanging, Slipping, Falling, Descending, Done };

  Ref<Animator> animator;  // the figure's state machine
  Ref<Object> powerFx;     // the effect shown while a power-up lasts (tag "particles", hideSelf)
  float hopHeight = 2.6f;
  float hopTime = 0.42f;
  float slipGrace = 0.7f;  // seconds on snow before the character peels off
  float peelSpeed = 3;     // away from the face once it lets go

  Phase phase() const { return phase_; }
  const char* phaseName() const;
  bool hopping() const { return phase_ == Phase::Hopping; }
  float phaseTime() const { return timer_; }  // seconds in the current phase (hops and slips)

  void start() override;
  void update() override;

  static constexpr int kClimbConstraints = 1 | 4 | 56;  // x and z held, no turning
  static void registerType(Registry& reg);

 private:
  void beginHop();
  void endHop();
  void takePowerUp();
  void setPhase(Phase p);
  RigidBody* body() const;

  Phase phase_ = Phase::Standing;
  float timer_ = 0;
  bool leftGround_ = false;
};

}  // namespace cc
