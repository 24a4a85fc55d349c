#pragma once
// Remembers its particle system's start lifetime, size and colour before the first frame, so
// whatever changes them later can be undone (see particleControler2).
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class ParticleSystem;
class Registry;

class particleController : public Behaviour {
 public:
  Color minColour = Color::white();
  Ref<ParticleSystem> m_System;
  float m_OriginalStartSize = 0;
  float m_OriginalLifetime = 0;
  Color m_OriginalStartColor = Color::white();

  void start() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
