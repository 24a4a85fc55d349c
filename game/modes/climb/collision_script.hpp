#pragma once
// A flat trigger at the foot of a breakable wall: each falling piece that reaches it is removed
// and bursts into the crack particles listed for its name.
#include <span>
#include <string_view>

#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class CollisionScript : public Behaviour {
 public:
  void onTriggerEnter2D(const Contact& c) override;

  // The particle objects a piece of this name plays, in order (empty for other names).
  static std::span<const std::string_view> particlesFor(std::string_view piece);

  static void registerType(Registry& reg);

 private:
  void play(std::string_view particle);
};

}  // namespace cc
