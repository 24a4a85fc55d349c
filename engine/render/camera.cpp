/*
 * Maps points between the world and a camera's pixels, and keeps the camera registered with the
 * render service while it is enabled. A world point passes through the view and projection
 * matrices to viewport fractions and then to pixels; screenPointToRay() goes the other way. Both
 * directions share pixelRect(), which also sets the aspect ratio, so the target's size and the
 * viewport rect affect every projection.
 */
#include "engine/render/camera.hpp"

#include <array>
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/render_texture.hpp"

namespace cc {

std::span<const std::string_view> enumNames(CameraClear) {
  static constexpr std::array<std::string_view, 3> names{"SolidColor", "Depth", "Nothing"};
  return names;
}

RenderService* Camera::service() const { return engine().service<RenderService>(); }

// Clearing both names keeps the next targetTexture() call from replacing this target with a named
// one.
void Camera::setTargetTexture(std::shared_ptr<RenderTexture> target) {
  target_ = std::move(target);
  targetFromName_.clear();
  targetTextureName.clear();
}

std::shared_ptr<RenderTexture> Camera::targetTexture() {
  // The name is looked up only when it differs from the last one resolved, so changing targetWidth
  // or targetHeight alone has no effect here. Without a service nothing is recorded and the next
  // call tries again.
  if (!targetTextureName.empty() && targetTextureName != targetFromName_) {
    if (RenderService* s = service()) {
      target_ = s->namedRenderTexture(targetTextureName, targetWidth, targetHeight);
      targetFromName_ = targetTextureName;
    }
  } else if (targetTextureName.empty() && !targetFromName_.empty()) {
    target_.reset();
    targetFromName_.clear();
  }
  return target_;
}

void Camera::render() {
  if (RenderService* s = service()) s->renderCamera(*this);
}

Rect2D Camera::pixelRect() const {
  Vec2 full{1280, 720};
  // Reads target_ as it stands, so a changed targetTextureName counts only after targetTexture()
  // has run.
  if (target_) full = {static_cast<float>(target_->width()), static_cast<float>(target_->height())};
  else if (RenderService* s = service()) full = s->screenSize();
  const float x = std::clamp(rect[0], 0.0f, 1.0f), y = std::clamp(rect[1], 0.0f, 1.0f);
  const float w = std::clamp(rect[2], 0.0f, 1.0f - x), h = std::clamp(rect[3], 0.0f, 1.0f - y);
  // Flips y from bottom-left to top-left: y 0 and height 0.25 on a 720 pixel target start at 540.
  // The one pixel minimum keeps later divisions by the size away from zero.
  return {x * full.x, (1 - y - h) * full.y, std::max(1.0f, w * full.x), std::max(1.0f, h * full.y)};
}

Vec2 Camera::pixelSize() const {
  Rect2D r = pixelRect();
  return {r.w, r.h};
}

float Camera::aspect() const {
  Vec2 s = pixelSize();
  return s.y > 0 ? s.x / s.y : 1;
}

Mat4 Camera::viewMatrix() const { return Mat4::view(transform().position(), transform().rotation()); }

Mat4 Camera::projectionMatrix() const {
  // Keeps the near plane above zero and the far plane beyond it, so the depth range never
  // collapses.
  const float n = std::max(0.001f, nearClipPlane);
  const float f = std::max(n + 0.01f, farClipPlane);
  if (orthographic) return Mat4::orthographic(orthographicSize * aspect(), orthographicSize, n, f);
  return Mat4::perspective(std::clamp(fieldOfView, 1.0f, 179.0f), aspect(), n, f);
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
  const Vec3 v = viewMatrix().transformPoint(world);
  const Vec3 ndc = projectionMatrix().project(v);
  // z is the distance in view space, not the projected depth, so screenToWorldPoint() can take it
  // back.
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, v.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const Vec3 vp = worldToViewportPoint(world);
  const Rect2D r = pixelRect();
  return {r.x + vp.x * r.w, r.y + (1 - vp.y) * r.h, vp.z};
}

Ray Camera::screenPointToRay(Vec2 pixel) const {
  const Rect2D r = pixelRect();
  const float nx = (pixel.x - r.x) / r.w * 2 - 1;
  const float ny = 1 - (pixel.y - r.y) / r.h * 2;
  const Mat4 inv = (projectionMatrix() * viewMatrix()).inverse();
  const Vec3 nearP = inv.project({nx, ny, -1});
  const Vec3 farP = inv.project({nx, ny, 1});
  return {nearP, (farP - nearP).normalized()};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  const Ray ray = screenPointToRay({screen.x, screen.y});
  const Transform& t = object().transform();
  const Vec3 forward = t.forward();
  const float along = dot(ray.direction, forward);
  // A ray nearly at right angles to the view direction, or pointing backwards, cannot reach the
  // depth, so its start is returned.
  if (along <= 1e-6f) return ray.origin;
  // Walk the ray from its near-plane start to the depth asked for.
  const float startDepth = dot(ray.origin - t.position(), forward);
  // Dividing by the cosine turns depth into length along the ray: from 0.3 to 10.3 at cosine 0.5
  // is 20 metres.
  return ray.at((screen.z - startDepth) / along);
}

void Camera::onEnable() {
  if (RenderService* s = service()) {
    s->add(this);
    registeredWith_ = s;
  }
}

void Camera::onDisable() {
  // Uses the service remembered by onEnable(), and clearing it makes the second call from
  // onDestroy() do nothing.
  if (registeredWith_) registeredWith_->remove(this);
  registeredWith_ = nullptr;
}

void Camera::onDestroy() { onDisable(); }

}  // namespace cc
