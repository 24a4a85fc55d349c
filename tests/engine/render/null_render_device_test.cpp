/*
 * Exercises the render device that needs no GPU but still keeps targets, clears pictures, counts
 * draws and measures text. Each drawing test calls beginFrame before it renders, since that call
 * sets the screen size and zeroes the counters. Views and overlays then add to the counters, which
 * are read back through stats().
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_builder.hpp"
#include "engine/render/null_render_device.hpp"

namespace cc {
namespace {

TEST(RenderNullDevice, PicturesHaveTheAskedSizeAndTheClearColour) {
  NullRenderDevice dev(320, 200);
  const RenderTargetId rt = dev.createRenderTarget(1600, 960, true);
  ASSERT_NE(rt, 0u);
  EXPECT_EQ(dev.renderTargetSize(rt), Vec2(1600, 960));
  EXPECT_NE(dev.renderTargetTexture(rt), kNoTexture);
  dev.beginFrame(320, 200);
  ViewParams v;
  v.target = rt;
  v.clearColor = Color(0, 1, 0, 1);
  dev.renderView(v, {});
  const Picture photo = dev.readPixels(rt);
  EXPECT_EQ(photo.width(), 1600);
  EXPECT_EQ(photo.height(), 960);
  EXPECT_EQ(photo.getPixel(800, 480), Color(0, 1, 0, 1));
  const Picture screen = dev.readPixels(kScreenTarget);
  EXPECT_EQ(screen.width(), 320);
  EXPECT_EQ(screen.height(), 200);
  // 1500 + 200 passes the width of 1600, and the whole read is refused instead of being cut to
  // fit.
  EXPECT_TRUE(dev.readPixels(rt, 1500, 0, 200, 10).empty());  // beyond the edge
  EXPECT_EQ(dev.createRenderTarget(0, 10, true), 0u);
  dev.destroyRenderTarget(rt);
  EXPECT_EQ(dev.renderTargetCount(), 0u);
  // The target's colour texture goes with it, so nobody has to destroy that texture separately.
  EXPECT_EQ(dev.textureCount(), 0u);
  EXPECT_TRUE(dev.readPixels(rt).empty());
}

TEST(RenderNullDevice, CountsDrawsAsTheGlDeviceIssuesThem) {
  NullRenderDevice dev;
  const MeshId box = dev.createMesh(MeshBuilder::box({1, 1, 1}));
  ASSERT_NE(box, kNoMesh);
  EXPECT_EQ(dev.createMesh(Mesh{}), kNoMesh);
  SceneQueue q;
  MeshBatch b;
  b.mesh = box;
  b.instances.resize(500);
  q.batches.push_back(b);
  q.batches.push_back({999, {}, {InstanceData{}}});  // unknown mesh: skipped
  q.batches.push_back({box, {}, {}});                // no instances: skipped
  q.lines.push_back({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}});
  q.lines.push_back({{{0, 0, 0}, {0, 1, 0}}});
  ParticleBatch p;
  p.particles.resize(40);
  q.particles.push_back(p);
  dev.beginFrame(640, 480);
  dev.renderView({}, q);
  EXPECT_EQ(dev.stats().drawCalls, 3);  // one instanced batch, one for all lines, one particle system
  // 500 boxes and 40 particles; line strips add no instances.
  EXPECT_EQ(dev.stats().instances, 540);
  // A box has 12 triangles. The strips have 2 + 1 segments at two triangles each, making 6, and 40
  // particles at two each make 80.
  EXPECT_EQ(dev.stats().triangles, 500 * 12 + 6 + 80);
  dev.beginFrame(640, 480);
  EXPECT_EQ(dev.stats().drawCalls, 0);
}

TEST(RenderNullDevice, OverlayMergesRunsOfOneTextureAndClip) {
  NullRenderDevice dev;
  const std::uint8_t px[4] = {255, 255, 255, 255};
  const TextureId t = dev.createTexture(1, 1, px, true);
  DrawList2D list;
  list.addQuad({});
  list.addQuad({});
  Quad2D tq;
  tq.texture = t;
  list.addQuad(tq);
  list.pushClip({0, 0, 10, 10});
  list.addQuad(tq);
  list.popClip();
  TextRun2D hi;
  hi.text = "hi";
  list.addText(hi);
  dev.beginFrame(100, 100);
  dev.renderOverlay(list, kScreenTarget);
  EXPECT_EQ(dev.stats().overlayItems, 5);
  // The two untextured quads share a draw. The textured quad, the same texture under a clip, and
  // the text after the clip is popped each start a new one: 1 + 1 + 1 + 1.
  EXPECT_EQ(dev.stats().drawCalls, 4);
}

TEST(RenderNullDevice, MeasuresTextWithTheRealFont) {
  NullRenderDevice dev;
  TextRun2D run;
  run.text = "Level 12";
  run.fontSize = 32;
  const Vec2 one = dev.measureText(run);
  EXPECT_GT(one.x, 60);
  EXPECT_GT(one.y, 30);
  run.text = "Level 12\nNext";
  EXPECT_GT(dev.measureText(run).y, one.y * 1.8f);
  run.text = "one two three four five six";
  run.wrap = true;
  run.box.w = 120;
  const Vec2 wrapped = dev.measureText(run);
  EXPECT_LE(wrapped.x, 120);
  // More than 2.5 times the one-line height means the text was broken into at least three lines at
  // a width of 120.
  EXPECT_GT(wrapped.y, one.y * 2.5f);
}

}  // namespace
}  // namespace cc
