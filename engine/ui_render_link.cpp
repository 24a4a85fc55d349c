/*
 * Connects the UI service to the render service and builds the picker that finds the physics
 * object under a window point.
 */
#include "engine/ui_render_link.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"

namespace cc {

namespace {
constexpr int kIgnoreRaycastLayer = 2;
}

void connectUiToRender(UiService& ui, RenderService& render) {
  render.addOverlayProvider(&ui);
  // The token expires with the render service, so the destroy callback can tell whether `render`
  // may still be used.
  std::weak_ptr<char> alive = render.aliveToken();
  ui.setTextureFactory(&render.device(), alive);
  ui.setScreenSize(render.screenSize());
  ui.setWorldPicker(cameraRayPicker(render.engine()));
  ui.setOnDestroy([&ui, &render, alive] {
    if (!alive.expired()) render.removeOverlayProvider(&ui);
  });
}

UiService::WorldPicker cameraRayPicker(Engine& engine) {
  return [&engine](Vec2 point) -> Object* {
    RenderService* render = engine.service<RenderService>();
    PhysicsService* physics = engine.service<PhysicsService>();
    Camera* cam = render ? render->mainCamera() : nullptr;
    if (!cam || !physics) return nullptr;
    // Camera points count from the top-left.
    Vec2 screen = render->screenSize();
    // Flips y: on a screen 600 high, a point at y 100 becomes 500.
    Ray ray = cam->screenPointToRay({point.x, screen.y - point.y});
    // Clears bit 2 of the camera's mask, so objects on that layer are not picked even when the
    // camera draws them.
    std::uint32_t mask = static_cast<std::uint32_t>(cam->cullingMask) & ~(1u << kIgnoreRaycastLayer);
    RaycastHit hit;
    if (!physics->raycast(ray.origin, ray.direction, cam->farClipPlane, mask, hit, true)) return nullptr;
    return hit.object;
  };
}

}  // namespace cc
