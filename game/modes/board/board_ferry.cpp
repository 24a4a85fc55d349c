/*
 * Moves the platform as a pure function of elapsed time: fixedUpdate advances clock_, and phaseOf
 * turns it into a phase and a progress. docked() asks phaseOf again, so it agrees with the last
 * position set.
 */
#include "game/modes/board/board_ferry.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"

namespace cc {

namespace {
// One cycle: pause at from, cross, pause at to, cross back.
float phaseOf(float t, float pause, float crossing, float& progress) {
  // With pause 1.5 and crossing 4 the cycle is 11: time 6 is phase 2 at progress 1, and time 9 is
  // phase 3, halfway back at 0.5.
  const float cycle = 2 * (pause + crossing);
  t = std::fmod(t, cycle);
  if (t < pause) return progress = 0, 0;
  t -= pause;
  if (t < crossing) return progress = t / crossing, 1;
  t -= crossing;
  if (t < pause) return progress = 1, 2;
  t -= pause;
  return progress = 1 - t / crossing, 3;
}
}  // namespace

void BoardFerry::fixedUpdate() {
  clock_ += engine().clock().fixedDeltaTime;
  phaseOf(clock_, pause, crossingTime, progress_);
  // Eased so a rider is not jolted at the ends.
  const float s = progress_ * progress_ * (3 - 2 * progress_);
  transform().setPosition(from + (to - from) * s);
}

int BoardFerry::docked() const {
  float p = 0;
  const float phase = phaseOf(clock_, pause, crossingTime, p);
  if (phase == 0) return -1;
  if (phase == 2) return 1;
  return 0;
}

void BoardFerry::registerType(Registry& reg) {
  reg.add<BoardFerry>("BoardFerry")
      .field("from", &BoardFerry::from)
      .field("to", &BoardFerry::to)
      .field("crossingTime", &BoardFerry::crossingTime)
      .field("pause", &BoardFerry::pause)
      .readOnly("progress", [](const BoardFerry& f) { return f.progress(); })
      .readOnly("docked", [](const BoardFerry& f) { return f.docked(); })
      .validate([](const BoardFerry& f) -> std::string {
        // Written as negated tests so that NaN fails too. A positive crossingTime also keeps the
        // cycle above zero for fmod.
        if (!(f.crossingTime > 0) || !(f.pause >= 0)) return "crossingTime must be positive and pause not negative";
        return {};
      });
}

}  // namespace cc
