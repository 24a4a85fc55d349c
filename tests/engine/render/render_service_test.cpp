/*
 * Runs the render service inside a real engine, with a device that draws nothing on a GPU but
 * records each view. A test builds objects through the fixture's helpers, calls frame(), then
 * reads the recorded queues, the service's draw counts or the device's pixels. Scene changes reach
 * the recorded views at the next frame, so checks follow a frame() call, except where a camera or
 * an automation command renders at once. The art catalogue is tested by itself, without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>
#include "engine/automation/automation.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_library.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mini_map.hpp"
#include "engine/render/null_render_device.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_texture.hpp"
#include "game/art/game_art.hpp"

namespace cc {
namespace {

// Null device that also keeps what each view was asked to draw.
class RecordingDevice : public NullRenderDevice {
 public:
  // Both members are copies, so a test can still read them once the frame is over.
  struct View { ViewParams params; SceneQueue queue; };
  std::vector<View> views;
  void renderView(const ViewParams& v, const SceneQueue& q) override {
    views.push_back({v, q});
    // The base class still has to run: it does the draw counting and the clearing that
    // lastFrameStats() and readPixels() report.
    NullRenderDevice::renderView(v, q);
  }
};

// The engine owns the service and the service owns the device; the two raw pointers are only
// borrowed and end with the engine. The data folder carries the process id, so parallel runs do
// not share files.
struct RenderServiceTest : ::testing::Test {
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() / ("cc_render_" + std::to_string(::getpid()));
  std::unique_ptr<Engine> engine;
  RecordingDevice* device = nullptr;
  RenderService* service = nullptr;

  RenderServiceTest() {
    EngineOptions o;
    o.dataDir = dataDir;
    engine = std::make_unique<Engine>(o);
    registerRenderTypes(engine->registry());
    auto d = std::make_unique<RecordingDevice>();
    // The pointer is taken here because d is empty once it has been moved into the service.
    device = d.get();
    service = &engine->addService(std::make_unique<RenderService>(*engine, std::move(d)));
    // The quality level sets shadows too, so it is applied before they are switched off; the other
    // way round, shadow draws could slip into the expected counts.
    service->applyQualityLevel(engine->platform().qualityLevel());
    service->shadows = false;  // counted on their own below
    registerGameArt(service->art());  // trucks and pumps to draw
  }
  ~RenderServiceTest() override {
    // The engine goes first, so that nothing it owns is still using the folder when that is
    // deleted.
    engine.reset();
    std::filesystem::remove_all(dataDir);
  }
  Object& object(const std::string& name, Vec3 at = {}) {
    Object& o = engine->scene().createObject(name);
    o.transform().setPosition(at);
    return o;
  }
  // The camera is not turned and looks along +z, so objects need a larger z than the camera to be
  // in view. Every camera made here carries the MainCamera tag.
  Camera& camera(const std::string& name, Vec3 at = {0, 2, -10}) {
    Object& o = object(name, at);
    o.setTag("MainCamera");
    return o.addComponent<Camera>();
  }
  MeshRenderer& box(const std::string& name, Vec3 at, Color c = Color::white()) {
    auto& r = object(name, at).addComponent<MeshRenderer>();
    r.setColor(c);
    return r;
  }
  // Advances one step of 1/60 s and leaves only that step's views in the list. References into
  // device->views from before the call are no longer valid afterwards.
  void frame() {
    device->views.clear();
    engine->frame(1.0f / 60);
  }
  // Counts drawn objects across the batches, whereas the number of batches tells how well they
  // were grouped.
  size_t instances(const SceneQueue& q) {
    size_t n = 0;
    for (const MeshBatch& b : q.batches) n += b.instances.size();
    return n;
  }
};

TEST_F(RenderServiceTest, IdenticalMeshesShareOneInstancedDrawWhateverTheirColour) {
  camera("Cam", {0, 20, -80});
  for (int i = 0; i < 300; ++i) box("Box" + std::to_string(i), {static_cast<float>(i % 20) * 2 - 20, 0, static_cast<float>(i / 20) * 2 + 5}, Color(static_cast<float>(i % 7) / 7, 0.5f, 0.2f, 1));
  // i % 7 gives seven looks, so 50 trucks need at most seven draws beside the single one for the
  // 300 boxes. The 350 instances show that each truck counts once, not once per part.
  for (int i = 0; i < 50; ++i) object("Truck" + std::to_string(i), {static_cast<float>(i) * 4 - 100, 0, 60}).addComponent<MeshRenderer>().art = "truck:" + std::to_string(i % 7);
  frame();
  ASSERT_EQ(device->views.size(), 1u);
  EXPECT_LE(service->lastFrameStats().drawCalls, 1 + 7);
  EXPECT_EQ(instances(device->views[0].queue), 350u);
  // Colour travels per instance.
  const MeshBatch& boxes = device->views[0].queue.batches[0];
  EXPECT_NE(boxes.instances[0].color, boxes.instances[1].color);
}

// Parts under moving, turned and scaled parents: each instance carries its renderer's own world
// matrix, frame after frame, however many parts share ancestors.
TEST_F(RenderServiceTest, NestedPartsDrawAtTheirWorldMatricesAsTheirParentsMove) {
  camera("Cam", {0, 40, -120});
  std::vector<Object*> roots;
  std::vector<MeshRenderer*> parts;
  for (int i = 0; i < 700; ++i) {  // more objects than the batcher's first table holds
    Object& root = object("Root" + std::to_string(i), {static_cast<float>(i % 35) * 3 - 50, 0, static_cast<float>(i / 35) * 3});
    Object& arm = engine->scene().createObject("Arm", &root);
    arm.transform().setLocalPosition({0, 1, 0});
    // The uneven scale acts on the hand's offset: its height becomes 1 + 0.5 * 2 = 2, not 1.5.
    arm.transform().setLocalScale({1, 2, 1});
    Object& hand = engine->scene().createObject("Hand", &arm);
    hand.transform().setLocalPosition({0.5f, 0.5f, 0});
    auto& r = hand.addComponent<MeshRenderer>();
    // Red doubles as the part's number: part 699 gets 0.699, and rounding red * 1000 below gives
    // 699 back. This is needed because instances need not come in the order of creation.
    r.setColor(Color(static_cast<float>(i) / 1000, 0, 0, 1));
    roots.push_back(&root);
    parts.push_back(&r);
  }
  for (int round = 0; round < 2; ++round) {
    // Root 10 is turned 70 degrees in round 0 and 77 in round 1. Only the root is touched, so a
    // matrix kept from the first round for an arm or a hand would fail in the second.
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->transform().setRotation(Quat::euler({0, 7.0f * static_cast<float>(i + round), 0}));
    frame();
    ASSERT_EQ(device->views.size(), 1u);
    std::size_t checked = 0;
    for (const MeshBatch& b : device->views[0].queue.batches) {
      for (const InstanceData& inst : b.instances) {
        const auto i = static_cast<std::size_t>(std::lround(inst.color.r * 1000));
        ASSERT_LT(i, parts.size());
        const Mat4 want = parts[i]->modelMatrix();
        for (int k = 0; k < 16; ++k) ASSERT_NEAR(inst.model.m[k], want.m[k], 1e-4f) << "part " << i << " round " << round;
        ++checked;
      }
    }
    // Without this count, a part that was left out of the queue would go unnoticed, as the loop
    // only checks those present.
    EXPECT_EQ(checked, parts.size());
  }
}

TEST_F(RenderServiceTest, AutomationListsARenderersMaterialsAndAParticleSystemsState) {
  MeshRenderer& r = box("Pump", {0, 0, 10}, Color{1, 0.5f, 0, 1});
  r.material()->enableKeyword("_EMISSION");
  auto& ps = object("Smoke").addComponent<ParticleSystem>();
  frame();
  ps.stop();
  Automation automation(*engine);
  Json m = automation.handle({{"cmd", "get"}, {"path", "Pump"}, {"component", "MeshRenderer"}, {"field", "materials"}});
  ASSERT_EQ(m["value"].size(), 1u) << m;
  EXPECT_EQ(m["value"][0]["color"], Json::array({1.0, 0.5, 0.0, 1.0}));
  EXPECT_EQ(m["value"][0]["emission"], true);
  // Sends the command anew on each call, so the answers before and after play() are separate
  // readings.
  auto playing = [&] { return automation.handle({{"cmd", "get"}, {"path", "Smoke"}, {"component", "ParticleSystem"}, {"field", "isPlaying"}})["value"]; };
  EXPECT_EQ(playing(), false);
  ps.play();
  EXPECT_EQ(playing(), true);
}

TEST_F(RenderServiceTest, ShadowsAddOneDepthDrawPerOpaqueLitBatch) {
  service->shadows = true;
  Camera& cam = camera("Cam");
  box("A", {0, 0, 5});
  box("B", {3, 0, 5});
  box("Lamp", {-3, 0, 5}).setUnlit(true);
  box("Glass", {6, 0, 5}).setColor(Color(1, 1, 1, 0.5f));
  frame();
  EXPECT_TRUE(device->views[0].params.shadows);
  // A and B share a batch. The unlit Lamp and the half-transparent Glass have one each and cast
  // nothing, so the shadow pass adds a single draw.
  EXPECT_EQ(service->lastFrameStats().drawCalls, 3 + 1) << "three batches, one of them casting";
  // The service's switch stays on here; a view has shadows only if its camera allows them too.
  cam.shadows = false;
  frame();
  EXPECT_FALSE(device->views[0].params.shadows);
  EXPECT_EQ(service->lastFrameStats().drawCalls, 3);
}

// Round primitives small on screen draw in fewer segments, and always do in the shadow pass;
// a box has no coarser self.
TEST_F(RenderServiceTest, SmallRoundMeshesAndAllShadowsDrawTheCoarseMeshes) {
  service->shadows = true;
  camera("Cam", {0, 2, -10});
  object("Sun").addComponent<Light>().transform().setEulerAngles({50, 30, 0});
  auto limb = [&](const char* name, Vec3 at) {
    auto& r = object(name, at).addComponent<MeshRenderer>();
    r.mesh = "capsule";
    return &r;
  };
  limb("Near", {0, 0, 0});
  // 160 units from the camera, against 10 for the near capsule, so it covers far less of the
  // screen.
  limb("Far", {0, 0, 150});
  box("Crate", {2, 0, 0});
  frame();
  ASSERT_EQ(device->views.size(), 1u);
  const MeshEntry* capsule = service->meshes().primitive("capsule");
  const MeshEntry* crate = service->meshes().primitive("box");
  ASSERT_EQ(capsule->farSlots.size(), 1u);
  EXPECT_TRUE(crate->farSlots.empty());
  // Counts the instances of one mesh id. The full capsule and its coarse form have different ids,
  // which is how the checks tell them apart.
  auto count = [](const std::vector<MeshBatch>& batches, MeshId mesh) {
    std::size_t n = 0;
    for (const MeshBatch& b : batches)
      if (b.mesh == mesh) n += b.instances.size();
    return n;
  };
  const SceneQueue& q = device->views[0].queue;
  EXPECT_EQ(count(q.batches, capsule->id), 1u) << "the near one in full";
  EXPECT_EQ(count(q.batches, capsule->farSlots[0]), 1u) << "the far one coarse";
  EXPECT_EQ(count(q.batches, crate->id), 1u);
  EXPECT_EQ(count(q.shadowCasters, capsule->id), 0u);
  // At least one, not exactly two: the test leaves open whether the distant capsule still falls
  // within the shadows' reach.
  EXPECT_GE(count(q.shadowCasters, capsule->farSlots[0]), 1u);
}

TEST_F(RenderServiceTest, QualityLevelSwitchesShadowsAndDistances) {
  camera("Cam");
  // The level is set on the platform only. The service has taken it over by the end of the next
  // frame, without a call to applyQualityLevel here.
  engine->platform().setQualityLevel(0);
  frame();
  EXPECT_FALSE(service->shadows);
  EXPECT_FALSE(device->views[0].params.shadows);
  const float lowCull = service->cullDistance;
  engine->platform().setQualityLevel(3);
  frame();
  EXPECT_TRUE(device->views[0].params.shadows);
  EXPECT_GT(service->cullDistance, lowCull);
}

TEST_F(RenderServiceTest, CullsByDistanceViewAndLayer) {
  Camera& cam = camera("Cam", {0, 0, 0});
  box("Ahead", {0, 0, 20});
  box("Behind", {0, 0, -20});
  box("Far", {0, 0, 2000});
  MeshRenderer& near = box("NearButShort", {0, 0, 50});
  near.cullDistance = 30;
  MeshRenderer& layered = box("OtherLayer", {2, 0, 20});
  layered.object().setLayer(5);
  // All layer bits except bit 5 are set, which hides just the object on that layer.
  cam.cullingMask = ~(1 << 5);
  frame();
  // Only Ahead is left: Behind is out of view, Far is too distant at 2000, and NearButShort stands
  // at 50 with a limit of its own of 30.
  EXPECT_EQ(instances(device->views[0].queue), 1u);
  // -1 sets every bit, so OtherLayer joins Ahead.
  cam.cullingMask = -1;
  frame();
  EXPECT_EQ(instances(device->views[0].queue), 2u);
  layered.object().setActive(false);
  frame();
  EXPECT_EQ(instances(device->views[0].queue), 1u);
}

TEST_F(RenderServiceTest, CamerasDrawInDepthOrderWithHooksAroundAndFogPerCamera) {
  // Turns fog off for one camera and puts it back afterwards. The log entry is written before the
  // switch, so it shows the state the hook found. log and svc begin as null and are used without a
  // check, so both must be set before the first frame.
  struct Hook : Behaviour {
    std::vector<std::string>* log = nullptr;
    RenderService* svc = nullptr;
    bool remembered = false;
    void start() override { remembered = svc->fogEnabled(); }
    void onPreRender() override { log->push_back("pre " + object().name() + (svc->fogEnabled() ? " fog" : "")); svc->setFogEnabled(false); }
    void onPostRender() override { log->push_back("post " + object().name()); svc->setFogEnabled(remembered); }
  };
  engine->registry().add<Hook>("TestFogHook");
  std::vector<std::string> log;
  auto& settings = object("Settings").addComponent<RenderSettings>();
  settings.setFog(true);
  Camera& main = camera("Main");
  main.depth = 0;
  Camera& overlay = camera("Top");
  // The lowest depth draws first, so Top comes before Main although it was created later. The
  // views arrive as Top, Main, NoFogFlag.
  overlay.depth = -1;
  Hook& h = overlay.object().addComponent<Hook>();
  h.log = &log;
  h.svc = service;
  Camera& noFog = camera("NoFogFlag");
  noFog.depth = 2;
  noFog.fog = false;
  frame();
  ASSERT_EQ(device->views.size(), 3u);
  // Three cameras drew but the log has two entries: a hook is called only for the camera on its
  // own object.
  EXPECT_EQ(log, (std::vector<std::string>{"pre Top fog", "post Top"}));
  EXPECT_FALSE(device->views[0].params.fog.enabled) << "the hook switched fog off for its camera";
  EXPECT_TRUE(device->views[1].params.fog.enabled) << "and back on for the next";
  EXPECT_FALSE(device->views[2].params.fog.enabled) << "a camera without fog";
  EXPECT_TRUE(service->fogEnabled());
  EXPECT_EQ(service->mainCamera(), &main);
}

TEST_F(RenderServiceTest, SharedMaterialsChangeTogetherOwnCopiesAlone) {
  camera("Cam");
  MeshRenderer& a = box("A", {0, 0, 5});
  MeshRenderer& b = box("B", {2, 0, 5});
  a.setMaterialName("Road");
  b.setMaterialName("Road");
  EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());
  a.sharedMaterial()->setColor(Color(1, 0, 0, 1));
  EXPECT_EQ(b.color(), Color(1, 0, 0, 1));
  // The first call to material() gives the renderer a copy of its own, and later calls return that
  // same copy. From here on, changes to "Road" no longer reach b, nor b's changes a.
  auto own = b.material();
  EXPECT_NE(own, a.sharedMaterial());
  EXPECT_EQ(b.material(), own) << "the copy is made once";
  own->setColor(Color(0, 1, 0, 1));
  EXPECT_EQ(a.color(), Color(1, 0, 0, 1));
  // Keyword and texture offset reach the drawn surface.
  own->enableKeyword("_EMISSION");
  own->setTextureOffset("_MainTex", {0, 2.25f});
  frame();
  bool found = false;
  for (const MeshBatch& batch : device->views[0].queue.batches)
    if (batch.surface.emission) {
      found = true;
      // Only the fraction of the offset is kept: 2.25 becomes 0.25, which looks the same on a
      // repeating texture.
      EXPECT_FLOAT_EQ(batch.surface.textureOffset.y, 0.25f);
      EXPECT_EQ(batch.instances[0].color, Color(0, 1, 0, 1));
    }
  EXPECT_TRUE(found);
  // Replacing one slot of the shared list, as a light switching to its green material does.
  auto green = std::make_shared<Material>("green");
  // The slots are changed in a separate list and handed back as a whole. Slot 0 keeps "Road" and
  // the green material becomes slot 1.
  std::vector<std::shared_ptr<Material>> list = a.sharedMaterials();
  list.push_back(green);
  EXPECT_TRUE(a.setSharedMaterials(list));
  EXPECT_EQ(a.sharedMaterials()[1], green);
  // A list with a null entry is refused, and the return value says so.
  EXPECT_FALSE(a.setSharedMaterials({nullptr}));
}

// Moving renderers are sampled once a frame and every view of the frame batches from that
// sample: what changes between frames (a material, a surface scrolled every frame) shows in the
// next, and a renderer a camera's hook switches off between two views leaves the later one.
TEST_F(RenderServiceTest, EveryViewOfAFrameDrawsThatFramesRenderersAndMaterials) {
  struct HideHook : Behaviour {
    MeshRenderer* hide = nullptr;
    void onPreRender() override { hide->setEnabled(false); }
  };
  engine->registry().add<HideHook>("TestHideHook");
  Camera& first = camera("First");
  first.depth = 0;
  Camera& second = camera("Second");
  second.depth = 1;
  MeshRenderer& a = box("A", {0, 0, 5});
  MeshRenderer& b = box("B", {2, 0, 5});
  auto own = b.material();
  for (int i = 0; i < 3; ++i) {
    // Quarters are exact in a float, so the colour can be found again with ==. Box A is white and
    // never matches.
    own->setColor(Color(0, 0, static_cast<float>(i) / 4, 1));
    own->setTextureOffset("_MainTex", {0.1f * static_cast<float>(i), 0});
    frame();
    ASSERT_EQ(device->views.size(), 2u);
    bool found = false;
    // The second view is the one searched, as it is the later user of the frame's sample.
    for (const MeshBatch& batch : device->views[1].queue.batches)
      for (const InstanceData& inst : batch.instances)
        if (inst.color == own->color()) {
          found = true;
          EXPECT_FLOAT_EQ(batch.surface.textureOffset.x, 0.1f * static_cast<float>(i));
        }
    EXPECT_TRUE(found) << "frame " << i;
  }
  // A texture scrolled every frame makes a new surface every frame; the batcher keeps a bounded
  // table of them.
  for (int i = 0; i < 5000; ++i) {
    // The offsets run from 0 to 0.4999 and never reach 1, so none of them wraps round to an
    // earlier one. An unbounded table would hold about 5000 keys by the end.
    own->setTextureOffset("_MainTex", {0.0001f * static_cast<float>(i), 0});
    // The engine is called directly, so the list of views is not cleared and grows by two each
    // time. The next call to frame() empties it.
    engine->frame(1.0f / 60);
  }
  EXPECT_LE(service->batcher().batchKeyCount(), 4097u);
  // The hook sits on the camera with the higher depth, so it runs after the first view has been
  // drawn: that view still shows both boxes and the second only B.
  second.object().addComponent<HideHook>().hide = &a;
  frame();
  ASSERT_EQ(device->views.size(), 2u);
  EXPECT_EQ(instances(device->views[0].queue), 2u);
  EXPECT_EQ(instances(device->views[1].queue), 1u);
}

// A part moved under another parent is drawn there from the next frame, also when its old
// parent (a bone with no renderer of its own) is gone by then.
TEST_F(RenderServiceTest, APartMovedToAnotherParentIsDrawnThereAndOutlivesItsOldOne) {
  camera("Cam", {0, 2, -20});
  Object& a = object("A", {-5, 0, 0});
  Object& b = object("B", {5, 0, 0});
  Object& bone = engine->scene().createObject("Bone", &a);
  bone.transform().setLocalPosition({0, 1, 0});
  Object& part = engine->scene().createObject("Part", &bone);
  part.addComponent<MeshRenderer>();
  box("Other", {0, 0, 3});
  // Elements 12 and 14 of the matrix are the x and z of its translation. Box Other stands at z 3
  // and is passed over; if the part is not drawn, the huge result fails the comparison.
  auto partX = [&] {
    for (const MeshBatch& batch : device->views[0].queue.batches)
      for (const InstanceData& inst : batch.instances)
        if (std::fabs(inst.model.m[14]) < 1e-3f) return inst.model.m[12];  // the part sits at z 0
    return 1e9f;
  };
  frame();
  EXPECT_NEAR(partX(), -5.0f, 1e-4f);
  // With false the part keeps its local position, which is zero, and so lands on B at x = 5.
  // Keeping the world position would have left it at -5.
  part.transform().setParent(&b.transform(), false);
  // The bone is a child of A and goes with it. The part must be moved out first, or it would be
  // destroyed too.
  engine->destroyNow(a);
  frame();
  EXPECT_NEAR(partX(), 5.0f, 1e-4f);
  EXPECT_EQ(instances(device->views[0].queue), 2u);
}

TEST_F(RenderServiceTest, StaticGeometryIsMergedAndRebuiltWhenItsMaterialChanges) {
  camera("Cam", {0, 20, -60});
  auto road = std::make_shared<Mesh>(MeshBuilder::roadStrip({{0, 0, 0}, {0, 0, 40}}, 8));
  for (int i = 0; i < 40; ++i) {
    MeshRenderer& r = box("Wall" + std::to_string(i), {static_cast<float>(i % 10) * 3 - 15, 0, static_cast<float>(i / 10) * 3});
    r.isStatic = true;
    r.setMaterialName("Wall");
    MeshRenderer& seg = box("Road" + std::to_string(i), {static_cast<float>(i) - 20, 0, 10});
    // Odd segments share one mesh while each even one gets its own, so the merge cannot depend on
    // the segments having a mesh in common.
    seg.setCustomMesh(i % 2 ? road : std::make_shared<Mesh>(MeshBuilder::roadStrip({{0, 0, 0}, {1, 0, 30}}, 6)));
    seg.isStatic = true;
    seg.setMaterialName("Road");
  }
  frame();
  EXPECT_EQ(service->lastFrameStats().drawCalls, 2) << "walls and roads: one merged draw each";
  // Returns the number of batches, not a colour, and checks on the way that each batch holds a
  // single instance, as merged geometry should.
  const auto colourOf = [&] {
    for (const MeshBatch& b : device->views[0].queue.batches) EXPECT_EQ(b.instances.size(), 1u);
    return device->views[0].queue.batches.size();
  };
  EXPECT_EQ(colourOf(), 2u);
  service->findMaterial("Wall")->setColor(Color(0, 0, 1, 1));
  frame();
  EXPECT_EQ(service->lastFrameStats().drawCalls, 2);
  EXPECT_EQ(device->meshCount() > 0, true);
  // A static renderer switched off leaves its group.
  engine->scene().find("Wall0")->setActive(false);
  frame();
  // 39 walls of 12 triangles are left, and each of the 40 road strips is one quad of two: 468 + 80
  // = 548.
  EXPECT_EQ(service->lastFrameStats().triangles, 39 * 12 + 20 * 2 + 20 * 2);
}

// Static parts far past any map (the outermost cell) or at a position that is not a number (a
// body thrown by broken physics: the middle cell) are grouped and drawn without fault.
TEST_F(RenderServiceTest, StaticGeometryFarAwayOrNotANumberIsGroupedWithoutFault) {
  camera("Cam", {0, 20, -60});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Neither 1e30 nor NaN can be converted to an int in C++ with a defined result, so a cell number
  // has to be limited before the conversion.
  for (Vec3 at : {Vec3{1e30f, 0, -1e30f}, Vec3{nan, 0, nan}, Vec3{0, 0, 0}}) {
    MeshRenderer& r = box("Part", at);
    r.isStatic = true;
  }
  frame();
  EXPECT_EQ(service->lastFrameStats().drawCalls, 1) << "only the part at the origin is in view";
}

TEST_F(RenderServiceTest, ScreenCaptureWritesAPngOfTheScreenAtTheEndOfTheFrame) {
  service->setScreenSize(320, 180);
  Camera& cam = camera("Cam");
  cam.backgroundColor = Color(1, 0, 0, 1);
  service->captureScreenshot("ScreenShot01-02-2026-03-04-05.png");
  service->captureScreenshot("ScreenShot01-02-2026-03-04-05.png");
  // Two requests for the same file name count as one.
  EXPECT_EQ(service->pendingCaptures(), 1u);
  const auto path = engine->platform().dataFolder() / "ScreenShot01-02-2026-03-04-05.png";
  // The call only queues the capture; the file appears when the frame ends.
  EXPECT_FALSE(std::filesystem::exists(path));
  frame();
  ASSERT_TRUE(std::filesystem::exists(path));
  Picture shot;
  ASSERT_TRUE(shot.loadPng(path.string()));
  EXPECT_EQ(shot.width(), 320);
  EXPECT_EQ(shot.height(), 180);
  // The scene has no objects, so any pixel shows the background colour.
  EXPECT_EQ(shot.getPixel(10, 10), Color(1, 0, 0, 1));
  service->captureScreenshot("no/such/folder/x.png");
  frame();
  bool logged = false;
  // rfind with position 0 tests whether the text starts with the phrase. A capture that cannot be
  // written ends up in the log and does not stop the frame.
  for (const LogEntry& e : engine->log().entries()) logged = logged || e.text.rfind("screenshot: cannot write", 0) == 0;
  EXPECT_TRUE(logged);
}

TEST_F(RenderServiceTest, OffscreenPhotoHasItsOwnSizeOnEveryScreen) {
  service->setScreenSize(640, 360);
  Camera& cam = camera("Cam");
  cam.backgroundColor = Color(0, 1, 0, 1);
  auto rt = service->createRenderTexture(1600, 960, true);
  ASSERT_TRUE(rt);
  cam.setTargetTexture(rt);
  // Draws straight into the texture without a frame(), so the photo can be read on the next line.
  cam.render();
  const Picture photo = service->readPixels(rt.get(), 0, 0, 1600, 960);
  // The camera lets go of the texture before rt is reset below, so that the reset can free the
  // device's target and lower the count by one.
  cam.setTargetTexture(nullptr);
  EXPECT_EQ(photo.width(), 1600);
  EXPECT_EQ(photo.height(), 960);
  EXPECT_EQ(photo.getPixel(0, 0), Color(0, 1, 0, 1));
  const size_t before = device->renderTargetCount();
  rt.reset();
  EXPECT_EQ(device->renderTargetCount(), before - 1);
  EXPECT_EQ(service->createRenderTexture(0, 960, true), nullptr);
}

// A rate past 2^24 particles a frame once hung the frame for ever: subtracting one from the
// float no longer changed it. Set directly (past the field's own check), it is capped.
TEST_F(RenderServiceTest, AHugeEmissionRateOrBurstNeitherHangsNorOverfillsThePool) {
  camera("Cam");
  auto& ps = object("Smoke", {0, 0, 10}).addComponent<ParticleSystem>();
  // At 1/60 s a frame this asks for about 1.7e10 particles, far beyond 2^24, which is about 1.7e7.
  ps.emissionRate = 1e12f;
  ps.maxParticles = 1 << 30;
  // The largest int: adding even one live particle to it would overflow, so the free room has to
  // be worked out by subtraction or in a wider type.
  ps.burstCount = 2147483647;
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(ps.particleCount(), ParticleSystem::kMaxParticles);
  ps.clear();
  // emit() is called outside a frame and has to keep to the same limit as the burst and the rate.
  ps.emit(2147483647);
  EXPECT_EQ(ps.particleCount(), ParticleSystem::kMaxParticles);
}

TEST_F(RenderServiceTest, ParticlesPlayStopAndDrawAsOneCall) {
  camera("Cam");
  Object& fx = object("Smoke", {0, 0, 10});
  auto& ps = fx.addComponent<ParticleSystem>();
  ps.emissionRate = 100;
  ps.maxParticles = 30;
  EXPECT_TRUE(ps.isPlaying());
  // Half a second at 100 a second would make 50 particles, so the limit of 30 is what ends the
  // growth.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(ps.particleCount(), 30) << "capped by maxParticles";
  ASSERT_EQ(device->views[0].queue.particles.size(), 1u);
  EXPECT_EQ(device->views[0].queue.particles[0].particles.size(), 30u);
  EXPECT_EQ(service->lastFrameStats().drawCalls, 1);
  ps.stop();
  EXPECT_FALSE(ps.isPlaying());
  // 150 frames are 2.5 s, long enough for the last particle to reach the end of its life.
  for (int i = 0; i < 150; ++i) frame();
  EXPECT_EQ(ps.particleCount(), 0) << "live particles run out after a stop";
  ps.looping = false;
  ps.duration = 0.5f;
  ps.play();
  // 45 frames are 0.75 s, past the duration of 0.5 s.
  for (int i = 0; i < 45; ++i) frame();
  EXPECT_FALSE(ps.isPlaying()) << "a one-shot system ends after its duration";
  ps.play();
  frame();
  fx.setActive(false);
  // Switching the object off empties the pool at once, with no frame in between.
  EXPECT_EQ(ps.particleCount(), 0);
  fx.setActive(true);
  EXPECT_TRUE(ps.isPlaying()) << "playOnAwake starts it again when switched on";
  // Time scale 0 holds the simulation.
  engine->setTimeScale(0);
  const int n = ps.particleCount();
  // At normal speed, ten frames at 100 a second would add about 16 particles.
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(ps.particleCount(), n);
}

TEST_F(RenderServiceTest, LinesInLocalSpaceFollowTheirObject) {
  camera("Cam");
  Object& ring = object("Ring", {10, 0, 5});
  auto& line = ring.addComponent<LineRenderer>();
  line.useWorldSpace = false;
  line.setPositionCount(3);
  line.setPosition(0, {0, 0, 0});
  line.setPosition(1, {1, 0, 0});
  line.setPosition(2, {1, 0, 1});
  line.setPosition(7, {9, 9, 9});  // out of range: ignored
  frame();
  ASSERT_EQ(device->views[0].queue.lines.size(), 1u);
  // The ring stands at (10, 0, 5), so its local point (1, 0, 0) arrives in the queue as the world
  // point (11, 0, 5).
  EXPECT_EQ(device->views[0].queue.lines[0].points[1], Vec3(11, 0, 5));
  EXPECT_EQ(service->lastFrameStats().drawCalls, 1);
}

TEST_F(RenderServiceTest, MiniMapRendersAroundItsTargetWithVisibleIcons) {
  camera("Cam");
  Object& truck = object("Truck", {100, 0, 50});
  auto& icon = truck.addComponent<MiniMapIcon>();
  icon.shape = MiniMapIconShape::Arrow;
  Object& trailer = object("Trailer", {100, 0, 40});
  auto& trailerIcon = trailer.addComponent<MiniMapIcon>();
  auto& map = object("Map").addComponent<MiniMap>();
  map.setTarget(&truck);
  map.backgroundColor = Color(0, 0, 1, 1);
  frame();
  ASSERT_EQ(device->views.size(), 2u);
  // The map's view comes before the screen camera's, so its texture is ready when the screen is
  // drawn.
  const auto& mapView = device->views[0];
  EXPECT_EQ(mapView.params.target, map.renderTexture()->target());
  EXPECT_NEAR(mapView.params.position.x, 100, 1e-3f);
  EXPECT_EQ(instances(mapView.queue), 2u);
  trailerIcon.hide();
  frame();
  // The view is fetched again because mapView refers to an entry that frame() has cleared.
  EXPECT_EQ(instances(device->views[0].queue), 1u);
  EXPECT_NE(map.texture(), kNoTexture);
  EXPECT_EQ(device->textureSize(map.texture()), Vec2(256, 256));
  const Picture p = device->readPixels(map.renderTexture()->target());
  // A pixel near the corner, away from the truck's icon in the middle, shows the map's background.
  EXPECT_EQ(p.getPixel(5, 5), Color(0, 0, 1, 1));
  (void)icon;
}

TEST_F(RenderServiceTest, ScreenPointsAndRaysAgree) {
  service->setScreenSize(800, 600);
  Camera& cam = camera("Cam", {0, 0, 0});
  const Vec3 world{3, 1, 20};
  const Vec3 s = cam.worldToScreenPoint(world);
  // The z of a screen point is the depth in front of the camera, in world units.
  EXPECT_NEAR(s.z, 20, 1e-3f);
  EXPECT_GT(s.x, 400);
  EXPECT_LT(s.y, 300) << "above the centre is nearer the top";
  const Ray ray = cam.screenPointToRay({s.x, s.y});
  // The distance from the ray's origin to the point, taken along the ray, must lead back to the
  // point. This holds only if the ray's direction has length 1.
  const Vec3 hit = ray.at((world - ray.origin).length());
  EXPECT_NEAR(hit.x, world.x, 0.01f);
  EXPECT_NEAR(hit.y, world.y, 0.01f);
}

TEST_F(RenderServiceTest, AnUnknownMeshDrawsNothingAndIsReportedOnce) {
  camera("Cam");
  MeshRenderer& r = box("Odd", {0, 0, 5});
  r.mesh = "teapot";
  for (int i = 0; i < 3; ++i) frame();
  int lines = 0;
  // The comparison adds 1 for each matching entry. Three frames must leave one line in the log,
  // not three.
  for (const LogEntry& e : engine->log().entries()) lines += e.text.find("unknown mesh \"teapot\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(instances(device->views[0].queue), 0u);
  // A valid name brings the renderer back in the next frame; the earlier failure does not stick.
  r.mesh = "sphere";
  frame();
  EXPECT_EQ(instances(device->views[0].queue), 1u);
}

TEST_F(RenderServiceTest, SceneDataConfiguresRenderersAndRefusesBadArt) {
  SceneLoader loader(engine->options().assetDir);
  const Json good = Json::parse(R"({"objects":[
    {"name":"Cam","components":[{"type":"Camera","fieldOfView":50,"clearFlags":"SolidColor","rect":[0,0,1,1]}]},
    {"name":"Pump","position":[0,0,8],"components":[{"type":"MeshRenderer","art":"fuel_pump","color":[1,0.5,0.5,1],"material":"PumpPaint"}]},
    {"name":"Fx","components":[{"type":"ParticleSystem","startSize":2,"shape":"Sphere"}]}]})");
  // The loader returns an error text, and an empty one means success. The last argument is the
  // name it puts into its messages, as the bad scene below shows.
  ASSERT_EQ(loader.buildInto(*engine, engine->scene(), good, "good.json"), "");
  auto* r = engine->scene().find("Pump")->getComponent<MeshRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->sharedMaterial(), service->findMaterial("PumpPaint"));
  EXPECT_EQ(r->color(), Color(1, 0.5f, 0.5f, 1));
  EXPECT_EQ(engine->scene().find("Fx")->getComponent<ParticleSystem>()->shape, ParticleShape::Sphere);
  frame();
  EXPECT_EQ(instances(device->views[0].queue), 1u);

  const Json bad = Json::parse(R"({"objects":[{"name":"X","components":[{"type":"MeshRenderer","art":"truck:9"}]}]})");
  const std::string error = loader.buildInto(*engine, engine->scene(), bad, "bad.json");
  EXPECT_NE(error.find("bad.json"), std::string::npos);
  EXPECT_NE(error.find("truck:9"), std::string::npos);
}

// The catalogue is the engine's; models come from whoever registers them (the game, at start).
TEST(ArtCatalogue, KindsAreAddedAtRunTimeAndNamedWithTheirForms) {
  ArtLibrary lib;
  // A new library already knows one model before anything is registered.
  EXPECT_EQ(lib.names(), std::vector<std::string>{"map_arrow"});
  ArtModel m;
  std::string why;
  EXPECT_FALSE(lib.build("crate:1", m, &why));
  EXPECT_NE(why.find("unknown model"), std::string::npos) << why;
  // -2 is neither a look number nor the -1 that stands for a named form, so it shows whether the
  // builder has run.
  int built = -2;
  // The builder gets either a look number and an empty word, or -1 and the word. It names its
  // first part after the word, which lets the test see what was passed.
  auto crate = [&](int look, std::string_view word, ArtModel& out) {
    built = look;
    out.add(std::string(word.empty() ? "lid" : word), MeshBuilder::box({1, 1, 1}), Color::white(), Mat4{});
    out.add("wheel", MeshBuilder::box({1, 1, 1}), Color::white(), Mat4{}, Glow::None, ArtRole::Wheel);
  };
  lib.add("crate", ArtLibrary::Kind{crate, 2, {"open"}, true, true});
  // Numbered looks are listed first, from 0 up, then the named forms.
  EXPECT_EQ(lib.names(), (std::vector<std::string>{"map_arrow", "crate:0", "crate:1", "crate:open"}));
  // Without a suffix, look 0 is built.
  ASSERT_TRUE(lib.build("crate", m, &why)) << why;
  EXPECT_EQ(built, 0);
  ASSERT_TRUE(lib.build("crate:open:body", m, &why)) << why;
  EXPECT_EQ(built, -1);
  EXPECT_EQ(m.name, "crate:open:body");
  // The builder adds two parts, but the ":body" suffix leaves out the one with the wheel role.
  ASSERT_EQ(m.parts.size(), 1u);
  EXPECT_EQ(m.parts[0].name, "open");
  // Two looks are numbered 0 and 1, so 2 is the first number to be refused.
  EXPECT_FALSE(lib.build("crate:2", m, &why));
  EXPECT_NE(why.find("out of range (0..1)"), std::string::npos) << why;
}

}  // namespace
}  // namespace cc

#include "engine/automation/automation.hpp"
#include "engine/render/render_automation.hpp"

namespace cc {
namespace {

TEST_F(RenderServiceTest, AutomationScreenshotWritesAtOnce) {
  service->setScreenSize(200, 100);
  camera("Cam").backgroundColor = Color(0, 0, 1, 1);
  Automation automation(*engine);
  addRenderCommands(automation, *engine);
  // No frame() is called: the command renders and writes the file before it answers, and the
  // answer holds the size and the path.
  const Json ok = automation.handle(Json::parse(R"({"cmd":"screenshot","file":"auto.png"})"));
  ASSERT_TRUE(ok.value("ok", false)) << ok.dump();
  EXPECT_EQ(ok["width"], 200);
  Picture shot;
  ASSERT_TRUE(shot.loadPng(ok["file"].get<std::string>()));
  EXPECT_EQ(shot.getPixel(0, 0), Color(0, 0, 1, 1));
  const Json missing = automation.handle(Json::parse(R"({"cmd":"screenshot"})"));
  // The fallback is true, so an answer without an "ok" field fails the check instead of passing as
  // a refusal.
  EXPECT_FALSE(missing.value("ok", true));
  const Json bad = automation.handle(Json::parse(R"({"cmd":"screenshot","file":"none/here/x.png"})"));
  EXPECT_FALSE(bad.value("ok", true));
  EXPECT_NE(bad.value("error", "").find("screenshot:"), std::string::npos);
}

// Automation writes only .png files, only inside the data folder, so never over the store.
TEST_F(RenderServiceTest, AutomationScreenshotsStayInsideTheDataFolderAndArePngOnly) {
  namespace fs = std::filesystem;
  service->setScreenSize(64, 32);
  Automation automation(*engine);
  addRenderCommands(automation, *engine);
  const fs::path store = dataDir / "store.sqlite";
  fs::create_directories(dataDir);
  std::ofstream(store) << "progress";
  fs::create_directories(dataDir / "shots");
  // The link lies inside the data folder but leads out of it, so comparing the text of the paths
  // would not be enough to notice.
  fs::create_symlink("/tmp", dataDir / "out");
  const fs::path outside = fs::temp_directory_path() / ("cc_escaped_" + std::to_string(::getpid()) + ".png");
  // In turn: a parent step, an absolute path, another extension, parent steps behind a real
  // folder, .png in the middle of a name, a bare extension without a name, and a path through the
  // link.
  for (const std::string& file : {std::string("../escaped.png"), outside.string(), std::string("store.sqlite"), std::string("shots/../../x.png"),
                                 std::string("shot.PNG.txt"), std::string(".png"), std::string("out/escaped.png")}) {
    const Json a = automation.handle({{"cmd", "screenshot"}, {"file", file}});
    EXPECT_FALSE(a.value("ok", true)) << file;
  }
  // A refusal in the answer is not enough; the files must not have been written either.
  EXPECT_FALSE(fs::exists(dataDir.parent_path() / "escaped.png"));
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_FALSE(fs::exists("/tmp/escaped.png"));
  std::ifstream in(store);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "progress");
  // A subfolder of the data folder is allowed, so the refusals above do not come from turning away
  // every path with a folder in it.
  EXPECT_TRUE(automation.handle(Json::parse(R"({"cmd":"screenshot","file":"shots/inside.png"})")).value("ok", false));
  EXPECT_TRUE(fs::exists(dataDir / "shots" / "inside.png"));
}

}  // namespace
}  // namespace cc
