/*
 * Feeds the ball from fields that others write. References are resolved in awake, the flattened
 * camera direction is refreshed per frame, and the inputs are passed on in the physics step. They
 * are not cleared afterwards, so a value stays in force until it is overwritten.
 */
#include "game/modes/board/ball_control_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/render/camera.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/board/my_ball_script.hpp"

namespace cc {

void ballControlScript::awake() {
  GameControler = levelController();
  ball = object().getComponent<myBallScript>();
  Object* main = engine().scene().findWithTag("MainCamera");
  if (!main || !main->getComponent<Camera>()) {
    engine().log().debug("Warning: no main camera found. Ball needs a Camera tagged \"MainCamera\", for camera-relative controls.", "game");
  } else {
    cam = &main->transform();
  }
}

void ballControlScript::update() {
  if (Transform* c = cam.get()) {
    // Without the vertical part a tilted camera still gives a full-length ground direction: (0.6,
    // -0.8, 0) becomes (1, 0, 0).
    Vec3 f = c->forward();
    f.y = 0;
    camForward = f.normalized();
  }
}

void ballControlScript::fixedUpdate() {
  if (myBallScript* b = ball.get()) b->Move(move, jump, hori, vert);
}

void ballControlScript::registerType(Registry& reg) {
  // Inputs are registered as fields, while the direction and the references are exposed for
  // reading only.
  reg.add<ballControlScript>("ballControlScript")
      .field("move", &ballControlScript::move)
      .field("jump", &ballControlScript::jump)
      .field("hori", &ballControlScript::hori)
      .field("vert", &ballControlScript::vert)
      .readOnly("camForward", [](const ballControlScript& b) { return b.camForward; })
      .readOnly("ball", [](const ballControlScript& b) { return b.ball; })
      .readOnly("GameControler", [](const ballControlScript& b) { return b.GameControler; });
}

}  // namespace cc
