#pragma once
// The sun: a directional light shining along its object's forward axis. The first enabled one
// lights the scene; without any, the render service's default sun is used.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace cc {

class RenderService;

class Light : public Component {
 public:
  Color color{1.0f, 0.96f, 0.88f, 1};
  float intensity = 1;

  Vec3 direction() const;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  RenderService* registeredWith_ = nullptr;
};

}  // namespace cc
