#pragma once
// The player's board on the ball course: one rigid body pushed along its own axes by the throttle,
// turned by writing its heading (turn rates by the chosen board), and a jump that is carried out
// on the next grounded physics step, at most one per 1.2 s.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class gameControler;
class Registry;
class RigidBody;
class Swipe;

class myBallScript : public Behaviour {
 public:
  // The ground ray skips the "Ignore Raycast" layer, where the ball's own collider sits.
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr float k_GroundRayLength = 1;

  float m_MovePower = 5;
  bool m_UseTorque = true;
  float m_MaxAngularVelocity = 25;
  float m_JumpPower = 2;
  float playerYValue = 0;
  Ref<RigidBody> m_Rigidbody;
  Ref<gameControler> GameControler;
  bool jump1 = false;
  bool startJump = false;
  Ref<Swipe> swipeControls;

  void start() override;
  void Move(Vec3 moveDirection, bool jump, float h, float v);
  void setJump();
  void setFalseJump() { startJump = false; }
  bool grounded();

  // Turn rates of the boards: f for riding (degrees/s per unit of speed is f^2 / 2), k on the spot.
  static float rideTurnFactor(int gunNum);
  static float spotTurnFactor(int gunNum);

  static void registerType(Registry& reg);
};

}  // namespace cc
