/*
 * Checks how scene and prefab files become live objects, and what stays in place when a file is
 * refused or a frame throws. The fixture writes JSON into a temporary asset folder, boots an
 * engine on it and loads scenes through the engine's scene manager, which answers with an empty
 * string or a one-line error. Scene 0 holds an object named Keep, so finding Keep afterwards shows
 * that a failed load left the running scene alone. Later tests cover switching at the end of a
 * frame, loading over several frames and recovery from exceptions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/scene_loader.hpp"
#include "engine/modules.hpp"
#include "tests/support/recorder.hpp"

namespace cc {
namespace {

namespace fs = std::filesystem;

// A throwaway asset folder with a scene list, scenes and prefabs written by each test.
struct LoaderTest : ::testing::Test {
  // The process id and the test's name keep tests that run side by side out of each other's
  // folders.
  fs::path dir = fs::temp_directory_path() / ("cc-loader-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<Engine> engine;
  test::Journal journal;

  // The order in scenes.json gives the indices: "first" is 0 and "second" is 1. second.json is
  // listed but not written here; a test supplies it before loading index 1.
  LoaderTest() {
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs");
    write("scenes/scenes.json", R"({"scenes": ["first", "second"]})");
    write("scenes/first.json", R"({"objects": [{"name": "Keep", "components": [{"type": "Recorder", "label": "first"}]}]})");
  }
  ~LoaderTest() override { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // engine reads it. An existing file is replaced.
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Must run before load(), which uses the engine. The Recorder type is registered here because a
  // scene that names an unregistered component is refused.
  void boot() {
    EngineOptions o;
    o.assetDir = dir;
    engine = createEngine(o);
    test::registerTestTypes(engine->registry());
  }
  // Replaces second.json and loads it at once, without waiting for a frame. Returns "" on success,
  // otherwise the error, so callers compare with "".
  std::string load(const std::string& text) {
    write("scenes/second.json", text);
    return engine->scenes().loadNow(1);
  }
};

TEST_F(LoaderTest, BuildsObjectsComponentsFieldsAndReferences) {
  boot();
  ASSERT_EQ(load(R"({"objects": [
    {"name": "Canvas", "children": [{"name": "Pause", "active": false, "children": [{"name": "Resume"}]}]},
    {"name": "Ctl", "tag": "GameController", "layer": 5, "position": [1, 2, 3], "euler": [0, 90, 0],
     "components": [{"type": "Recorder", "counter": 4, "speed": 2.5, "values": [3, 4], "target": "Canvas/Pause/Resume"}]}
  ]})"), "");
  Object* ctl = engine->find("Ctl");
  ASSERT_NE(ctl, nullptr);
  EXPECT_EQ(ctl->tag(), "GameController");
  EXPECT_EQ(ctl->layer(), 5);
  auto* r = ctl->getComponent<test::Recorder>();
  EXPECT_EQ(r->counter, 4);
  EXPECT_FLOAT_EQ(r->speed, 2.5f);
  EXPECT_EQ(r->values, (std::vector<int>{3, 4}));
  // The path string in the file has become a reference to the object itself, even though that
  // object sits under the inactive Pause.
  EXPECT_EQ(r->target.get(), engine->find("Canvas/Pause/Resume"));
  EXPECT_FALSE(engine->find("Canvas/Pause")->activeSelf());
  EXPECT_EQ(engine->scenes().activeIndex(), 1);
}

TEST_F(LoaderTest, EachFaultGivesOneLineNamingFileObjectAndFieldAndKeepsTheScene) {
  boot();
  // Makes scene 0 the running scene, so there is something for the refused loads below to leave
  // alone.
  ASSERT_EQ(engine->scenes().loadNow(0), "");
  struct Case {
    const char* text;
    const char* expected;
  };
  // The expected text is searched for inside the error, so a row may give just its telling part,
  // as the missing prefab does. Columns count from 1: the text {"objects": [ has 13 characters, so
  // the parser gives up at column 14. Array elements count from 0, so [1] is the 2.5 in [1, 2.5].
  // 1e400 is too large even for a double and fails in the parser; 1e39 parses but exceeds a
  // float's range of about 3.4e38, so the field reports it. 2147483648 is one more than a 32-bit
  // int holds.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "assets/scenes/second.json: object 'A': unknown component 'Nope'"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Recorder", "bogus": 1}]}]}]})",
       "assets/scenes/second.json: object 'A/B': Recorder.bogus: unknown field"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "counter": "three"}]}]})",
       "assets/scenes/second.json: object 'A': Recorder.counter: expected an integer, got string"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "target": "Missing/Thing"}]}]})",
       "assets/scenes/second.json: object 'A': Recorder.target: \"Missing/Thing\" names nothing"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "values": [1, 2.5]}]}]})",
       "assets/scenes/second.json: object 'A': Recorder.values: [1]: expected an integer, got number"},
      {R"({"objects": [{"name": "A", "position": [1, 2]}]})", "assets/scenes/second.json: object 'A': position: expected an array of numbers, got array of size 2"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "assets/scenes/second.json: object 'A': unknown key \"colour\""},
      {R"({"objects": [{"nom": "A"}]})", "assets/scenes/second.json: under '/': every object needs a \"name\" string"},
      {R"({"objects": [{"name": "A", "prefab": "missing"}]})", "missing.json: cannot open the file"},
      {R"({"objects": [)", "assets/scenes/second.json: not valid JSON: line 1, column 14"},
      {"{\n  \"objects\": [\n    {\"name\": }\n]}", "assets/scenes/second.json: not valid JSON: line 3, column 14"},
      {R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})", "assets/scenes/second.json: not valid JSON: number overflow parsing '1e400'"},
      // Numbers past what their field can hold, and counts past their caps.
      {R"({"objects": [{"name": "A", "components": [{"type": "Light", "color": [1e39, 0, 0, 1]}]}]})",
       "assets/scenes/second.json: object 'A': Light.color: element 0: not a finite number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Light", "intensity": 1e300}]}]})",
       "assets/scenes/second.json: object 'A': Light.intensity: not a finite number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [10, -1e39]}]}]})",
       "assets/scenes/second.json: object 'A': RectTransform.sizeDelta: element 1: not a finite number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "counter": 2147483648}]}]})",
       "assets/scenes/second.json: object 'A': Recorder.counter: out of range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "LineRenderer", "positionCount": 2147483647}]}]})",
       "assets/scenes/second.json: object 'A': LineRenderer.positionCount: must be from 0 to 10000"},
      {R"({"objects": [{"name": "A", "components": [{"type": "ParticleSystem", "emissionRate": 1e9}]}]})",
       "assets/scenes/second.json: object 'A': ParticleSystem.emissionRate: must be from 0 to 100000"},
      {R"({"objects": [{"name": "A", "components": [{"type": "ParticleSystem", "shape": 7}]}]})",
       "assets/scenes/second.json: object 'A': ParticleSystem.shape: no value 7"},
      {R"([1, 2])", "assets/scenes/second.json: expected {\"objects\": [...]}"},
  };
  // A refused load changes nothing in the engine's scene, so the rows need no reset between them.
  for (const auto& c : cases) {
    std::string err = load(c.text);
    EXPECT_NE(err.find(c.expected), std::string::npos) << "got: " << err;
    EXPECT_EQ(err.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(engine->scenes().activeIndex(), 0) << "the current scene stays";
    EXPECT_NE(engine->find("Keep"), nullptr);
  }
}

TEST_F(LoaderTest, PrefabsWithOverridesAndInnerReferences) {
  write("prefabs/crate.json", R"({"name": "Crate", "children": [{"name": "Lid"}],
    "components": [{"type": "Recorder", "counter": 1, "target": "~/Lid"}]})");
  boot();
  ASSERT_EQ(load(R"({"objects": [
    {"prefab": "crate", "name": "CrateA", "position": [1, 0, 0], "components": [{"type": "Recorder", "counter": 9}]},
    {"prefab": "crate", "name": "CrateB"}
  ]})"), "");
  auto* a = engine->find("CrateA")->getComponent<test::Recorder>();
  auto* b = engine->find("CrateB")->getComponent<test::Recorder>();
  // The override merges into the prefab's Recorder field by field: CrateA changes counter to 9 and
  // still has the target the prefab set.
  EXPECT_EQ(a->counter, 9);
  EXPECT_EQ(b->counter, 1);
  // "~" stands for the root of the instance being built, so the same "~/Lid" leads each crate to
  // its own lid and not to the first one found.
  EXPECT_EQ(a->target.get(), engine->find("CrateA/Lid"));
  EXPECT_EQ(b->target.get(), engine->find("CrateB/Lid"));
  std::string err;
  // Builds the prefab straight into the running scene, with no scene file around it. static_cast
  // makes no check at run time, so this relies on the scene source being a SceneLoader. On failure
  // the result is null and err has the reason.
  Object* c = static_cast<SceneLoader*>(engine->scenes().source())->instantiatePrefab(*engine, engine->scene(), "crate", nullptr, err);
  ASSERT_NE(c, nullptr) << err;
  EXPECT_EQ(c->getComponent<test::Recorder>()->target.get(), c->findChild("Lid"));
  EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(LoaderTest, APrefabsInnerObjectsAreOverlaidByNameOrAdded) {
  write("prefabs/panel.json", R"({"name": "Panel", "children": [
    {"name": "Box", "children": [{"name": "Title", "tag": "Old", "components": [{"type": "Recorder", "counter": 1}]},
                                 {"name": "Ok"}]}]})");
  boot();
  ASSERT_EQ(load(R"({"objects": [
    {"prefab": "panel", "name": "Panel", "children": [
      {"name": "Box", "children": [{"name": "Title", "components": [{"type": "Recorder", "counter": 7}]},
                                   {"name": "Hint", "layer": 3}]}]},
    {"prefab": "panel", "name": "Plain"}
  ]})"), "");
  Object* box = engine->find("Panel/Box");
  ASSERT_NE(box, nullptr);
  // Children are matched by name at each level. Box and Title exist in the prefab and are
  // overlaid, while Hint has no match and is added.
  ASSERT_EQ(box->childCount(), 3u) << "Title overlaid, Ok kept, Hint added";
  // The scene file gives Title no tag, so the prefab's "Old" stays while counter goes from 1 to 7.
  EXPECT_EQ(engine->find("Panel/Box/Title")->tag(), "Old");
  EXPECT_EQ(engine->find("Panel/Box/Title")->getComponent<test::Recorder>()->counter, 7);
  EXPECT_NE(engine->find("Panel/Box/Ok"), nullptr);
  EXPECT_EQ(engine->find("Panel/Box/Hint")->layer(), 3);
  // The second instance still has the prefab's own values, so the overlay on the first did not
  // leak into the shared prefab.
  EXPECT_EQ(engine->find("Plain/Box/Title")->getComponent<test::Recorder>()->counter, 1);
  EXPECT_EQ(engine->find("Plain/Box")->childCount(), 2u);
}

TEST_F(LoaderTest, SceneSwitchAtFrameEndAndBackgroundLoadWithProgress) {
  boot();
  write("scenes/second.json", R"({"objects": [{"name": "Second"}]})");
  ASSERT_EQ(engine->scenes().loadNow(0), "");
  // load() just queues the switch, unlike loadNow(); the frame that follows carries it out at its
  // end.
  engine->scenes().load(1);
  EXPECT_EQ(engine->scenes().activeIndex(), 0) << "not before the end of the frame";
  engine->frame(0.016f);
  EXPECT_EQ(engine->scenes().activeIndex(), 1);

  auto op = engine->scenes().loadAsync(0);
  std::vector<float> progress;
  // The limit of ten frames ends the loop if the load does not finish; the isDone check after it
  // then fails instead of the test hanging.
  for (int i = 0; i < 10 && !op->isDone; ++i) {
    engine->frame(0.016f);
    progress.push_back(op->progress);
  }
  EXPECT_TRUE(op->isDone);
  EXPECT_GE(progress.size(), 3u) << "spread over several frames";
  // is_sorted accepts equal neighbours, so progress may stand still for a frame but must not go
  // back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(engine->scenes().activeIndex(), 0);
}

TEST_F(LoaderTest, UnsafeSceneNamesAreRefused) {
  boot();
  // "./first" and "a//b" would load a listed file under a name the list does not know.
  for (std::string bad : {"../secret", "/etc/passwd", "a/../../b", "x;rm", "./first", "samples//first", "first/", "."}) {
    // loadNow also takes a name. The error must speak of the name's form, so a refusal for some
    // other reason, such as a file that is not there, does not pass.
    EXPECT_NE(engine->scenes().loadNow(bad).find("not a valid scene name"), std::string::npos) << bad;
  }
}

// Whatever building a scene throws (an allocation refused, say) refuses the file, not the process.
struct Thrower : Component {
  int size = 0;
};

TEST_F(LoaderTest, AnExceptionWhileBuildingRefusesTheFileAndKeepsTheScene) {
  boot();
  // The validator is called while the scene is being built, so its exception comes from the middle
  // of a load.
  engine->registry().add<Thrower>("Thrower").field("size", &Thrower::size).validate([](const Thrower&) -> std::string { throw std::bad_alloc(); });
  ASSERT_EQ(engine->scenes().loadNow(0), "");
  const std::string err = load(R"({"objects": [{"name": "A", "components": [{"type": "Thrower", "size": 1}]}]})");
  // The part after the file name is the exception's what() text. The standard library chooses it,
  // and "std::bad_alloc" is what libstdc++ and libc++ give.
  EXPECT_EQ(err, "assets/scenes/second.json: std::bad_alloc");
  EXPECT_EQ(engine->scenes().activeIndex(), 0);
  EXPECT_NE(engine->find("Keep"), nullptr);
}

// The last resort around each frame: an exception out of a hook ends that frame with one line and
// the scene stays; a scene that throws frame after frame gives way to the first scene (the menu).
struct Bomb : Behaviour {
  // Registered as a field so that the scene file can start it off as false; the test then switches
  // it frame by frame.
  bool armed = true;
  void update() override {
    if (armed) throw std::runtime_error("boom");
  }
};

TEST_F(LoaderTest, AnExceptionInAFrameIsLoggedAndTheMenuLoadedWhenItKeepsHappening) {
  boot();
  engine->registry().add<Bomb>("Bomb").field("armed", &Bomb::armed);
  ASSERT_EQ(load(R"({"objects": [{"name": "B", "components": [{"type": "Bomb", "armed": false}]}]})"), "");
  Bomb* bomb = engine->find("B")->getComponent<Bomb>();
  // Frame 1 is good, 2 throws, 3 is good, and 4 to 6 throw.
  engine->frame(0.1f);
  bomb->armed = true;
  engine->frame(0.1f);
  EXPECT_TRUE(engine->log().contains("frame 2 in scene \"second\" ended early: boom"));
  // The in-frame mark is cleared even when a hook throws, so the engine does not believe it is
  // still inside the broken frame.
  EXPECT_FALSE(engine->inFrame());
  bomb->armed = false;
  engine->frame(0.1f);
  EXPECT_EQ(engine->scenes().activeIndex(), 1) << "one bad frame keeps the scene";
  bomb->armed = true;
  // The good frame 3 has reset the count of failures. Had it not, frames 2, 4 and 5 would have
  // made three and the menu would have come at frame 5 instead of 6. The switch destroys the Bomb,
  // so the bomb pointer must not be used after this loop.
  for (int i = 0; i < Engine::kFailedFramesBeforeMenu; ++i) engine->frame(0.1f);
  EXPECT_EQ(engine->scenes().activeIndex(), 0);
  EXPECT_TRUE(engine->log().contains("frame 6 in scene \"second\" ended early: boom; it failed 3 frames in a row, loading the menu"));
  engine->frame(0.1f);
  EXPECT_NE(engine->find("Keep"), nullptr);
  // Frames that ended early are counted too: 1 to 6 above and this last one.
  EXPECT_EQ(engine->clock().frameCount, 7);
}

}  // namespace
}  // namespace cc
