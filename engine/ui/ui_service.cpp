/*
 * Turns the scene's enabled outermost canvases into a UiFrame, and that frame into draw-list
 * items. buildOverlay drives it: it sets the screen size, collects and lays out the nodes,
 * advances tints at most once per engine frame, then draws. infoFor caches the component casts for
 * each object in info_, and nodeInfo_ holds pointers into that cache, parallel to the frame's
 * nodes. markDirty empties the cache, so nodeInfo_ must not be read again until the next collect.
 */
#include "engine/ui/ui_service.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace cc {

namespace {

// The object's address serves as the key, so it is unique among live objects and stable for as
// long as the object lives.
std::uint64_t keyOf(const Object& o) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&o)); }

// The z angle of a local rotation (UI rectangles turn in the screen plane only).
float zAngle(Quat q) {
  if (q == Quat::identity()) return 0;
  // The angle is read off the turned x axis: a quarter turn counter-clockwise takes it to (0, 1),
  // and atan2(1, 0) gives 90 degrees.
  Vec3 x = q.rotate(Vec3::right());
  return std::atan2(x.y, x.x) * kRad2Deg;
}

}  // namespace

UiService::UiService(Engine& engine) : engine_(engine), resolver_(engine) {
  buildSprites();
  // Canvases enabled before this service existed (tests, tools) join now.
  for (Scene* s : {&engine_.scenes().active(), &engine_.scenes().kept()})
    for (Canvas* c : s->findObjectsOfType<Canvas>())
      if (c->isActiveAndEnabled()) addCanvas(*c);
}

UiService::~UiService() {
  // Runs first, while every member of the service still exists.
  if (onDestroy_) onDestroy_();
  // The device may already be gone when services are torn down in order.
  if (texturesWatched_ && texturesAlive_.expired()) sprites_->forgetTextures();
}

void UiService::setTextureFactory(TextureFactory* textures, std::weak_ptr<char> alive) {
  // This must come before texturesAlive_ is replaced, since the question is whether the old device
  // is gone, and before the old library is destroyed.
  if (texturesWatched_ && texturesAlive_.expired()) sprites_->forgetTextures();
  sprites_.reset();
  texturesAlive_ = std::move(alive);
  // An empty token is already expired and counts as unwatched, so forgetTextures is not called for
  // a factory passed without one.
  texturesWatched_ = !texturesAlive_.expired();
  sprites_ = std::make_unique<SpriteLibrary>(textures);
  buildSprites();
}

void UiService::buildSprites() {
  if (!sprites_) sprites_ = std::make_unique<SpriteLibrary>(nullptr);
  std::vector<std::string> errors;
  std::vector<SpriteDesc> descs = SpriteLibrary::builtInDescriptions();
  std::filesystem::path file = engine_.options().assetDir / "ui" / "sprites.json";
  std::error_code ec;
  // With the error code, a failed check does not throw; it counts as no file, and the built-in
  // sprites are used alone.
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file);
    // Exceptions are switched off here, so bad JSON comes back as a discarded value and is
    // reported below.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    std::string error;
    if (j.is_discarded()) errors.push_back(file.string() + ": not valid JSON");
    else if (!SpriteLibrary::parseDescriptions(j, descs, error)) errors.push_back(file.string() + ": " + error);
  }
  // The build runs even when the file was rejected, and may add errors of its own, so logging
  // waits until after it.
  sprites_->build(descs, errors);
  for (const std::string& e : errors) engine_.log().error(e, "ui");
  ++spriteGeneration_;
}

void UiService::reportMissingSprite(const std::string& name, const Object& where) {
  // Logs once per sprite name, however many images ask for it; later objects with the same missing
  // name are not mentioned.
  if (missingReported_.insert(name).second)
    engine_.log().error("no sprite \"" + name + "\" (image on \"" + where.path() + "\")", "ui");
}

void UiService::setScreenSize(Vec2 size) {
  // A zero, negative, infinite or NaN size is ignored and the last good one stays.
  if (size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y)) screen_ = size;
}

void UiService::addCanvas(Canvas& c) {
  // Adding a canvas twice must not list it twice, or collect would lay it out and draw it twice.
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
  markDirty();
}

void UiService::removeCanvas(Canvas& c) {
  std::erase(canvases_, &c);
  markDirty();
}

void UiService::touch(Component& c) {
  if (UiService* ui = c.engine().service<UiService>()) ui->markDirty();
}

UiCallResolver* UiService::resolverFor(Component& c) {
  UiService* ui = c.engine().service<UiService>();
  return ui ? &ui->resolver_ : nullptr;
}

std::function<void(const std::string&)> UiService::errorSinkFor(Component& c) {
  // The sink captures the engine rather than the component, so it may outlive the component but
  // not the engine.
  Engine* e = &c.engine();
  return [e](const std::string& m) { e->log().error(m, "ui"); };
}

