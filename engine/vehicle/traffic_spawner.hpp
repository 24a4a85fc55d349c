#pragma once
// Switches a TrafficManager's spawning on while this object is active (and off when it is not).
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class TrafficManager;

class TrafficSpawner : public Behaviour {
 public:
  Ref<TrafficManager> manager;  // default: the one on this object or above it

  void onEnable() override;
  void onDisable() override;

 private:
  TrafficManager* resolve();
  Ref<TrafficManager> active_;
};

}  // namespace cc
