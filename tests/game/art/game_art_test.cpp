/*
 * Checks the game's procedural models twice: as geometry, built straight from the art library, and
 * as pixels, drawn by the real renderer. The geometry tests share one library and look at size,
 * wheels, glow parts and the error text for bad names. The rendering test registers the same art
 * with an engine's render service, draws the showcase into a texture, and switches models off one
 * at a time to see what each adds to the picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/art/art_library.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/render_texture.hpp"
#include "game/art/art_showcase.hpp"
#include "game/art/game_art.hpp"
#include "tests/engine/render/gl_test_context.hpp"

namespace cc {
namespace {

// Filled on first use and shared by the geometry tests, which only read from it.
const ArtLibrary& gameArt() {
  static const ArtLibrary lib = [] {
    ArtLibrary l;
    registerGameArt(l);
    return l;
  }();
  return lib;
}

TEST(GameArt, EveryModelBuildsSoundAndSized) {
  for (const std::string& name : gameArt().names()) {
    SCOPED_TRACE(name);
    ArtModel m;
    std::string why;
    ASSERT_TRUE(gameArt().build(name, m, &why)) << why;
    const Mesh mesh = m.merged();
    ASSERT_TRUE(mesh.valid());
    EXPECT_GT(mesh.triangleCount(), 0u);
    EXPECT_LT(mesh.triangleCount(), 3000u) << "low-poly budget";
    // One colour for each vertex; a model part without colours would make the counts differ.
    EXPECT_EQ(mesh.colors.size(), mesh.vertexCount());
    const Bounds b = mesh.bounds();
    // Wheels turn about their centre; the start-light panel hangs under its gantry's beam.
    if (name.rfind("wheel", 0) != 0 && name != "map_arrow" && name != "race_lights") {
      EXPECT_NEAR(b.min.y, 0.0f, 0.06f) << "stands on the ground";
    }
  }
}

// Indices 0 to 6 are the whole truck range; the bad-name test expects "truck:7" to be refused.
TEST(GameArt, VehiclesHaveWheelsAndDistinctLooks) {
  std::vector<Bounds> sizes;
  for (int i = 0; i < 7; ++i) {
    ArtModel truck;
    ASSERT_TRUE(gameArt().build("truck:" + std::to_string(i), truck));
    EXPECT_GE(truck.wheelPositions.size(), 4u);
    EXPECT_GT(truck.wheelRadius, 0.4f);
    EXPECT_GT(truck.bounds().size().z, truck.bounds().size().x * 1.5f) << "longer than wide";
    // The ":body" form leaves out the wheel parts, so it must also have fewer triangles than the
    // full truck.
    ArtModel body;
    ASSERT_TRUE(gameArt().build("truck:" + std::to_string(i) + ":body", body));
    EXPECT_EQ(body.count(ArtRole::Wheel), 0u);
    EXPECT_LT(body.merged().triangleCount(), truck.merged().triangleCount());
    sizes.push_back(truck.bounds());
  }
  // No two garage trucks share a silhouette.
  for (size_t a = 0; a < sizes.size(); ++a)
    for (size_t b = a + 1; b < sizes.size(); ++b)
      EXPECT_GT((sizes[a].size() - sizes[b].size()).length(), 0.05f) << a << " and " << b;
  ArtModel police;
  ASSERT_TRUE(gameArt().build("police_car", police));
  size_t blinkA = 0, blinkB = 0;
  for (const ArtPart& p : police.parts) {
    blinkA += p.glow == Glow::BlinkA;
    blinkB += p.glow == Glow::BlinkB;
  }
  EXPECT_GT(blinkA, 0u);
  EXPECT_GT(blinkB, 0u);
}

// `says` need only appear somewhere in the error text. A refused name must also leave the model
// without parts.
TEST(GameArt, BadNamesSayWhy) {
  struct Case { const char* name; const char* says; };
  const Case cases[] = {{"truck:7", "out of range"}, {"truck:x", "out of range"}, {"spaceship", "unknown"},
                        {"tree:1:body", "vehicles only"}, {"car:2:wheels", "suffix"}, {"gate:start", "gate:finish"},
                        {"fuel_pump:2", "no number"}, {"police_car:1", "no number"}};
  for (const Case& c : cases) {
    ArtModel m;
    std::string why;
    EXPECT_FALSE(gameArt().build(c.name, m, &why)) << c.name;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.name << ": " << why;
    EXPECT_TRUE(m.parts.empty());
  }
}

// Renders the showcase at 1280x720: each model must differ from what is around it.
// With CC_ART_PREVIEW=<file> set, the picture is also written there.
TEST(GameArt, ShowcaseModelsStandOutOnScreen) {
  CC_REQUIRE_GL(gl);
  (void)gl;
  Engine engine;
  registerRenderTypes(engine.registry());
  auto& service = installRenderService(engine, cc_gl_ctx.window.get());
  registerGameArt(service.art());
  ASSERT_EQ(service.device().backendName(), "opengl");
  const auto items = buildArtShowcase(engine.scene());
  Camera* cam = service.mainCamera();
  ASSERT_NE(cam, nullptr);
  auto rt = service.createRenderTexture(1280, 720, true);
  ASSERT_TRUE(rt);
  // Drawing into a texture fixes the picture size, whatever the window's size is.
  cam->setTargetTexture(rt);
  engine.frame(1.0f / 60);
  const Picture pic = service.readPixels(rt.get(), 0, 0, 1280, 720);
  ASSERT_EQ(pic.width(), 1280);
  if (const char* out = std::getenv("CC_ART_PREVIEW")) {
    std::string error;
    EXPECT_TRUE(pic.savePng(out, &error, false)) << error;
  }
  // Read before the loop below, whose frames would replace these statistics.
  EXPECT_LE(service.lastFrameStats().drawCalls, 40);
  // Each model, switched off, must change a good number of pixels: it is seen, not hidden or
  // lost in its surroundings.
  for (const ShowcaseItem& item : items) {
    SCOPED_TRACE(item.art);
    item.object->setActive(false);
    engine.frame(1.0f / 60);
    const Picture without = service.readPixels(rt.get(), 0, 0, 1280, 720);
    // No frame is needed here: the next pass draws this model again together with its own model
    // switched off, so each picture lacks just one.
    item.object->setActive(true);
    int changed = 0;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) {
        const std::uint8_t* a = pic.at(x, y);
        const std::uint8_t* b = without.at(x, y);
        // The three channel differences are summed: 11 on each gives 33 and counts, 10 on each
        // gives 30 and doesn't.
        changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30;
      }
    // Out of 921,600 pixels, so even a small model passes if it is in view.
    EXPECT_GT(changed, 400);
  }
  // Locals are destroyed in reverse order, so `rt` goes before the engine that owns the camera.
  cam->setTargetTexture(nullptr);
}

}  // namespace
}  // namespace cc
