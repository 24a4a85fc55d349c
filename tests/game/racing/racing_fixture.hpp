#pragma once
// A bare engine with the game's types and a level controller that only answers for its flags
// (its object stays inactive), for the racing behaviours one at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/contact.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/modules.hpp"
#include "game/game_types.hpp"
#include "game/level/game_controler.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc::test {

class RacingFixture : public ::testing::Test, public GameFixture {
 protected:
  RacingFixture() {
    Object& ctl = engine->scene().createObject("Controller");
    ctl.setActive(false);
    gc = &ctl.addComponent<gameControler>();
    gameControler::Instance = gc;
  }

  Object& make(const std::string& name, Object* parent = nullptr, bool active = true) {
    Object& o = engine->scene().createObject(name, parent);
    o.setActive(active);
    return o;
  }
  // Runs 1/60 s frames until `seconds` of real time have passed since the fixture began.
  void runTo(double seconds) {
    while (clock_ + 1e-9 < seconds) {
      engine->frame(1.0f / 60.0f);
      clock_ += 1.0 / 60.0;
    }
  }
  double now() const { return clock_; }
  void touch(Object& target, Object& other, ContactEvent ev = ContactEvent::TriggerEnter) {
    Contact c;
    c.other = &other;
    c.otherRoot = other.root();
    dispatchContact(target, ev, c);
  }
  std::size_t lines(const std::string& text, std::uint64_t since = 0) const {
    std::size_t n = 0;
    for (const auto& l : engine->log().since(since)) n += l.text == text ? 1 : 0;
    return n;
  }

  gameControler* gc = nullptr;

 private:
  double clock_ = 0;
};

}  // namespace cc::test
