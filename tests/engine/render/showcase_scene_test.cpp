// The showcase scene (the engine's picture of itself in the docs) loads cleanly and keeps every
// kind of thing it is meant to show, alive and moving.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/modules.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/tween/tween_player.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/game_types.hpp"

namespace cc {
namespace {

TEST(ShowcaseScene, LoadsCleanAndShowsEveryKindOfThing) {
  auto engine = createGameEngine({});  // the showcase draws the game's models
  const auto firstLine = engine->log().nextIndex();
  ASSERT_EQ(engine->scenes().loadNow("samples/showcase"), "");
  Scene& scene = engine->scene();
  Object* box = scene.find("Primitives/Box");
  Object* capsule = scene.find("Primitives/Capsule");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(capsule, nullptr);
  const Vec3 boxEuler = box->transform().eulerAngles();
  const Vec3 capsuleAt = capsule->transform().position();

  for (int i = 0; i < 30; ++i) engine->frame(1.0f / 60);
  for (const LogEntry& line : engine->log().since(firstLine))
    EXPECT_NE(line.level, LogLevel::Error) << line.category << ": " << line.text;

  Camera* camera = engine->service<RenderService>()->mainCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->object().compareTag("MainCamera"));
  EXPECT_NE(scene.findObjectOfType<Light>(), nullptr);
  auto* settings = scene.findObjectOfType<RenderSettings>();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->fog());

  // Every primitive kind and every family of art model is on show.
  std::set<std::string> meshes, art;
  for (MeshRenderer* r : scene.findObjectsOfType<MeshRenderer>()) {
    if (r->art.empty()) {
      meshes.insert(r->mesh);
    } else {
      art.insert(r->art);
    }
  }
  for (const char* m : {"box", "sphere", "cylinder", "cone", "capsule", "plane", "quad"}) EXPECT_TRUE(meshes.count(m)) << m;
  for (const char* a : {"truck:0", "truck:1", "truck:2", "truck:3", "truck:4", "truck:5", "truck:6", "police_car", "car:0",
                        "trailer:0", "tree:0", "tree:1", "tree:2", "building:0", "gate", "fuel_pump", "water"})
    EXPECT_TRUE(art.count(a)) << a;

  auto* particles = scene.findObjectOfType<ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_TRUE(particles->isPlaying());
  EXPECT_GT(particles->particleCount(), 0) << "half a second of emission leaves live particles";

  auto* line = scene.findObjectOfType<LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_GE(line->positionCount(), 2);

  // The tweens have been moving things, not just sitting there.
  const auto tweens = scene.findObjectsOfType<TweenPlayer>();
  ASSERT_GE(tweens.size(), 2u);
  for (TweenPlayer* t : tweens) EXPECT_TRUE(t->isPlaying()) << t->object().name();
  EXPECT_GT(std::abs(box->transform().eulerAngles().y - boxEuler.y), 5.0f);
  EXPECT_GT(capsule->transform().position().y - capsuleAt.y, 0.05f);

  // The UI strip: a canvas with a text, a button, a slider at its configured value and a radial gauge.
  ASSERT_NE(scene.findObjectOfType<Canvas>(), nullptr);
  EXPECT_FALSE(scene.findObjectsOfType<Text>().empty());
  EXPECT_NE(scene.findObjectOfType<Button>(), nullptr);
  auto* slider = scene.findObjectOfType<Slider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->value(), 35);
  Object* gauge = scene.find("Canvas/Panel/Gauge/Fill");
  ASSERT_NE(gauge, nullptr);
  auto* fill = gauge->getComponent<Image>();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->type, ImageType::Filled);
  EXPECT_EQ(fill->fillMethod, ImageFillMethod::Radial360);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.6f);

  // Everything was drawn: one camera view, several draws, the UI in the overlay.
  const FrameStats& stats = engine->service<RenderService>()->lastFrameStats();
  EXPECT_EQ(stats.views, 1);
  EXPECT_GT(stats.drawCalls, 5);
  EXPECT_GT(stats.overlayItems, 5);
}

}  // namespace
}  // namespace cc