// The first live component of each kind wins. References into an unordered_map survive later
// insertions, which is why collect can store these addresses while it is still adding entries;
// only clearing the map ends them.
const UiService::Info& UiService::infoFor(Object& o) {
  auto it = info_.find(&o);
  if (it != info_.end()) return it->second;
  Info in;
  for (const auto& up : o.components()) {
    Component* c = up.get();
    if (c->destroyed()) continue;
    if (!in.rect) in.rect = dynamic_cast<RectTransform*>(c);
    if (!in.graphic) {
      if ((in.graphic = dynamic_cast<Graphic*>(c))) {
        in.image = dynamic_cast<Image*>(c);
        in.rawImage = dynamic_cast<RawImage*>(c);
        in.text = dynamic_cast<Text*>(c);
      }
    }
    if (!in.selectable) {
      if ((in.selectable = dynamic_cast<Selectable*>(c))) {
        in.button = dynamic_cast<Button*>(c);
        in.slider = dynamic_cast<Slider*>(c);
      }
    }
    if (!in.group) in.group = dynamic_cast<CanvasGroup*>(c);
  }
  return info_.emplace(&o, in).first->second;
}

// ---- frame ----------------------------------------------------------------------------------

void UiService::collect() {
  frame_.clear();
  nodeInfo_.clear();
  std::vector<Canvas*> live;
  for (Canvas* c : canvases_) {
    if (!c->isActiveAndEnabled()) continue;
    // A canvas inside another canvas is laid out as part of the outer one; inside a disabled
    // canvas it is hidden with everything else there.
    bool nested = false;
    // The whole parent chain is searched and the outer canvas counts even when disabled, so the
    // inner one never becomes a root of its own.
    for (Object* p = c->object().parent(); p && !nested; p = p->parent())
      if (p->getComponent<Canvas>()) nested = true;
    if (!nested) live.push_back(c);
  }
  for (Canvas* c : live) {
    float sf = canvasScaleFactor(c->scaling(), screen_);
    // A canvas factor of 1.5 with a player scale of 0.8 gives 1.2; constant pixel size canvases
    // ignore the player's setting.
    if (c->scaleMode != CanvasScaleMode::ConstantPixelSize) sf *= uiScale_;
    c->current_ = sf;
    Object& co = c->object();
    UiNode root = nodeFor(co);
    int r = frame_.beginCanvas(keyOf(co), c->sortingOrder, sf, screen_, root);
    // Exactly one entry per frame node, in the same order: beginCanvas has just added the root. A
    // missed push would pair every later node with the wrong components.
    nodeInfo_.push_back(&infoFor(co));
    for (const auto& ch : co.children()) addNode(*ch, r);
    frame_.endCanvas();
  }
  frame_.layout();
  for (int i = 0; i < frame_.size(); ++i) {
    // Copies the results back so that the rect transforms hold the placement from this layout.
    if (RectTransform* rt = nodeInfo_[static_cast<std::size_t>(i)]->rect) {
      rt->placement_ = frame_.node(i).place;
      rt->laidOut_ = true;
    }
  }
}

UiNode UiService::nodeFor(Object& o) {
  const Info& in = infoFor(o);
  UiNode n;
  n.key = keyOf(o);
  n.user = &o;
  if (in.rect) n.rect = in.rect->spec();
  else n.rect = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};  // a plain object fills its parent
  const Transform& t = o.transform();
  Vec3 s = t.localScale();
  n.scale = {s.x, s.y};
  n.rotation = zAngle(t.localRotation());
  n.raycastTarget = in.graphic && in.graphic->enabled() && in.graphic->raycastTarget;
  // Any selectable that is not a button takes drags instead of clicks. A disabled one gets no
  // bits, so handlerFor passes on to whatever handles the event above it.
  if (in.selectable && in.selectable->enabled())
    n.handlers = in.button ? (kHandlesDown | kHandlesUp | kHandlesClick) : (kHandlesDown | kHandlesUp | kHandlesDrag);
  if (in.group && in.group->enabled()) {
    n.hasGroup = true;
    n.groupAlpha = in.group->alpha;
    n.groupInteractable = in.group->interactable;
    n.groupBlocksRaycasts = in.group->blocksRaycasts;
  }
  return n;
}

// Adds the object before its children, depth first, which gives the parent-first order layout
// depends on. An inactive object returns early and takes its whole subtree with it.
void UiService::addNode(Object& o, int parent) {
  if (!o.activeInHierarchy()) return;
  if (Canvas* c = o.getComponent<Canvas>(); c && !c->enabled()) return;  // a disabled canvas hides what it holds
  int idx = frame_.add(parent, nodeFor(o));
  nodeInfo_.push_back(&infoFor(o));
  for (const auto& ch : o.children()) addNode(*ch, idx);
}

void UiService::layoutNow() { collect(); }

void UiService::render() {
  if (ownOverlay_) buildOverlay(overlay_, screen_);
}

