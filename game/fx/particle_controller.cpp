/*
 * Copies the particle system's start values once, in start(), and keeps a reference to the system.
 * particleControler2 inherits both and writes the copies back in its update(), so start() has to
 * run before the first update.
 */
#include "game/fx/particle_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/render/particle_system.hpp"

namespace cc {

void particleController::start() {
  m_System = object().getComponent<ParticleSystem>();
  const ParticleSystem* ps = m_System.get();
  // With no system the copies stay at 0, 0 and white, but particleControler2 returns on the same
  // null reference and does not write them anywhere.
  if (!ps) {
    engine().log().error(typeName() + " on \"" + object().path() + "\": no particle system", "fx");
    return;
  }
  m_OriginalLifetime = ps->startLifetime;
  m_OriginalStartSize = ps->startSize;
  m_OriginalStartColor = ps->startColor;
}

void particleController::registerType(Registry& reg) {
  reg.add<particleController>("particleController")
      .field("minColour", &particleController::minColour)
      .readOnly("m_System", [](const particleController& p) { return p.m_System; })
      .readOnly("m_OriginalStartSize", [](const particleController& p) { return p.m_OriginalStartSize; })
      .readOnly("m_OriginalLifetime", [](const particleController& p) { return p.m_OriginalLifetime; })
      .readOnly("m_OriginalStartColor", [](const particleController& p) { return p.m_OriginalStartColor; });
}

}  // namespace cc
