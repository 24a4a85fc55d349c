#pragma once
// A person's threat: rises to a level drawn at start and, for ordinary people, falls and rises
// again at random every few seconds. Killers, runners and bombers only rise, to 0.7..0.9.
#include "engine/core/behaviour.hpp"

namespace cc {

class threatBarHandler : public Behaviour {
 public:
  float threat = 0;
  float setValue = 0;
  bool check = false;  // falling while set

  void start() override;
  void update() override;
  float setEnemyThreat();
  Routine changeCheckBool();
  void beginChangeCheckBool() { startRoutine(changeCheckBool()); }

  static bool highThreatTag(const Object& o);
};

}  // namespace cc
