#pragma once
// Scrolls the main texture of its renderer's shared material along x with the scaled clock, so
// everything drawn with that material scrolls together; disabling puts the offset back. Also
// brings the loading screen's two particle objects to the front and starts them.
#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace cc {

class Material;
class Registry;

class bgScrollling : public Behaviour {
 public:
  float speed = 0;
  Vec2 savedOffset{0, 0};

  void start() override;
  void update() override;
  void onDisable() override;

  static void registerType(Registry& reg);

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace cc
