#pragma once
// A camera at (0, 0, -10) looking along +z at a 2 m box collider at the origin, in the game's
// engine, and a mouse that presses, moves and lets go over it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_service.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc::test {

class PointerFixture : public ::testing::Test, public GameFixture {
 protected:
  void SetUp() override {
    Object& cam = engine->scene().createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>();
    target = &engine->scene().createObject("Target");
    target->addComponent<BoxCollider>().size = {2, 2, 2};
  }

  Input& input() { return engine->service<InputService>()->input(); }
  Vec2 centre() { return input().screenSize() * 0.5f; }
  void press(Vec2 at) {
    input().injectMousePosition(at);
    input().injectMouseButton(0, true);
    frames(1);
  }
  // Moves the held mouse by `step` pixels in each of n frames.
  void move(Vec2 step, int n) {
    for (int i = 0; i < n; ++i) {
      input().injectMousePosition(input().mousePosition() + step);
      frames(1);
    }
  }
  void release() {
    input().injectMouseButton(0, false);
    frames(1);
  }

  Object* target = nullptr;
};

}  // namespace cc::test
