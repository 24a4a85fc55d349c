#pragma once
// A view of the scene: perspective or orthographic, drawn in depth order into the screen (within
// its viewport rect) or into a render texture. Before and after it draws, the behaviours on its
// object get onPreRender and onPostRender. Screen points are pixels from the top-left.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include "engine/core/component.hpp"
#include "engine/render/render_types.hpp"

namespace cc {

class RenderService;
class RenderTexture;

enum class CameraClear : std::uint8_t { SolidColor, Depth, Nothing };
std::span<const std::string_view> enumNames(CameraClear);

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 at(float d) const { return origin + direction * d; }
};

class Camera : public Component {
 public:
  float fieldOfView = 60;        // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;               // lower draws first
  CameraClear clearFlags = CameraClear::SolidColor;
  Color backgroundColor{0.49f, 0.71f, 0.92f, 1};
  std::array<float, 4> rect{0, 0, 1, 1};  // viewport x, y, width, height in fractions (origin bottom-left)
  bool orthographic = false;
  float orthographicSize = 5;    // half height in metres
  bool fog = true;               // false: this camera never shows fog
  bool shadows = true;           // sun shadows when the render service has them on
  int cullingMask = -1;          // layers drawn
  std::string targetTextureName; // a named render texture of the render service ("" = screen)
  int targetWidth = 512, targetHeight = 512;  // size of the named texture when it is made

  void setTargetTexture(std::shared_ptr<RenderTexture> target);
  std::shared_ptr<RenderTexture> targetTexture();

  // Renders now into the target (or the screen), hooks included.
  void render();

  // Pixel size of what the camera draws into (viewport applied).
  Vec2 pixelSize() const;
  float aspect() const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;
  // x, y in pixels from the top-left of the target, z in metres in front of the camera.
  Vec3 worldToScreenPoint(Vec3 world) const;
  Ray screenPointToRay(Vec2 pixel) const;
  // The world point at pixel x, y (top-left origin) and z metres in front of the camera.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  // Viewport point (0..1, origin bottom-left) of a world point, z in metres.
  Vec3 worldToViewportPoint(Vec3 world) const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  RenderService* service() const;
  Rect2D pixelRect() const;  // top-left origin
  std::shared_ptr<RenderTexture> target_;
  std::string targetFromName_;
  RenderService* registeredWith_ = nullptr;
};

}  // namespace cc
