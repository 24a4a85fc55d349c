#pragma once
// Scene-wide physics values authored as data: gravity, the flat ground plane (wheel rays need a
// plane or triangles, not a huge box) and the layer pairs that do not collide. Applied while the
// component is live; the defaults come back when it goes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/physics_types.hpp"

namespace cc {

class PhysicsSettings : public Component {
 public:
  Vec3 gravity{0, -9.81f, 0};
  bool groundPlane = false;
  float groundHeight = 0;
  int groundLayer = 0;
  std::vector<std::array<int, 2>> ignoreCollisions;  // layer pairs

  std::string check() const;
  // Re-applies the values after changing them by code.
  void apply();
  ColliderId groundId() const { return ground_; }

  void onEnable() override;
  void onDisable() override;

 private:
  ColliderId ground_ = kNoId;
  std::uintptr_t key_ = 0;
  bool applied_ = false;
};

}  // namespace cc
