/*
 * Sets up a top-down orthographic view, centred on a target or on the map's own object, that draws
 * into a render texture. prepareView() creates the texture when needed and fills in the view;
 * until then texture() returns kNoTexture. Maps and icons are registered with the render service
 * while enabled.
 */
#include "engine/render/mini_map.hpp"

#include <array>
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/render_texture.hpp"

namespace cc {

std::span<const std::string_view> enumNames(MiniMapIconShape) {
  static constexpr std::array<std::string_view, 3> names{"Dot", "Arrow", "Square"};
  return names;
}

TextureId MiniMap::texture() const { return texture_ ? texture_->texture() : kNoTexture; }

bool MiniMap::prepareView(RenderService& service, ViewParams& v) {
  const int size = std::clamp(textureSize, 16, 2048);
  // Recreated only when the clamped size changes; 5000 counts as 2048.
  if (!texture_ || texture_->width() != size) texture_ = service.createRenderTexture(size, size, true);
  if (!texture_ || !texture_->valid()) return false;
  Object* t = target.get();
  const Vec3 at = t ? t->transform().position() : transform().position();
  float yaw = 0;
  if (t && rotateWithTarget) {
    const Vec3 f = t->transform().forward();
    // Facing +z gives 0 degrees, facing +x gives 90.
    yaw = std::atan2(f.x, f.z) * kRad2Deg;
  }
  centre_ = at;
  const Vec3 eye = at + Vec3{0, std::max(1.0f, height), 0};
  const Quat rot = Quat::euler(90, yaw, 0);  // looking down, heading up
  v.target = texture_->target();
  v.view = Mat4::view(eye, rot);
  const float half = std::max(1.0f, viewSize);
  // The far plane stays 500 below the target whatever the height, because the eye's own height is
  // added.
  v.projection = Mat4::orthographic(half, half, 0.5f, std::max(1.0f, height) + 500);
  v.position = eye;
  v.viewport = {0, 0, 1, 1};
  v.clear = ClearMode::Color;
  v.clearColor = backgroundColor;
  return true;
}

void MiniMap::onEnable() {
  if (RenderService* s = engine().service<RenderService>()) {
    s->add(this);
    registeredWith_ = s;
  }
}

void MiniMap::onDisable() {
  if (registeredWith_) registeredWith_->remove(this);
  registeredWith_ = nullptr;
}

void MiniMap::onDestroy() {
  // Unregisters before the texture is released.
  onDisable();
  texture_.reset();
}

void MiniMapIcon::onEnable() {
  if (RenderService* s = engine().service<RenderService>()) {
    s->add(this);
    registeredWith_ = s;
  }
}

void MiniMapIcon::onDisable() {
  if (registeredWith_) registeredWith_->remove(this);
  registeredWith_ = nullptr;
}

void MiniMapIcon::onDestroy() { onDisable(); }

}  // namespace cc
