/*
 * Renders small scenes and overlays with a real OpenGL device and checks the pixels read back. The
 * tests share one device from GlTestContext, so each destroys the meshes and targets it made. A
 * test queues mesh batches or 2D items, draws them between beginFrame and endFrame, and reads the
 * target before the frame ends. Pixel coordinates count from the top left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include "engine/render/mesh_builder.hpp"
#include "tests/engine/render/gl_test_context.hpp"

namespace cc {
namespace {

// Camera at z = -5 looking along +z at the origin.
ViewParams frontView(RenderTargetId target, float aspect) {
  // The aspect must be the target's width divided by its height, or shapes come out stretched.
  ViewParams v;
  v.target = target;
  v.position = {0, 0, -5};
  v.view = Mat4::view(v.position, Quat::identity());
  v.projection = Mat4::perspective(60, aspect, 0.3f, 500);
  // The blue background is what the tests compare against: red or green shapes stand out from it
  // in the blue channel.
  v.clearColor = Color(0, 0, 1, 1);
  v.light.sunDirection = Vec3{0, 0, 1};  // straight from behind the camera
  return v;
}

MeshBatch one(MeshId mesh, Vec3 at, Color c, Vec3 scale = Vec3::one()) {
  MeshBatch b;
  b.mesh = mesh;
  b.instances.push_back({Mat4::trs(at, Quat::identity(), scale), c});
  return b;
}

// The limits are loose because lighting changes the exact shade. The point must lie inside the
// picture.
bool reddish(const Picture& p, int x, int y) {
  const std::uint8_t* px = p.at(x, y);
  return px[0] > 150 && px[1] < 60 && px[2] < 60;
}

TEST(RenderGlDevice, OffscreenRenderRoundTripsThroughPng) {
  CC_REQUIRE_GL(dev);
  const RenderTargetId rt = dev.createRenderTarget(160, 96, true);
  ASSERT_NE(rt, 0u);
  const MeshId box = dev.createMesh(MeshBuilder::box({1, 1, 1}));
  dev.beginFrame(256, 144);
  SceneQueue q;
  q.batches.push_back(one(box, {0, 0, 0}, Color(1, 0, 0, 1)));
  dev.renderView(frontView(rt, 160.0f / 96.0f), q);
  const Picture pic = dev.readPixels(rt);
  dev.endFrame();
  ASSERT_EQ(pic.width(), 160);
  ASSERT_EQ(pic.height(), 96);
  EXPECT_TRUE(reddish(pic, 80, 48)) << "the box is in the middle";
  EXPECT_EQ(pic.getPixel(2, 2), Color(0, 0, 1, 1)) << "clear colour around it";

  // The process id keeps test runs that share the temporary folder from writing the same file.
  const auto path = std::filesystem::temp_directory_path() / ("cc_gl_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(pic.savePng(path.string(), &error)) << error;
  Picture back;
  ASSERT_TRUE(back.loadPng(path.string(), &error)) << error;
  // PNG is lossless, so the loaded picture must equal the saved one exactly.
  EXPECT_EQ(back, pic);
  std::filesystem::remove(path);
  dev.destroyMesh(box);
  dev.destroyRenderTarget(rt);
}

TEST(RenderGlDevice, ReadsRegionsTopDownAndKeepsTargetsApart) {
  CC_REQUIRE_GL(dev);
  const RenderTargetId rt = dev.createRenderTarget(64, 64, true);
  const MeshId box = dev.createMesh(MeshBuilder::box({1, 1, 1}));
  dev.beginFrame(256, 144);
  // A box high in the picture: the top rows of the read picture must show it.
  ViewParams v = frontView(rt, 1);
  SceneQueue q;
  // The front face spans y = 1.3 to 2.3 at distance 4.5, where the view reaches 4.5 * tan(30) =
  // 2.6 upwards. That puts it at about rows 4 to 16 of 64, so row 8 of the top strip is red.
  q.batches.push_back(one(box, {0, 1.8f, 0}, Color(1, 0, 0, 1), {4, 1, 1}));
  dev.renderView(v, q);
  const Picture top = dev.readPixels(rt, 0, 0, 64, 16);
  const Picture bottom = dev.readPixels(rt, 0, 48, 64, 16);
  EXPECT_TRUE(reddish(top, 32, 8));
  EXPECT_FALSE(reddish(bottom, 32, 8));
  // Columns 60 to 69 run past the 64 pixel width. Such a region gives an empty picture, not a
  // cropped one.
  EXPECT_TRUE(dev.readPixels(rt, 60, 0, 10, 10).empty());
  const Picture screen = dev.readPixels(kScreenTarget);
  EXPECT_EQ(screen.width(), 256);
  EXPECT_EQ(screen.height(), 144);
  dev.endFrame();
  dev.destroyMesh(box);
  dev.destroyRenderTarget(rt);
}

TEST(RenderGlDevice, InstancingDrawsThousandsInOneCall) {
  CC_REQUIRE_GL(dev);
  const RenderTargetId rt = dev.createRenderTarget(128, 128, true);
  const MeshId box = dev.createMesh(MeshBuilder::box({0.1f, 0.1f, 0.1f}));
  MeshBatch b;
  b.mesh = box;
  // 50 columns by 40 rows at a spacing of 0.12, in alternating colours. Boxes of 0.1 cover about
  // (0.1 / 0.12)² = 69 percent of the grid, which is why more than half the picture can be
  // demanded below.
  for (int i = 0; i < 2000; ++i)
    b.instances.push_back({Mat4::translation({static_cast<float>(i % 50) * 0.12f - 3, static_cast<float>(i / 50) * 0.12f - 2.4f, -1}),
                           i % 2 ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1)});
  SceneQueue q;
  q.batches.push_back(b);
  dev.beginFrame(256, 144);
  dev.renderView(frontView(rt, 1), q);
  // Both colours must share one draw call, since the colour belongs to the instance and not to the
  // batch.
  EXPECT_EQ(dev.stats().drawCalls, 1);
  EXPECT_EQ(dev.stats().instances, 2000);
  const Picture pic = dev.readPixels(rt);
  // Counts pixels low in blue: the background is full blue, while the red and green boxes have
  // none.
  int coloured = 0;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) coloured += pic.at(x, y)[2] < 100;
  EXPECT_GT(coloured, 128 * 128 / 2) << "the instances cover a large part of the view";
  dev.endFrame();
  dev.destroyMesh(box);
  dev.destroyRenderTarget(rt);
}

TEST(RenderGlDevice, FogBlinkAndEmissionChangeColours) {
  CC_REQUIRE_GL(dev);
  const RenderTargetId rt = dev.createRenderTarget(32, 32, true);
  Mesh lamp = MeshBuilder::box({1, 1, 1});
  // Glow is stored per vertex, so the array must be as long as the vertex list.
  lamp.glow.assign(lamp.vertexCount(), static_cast<std::uint8_t>(Glow::BlinkA));
  const MeshId lampId = dev.createMesh(lamp);
  const MeshId box = dev.createMesh(MeshBuilder::box({1, 1, 1}));
  // Draws one complete frame and returns the middle pixel. The view is taken by value, so callers
  // can go on changing theirs between calls.
  auto centre = [&](ViewParams v, const SceneQueue& q) {
    dev.beginFrame(256, 144);
    dev.renderView(v, q);
    Picture p = dev.readPixels(rt);
    dev.endFrame();
    return p.getPixel(16, 16);
  };
  SceneQueue lampQ;
  lampQ.batches.push_back(one(lampId, {0, 0, 0}, Color(0.5f, 0, 0, 1)));
  ViewParams v = frontView(rt, 1);
  // The two times fall on either side of the blink's change at 0.25 s: lit at 0.1, dark at 0.35.
  v.time = 0.1f;
  const Color on = centre(v, lampQ);
  v.time = 0.35f;
  const Color off = centre(v, lampQ);
  EXPECT_GT(on.r, off.r + 0.2f) << "group A glows in the first quarter second";

  SceneQueue far;
  // The box is over 100 units from the camera, far past the fog end of 50, so fog must replace its
  // red entirely. Scaled to 30 units wide, it still covers the centre pixel.
  far.batches.push_back(one(box, {0, 0, 100}, Color(1, 0, 0, 1), {30, 30, 1}));
  v = frontView(rt, 1);
  const Color clear = centre(v, far);
  v.fog.enabled = true;
  v.fog.color = Color(0, 1, 0, 1);
  v.fog.start = 10;
  v.fog.end = 50;
  const Color fogged = centre(v, far);
  EXPECT_GT(clear.r, 0.5f);
  EXPECT_LT(fogged.r, 0.05f);
  EXPECT_GT(fogged.g, 0.95f);

  SceneQueue glowQ;
  // The base colour is black, so any green in the result comes from the emission alone.
  glowQ.batches.push_back(one(box, {0, 0, 0}, Color(0, 0, 0, 1)));
  glowQ.batches.back().surface.emission = true;
  glowQ.batches.back().surface.emissionColor = Color(0, 0.8f, 0, 1);
  v = frontView(rt, 1);
  EXPECT_GT(centre(v, glowQ).g, 0.7f);
  dev.destroyMesh(lampId);
  dev.destroyMesh(box);
  dev.destroyRenderTarget(rt);
}

TEST(RenderGlDevice, OverlayFillsClipsTextAndRenderTextures) {
  CC_REQUIRE_GL(dev);
  const RenderTargetId rt = dev.createRenderTarget(100, 100, false);
  const RenderTargetId src = dev.createRenderTarget(20, 20, true);
  const MeshId box = dev.createMesh(MeshBuilder::box({1, 1, 1}));
  dev.beginFrame(256, 144);
  // Source target: red box in the upper half over a blue clear colour.
  SceneQueue q;
  // The box spans y = 0 to 3, so only the upper half turns red. That makes a flipped texture
  // visible later.
  q.batches.push_back(one(box, {0, 1.5f, 0}, Color(1, 0, 0, 1), {10, 3, 1}));
  dev.renderView(frontView(src, 1), q);
  ViewParams clear = frontView(rt, 1);
  clear.clearColor = Color::black();
  // An empty scene is drawn only to clear the target to black; the overlay is then drawn on top of
  // it.
  dev.renderView(clear, {});

  DrawList2D list;
  // A quarter of 100 pixels fills x = 0 to 25, so the probe at 10 is white and the one at 40 stays
  // black.
  Quad2D bar;
  bar.rect = {0, 0, 100, 20};
  bar.color = Color(1, 1, 1, 1);
  bar.fill = FillMethod::Horizontal;
  bar.fillAmount = 0.25f;
  list.addQuad(bar);
  // The dial's centre is (20, 40), so the probes at x = 30 and x = 10 test its right and left
  // halves.
  Quad2D dial;
  dial.rect = {0, 20, 40, 40};
  dial.color = Color(0, 1, 0, 1);
  dial.fill = FillMethod::Radial360;
  dial.fillOrigin = 2;  // from the top, clockwise: the right half at 0.5
  dial.fillAmount = 0.5f;
  list.addQuad(dial);
  Quad2D image;
  image.rect = {60, 20, 40, 40};
  // The source must already be rendered at this point, because the overlay samples its texture.
  image.texture = dev.renderTargetTexture(src);
  list.addQuad(image);
  // The clip ends at x = 50 though the quad is 100 wide. The probe at (75, 62) lies in the cut
  // part, above the text box that starts at y = 65.
  list.pushClip({0, 60, 50, 40});
  Quad2D clipped;
  clipped.rect = {0, 60, 100, 40};
  clipped.color = Color(0, 0, 1, 1);
  list.addQuad(clipped);
  list.popClip();
  TextRun2D text;
  text.text = "HELLO";
  text.fontSize = 24;
  text.color = Color(1, 1, 0, 1);
  text.box = {55, 65, 45, 30};
  text.alignH = TextAlignH::Center;
  text.alignV = TextAlignV::Middle;
  list.addText(text);
  dev.renderOverlay(list, rt);
  const Picture p = dev.readPixels(rt);
  dev.endFrame();

  EXPECT_EQ(p.getPixel(10, 10), Color(1, 1, 1, 1));
  EXPECT_EQ(p.getPixel(40, 10), Color(0, 0, 0, 1)) << "beyond a quarter of the bar";
  EXPECT_EQ(p.getPixel(30, 40), Color(0, 1, 0, 1)) << "right half of the dial";
  EXPECT_EQ(p.getPixel(10, 40), Color(0, 0, 0, 1)) << "left half of the dial";
  EXPECT_TRUE(reddish(p, 80, 24)) << "render texture shown the right way up";
  EXPECT_EQ(p.getPixel(80, 56).b, 1.0f);
  EXPECT_EQ(p.getPixel(25, 80), Color(0, 0, 1, 1));
  EXPECT_EQ(p.getPixel(75, 62), Color(0, 0, 0, 1)) << "outside the clip";
  // Counting clearly yellow pixels in the text box avoids depending on exact glyph shapes or
  // smoothed edges.
  int yellow = 0;
  for (int y = 65; y < 95; ++y)
    for (int x = 55; x < 100; ++x) yellow += p.at(x, y)[0] > 200 && p.at(x, y)[1] > 200 && p.at(x, y)[2] < 80;
  EXPECT_GT(yellow, 30) << "the text was drawn";
  dev.destroyMesh(box);
  dev.destroyRenderTarget(rt);
  dev.destroyRenderTarget(src);
}

TEST(RenderGlDevice, RejectsBadInput) {
  CC_REQUIRE_GL(dev);
  EXPECT_EQ(dev.createMesh(Mesh{}), kNoMesh);
  Mesh broken = MeshBuilder::box({1, 1, 1});
  // The box has 24 vertices, so index 1000 points past the end and the mesh must be refused.
  broken.indices.push_back(1000);
  EXPECT_EQ(dev.createMesh(broken), kNoMesh);
  EXPECT_EQ(dev.createRenderTarget(-1, 5, true), 0u);
  EXPECT_EQ(dev.createTexture(0, 0, nullptr, true), kNoTexture);
  EXPECT_FALSE(dev.updateTexture(12345, 1, 1, nullptr));
  const std::uint8_t px[4] = {1, 2, 3, 4};
  const TextureId t = dev.createTexture(1, 1, px, false);
  EXPECT_EQ(dev.textureSize(t), Vec2(1, 1));
  dev.destroyTexture(t);
  // A destroyed texture's id reports size zero.
  EXPECT_EQ(dev.textureSize(t), Vec2(0, 0));
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// The phone build runs OpenGL ES 3: the same shaders must compile as GLSL ES 3.00 and draw.
TEST(RenderGlDevice, ShadersCompileAndDrawUnderOpenGlEs3) {
  // The shared desktop context must exist first, because Restore needs its window to return to.
  CC_REQUIRE_GL(desktop);
  WindowOptions o;
  o.hidden = true;
  o.width = 64;
  o.height = 64;
  o.vsync = false;
  o.glEs = true;
  std::string error;
  // Creating the ES window changes the current context. This object is declared outside the inner
  // block, so its destructor runs after the ES device and window are gone, also when the test
  // skips or fails early, and later tests find their own context current again.
  struct Restore {
    ~Restore() { ::cc::testing::GlTestContext::get().window->makeCurrent(); }
  } restore;
  {
    auto es = Window::create(o, &error);
    if (!es) GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
    // Declared after the window, the device is destroyed before it, while its context still
    // exists.
    auto dev = GlRenderDevice::create(&error);
    ASSERT_TRUE(dev) << error;
    EXPECT_NE(dev->glVersion().find("ES"), std::string::npos);
    const RenderTargetId rt = dev->createRenderTarget(32, 32, true);
    const MeshId box = dev->createMesh(MeshBuilder::box({1, 1, 1}));
    dev->beginFrame(64, 64);
    SceneQueue q;
    q.batches.push_back(one(box, {0, 0, 0}, Color(1, 0, 0, 1)));
    ViewParams v = frontView(rt, 1);
    // With shadows on, the view is drawn with its shadow settings in use under ES too.
    v.shadows = true;
    v.shadowViewProj = Mat4::orthographic(5, 5, 1, 50) * Mat4::view({0, 10, 0}, Quat::euler(90, 0, 0));
    dev->renderView(v, q);
    EXPECT_TRUE(reddish(dev->readPixels(rt), 16, 16));
    dev->destroyMesh(box);
    dev->destroyRenderTarget(rt);
  }
  (void)desktop;
}

}  // namespace
}  // namespace cc
