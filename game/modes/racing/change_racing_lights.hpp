#pragma once
// The start lights: five seconds after the first frame the second material of the own renderer
// becomes greenMat (a shared material of the render service, by name), for good.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class MeshRenderer;

class changeRacingLights : public Behaviour {
 public:
  std::string greenMat;
  Ref<MeshRenderer> rend;

  void start() override;
  Routine changeMat();
};

}  // namespace cc
