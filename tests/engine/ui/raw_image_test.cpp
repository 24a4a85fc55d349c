/*
 * Tests how a RawImage puts a texture, usually a minimap's live picture, on the screen. Most tests
 * run one engine frame and inspect the quads left in the render service's overlay: their texture,
 * rectangle, uv and colour. One test loads the same setup from scene JSON and also checks the
 * errors for bad input. The last one uses a real OpenGL device and reads pixels back, because only
 * there does it show whether the picture ends up upside down or mirrored.
 */
#include <nlohmann/json.hpp>

#include "engine/data/scene_loader.hpp"
#include "engine/render/mini_map.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui_render_link.hpp"
#include "tests/engine/render/gl_test_context.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace cc {
namespace {

// The UI drawn by a (null-device) renderer that also renders a minimap each frame.
class RawImageTest : public test::UiFixture {
 public:
  // The render service must exist before the UI can be connected to it, and the 1920 by 1080 size
  // set here is what the expected rectangles in the tests are worked out from. The pointers render
  // and map do not own what they point to; the engine and its scene do.
  RawImageTest() {
    registerRenderTypes(engine.registry());
    render = &installRenderService(engine);
    render->setScreenSize(1920, 1080);
    connectUiToRender(*ui, *render);
    Object& truck = engine.scene().createObject("Truck");
    map = &engine.scene().createObject("Map").addComponent<MiniMap>();
    map->setTarget(&truck);
  }
  RawImage& rawImage(Object& parent, Vec2 centre = {300, 800}, Vec2 size = {200, 200}) {
    return rect(parent, "View", centre, size).addComponent<RawImage>();
  }
  // The reference is to the overlay's own list, so its content changes with the frames; read it
  // again after each frame() instead of keeping a quad.
  const std::vector<Quad2D>& quads() const { return render->overlay().quads(); }

  RenderService* render = nullptr;
  MiniMap* map = nullptr;
};

TEST_F(RawImageTest, ShowsTheMinimapsCurrentPictureUnflipped) {
  RawImage& view = rawImage(canvas());
  view.miniMap = map;
  frame();
  ASSERT_NE(map->texture(), kNoTexture);
  ASSERT_EQ(quads().size(), 1u);
  EXPECT_EQ(quads()[0].texture, map->texture());
  // The image is placed by its centre with y counted upwards, while the overlay counts y downwards
  // from the top. Centre (300, 800) and size 200 give x = 300 - 100 = 200 and y = 1080 - 800 - 100
  // = 180.
  EXPECT_EQ(quads()[0].rect, (Rect2D{200, 1080 - 800 - 100, 200, 200}));
  // The overlay's uv (0,0) is the picture's top row; the device turns render targets itself,
  // so a flip here would show the map upside down.
  EXPECT_EQ(quads()[0].uv, (Rect2D{0, 0, 1, 1}));

  // A new size gives the map a new texture: the image follows it on the next frame.
  const TextureId before = map->texture();
  // Changing the size does not touch the image itself, so a RawImage that had kept the old texture
  // id would fail the comparison below.
  map->textureSize = 128;
  frame();
  ASSERT_NE(map->texture(), before);
  ASSERT_EQ(quads().size(), 1u);
  EXPECT_EQ(quads()[0].texture, map->texture());
}

TEST_F(RawImageTest, UvRectPicksThePartShownAndMirroringFlipsIt) {
  struct Case {
    Rect2D uvRect;
    Vec3 scale;
    Rect2D uv;
  };
  // A mirrored axis starts at the far edge of the uv rectangle and runs back with a negative size.
  // With x scaled by -1, (0, 0, 1, 1) becomes (1, 0, -1, 1); with y scaled by -1, a v range of 0
  // to 1 becomes start 1 and height -1, while the half width of 0.5 is kept.
  const Case cases[] = {
      {{0.25f, 0.5f, 0.5f, 0.5f}, {1, 1, 1}, {0.25f, 0.5f, 0.5f, 0.5f}},
      {{0, 0, 1, 1}, {-1, 1, 1}, {1, 0, -1, 1}},
      {{0, 0, 0.5f, 1}, {1, -1, 1}, {0, 1, 0.5f, -1}},
  };
  Object& c = canvas();
  RawImage& view = rawImage(c);
  view.miniMap = map;
  for (const Case& k : cases) {
    view.uvRect = k.uvRect;
    view.transform().setLocalScale(k.scale);
    frame();
    ASSERT_EQ(quads().size(), 1u);
    EXPECT_EQ(quads()[0].uv, k.uv) << "uvRect " << k.uvRect.x << "," << k.uvRect.y << " scale " << k.scale.x << "," << k.scale.y;
  }
}

TEST_F(RawImageTest, DrawsNothingWithoutAPicture) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing; what
    // they need arrives as arguments.
    void (*change)(Engine& engine, RawImage& view, MiniMap& map);
  };
  const Case cases[] = {
      {"no minimap", [](Engine&, RawImage& v, MiniMap&) { v.miniMap = nullptr; }},
      {"a minimap that never rendered", [](Engine& e, RawImage& v, MiniMap&) {
         auto& idle = e.scene().createObject("Idle").addComponent<MiniMap>();
         // Switched off before any frame has run, so this minimap has no picture yet when the
         // image asks for it.
         idle.setEnabled(false);
         v.miniMap = &idle;
       }},
      {"its minimap destroyed", [](Engine& e, RawImage&, MiniMap& m) { e.destroyNow(m.object()); }},
      {"fully transparent", [](Engine&, RawImage& v, MiniMap&) { v.color.a = 0; }},
  };
  for (const Case& k : cases) {
    Object& c = canvas(k.what);
    RawImage& view = rawImage(c);
    // Each case gets its own minimap because one of them destroys it, and the fixture's map has to
    // survive for the others.
    MiniMap& own = engine.scene().createObject("Own").addComponent<MiniMap>();
    view.miniMap = &own;
    frame();
    // Seeing one quad before the change proves that the empty list afterwards comes from the
    // change and not from a view that was never drawn.
    ASSERT_EQ(quads().size(), 1u) << k.what;
    k.change(engine, view, own);
    frame();
    EXPECT_TRUE(quads().empty()) << k.what;
    // Retires this canvas so that the next case counts only its own quad.
    c.setActive(false);
  }
}

