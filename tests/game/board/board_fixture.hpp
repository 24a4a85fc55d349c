/*
 * Sets up a small world in which a test can drive the ball's scripts directly. SetUp builds the
 * scene, wires the controller to the ball, hint and pop-ups, and runs one frame so that the
 * components are ready before the test body. Tests then set state through the kept pointers, call
 * the scripts or send hand-made contacts, and let time pass with frames or advance. A derived
 * fixture has to call this SetUp first, since the pointers are null until then.
 */
#pragma once
// A bare ball course made in code: a ground slab, the level controller with three pop-ups, the
// ball (kinematic until its first jump) and a hint object, on an engine with every module.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/core/contact.hpp"
#include "engine/core/engine.hpp"
#include "engine/modules.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_manager.hpp"
#include "game/game_types.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/board/ball_control_script.hpp"
#include "game/modes/board/my_ball_script.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc::test {

class BoardFixture : public ::testing::Test, public GameFixture {
 protected:
  void SetUp() override {
    engine->log().setEcho(false);
    engine->store().setInt("vibSetting", 2);

    // One unit thick and centred at -0.5, so its top is at height 0 and the ball of radius 0.5,
    // placed at 0.5, just touches it.
    Object& ground = make("Ground", {0, -0.5f, 0});
    ground.setTag("Ground");
    ground.addComponent<BoxCollider>().size = {200, 1, 200};

    Object& gco = make("GameController", {});
    gc = &gco.addComponent<gameControler>();
    for (int i = 0; i < 3; ++i) {
      Object& p = make("PopUp" + std::to_string(i), {});
      // Hidden from the start, so a pop-up found active was opened by the game code under test.
      p.setActive(false);
      gc->popUps.emplace_back(&p);
    }
    hint = &make("SwipeHint", {});
    gc->swipeUpTutorial = hint;

    ball = &make("Ball", {0, 0.5f, 0});
    ball->setTag("Player");
    ball->setLayer(myBallScript::kIgnoreRaycastLayer);
    body = &ball->addComponent<RigidBody>();
    body->setKinematic(true);
    body->setConstraints(freezeRotationX | freezeRotationZ);
    auto& sphere = ball->addComponent<SphereCollider>();
    sphere.radius = 0.5f;
    sphere.friction = 0;
    script = &ball->addComponent<myBallScript>();
    control = &ball->addComponent<ballControlScript>();
    gc->gamePlayer = ball;
    frames(1);
  }

  Object& make(const std::string& name, Vec3 at) {
    Object& o = engine->scene().createObject(name);
    o.transform().setPosition(at);
    return o;
  }
  // Frames until `seconds` of game time have passed.
  void advance(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Fills in just the other object and its root. It carries no contact point or speed, so a
  // handler that needs those cannot be tested with it.
  static Contact contactWith(Object& other) {
    Contact c;
    c.other = &other;
    c.otherRoot = other.root();
    return c;
  }
  GameManager& gm() { return GameManager::Instance(); }

  // The scene owns what these point to; the fixture frees nothing, and a pointer is stale once its
  // object is destroyed.
  gameControler* gc = nullptr;
  Object* hint = nullptr;
  Object* ball = nullptr;
  RigidBody* body = nullptr;
  myBallScript* script = nullptr;
  ballControlScript* control = nullptr;
};

}  // namespace cc::test
