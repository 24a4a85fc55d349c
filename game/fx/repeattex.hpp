#pragma once
// Scrolls the main texture of its renderer's own material upwards with the scaled clock (a
// conveyor, a waterfall, a scrolling sign).
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class MeshRenderer;
class Registry;

class repeattex : public Behaviour {
 public:
  float scrollSpeed = 0;
  float offset = 0;
  Ref<MeshRenderer> rend;

  void start() override;
  void update() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
