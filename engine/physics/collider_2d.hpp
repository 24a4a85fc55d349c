#pragma once
// A flat box collider on the x/y plane (overlays, 2D pieces). A 2D trigger reports each other
// 2D collider that comes to overlap it, once until they separate, to the behaviours of both
// objects through onTriggerEnter2D. The box follows its object's position and scale.
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace cc {

class BoxCollider2D : public Component {
 public:
  Vec2 offset{};
  Vec2 size{1, 1};
  bool isTrigger = false;

  std::string check() const;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsService;
  std::uint32_t rect_ = 0;
  std::uintptr_t key_ = 0;
  Vec2 lastCenter_{}, lastSize_{};
  bool lastTrigger_ = false;
};

}  // namespace cc
