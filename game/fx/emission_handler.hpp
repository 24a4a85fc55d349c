#pragma once
// Blinks its renderer's own material: dark for 0.8 s, glowing for 0.8 s, for as long as the
// object stays active (a pump or a finish marker calling for attention).
#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/routine.hpp"

namespace cc {

class Material;
class Registry;

class emissionHandler : public Behaviour {
 public:
  std::shared_ptr<Material> objMat;

  void start() override;
  Routine changeMat();

  static void registerType(Registry& reg);
};

}  // namespace cc