TEST_F(RawImageTest, CodeCanShowAnyTexture) {
  RawImage& view = rawImage(canvas());
  view.miniMap = map;
  const std::uint8_t pixels[4 * 4 * 4] = {};
  const TextureId id = render->device().createTexture(4, 4, pixels, true);
  ASSERT_NE(id, kNoTexture);
  // Setting a texture by hand also clears the minimap reference, as the last check shows;
  // otherwise there would be two sources for one picture.
  view.setTexture(id);
  view.color = {1, 0.5f, 0.5f, 0.8f};
  frame();
  ASSERT_EQ(quads().size(), 1u);
  EXPECT_EQ(quads()[0].texture, id) << "the texture set last wins over the minimap";
  EXPECT_EQ(quads()[0].color, (Color{1, 0.5f, 0.5f, 0.8f}));
  EXPECT_EQ(view.miniMap.get(), nullptr);
}

TEST_F(RawImageTest, SceneFilesPointItAtAMinimap) {
  SceneLoader loader(engine.options().assetDir);
  const Json doc = Json::parse(R"({"objects": [
    {"name": "Radar", "components": [{"type": "MiniMap", "viewSize": 80}]},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Frame", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                                        "anchoredPosition": [130, -130], "sizeDelta": [220, 220]}], "children": [
        {"name": "View", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, -8]},
          {"type": "RawImage", "miniMap": {"path": "Radar", "component": "MiniMap"}, "uvRect": [0, 0.5, 1, 0.5],
           "raycastTarget": false}]},
        {"name": "ByPath", "components": [{"type": "RectTransform"}, {"type": "RawImage", "miniMap": "Radar"}]}]}]}]})");
  // The two images cover both ways to write the reference: an object with path and component, and
  // a bare path string from which the component is found by the field's type.
  ASSERT_EQ(loader.buildInto(engine, engine.scene(), doc, "hud.json"), "");
  MiniMap* radar = engine.find("Radar")->getComponent<MiniMap>();
  RawImage* view = engine.find("Canvas/Frame/View")->getComponent<RawImage>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->miniMap.get(), radar);
  EXPECT_EQ(engine.find("Canvas/Frame/ByPath")->getComponent<RawImage>()->miniMap.get(), radar);
  EXPECT_EQ(view->uvRect, (Rect2D{0, 0.5f, 1, 0.5f}));
  EXPECT_FALSE(view->raycastTarget);
  frame();
  ASSERT_EQ(quads().size(), 2u);
  EXPECT_EQ(quads()[0].texture, radar->texture());
  // The frame is 220 wide and centred 130 from the left and top edges, so it begins at 130 - 110 =
  // 20. The view stretches over it and is 8 smaller, 4 on each side: start 24, size 212.
  EXPECT_EQ(quads()[0].rect, (Rect2D{24, 24, 212, 212}));  // inset 4 in the frame, 1920x1080 canvas units = pixels

  // Automation reads it like any engine component.
  PathCodec codec(engine);
  const TypeInfo* info = engine.registry().find("RawImage");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->field("miniMap")->get(*view, codec), (Json{{"path", "Radar"}, {"component", "MiniMap"}}));
  EXPECT_EQ(info->field("texture")->get(*view, codec), Json(radar->texture()));

  struct Bad {
    const char* component;
    const char* mentions;
  };
  // The first entry names an object that exists but carries no MiniMap, the second one that does
  // not exist, and the last two give two and five numbers where a rectangle takes four.
  const Bad bad[] = {
      {R"({"type": "RawImage", "miniMap": "Canvas"})", "miniMap"},
      {R"({"type": "RawImage", "miniMap": "Nowhere"})", "Nowhere"},
      {R"({"type": "RawImage", "uvRect": [0, 0]})", "uvRect"},
      {R"({"type": "RawImage", "uvRect": [0, 0, 1, 1, 1]})", "uvRect"},
  };
  for (const Bad& b : bad) {
    const Json d = Json::parse(std::string(R"({"objects": [{"name": "Odd", "components": [)") + b.component + "]}]}");
    const std::string error = loader.buildInto(engine, engine.scene(), d, "bad.json");
    // The message has to name both the file and the culprit, so that whoever wrote the scene can
    // find the place.
    EXPECT_NE(error.find("bad.json"), std::string::npos) << b.component << ": " << error;
    EXPECT_NE(error.find(b.mentions), std::string::npos) << b.component << ": " << error;
  }
}

