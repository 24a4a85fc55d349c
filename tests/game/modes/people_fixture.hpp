#pragma once
// An engine with every module and the game's types, and a scene given as JSON text: a level
// controller, a walkable floor and whatever people a test adds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/contact.hpp"
#include "engine/core/engine.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc {
class gameControler;
}

namespace cc::test {

class PeopleFixture : public ::testing::Test, public GameFixture {
 public:
  // Loads a scene of these objects (a JSON list, without the brackets) after the level controller
  // and a 40 x 40 m floor; fails the test on a bad scene.
  void open(const std::string& objects);
  void advance(double seconds, float dt = 1.0f / 60.0f) { frames(static_cast<int>(std::ceil(seconds / dt - 1e-6)), dt); }
  Object& obj(const std::string& path);
  template <class T>
  T& get(const std::string& path) {
    T* c = obj(path).getComponent<T>();
    if (!c) ADD_FAILURE() << "no such component on " << path;
    return *c;
  }
  gameControler& gc();
  // True once the level controller's loss operation has run.
  bool lossShown();
  void trigger(Object& target, Object& other, ContactEvent event = ContactEvent::TriggerEnter);
  bool logged(const std::string& part) { return engine->log().contains(part); }

};

}  // namespace cc::test
