/*
 * Keeps one control-scheme service per engine: install() returns the existing one or adds it, and
 * of() does likewise but logs an error before adding one inside a frame.
 */
#include "game/frontend/mobile_controls.hpp"

#include <memory>

#include "engine/core/engine.hpp"

namespace cc {

MobileControls& MobileControls::install(Engine& engine) {
  if (auto* m = engine.service<MobileControls>()) return *m;
  return engine.addService(std::make_unique<MobileControls>());
}

MobileControls& MobileControls::of(Engine& engine) {
  if (auto* m = engine.service<MobileControls>()) return *m;
  if (engine.inFrame()) {
    engine.log().error("MobileControls: first used inside a frame; install it at start-up (MobileControls::install)", "frontend");
  }
  return install(engine);
}

}  // namespace cc
