// The effect and decoration behaviours of props: the blink, the scrolling texture, the particle
// start values, the pass-through effect, the pivot copy, the wheel follower, the rotation tween,
// the fogless view and the collider filler.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/contact.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/transform.hpp"
#include "engine/modules.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mini_map.hpp"
#include "engine/render/null_render_device.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_service.hpp"
#include "engine/tween/tween_service.hpp"
#include "game/fx/assign_rotation.hpp"
#include "game/fx/bat_particle_player.hpp"
#include "game/fx/emission_handler.hpp"
#include "game/fx/follow_rotation.hpp"
#include "game/fx/nofog.hpp"
#include "game/fx/particle_controler2.hpp"
#include "game/fx/repeattex.hpp"
#include "game/fx/slide_effect.hpp"
#include "game/fx/rotate_tween_handler.hpp"
#include "game/fx/validate_objects.hpp"
#include "game/game_types.hpp"

namespace cc {
namespace {

// Keeps, per frame, whether each view it was asked to draw had fog.
class FogRecordingDevice : public NullRenderDevice {
 public:
  struct View {
    RenderTargetId target;
    bool fog;
  };
  // Holds the latest frame only, in drawing order, because beginFrame empties it. Tests can
  // therefore index it directly after stepping several frames.
  std::vector<View> views;
  void beginFrame(int w, int h) override {
    views.clear();
    NullRenderDevice::beginFrame(w, h);
  }
  void renderView(const ViewParams& v, const SceneQueue& q) override {
    views.push_back({v.target, v.fog.enabled});
    NullRenderDevice::renderView(v, q);
  }
};

// A quaternion and its negative describe the same rotation, hence the absolute value of the dot
// product. For unit quaternions the limit of 0.99999 accepts a difference of about half a degree.
bool sameRotation(Quat a, Quat b) { return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 0.99999f; }

// Builds an engine that draws into the recording device, so tests can read both the state of
// components and what was sent to be drawn.
struct ObjectEffects : ::testing::Test {
  // A plain pointer to the device handed over to the engine's options; it must not be used once
  // the engine is gone.
  FogRecordingDevice* device = nullptr;
  std::unique_ptr<Engine> engine;
  ObjectEffects() {
    ModuleOptions m;
    auto d = std::make_unique<FogRecordingDevice>();
    // Taken before the move below, which leaves d empty.
    device = d.get();
    m.renderDevice = std::move(d);
    engine = createEngine({}, std::move(m));
    installGame(*engine);
  }
  // The body runs before the members are destroyed, so the game's statics are reset while the
  // engine still exists, and the next test starts from fresh ones.
  ~ObjectEffects() override { resetGameStatics(); }
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine->frame(dt);
  }
  // The MeshRenderer is what makes an object count as drawn; the collider test creates plain
  // objects where it needs undrawn ones.
  Object& drawn(const std::string& name, Object* parent = nullptr) {
    Object& o = engine->scene().createObject(name);
    if (parent) o.transform().setParent(&parent->transform(), false);
    o.addComponent<MeshRenderer>();
    return o;
  }
};

TEST_F(ObjectEffects, TheBlinkStartsDarkAndGlowsPointEightSecondsInEveryOnePointSix) {
  // Two pumps drawn with one material.
  auto shared = std::make_shared<Material>();
  Object& pump = drawn("Pump");
  pump.getComponent<MeshRenderer>()->setSharedMaterial(shared);
  drawn("OtherPump").getComponent<MeshRenderer>()->setSharedMaterial(shared);
  auto& blink = pump.addComponent<emissionHandler>();
  // The first frame lets the blink find its renderer and take its own copy of the material. The
  // probes below read that copy.
  frames(1);
  ASSERT_TRUE(blink.objMat);
  EXPECT_NE(blink.objMat, shared) << "the renderer's own copy, so other pumps do not blink along";
  // Phase at each probe (seconds since start) and whether it glows there.
  const std::pair<float, bool> probes[] = {{0.1f, false}, {0.75f, false}, {0.85f, true}, {1.55f, true},
                                            {1.65f, false}, {2.35f, false}, {2.45f, true}};
  // One frame has already run, so the clock of this test starts at 1/60 and not at 0.
  float t = 1.0f / 60;
  for (auto [at, glows] : probes) {
    // Time only moves forward here, so the probes must stay in ascending order. Each lies 0.05 s,
    // about three frames, or more from a switch at 0.8, 1.6 or 2.4 s, which keeps frame rounding
    // from changing the answer.
    while (t < at) {
      frames(1);
      t += 1.0f / 60;
    }
    EXPECT_EQ(blink.objMat->isKeywordEnabled("_EMISSION"), glows) << "at " << at << " s";
  }
  // The other pump still uses this material, so a keyword set here would make it glow as well.
  EXPECT_FALSE(shared && shared->isKeywordEnabled("_EMISSION"));
}

TEST_F(ObjectEffects, MissingPartsAreOneLineEachAndNothingMoves) {
  Object& o = engine->scene().createObject("Bare");
  o.addComponent<emissionHandler>();
  o.addComponent<repeattex>().scrollSpeed = 1;
  o.addComponent<particleControler2>();
  o.addComponent<FollowRotation>();
  o.addComponent<assignRotation>();
  o.addComponent<BatParticlePlayer>();
  // 70 frames are about 1.17 s. assignRotation looks for its pivot only a second after the start,
  // so a shorter run would end before its line is logged.
  frames(70);
  for (const char* line : {"emissionHandler on \"Bare\": no mesh renderer to blink", "repeattex on \"Bare\": no renderer to scroll",
                           "particleControler2 on \"Bare\": no particle system", "FollowRotation on \"Bare\": no tireTransform to follow",
                           "assignRotation on \"Bare\": no tire with a parent to follow"}) {
    EXPECT_TRUE(engine->log().contains(line)) << line;
  }
  EXPECT_TRUE(sameRotation(o.transform().localRotation(), Quat{}));
}

TEST_F(ObjectEffects, TheTextureScrollsUpWithScaledTimeOnItsOwnMaterial) {
  auto shared = std::make_shared<Material>();
  Object& belt = drawn("Belt");
  belt.getComponent<MeshRenderer>()->setSharedMaterial(shared);
  auto& scroll = belt.addComponent<repeattex>();
  scroll.scrollSpeed = 0.5f;
  frames(120);
  // The expected offset comes from the engine's own clock, about 2 s * 0.5 = 1, so rounding summed
  // over 120 frames does not count as an error.
  const float expected = static_cast<float>(engine->clock().time) * 0.5f;
  EXPECT_NEAR(scroll.offset, expected, 1e-4f);
  // material() gives the belt's own copy, where the scroll is written; the shared one is checked
  // below and must still be at 0.
  const Vec2 o = belt.getComponent<MeshRenderer>()->material()->textureOffset("_MainTex");
  EXPECT_FLOAT_EQ(o.x, 0);
  EXPECT_NEAR(o.y, expected, 1e-4f);
  EXPECT_FLOAT_EQ(shared->textureOffset("_MainTex").y, 0);
  engine->setTimeScale(0);
  frames(30);
  EXPECT_NEAR(scroll.offset, expected, 1e-4f) << "held while time stands still";
}

TEST_F(ObjectEffects, ParticleStartValuesAreRememberedAndTheSecondKindWritesThemBack) {
  // Both kinds remember the start values, but only particleControler2 writes them back. The same
  // steps run for each, and only the last three expectations differ.
  for (bool rewrite : {false, true}) {
    Object& smoke = engine->scene().createObject(rewrite ? "Sparks" : "Smoke");
    auto& ps = smoke.addComponent<ParticleSystem>();
    ps.startLifetime = 1.5f;
    ps.startSize = 0.8f;
    ps.startColor = {0.3f, 0.3f, 0.3f, 0.7f};
    // Held through the base type, since particleControler2 derives from particleController and the
    // remembered values live there.
    particleController& pc = rewrite ? smoke.addComponent<particleControler2>() : smoke.addComponent<particleController>();
    pc.minColour = {1, 0, 0, 1};
    frames(1);
    EXPECT_FLOAT_EQ(pc.m_OriginalLifetime, 1.5f);
    EXPECT_FLOAT_EQ(pc.m_OriginalStartSize, 0.8f);
    EXPECT_EQ(pc.m_OriginalStartColor, (Color{0.3f, 0.3f, 0.3f, 0.7f}));
    // Changed after the first frame has stored the originals. The next frame either puts back 1.5
    // and 0.8 or leaves 9 and 4 alone.
    ps.startLifetime = 9;
    ps.startSize = 4;
    ps.startColor = Color::white();
    frames(1);
    EXPECT_FLOAT_EQ(ps.startLifetime, rewrite ? 1.5f : 9.0f) << smoke.name();
    EXPECT_FLOAT_EQ(ps.startSize, rewrite ? 0.8f : 4.0f) << smoke.name();
    EXPECT_EQ(ps.startColor, rewrite ? (Color{0.3f, 0.3f, 0.3f, 0.7f}) : Color::white()) << "minColour has no effect";
  }
}

TEST_F(ObjectEffects, ThePlayerPassingSwitchesTheFirstChildOnEveryTime) {
  Object& gate = engine->scene().createObject("Gate");
  auto& bat = gate.addComponent<BatParticlePlayer>();
  Object& burst = engine->scene().createObject("Burst");
  // Attached before the second object, which makes it the first child, the one the effect switches
  // on.
  burst.transform().setParent(&gate.transform(), false);
  Object& second = engine->scene().createObject("Other");
  second.transform().setParent(&gate.transform(), false);
  burst.setActive(false);
  second.setActive(false);
  Object& car = engine->scene().createObject("Car");
  Object& truck = engine->scene().createObject("Truck");
  truck.setTag("Player");
  // The trigger is called by hand with a contact that names only the other object, so no physics
  // step is involved. The tag decides, not the object's name: the truck counts as the player, the
  // car does not.
  Contact c;
  c.other = &car;
  bat.onTriggerEnter(c);
  EXPECT_FALSE(burst.activeSelf()) << "only the player";
  c.other = &truck;
  bat.onTriggerEnter(c);
  EXPECT_TRUE(burst.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  // Switched off again by hand, to show that the effect keeps no memory of having fired.
  burst.setActive(false);
  bat.onTriggerEnter(c);
  EXPECT_TRUE(burst.activeSelf()) << "later passes play it again";
}

TEST_F(ObjectEffects, FollowersCopyTheirWheelOrItsPivot) {
  Object& knuckle = engine->scene().createObject("Knuckle");
  Object& tyre = engine->scene().createObject("Tyre");
  tyre.transform().setParent(&knuckle.transform(), false);
  Object& cap = engine->scene().createObject("Cap");
  cap.transform().setLocalPosition({2, 0, 3});
  auto& follow = cap.addComponent<FollowRotation>();
  follow.tireTransform = &tyre.transform();
  Object& guard = engine->scene().createObject("Guard");
  // Only the tyre is given; the pivot is found later as the tyre's parent, here the knuckle.
  guard.addComponent<assignRotation>().tire = &tyre;

  // The knuckle turns about y and the tyre about x, so a follower that copied the wrong one would
  // show. The tyre's x and z also differ from the cap's, which tells a copy of the height from a
  // copy of the whole position.
  knuckle.transform().setLocalEulerAngles({0, 25, 0});
  tyre.transform().setLocalPosition({7, 0.4f, 9});
  tyre.transform().setLocalEulerAngles({80, 0, 0});
  frames(1);
  EXPECT_EQ(cap.transform().localPosition(), (Vec3{2, 0.4f, 3})) << "height only";
  EXPECT_TRUE(sameRotation(cap.transform().localRotation(), tyre.transform().localRotation()));
  EXPECT_TRUE(sameRotation(guard.transform().localRotation(), Quat{})) << "the pivot is found a second after start";
  // 62 frames in all, just past the second after which the pivot is looked up.
  frames(61);
  EXPECT_EQ(guard.getComponent<assignRotation>()->pivot.get(), &knuckle);
  EXPECT_TRUE(sameRotation(guard.transform().localRotation(), knuckle.transform().localRotation())) << "the knuckle's turn, not the tyre's spin";
}

TEST_F(ObjectEffects, TheRotationTweenRepeatsOneAxisOrLeavesTheObjectStill) {
  struct Case {
    rotateAixs axis;
    rotateType type;
    float seconds;
    Vec3 expected;
  };
  // Target 40 degrees on each axis, 2 s a pass, after a 1 s delay.
  const Case cases[] = {
      {rotateAixs::y, rotateType::pingpong, 2, {0, 20, 0}},
      {rotateAixs::y, rotateType::pingpong, 3.5f, {0, 30, 0}},  // on its way back
      {rotateAixs::x, rotateType::loop, 4, {20, 0, 0}},       // over again from the start
      {rotateAixs::z, rotateType::loop, 0.5f, {0, 0, 0}},     // still in its delay
      {rotateAixs::z, rotateType::linear, 4, {0, 0, 0}},
      {static_cast<rotateAixs>(3), rotateType::loop, 4, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Object& o = engine->scene().createObject("Sign");
    o.setActive(false);
    auto& r = o.addComponent<rotateTweenHandler>();
    r.objectAxis = c.axis;
    r.objectRotType = c.type;
    r.rotationValues = {40, 40, 40};
    r.timeValue = 2;
    r.delayValue = 1;
    o.setActive(true);
    // Adding a half before the cast rounds to the nearest frame count.
    frames(static_cast<int>(c.seconds * 60 + 0.5f));
    const Quat want = Quat::euler(c.expected);
    const Quat got = o.transform().localRotation();
    for (Vec3 axis : {Vec3::right(), Vec3::up()}) {
      EXPECT_LT((want * axis - got * axis).length(), 0.02f) << int(c.axis) << " " << int(c.type) << " after " << c.seconds;
    }
    engine->destroyNow(o);
  }
}

TEST_F(ObjectEffects, AFoglessCameraOrMapDrawsWithoutFogAndTheOthersKeepIt) {
  RenderService& render = *engine->service<RenderService>();
  // Run with the scene's fog on and off, so that putting the switch back is told apart from always
  // turning it on.
  for (bool sceneFog : {true, false}) {
    render.setFogEnabled(sceneFog);
    Object& main = engine->scene().createObject("Main");
    main.addComponent<Camera>().depth = 1;
    Object& top = engine->scene().createObject("Top");
    top.addComponent<Camera>().depth = 0;
    top.addComponent<nofog>();
    Object& map = engine->scene().createObject("Map");
    map.addComponent<MiniMap>();
    map.addComponent<nofog>();
    Object& foggyMap = engine->scene().createObject("FoggyMap");
    foggyMap.addComponent<MiniMap>();
    // The recording keeps the second frame only: the two maps, then Top at depth 0 and Main at
    // depth 1. Each fogless view is drawn before one that follows the scene, so a switch left off
    // would show in the next view.
    frames(2);
    // Maps draw first, then the cameras by depth.
    ASSERT_EQ(device->views.size(), 4u);
    EXPECT_FALSE(device->views[0].fog) << "map with nofog";
    EXPECT_EQ(device->views[1].fog, sceneFog) << "map without it";
    EXPECT_FALSE(device->views[2].fog) << "camera with nofog";
    EXPECT_EQ(device->views[3].fog, sceneFog) << "camera without it";
    EXPECT_EQ(render.fogEnabled(), sceneFog) << "the scene's switch is back after each fogless view";
    EXPECT_EQ(top.getComponent<nofog>()->doWeHaveFogInScene, sceneFog);
    // Removed before the second pass, which would otherwise draw eight views instead of four.
    for (Object* o : {&main, &top, &map, &foggyMap}) engine->destroyNow(*o);
  }
}

TEST_F(ObjectEffects, TheColliderFillerGivesDrawnPropsTwoLevelsDeepOneColliderEach) {
  Object& props = engine->scene().createObject("Props");
  props.addComponent<ValidateObjects>();
  Object& house = drawn("House", &props);
  Object& door = drawn("Door", &house);
  Object& knob = drawn("Knob", &door);          // third level: not visited
  Object& fence = drawn("Fence", &props);
  fence.addComponent<MeshCollider>();            // already has one
  Object& post = drawn("Post", &fence);
  Object& group = engine->scene().createObject("Group");
  group.transform().setParent(&props.transform(), false);
  Object& hidden = drawn("Tree", &group);       // under an undrawn child: skipped
  Object& empty = engine->scene().createObject("Marker");
  empty.transform().setParent(&house.transform(), false);

  // The three are house, door and post. Fence gets none because it has one already, yet its child
  // is still visited, while the undrawn group also shuts out the tree below it.
  EXPECT_EQ(ValidateObjects::fill(props), 3);
  auto colliders = [](const Object& o) { return o.getComponents<MeshCollider>().size(); };
  EXPECT_EQ(colliders(house), 1u);
  EXPECT_EQ(colliders(door), 1u);
  EXPECT_EQ(colliders(post), 1u);
  EXPECT_EQ(colliders(fence), 1u) << "never a second collider";
  EXPECT_EQ(colliders(knob), 0u);
  EXPECT_EQ(colliders(hidden), 0u);
  EXPECT_EQ(colliders(empty), 0u);
  EXPECT_EQ(ValidateObjects::fill(props), 0) << "a second run adds nothing";
  frames(2);
  EXPECT_EQ(colliders(knob), 0u) << "it never fills during play";
}

// The authoring check: every prop parent carrying ValidateObjects in the shipped scenes already
// has the colliders the filler would add.
TEST(ValidateObjectsScenes, NoSceneLeavesADrawnPropWithoutItsCollider) {
  resetGameStatics();
  auto engine = createGameEngine({});
  // Counts the components examined, so the test cannot pass just because no scene contained one.
  int checked = 0;
  for (const std::string& name : engine->scenes().sceneList()) {
    std::ifstream in(engine->options().assetDir / "scenes" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    // A text search picks the scenes worth loading. A file that cannot be opened yields empty text
    // and is passed over here as well.
    if (text.str().find("\"ValidateObjects\"") == std::string::npos) continue;
    // loadNow returns an error text, and an empty one means the scene loaded.
    ASSERT_EQ(engine->scenes().loadNow(name), "") << name;
    for (ValidateObjects* v : engine->scene().findObjectsOfType<ValidateObjects>(true)) {
      // fill returns how many colliders it had to add, so 0 means that none were lacking.
      EXPECT_EQ(ValidateObjects::fill(v->object()), 0) << name << ": " << v->object().path();
      ++checked;
    }
  }
  EXPECT_GT(checked, 0) << "no scene carries the check";
  // The engine is destroyed before the statics are reset, so nothing in it can touch them
  // afterwards.
  engine.reset();
  resetGameStatics();
}

// The showcase's front row: the effects no screen uses run there on their own.
TEST(ShowcaseEffects, ThePropsOfTheFrontRowMoveBlinkAndReact) {
  resetGameStatics();
  auto engine = createGameEngine({});
  ASSERT_EQ(engine->scenes().loadNow("samples/showcase"), "");
  // Reports each absent path by name and goes on; the assertion after the lookups then stops the
  // test before a null pointer is used.
  auto find = [&](const char* path) {
    Object* o = engine->find(std::string("Effects/") + path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  };
  Object* burst = find("PassGate/Burst");
  Object* notice = find("Notice");
  Object* lamp = find("Lamp");
  Object* heli = find("Heli");
  Object* door = find("Door");
  ASSERT_TRUE(burst && notice && lamp && heli && door);
  // Called through the registry by name, with no arguments; an empty result means the call was
  // accepted.
  ASSERT_TRUE(engine->registry().call(*door->getComponent<SlideEffect>(), "beginSlide", Json()).empty());
  bool burstSeen = false, glowSeen = false;
  // Five seconds of frames cover the notice's 4 s. The burst and the glow are looked at after
  // every frame and remembered, because either may be off again by the end.
  for (int i = 0; i < 60 * 5; ++i) {
    engine->frame(1.0f / 60);
    burstSeen = burstSeen || burst->activeSelf();
    if (auto m = lamp->getComponent<MeshRenderer>()->material()) glowSeen = glowSeen || m->isKeywordEnabled("_EMISSION");
  }
  EXPECT_TRUE(burstSeen) << "the runner passing the gate plays its burst";
  EXPECT_TRUE(glowSeen);
  EXPECT_FALSE(notice->activeSelf()) << "the notice hides itself after 4 s";
  EXPECT_NEAR(door->transform().localEulerAngles().y, 90, 0.5f);
  // The slide removes its own component when its time is up, while the door keeps the turn it was
  // given.
  EXPECT_EQ(door->getComponent<SlideEffect>(), nullptr);
  const Vec3 e = heli->transform().localEulerAngles();
  EXPECT_NEAR(e.x, 0, 1e-3f);
  EXPECT_NEAR(e.z, 0, 1e-3f);
  EXPECT_GT(std::fabs(e.y), 1) << "about y only";
  engine.reset();
  resetGameStatics();
}

}  // namespace
}  // namespace cc