// Through the OpenGL device: what lies ahead of the target shows at the top of the image and
// what lies to its right on the right, whichever way the target faces.
TEST(RawImageGl, TheMapShowsOnScreenHeadingUpAndNotMirrored) {
  auto& ctx = testing::GlTestContext::get();
  // Machines without an OpenGL context skip the test instead of failing it.
  if (!ctx.device) GTEST_SKIP() << "no OpenGL context (" << ctx.error << ")";
  std::string error;
  std::unique_ptr<GlRenderDevice> device = GlRenderDevice::create(&error);
  ASSERT_NE(device, nullptr) << error;
  Engine engine;
  registerRenderTypes(engine.registry());
  registerUiTypes(engine.registry());
  auto& render = engine.addService(std::make_unique<RenderService>(engine, std::move(device)));
  render.setScreenSize(256, 144);
  render.shadows = false;
  auto& ui = engine.addService(std::make_unique<UiService>(engine));
  connectUiToRender(ui, render);

  Object& truck = engine.scene().createObject("Truck");
  truck.transform().setPosition({100, 0, 50});
  truck.transform().setEulerAngles({0, 90, 0});  // facing east (+x); its right is south (-z)
  auto& map = engine.scene().createObject("Map").addComponent<MiniMap>();
  map.setTarget(&truck);
  map.viewSize = 50;
  // Blue marks empty ground, so the pixel checks can tell it from the red and green icons.
  map.backgroundColor = Color(0, 0, 1, 1);
  auto icon = [&](const char* name, Vec3 at, Color c) {
    Object& o = engine.scene().createObject(name);
    o.transform().setPosition(at);
    auto& i = o.addComponent<MiniMapIcon>();
    i.shape = MiniMapIconShape::Square;
    i.size = 20;
    i.color = c;
  };
  // The truck stands at (100, 0, 50) facing +x, so this icon lies 30 m ahead and the next one, 30
  // m towards -z, lies to its right.
  icon("Ahead", {130, 0, 50}, Color(1, 0, 0, 1));
  icon("Right", {100, 0, 20}, Color(0, 1, 0, 1));

  Object& canvas = engine.scene().createObject("Canvas");
  canvas.addComponent<RectTransform>();
  canvas.addComponent<Canvas>();
  Object& view = engine.scene().createObject("View", &canvas);
  auto& rt = view.addComponent<RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};  // the whole 256x144 screen
  view.addComponent<RawImage>().miniMap = &map;
  // Two frames: after a single one, freeing this second device leaves llvmpipe allocations that
  // the leak sanitizer reports.
  engine.frame(1.0f / 60);
  engine.frame(1.0f / 60);
  const Picture p = render.readPixels(nullptr, 0, 0, 256, 144);
  ASSERT_FALSE(p.empty());
  // Ahead: 30 m up from the centre of a 100 m square, i.e. 0.2 of the height from the top.
  EXPECT_EQ(p.getPixel(128, 29), Color(1, 0, 0, 1)) << "ahead is up";
  // The square map is stretched over 256 by 144 pixels, so 30 of 100 m is 43.2 pixels vertically
  // and 76.8 horizontally. From the centre (128, 72) that gives rows 29 and 115 and columns 205
  // and 51.
  EXPECT_EQ(p.getPixel(128, 115), Color(0, 0, 1, 1)) << "nothing behind";
  EXPECT_EQ(p.getPixel(205, 72), Color(0, 1, 0, 1)) << "right is right";
  EXPECT_EQ(p.getPixel(51, 72), Color(0, 0, 1, 1)) << "nothing on the left";
}

}  // namespace
}  // namespace cc
