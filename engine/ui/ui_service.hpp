#pragma once
// The engine's UI: each frame it lays out every enabled canvas, routes the pointers (the UI takes
// a press first; otherwise the object under it in the 3D view gets the pointer hooks), moves the
// controller selection, runs tint and cross-fades, and fills the 2D overlay.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/contact.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/service.hpp"
#include "engine/render/draw_list_2d.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/scene_call_resolver.hpp"
#include "engine/ui/sprite_library.hpp"
#include "engine/ui/ui_frame.hpp"

namespace cc {

class Engine;
class Object;
class Component;
class Canvas;
class RectTransform;
class Graphic;
class Image;
class RawImage;
class Text;
class Selectable;
class Button;
class Slider;
class CanvasGroup;
class Input;

class UiService : public Service, public OverlayProvider {
 public:
  // Returns the scene object under a window point (pixels, origin bottom-left), or nullptr.
  using WorldPicker = std::function<Object*(Vec2 screenPoint)>;

  explicit UiService(Engine& engine);
  ~UiService() override;

  // Textures for sprites (the render device); `alive` watches its lifetime. Builds the built-in
  // sprites and those described in assets/ui/sprites.json.
  void setTextureFactory(TextureFactory* textures, std::weak_ptr<char> alive = {});
  SpriteLibrary& sprites() { return *sprites_; }
  const SpriteLibrary& sprites() const { return *sprites_; }
  std::uint64_t spriteGeneration() const { return spriteGeneration_; }
  // Call after adding or removing sprites so images look their names up again.
  void spritesChanged() { ++spriteGeneration_; }

  // Drawable size in pixels; set by the overlay pass, or by hand when headless.
  void setScreenSize(Vec2 size);
  // The player's UI scale over the scaled canvases, 0.5 to 1: above 1 a layout fitted inside
  // the window would be cut off.
  void setUiScale(float scale) { uiScale_ = std::isfinite(scale) ? std::clamp(scale, 0.5f, 1.0f) : 1.0f; }
  float uiScale() const { return uiScale_; }
  Vec2 screenSize() const { return screen_; }
  void setWorldPicker(WorldPicker picker) { picker_ = std::move(picker); }
  // Runs when this service is destroyed (to undo a hook-up elsewhere).
  void setOnDestroy(std::function<void()> f) { onDestroy_ = std::move(f); }

  // Frame hooks.
  void beginFrame(float realDt) override;
  void render() override;
  void sceneUnloading(Scene& scene) override;
  void buildOverlay(DrawList2D& list, Vec2 screenSize) override;
  // The overlay filled by render() when no render service draws this UI (headless runs).
  const DrawList2D& overlay() const { return overlay_; }
  void setDrawsOwnOverlay(bool on) { ownOverlay_ = on; }

  // Lays the UI out now from the current scene (tests, automation, code that needs rects).
  void layoutNow();
  const UiFrame& frame() const { return frame_; }

  // A tap on the button (or slider, at its current value) at that object, with the rules of a
  // real tap: active, enabled, interactable, under an enabled canvas and no canvas group above
  // that forbids interaction or blocks no pointers. False with the reason otherwise.
  bool click(Object& object, std::string& error);
  // Is a pointer (any when -1) pressed on the UI, or the point over a UI rectangle?
  bool pointerOnUi(int pointerId = -1) const;
  bool isOverUi(Vec2 screenPoint) const { return frame_.raycast(screenPoint) >= 0; }
  Object* selected() const { return selected_.get(); }
  void setSelected(Object* o) { selected_ = o; }

  // Component plumbing.
  void addCanvas(Canvas& c);
  void removeCanvas(Canvas& c);
  void markDirty() { info_.clear(); }
  static void touch(Component& c);
  static UiCallResolver* resolverFor(Component& c);
  static std::function<void(const std::string&)> errorSinkFor(Component& c);
  UiCallResolver& resolver() { return resolver_; }
  void reportMissingSprite(const std::string& name, const Object& where);

 private:
  struct Info {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    Image* image = nullptr;
    RawImage* rawImage = nullptr;
    Text* text = nullptr;
    Selectable* selectable = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    CanvasGroup* group = nullptr;
  };
  struct Press {
    int pointer;
    Ref<Object> target, hit;
  };

  const Info& infoFor(Object& o);
  void collect();
  void addNode(Object& o, int parent);
  UiNode nodeFor(Object& o);
  Input* input();
  void routePointers(Input& in);
  void deliverChain(Object* from, Object* to, PointerEventKind kind, const PointerEvent& pe);
  bool navigate(Input& in);  // true when it ran callbacks
  void updateTints(float scaledDt, float realDt);
  static bool tapAllowed(Object& o, const Selectable* s, std::string* why);
  void sliderFromPointer(Slider& s, Vec2 uiPoint);
  void drawFrame(DrawList2D& list);
  void buildSprites();
  Object* nodeObject(int i) const { return static_cast<Object*>(frame_.node(i).user); }

  Engine& engine_;
  SceneCallResolver resolver_;
  std::unique_ptr<SpriteLibrary> sprites_;
  std::weak_ptr<char> texturesAlive_;
  bool texturesWatched_ = false;
  std::uint64_t spriteGeneration_ = 0;
  Vec2 screen_{1280, 720};
  float uiScale_ = 1;
  WorldPicker picker_;
  std::vector<Canvas*> canvases_;
  std::unordered_map<const Object*, Info> info_;
  UiFrame frame_;
  std::vector<const Info*> nodeInfo_;  // parallel to the frame's nodes; valid until callbacks run
  std::uint64_t fadeFrame_ = ~0ull;
  PointerRouter router_;
  std::vector<UiPointerEvent> events_;
  std::vector<Press> presses_;
  std::unordered_map<std::uint64_t, Ref<Object>> picked_;
  Ref<Object> selected_;
  DrawList2D overlay_;
  bool ownOverlay_ = true;
  std::unordered_set<std::string> missingReported_;
  std::function<void()> onDestroy_;
};

}  // namespace cc
