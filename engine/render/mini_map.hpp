#pragma once
// A minimap: a top-down orthographic view around a target object, drawn each frame into its own
// render texture, with the minimap icons of the scene drawn as flat markers on top. The UI shows
// texture() as an image; the game sets the target (the player's vehicle).
#include <memory>
#include <span>
#include <string_view>
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"  // setTarget() takes a Ref of it inline
#include "engine/core/ref.hpp"
#include "engine/render/render_types.hpp"

namespace cc {

class Object;
class RenderService;
class RenderTexture;

class MiniMap : public Component {
 public:
  Ref<Object> target;
  float height = 120;          // camera height above the target
  float viewSize = 70;         // half of the shown square, metres
  bool rotateWithTarget = true;  // the target's heading points up
  int textureSize = 256;
  Color backgroundColor{0.20f, 0.32f, 0.22f, 1};
  int cullingMask = -1;
  float iconScale = 1;

  void setTarget(Object* o) { target = o; }
  Object* getTarget() const { return target.get(); }
  // The map's picture for a UI image (kNoTexture before the first render or without a device).
  TextureId texture() const;
  const std::shared_ptr<RenderTexture>& renderTexture() const { return texture_; }
  // Centre and rotation of the view of the last render.
  Vec3 viewCentre() const { return centre_; }

  // For the render service.
  bool prepareView(RenderService& service, ViewParams& view);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  std::shared_ptr<RenderTexture> texture_;
  Vec3 centre_;
  RenderService* registeredWith_ = nullptr;
};

enum class MiniMapIconShape : std::uint8_t { Dot, Arrow, Square };
std::span<const std::string_view> enumNames(MiniMapIconShape);

class MiniMapIcon : public Component {
 public:
  Color color{1, 0.85f, 0.1f, 1};
  float size = 8;              // metres across on the map
  MiniMapIconShape shape = MiniMapIconShape::Dot;
  bool visible = true;

  void show() { visible = true; }
  void hide() { visible = false; }
  void setVisible(bool on) { visible = on; }
  bool isVisible() const { return visible; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  RenderService* registeredWith_ = nullptr;
};

}  // namespace cc
