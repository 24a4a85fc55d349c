/*
 * Registers the light with the render service while it is enabled, remembering which service took
 * it so that disabling or destroying removes it from that same one.
 */
#include "engine/render/light.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/render_service.hpp"

namespace cc {

Vec3 Light::direction() const { return transform().forward(); }

void Light::onEnable() {
  if (RenderService* s = engine().service<RenderService>()) {
    s->add(this);
    registeredWith_ = s;
  }
}

void Light::onDisable() {
  if (registeredWith_) registeredWith_->remove(this);
  registeredWith_ = nullptr;
}

void Light::onDestroy() { onDisable(); }

}  // namespace cc
