#pragma once
// Writes the remembered start values back into its particle system every frame, undoing any
// change made to them meanwhile (smoke and sparks keep their authored look).
#include "game/fx/particle_controller.hpp"

namespace cc {

class particleControler2 : public particleController {
 public:
  void update() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
