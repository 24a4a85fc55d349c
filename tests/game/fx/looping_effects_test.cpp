/*
 * Steps the engine in frames of 1/60 s and compares an object's transform, or a material's texture
 * offset, with the value worked out for that moment. Most effects are added by registered type
 * name, the background scroll directly as a component; then time is advanced and the result read
 * back. Table tests destroy each object before the next row, so rows do not overlap. The last two
 * tests cover a scroll that edits a material shared by several renderers, and its log lines when
 * its parts are absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/modules.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tween_service.hpp"
#include "game/fx/bg_scrollling.hpp"
#include "game/fx/scale_btn_effect.hpp"
#include "game/fx/scroll_script.hpp"
#include "game/game_types.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc {
namespace {

struct LoopingEffectsTest : ::testing::Test, test::GameFixture {

  // The component is added last, so the tag and position are in place before the effect exists;
  // LoopRotate's result depends on the tag and the arrows' on the start position. The type must be
  // a registered name, because the lookup result is dereferenced at once.
  Object& make(const std::string& name, const std::string& type, const std::string& tag = "Untagged", Vec3 pos = {}) {
    Object& o = engine->scene().createObject(name);
    o.setTag(tag);
    o.transform().setPosition(pos);
    o.addComponent(*engine->registry().find(type));
    return o;
  }
  void run(float seconds) {
    // Time becomes whole frames by rounding: 10/45 s is 13.3 frames, so 13 run, and 20/45 s is
    // 26.7, so 27 run.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine->frame(1.0f / 60.0f);
  }
};

// Rotations compared by where they send two axes, so equivalent Euler triples agree.
void expectRotation(const Object& o, Vec3 euler, const std::string& what) {
  const Quat want = Quat::euler(euler);
  const Quat got = o.transform().localRotation();
  // One axis alone would miss a turn about that same axis. The 0.02 limit allows about 1.1
  // degrees, more than the 0.75 that one frame adds at 45 degrees per second.
  for (Vec3 axis : {Vec3::right(), Vec3::up()}) {
    const Vec3 d = want * axis - got * axis;
    EXPECT_LT(d.length(), 0.02f) << what;
  }
}

TEST_F(LoopingEffectsTest, TweenEffectsMoveAsWritten) {
  struct Case {
    const char* type;
    const char* tag;
    Vec3 start;
    float seconds;
    std::function<void(const Object&, const std::string&)> check;
  };
  const Case cases[] = {
      // Helicopter cameras and bombs spin about y only, at 10 degrees per second.
      {"LoopRotate", "heliCam", {}, 6, [](const Object& o, const std::string& w) { expectRotation(o, {0, -60, 0}, w); }},
      {"LoopRotate", "bombPlant", {}, 6, [](const Object& o, const std::string& w) { expectRotation(o, {0, -60, 0}, w); }},
      {"LoopRotate", "Untagged", {}, 2, [](const Object& o, const std::string& w) { expectRotation(o, {0, 0, -90}, w); }},
      // Three turns take 24 s at 45 degrees per second, then it starts over from 0.
      {"LoopRotate", "Untagged", {}, 25, [](const Object& o, const std::string& w) { expectRotation(o, {0, 0, -45}, w); }},
      {"ButtonEffect", "Untagged", {}, 0, [](const Object& o, const std::string& w) { expectRotation(o, {0, 0, 5}, w); }},
      {"ButtonEffect", "Untagged", {}, 10.0f / 45, [](const Object& o, const std::string& w) { expectRotation(o, {0, 0, -5}, w); }},
      {"ButtonEffect", "Untagged", {}, 20.0f / 45, [](const Object& o, const std::string& w) { expectRotation(o, {0, 0, 5}, w); }},
      {"Rotation", "Untagged", {}, 1, [](const Object& o, const std::string& w) { expectRotation(o, {0, 0, -15}, w); }},
      {"ArrowEffect", "Untagged", {}, 0.2f, [](const Object& o, const std::string& w) {
         EXPECT_NEAR(o.transform().localScale().x, 0.98f, 1e-3f) << w;
         EXPECT_NEAR(o.transform().localScale().y, 1, 1e-6f) << w;
       }},
      {"ArrowEffect", "Untagged", {}, 0.4f, [](const Object& o, const std::string& w) {
         EXPECT_NEAR(o.transform().localScale().x, 1, 1e-3f) << w;
       }},
      // The bobbing arrows go to z 0 whatever their own z, with an out-sine ease.
      {"DownArrowEffect", "Untagged", {1, 2, 3}, 0.25f, [](const Object& o, const std::string& w) {
         const Vec3 p = o.transform().position();
         // Half-way through the 0.5 s move the factor is sin(pi/4), about 0.707, so y is near
         // 1.859 and z near 0.879. A linear ease would give 1.9 and 1.5.
         const float k = std::sin(0.5f * 3.14159265f / 2);
         EXPECT_NEAR(p.y, 2 - 0.2f * k, 2e-3f) << w;
         EXPECT_NEAR(p.z, 3 - 3 * k, 2e-2f) << w;
       }},
      {"DownArrowEffect", "Untagged", {1, 2, 3}, 0.5f, [](const Object& o, const std::string& w) {
         const Vec3 p = o.transform().position();
         EXPECT_NEAR(p.x, 1, 1e-4f) << w;
         EXPECT_NEAR(p.y, 1.8f, 1e-3f) << w;
         EXPECT_NEAR(p.z, 0, 1e-3f) << w;
       }},
      {"LeftArrowEffect", "Untagged", {1, 2, 3}, 0.5f, [](const Object& o, const std::string& w) {
         const Vec3 p = o.transform().position();
         EXPECT_NEAR(p.x, 1.2f, 1e-3f) << w;
         EXPECT_NEAR(p.y, 2, 1e-4f) << w;
         EXPECT_NEAR(p.z, 0, 1e-3f) << w;
       }},
      {"LeftArrowEffect", "Untagged", {1, 2, 3}, 1, [](const Object& o, const std::string& w) {
         EXPECT_NEAR(o.transform().position().x, 1, 1e-3f) << w;
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    Object& o = make("Effect" + std::to_string(n++), c.type, c.tag, c.start);
    // The tween starts with the first frame; the rest of the time is measured from there.
    engine->frame(0);
    run(c.seconds);
    c.check(o, std::string(c.type) + " tagged " + c.tag + " after " + std::to_string(c.seconds) + " s");
    engine->destroyNow(o);
  }
}

TEST_F(LoopingEffectsTest, ScaleBtnEffectBreathesAndRestartsFromItsRestScaleOnEachEnabling) {
  Object& b = make("PlayBtn", "ScaleBtnEffect");
  auto* tweens = engine->service<TweenService>();
  // 0.8 s takes x and y from 1 to 1.1; 0.4 s more brings them half-way back, to 1.05.
  run(0.8f);
  EXPECT_NEAR(b.transform().localScale().x, 1.1f, 1e-3f);
  EXPECT_NEAR(b.transform().localScale().y, 1.1f, 1e-3f);
  EXPECT_NEAR(b.transform().localScale().z, 1, 1e-6f);
  run(0.4f);
  EXPECT_NEAR(b.transform().localScale().x, 1.05f, 2e-3f);
  // Switched off and on at 1.05, the effect has to return to 1 before it starts again. A count of
  // one shows that the old tween ended instead of running beside the new one, and the next peak of
  // 1.1 shows no drift.
  b.getComponent<ScaleBtnEffect>()->setEnabled(false);
  b.getComponent<ScaleBtnEffect>()->setEnabled(true);
  EXPECT_EQ(tweens->count(), 1u);
  EXPECT_NEAR(b.transform().localScale().x, 1, 1e-6f);
  run(0.8f);
  EXPECT_NEAR(b.transform().localScale().x, 1.1f, 1e-3f);
}

TEST_F(LoopingEffectsTest, ScrollScriptDriftsAlongItsOwnAxes) {
  struct Case {
    Vec2 speed, direction;
    float yaw;
    Vec3 expected;
  };
  // Speed and direction multiply per component, and the object's yaw then turns the result: in the
  // last row {3, 2} with {-1, 1} is (-3, 2) in own axes, which becomes (0, 2, 3) in the world.
  const Case cases[] = {
      {{3, 0}, {-1, 0}, 0, {-3, 0, 0}},   // the defaults
      {{3, 0}, {0, 0}, 0, {0, 0, 0}},     // no direction: still
      {{3, 2}, {-1, 1}, 90, {0, 2, 3}},   // own -x points at world +z when turned by 90 degrees
  };
  for (const Case& c : cases) {
    Object& o = make("Cloud", "ScrollScript");
    o.transform().setEulerAngles({0, c.yaw, 0});
    auto* s = o.getComponent<ScrollScript>();
    s->speed = c.speed;
    s->direction = c.direction;
    run(1);
    const Vec3 d = o.transform().position() - c.expected;
    EXPECT_LT(d.length(), 1e-3f) << "yaw " << c.yaw << " direction " << c.direction.x << "," << c.direction.y;
    engine->destroyNow(o);
  }
}

TEST_F(LoopingEffectsTest, BgScrolllingScrollsTheSharedMaterialAndRestoresItOnDisable) {
  auto shared = std::make_shared<Material>();
  // Neither part is zero, so restoring the offset can be told from clearing it.
  shared->setTextureOffset("_MainTex", {0.25f, 0.75f});
  Object* parts[2];
  const char* names[] = {"collision", "partical1"};
  for (int i = 0; i < 2; ++i) {
    parts[i] = &engine->scene().createObject(names[i]);
    // With playOnAwake off, a system found playing later was started by the scroller.
    parts[i]->addComponent<ParticleSystem>().playOnAwake = false;
  }
  Object& other = engine->scene().createObject("OtherBackground");
  other.addComponent<MeshRenderer>().setSharedMaterial(shared);
  Object& bg = engine->scene().createObject("Background");
  // Inactive until the material and speed are set, so enabling sees the configured values.
  bg.setActive(false);
  bg.addComponent<MeshRenderer>().setSharedMaterial(shared);
  auto& scroll = bg.addComponent<bgScrollling>();
  scroll.speed = 1;
  bg.setActive(true);
  run(2.5f);
  // 2.5 s at speed 1 wraps to 0.5. The count starts from 0 and not from the material's own 0.25,
  // or x would read 0.75.
  EXPECT_NEAR(shared->textureOffset("_MainTex").x, 0.5f, 1e-3f);
  EXPECT_NEAR(shared->textureOffset("_MainTex").y, 0, 1e-6f);
  EXPECT_NEAR(other.getComponent<MeshRenderer>()->sharedMaterial()->textureOffset("_MainTex").x, 0.5f, 1e-3f);
  EXPECT_NEAR(scroll.savedOffset.x, 0.25f, 1e-6f);
  for (Object* p : parts) {
    EXPECT_TRUE(p->getComponent<ParticleSystem>()->isPlaying()) << p->name();
    EXPECT_EQ(p->getComponent<ParticleSystem>()->sortingOrder, 50) << p->name();
  }
  // The scroll writes to the shared material, so without this restore the other background would
  // keep the shifted offset too.
  scroll.setEnabled(false);
  EXPECT_NEAR(shared->textureOffset("_MainTex").x, 0.25f, 1e-6f);
  EXPECT_NEAR(shared->textureOffset("_MainTex").y, 0.75f, 1e-6f);
}

TEST_F(LoopingEffectsTest, BgScrolllingWithoutRendererOrParticlesSaysSoAndStaysStill) {
  Object& bg = engine->scene().createObject("Background");
  bg.addComponent<bgScrollling>().speed = 1;
  run(0.5f);
  EXPECT_TRUE(engine->log().contains("bgScrollling on \"Background\": no renderer with a material"));
  EXPECT_TRUE(engine->log().contains("bgScrollling: no particle object \"partical1\" in the scene"));
}

}  // namespace
}  // namespace cc
