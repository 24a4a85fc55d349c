/*
 * Pushes stored fog and ambient colours to the render service, doing nothing while the component
 * is inactive or the service is absent; the FogMode names follow the enumerators' order.
 */
#include "engine/render/render_settings.hpp"

#include <array>
#include "engine/core/engine.hpp"
#include "engine/render/render_service.hpp"

namespace cc {

std::span<const std::string_view> enumNames(FogMode) {
  static constexpr std::array<std::string_view, 3> names{"Linear", "Exponential", "ExponentialSquared"};
  return names;
}

void RenderSettings::apply() {
  if (!isActiveAndEnabled()) return;
  RenderService* s = engine().service<RenderService>();
  if (!s) return;
  s->fog() = fog_;
  s->lighting().ambientSky = sky_;
  s->lighting().ambientGround = ground_;
}

}  // namespace cc
