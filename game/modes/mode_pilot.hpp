#pragma once
// The autopilot as the modes see it: while one is in the kept scene the autopilot is on, and a
// mode's own pilot (the board's) rides for the player. The autopilot itself (game/world) sits
// above the modes, since it drives through their pilots.
#include <string>

#include "engine/core/behaviour.hpp"

namespace cc {

class Engine;

class ModePilot : public Behaviour {
 public:
  // The autopilot of the kept scene, when it is on (nullptr otherwise).
  static const ModePilot* find(Engine& engine);

  // Where the autopilot is: "waiting", "driving", "coupling", "done"; "racing" in a race.
  const std::string& phase() const { return phase_; }

 protected:
  std::string phase_ = "waiting";
};

}  // namespace cc
