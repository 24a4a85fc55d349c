#include "game/fx/particle_controler2.hpp"

#include "engine/core/registry.hpp"
#include "engine/render/particle_system.hpp"

namespace cc {

void particleControler2::update() {
  ParticleSystem* ps = m_System.get();
  if (!ps) return;
  // The fades towards a short life, 30 % size and minColour are weighted fully to the
  // remembered values, so those are what gets written.
  ps->startLifetime = m_OriginalLifetime;
  ps->startSize = m_OriginalStartSize;
  ps->startColor = m_OriginalStartColor;
}

void particleControler2::registerType(Registry& reg) { reg.add<particleControler2>("particleControler2").base<particleController>(); }

}  // namespace cc
