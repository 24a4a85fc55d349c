/*
 * Holds the scene's fog flag from start() and wraps its view's rendering: onPreRender() clears the
 * fog, onPostRender() writes the held flag back. Without the render service, nothing happens.
 */
#include "game/fx/nofog.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/render/render_service.hpp"

namespace cc {

void nofog::start() {
  // Read just once, so a fog change made later by other code is overwritten at the next
  // onPostRender().
  if (const RenderService* r = engine().service<RenderService>()) doWeHaveFogInScene = r->fogEnabled();
}

void nofog::onPreRender() {
  if (RenderService* r = engine().service<RenderService>()) r->setFogEnabled(false);
}

void nofog::onPostRender() {
  if (RenderService* r = engine().service<RenderService>()) r->setFogEnabled(doWeHaveFogInScene);
}

void nofog::registerType(Registry& reg) {
  reg.add<nofog>("nofog").readOnly("doWeHaveFogInScene", [](const nofog& n) { return n.doWeHaveFogInScene; });
}

}  // namespace cc
