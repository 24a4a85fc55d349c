#pragma once
// Hands the ball its inputs once per physics step: turn (hori, positive right) and throttle
// (vert, positive forward). Our input bridge writes hori and vert.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class gameControler;
class myBallScript;
class Registry;

class ballControlScript : public Behaviour {
 public:
  Ref<gameControler> GameControler;
  Ref<myBallScript> ball;
  Vec3 move{};
  Ref<Transform> cam;
  Vec3 camForward{};
  bool jump = false;
  float hori = 0;
  float vert = 0;

  void awake() override;
  void update() override;
  void fixedUpdate() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