void UiService::buildOverlay(DrawList2D& list, Vec2 screenSize) {
  if (&list != &overlay_) ownOverlay_ = false;  // a renderer draws us: our own list is not needed
  setScreenSize(screenSize);
  // Only the service's own list is cleared; a list from a renderer is appended to, and emptying it
  // is left to the caller.
  if (&list == &overlay_) overlay_.clear();
  collect();
  std::uint64_t f = engine_.clock().frameCount;
  // The overlay may be built more than once in a frame, and without this check each build would
  // move the fades on by another delta. The counter starts at the largest value, so frame 0 is not
  // skipped.
  if (f != fadeFrame_) {
    fadeFrame_ = f;
    updateTints(engine_.clock().deltaTime, engine_.clock().unscaledDeltaTime);
  }
  drawFrame(list);
}

void UiService::updateTints(float scaledDt, float realDt) {
  Object* sel = selected_.get();
  for (int i = 0; i < frame_.size(); ++i) {
    const Info& in = *nodeInfo_[static_cast<std::size_t>(i)];
    if (in.selectable && in.selectable->enabled()) {
      Selectable& s = *in.selectable;
      // Earlier tests win: a pressed control that is also selected shows Pressed, and one that a
      // canvas group forbids shows Disabled whatever else holds.
      SelectionState st = !(s.interactable && frame_.node(i).interactable) ? SelectionState::Disabled
                          : s.pressed_                                     ? SelectionState::Pressed
                          : sel == nodeObject(i)                           ? SelectionState::Selected
                                                                           : SelectionState::Normal;
      // The first pass has no earlier colour to fade from, so the tint is set with duration 0;
      // later state changes use fadeDuration.
      if (st != s.state_ || !s.tinted_) {
        if (Graphic* g = s.graphic()) g->crossFadeColor(s.colorFor(st), s.tinted_ ? s.fadeDuration : 0, true, true);
        s.state_ = st;
        s.tinted_ = true;
      }
    }
    if (in.graphic) in.graphic->tint().advance(scaledDt, realDt);
  }
}

void UiService::drawFrame(DrawList2D& list) {
  Object* sel = selected_.get();
  for (const UiCanvasEntry& c : frame_.canvases()) {
    list.setLayer(c.sortingOrder);
    int highlight = -1;
    for (int i = c.root; i < c.end; ++i) {
      const UiNode& n = frame_.node(i);
      const Info& in = *nodeInfo_[static_cast<std::size_t>(i)];
      // Noted before the visibility test below, so a selected control with no graphic of its own
      // still gets its frame.
      if (sel && nodeObject(i) == sel) highlight = i;
      if (!in.graphic || !in.graphic->enabled() || n.alpha <= 0) continue;
      Color col = in.graphic->drawColor();
      col.a *= n.alpha;
      if (in.image) {
        ImageLook look;
        look.sprite = in.image->resolvedSprite();
        look.color = col;
        look.type = in.image->type;
        look.fillMethod = in.image->fillMethod;
        look.fillAmount = in.image->fillAmount;
        look.fillOrigin = in.image->fillOrigin;
        look.fillClockwise = in.image->fillClockwise;
        look.preserveAspect = in.image->preserveAspect;
        drawImage(list, n.place, screen_.y, look);
      } else if (in.rawImage) {
        RawImageLook look;
        look.texture = in.rawImage->texture();
        look.color = col;
        look.uv = in.rawImage->uvRect;
        drawRawImage(list, n.place, screen_.y, look);
      } else if (in.text) {
        TextLook t;
        t.text = in.text->text;
        t.fontSize = in.text->fontSize;
        t.alignment = in.text->alignment;
        t.color = col;
        t.outline = in.text->outline;
        t.outlineColor = in.text->outlineColor;
        // The outline colour comes straight from the component, so both alphas are applied here: a
        // group at 0.5 and a tint at 0.5 leave a quarter.
        t.outlineColor.a *= n.alpha * in.graphic->tint().alpha();
        t.outlineWidth = in.text->outlineWidth;
        t.bold = in.text->bold;
        t.wrap = in.text->wrap;
        drawText(list, n.place, screen_.y, t);
      }
    }
    // The controller selection: a frame around the selected control, above its canvas.
    if (highlight >= 0) {
      UiPlacement p = frame_.node(highlight).place;
      // The size is in unscaled units, so the growth is divided by the scale: at scale 2 it is 4
      // units. The lower bound prevents division by zero.
      float grow = 8.0f / std::max(1e-3f, std::fabs(p.scale.x));
      // The centre is read before pivot and size change. With the origin there and the pivot in
      // the middle, the frame grows equally on opposite sides.
      p.origin = p.center();
      p.pivot = {0.5f, 0.5f};
      p.size = {p.size.x + grow, p.size.y + grow};
      ImageLook look;
      look.sprite = sprites_->find("ui/frame");
      look.type = ImageType::Sliced;
      look.color = {1.0f, 0.82f, 0.2f, 0.95f};
      drawImage(list, p, screen_.y, look);
    }
  }
}

// Drops the pointer state, the selection and the cached component pointers, so none of them
// carries over from the scene being unloaded.
void UiService::sceneUnloading(Scene&) {
  router_.reset();
  presses_.clear();
  picked_.clear();
  selected_ = nullptr;
  markDirty();
}

}  // namespace cc
