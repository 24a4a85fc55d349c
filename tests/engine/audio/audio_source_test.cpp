/*
 * Drives AudioSource components through a whole Engine with a NullAudioDevice, so that play heads
 * move by frame time and every started voice can be inspected. The fixture registers the component
 * types and hands a small clip library and the device to the AudioService. Tests change component
 * fields, step frames with run(), and then read the component or the device. Some go through scene
 * data, registry calls or the automation commands instead of calling the component directly.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_commands.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/scene_loader.hpp"

namespace cc {
namespace {

constexpr float kFrame = 0.01f;

struct AudioSourceTest : ::testing::Test {
  Engine engine;
  AudioService* audio = nullptr;
  NullAudioDevice* device = nullptr;

  AudioSourceTest() {
    registerAudioTypes(engine.registry());
    auto lib = std::make_shared<ClipLibrary>();
    // The length is samples / channels / rate: 1000 / 1 / 1000 = 1 s here, and 6000 / 2 / 1000 = 3
    // s for "music".
    lib->add(AudioClip{"one_second", 1000, 1, std::vector<float>(1000, 0.1f), false});
    lib->add(AudioClip{"music", 1000, 2, std::vector<float>(6000, 0.1f), true});
    auto dev = std::make_unique<NullAudioDevice>();
    // The raw pointer is taken before the move; the service owns the device from then on.
    device = dev.get();
    audio = &engine.addService(std::make_unique<AudioService>(engine, std::move(dev), lib));
  }
  // Swaps in an empty scene while the engine and its services still exist, so the scene's sources
  // go before the AudioService they use.
  ~AudioSourceTest() override { engine.scenes().switchTo(std::make_unique<Scene>(engine, "end", -1)); }

  AudioSource& source(const char* name, const char* clip, bool playOnAwake = true) {
    Object& o = engine.scene().createObject(name);
    // The object stays inactive until the fields are set, so play-on-awake happens at
    // setActive(true) and finds its clip.
    o.setActive(false);
    auto& s = o.addComponent<AudioSource>();
    s.clip = clip;
    s.playOnAwake = playOnAwake;
    o.setActive(true);
    return s;
  }
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count; a plain cast could lose a frame when the float
    // division lands just below a whole number.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.frame(kFrame);
  }
  // Builds a scene from data and makes it the active one, as a scene load does.
  std::string load(const char* json) {
    auto scene = std::make_unique<Scene>(engine, "data", 7);
    std::string e = SceneLoader(engine.options().assetDir).buildInto(engine, *scene, Json::parse(json), "t.json");
    if (e.empty()) {
      engine.scenes().switchTo(std::move(scene));
    } else {
      std::vector<Object*> roots;
      // The pointers are copied first, because destroying a root can change the list being walked.
      for (auto& r : scene->roots()) roots.push_back(r.get());
      for (Object* r : roots) engine.destroyNow(*r);
      engine.flushDestroyed();
    }
    return e;
  }
  // Searches from the newest start and skips voices that are gone. Sources are told apart by clip
  // name only, so two that play the same clip would be mixed up. No real gain is -1, so a missing
  // voice fails the comparison.
  float gainOf(const AudioSource& s) const {
    for (auto it = device->starts().rbegin(); it != device->starts().rend(); ++it) {
      if (auto* v = device->voice(it->voice); v && it->clip == s.clip) return v->params.gain;
    }
    return -1;
  }
};

TEST_F(AudioSourceTest, PlayOnAwakeLastsTheClipInRealTimeWhateverTheTimeScale) {
  AudioSource& s = source("fx", "one_second");
  EXPECT_TRUE(s.isPlaying());
  engine.setTimeScale(0);  // a paused game does not hold sounds; the listener pause does
  run(0.9f);
  EXPECT_TRUE(s.isPlaying());
  // 0.9 + 0.2 = 1.1 s, past the end of the 1 s clip.
  run(0.2f);
  EXPECT_FALSE(s.isPlaying());
  AudioSource& quiet = source("quiet", "one_second", false);
  EXPECT_FALSE(quiet.isPlaying());
  engine.registry().call(quiet, "play", Json(nullptr));
  EXPECT_TRUE(quiet.isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysAgainFromTheStart) {
  AudioSource& s = source("fx", "music");
  s.loop = true;
  run(0.5f);
  s.object().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  s.play();  // an inactive source cannot play
  EXPECT_FALSE(s.isPlaying());
  s.object().setActive(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  // Checks the device too, so that a stopped source leaves no voice behind.
  EXPECT_EQ(device->activeCount(), 0u);
}

TEST_F(AudioSourceTest, ListenerVolumeAndPauseWithAMusicSourceThatIgnoresTheVolume) {
  AudioSource& fx = source("fx", "one_second", false);
  AudioSource& music = source("bgSound", "music", false);
  music.loop = true;
  music.ignoreListenerVolume = true;
  audio->setListenerVolume(0.6f);
  fx.volume = 0.5f;
  fx.play();
  music.play();
  // Source volume 0.5 times listener volume 0.6 gives 0.3; the music skips the listener factor and
  // keeps its own 1.0.
  EXPECT_FLOAT_EQ(gainOf(fx), 0.3f);
  EXPECT_FLOAT_EQ(gainOf(music), 1.0f);
  // Fields written during play reach the sound in the frame.
  music.volume = 0.4f;
  run(kFrame);
  EXPECT_FLOAT_EQ(gainOf(music), 0.4f);
  audio->setPaused(true);
  float at = music.time();
  run(0.5f);
  // Exact equality is right here, as a paused play head must not move at all.
  EXPECT_EQ(music.time(), at);
  EXPECT_TRUE(music.isPlaying());
  audio->setPaused(false);
  run(0.5f);
  EXPECT_NEAR(music.time(), at + 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, AKeptMusicObjectPlaysOnThroughASceneChange) {
  AudioSource& music = source("bgSound", "music");
  music.loop = true;
  engine.dontDestroyOnLoad(music.object());
  // Plays the 3 s clip, so it could not have run out within the 1 s of this test: only the scene
  // change can end it. The reference must not be used after the switch.
  AudioSource& fx = source("fx", "music");
  run(0.5f);
  engine.scenes().switchTo(std::make_unique<Scene>(engine, "next", 1));
  run(0.5f);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(music.time(), 1.0f, 1e-3f);  // not restarted
  EXPECT_EQ(device->activeCount(), 1u);    // the scene's own source went with its scene
  (void)fx;
}

TEST_F(AudioSourceTest, ChangingTheClipAndPlayingOneShots) {
  AudioSource& s = source("bgSound", "one_second");
  s.clip = "music";
  // A write to the field alone does nothing yet; the change is noticed in the next frame.
  run(kFrame);
  EXPECT_FALSE(s.isPlaying());  // another clip stops the old sound until the next play
  s.play();
  EXPECT_EQ(device->starts().back().clip, "music");
  s.volume = 0.5f;
  engine.registry().call(s, "playOneShot", Json("one_second"));
  EXPECT_EQ(device->starts().back().clip, "one_second");
  // A one-shot takes over the volume of its source, and the check after it shows that the music
  // plays on beside it.
  EXPECT_FLOAT_EQ(device->starts().back().params.gain, 0.5f);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, UnknownClipsFailInSceneDataAndLogWhenPlayed) {
  // Scene data is checked when it is loaded, so a bad clip name fails the whole load with an error
  // text.
  std::string error = load(R"({"objects": [{"name": "A", "components": [{"type": "AudioSource", "clip": "nope"}]}]})");
  EXPECT_NE(error.find("no clip named \"nope\""), std::string::npos) << error;
  ASSERT_EQ(load(R"({"objects": [{"name": "B", "components": [
                      {"type": "AudioSource", "clip": "music", "loop": true, "volume": 0.7}]}]})"), "");
  auto* b = engine.scene().find("B")->getComponent<AudioSource>();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->isPlaying());
  EXPECT_FLOAT_EQ(gainOf(*b), 0.7f);

  AudioSource& s = source("fx", "", false);
  // A name set from code is not checked on assignment; the log line comes with play().
  s.clip = "missing";
  s.play();
  EXPECT_TRUE(engine.log().contains("audio: no clip named \"missing\""));
}

TEST_F(AudioSourceTest, AutomationReadsAndSetsTheListener) {
  source("bgSound", "music");
  Json state = audioStateCommand(engine, Json::object());
  EXPECT_EQ(state["backend"], "null");
  ASSERT_EQ(state["sources"].size(), 1u);
  EXPECT_EQ(state["sources"][0]["path"], "bgSound");
  EXPECT_EQ(state["sources"][0]["playing"], true);
  Json l = audioListenerCommand(engine, {{"volume", 0.25}, {"paused", true}});
  EXPECT_EQ(l["paused"], true);
  EXPECT_FLOAT_EQ(audio->listenerVolume(), 0.25f);
  EXPECT_TRUE(audio->paused());
  // A value of the wrong type throws instead of being converted.
  EXPECT_ANY_THROW(audioListenerCommand(engine, {{"volume", "loud"}}));
}

TEST(AudioServiceCreate, HeadlessEnginesGetTheNullBackendAndNoClipsOfTheirOwn) {
  Engine engine;
  auto svc = AudioService::create(engine);
  EXPECT_EQ(svc->backendName(), "null");
  EXPECT_EQ(svc->clips().size(), 0u);
  // The empty log tells a chosen null backend from a fallback, which would have logged a line.
  EXPECT_TRUE(engine.log().entries().empty());
}

}  // namespace
}  // namespace cc
