/*
 * Tests AudioSystem directly, without an engine: the tests create sources by id, pass
 * SourceSettings to play() and apply(), and advance time with update(). A NullAudioDevice behind
 * it keeps the voices and their gains for inspection, and error lines are collected in a vector.
 * The last test uses a clip made in the background and held back by a future, to check that play()
 * does not wait for it.
 */
#include "engine/audio/audio_system.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <thread>

#include "engine/audio/null_audio_device.hpp"

namespace cc {
namespace {

class AudioSystemTest : public ::testing::Test {
 protected:
  AudioSystemTest() {
    auto lib = std::make_shared<ClipLibrary>();
    lib->add(AudioClip{"one_second", 1000, 1, std::vector<float>(1000, 0.1f), false});
    // 4000 samples in 2 channels at 1000 per second make 2 s, the loop length used in the tests.
    lib->add(AudioClip{"music", 1000, 2, std::vector<float>(4000, 0.1f), true});
    auto dev = std::make_unique<NullAudioDevice>();
    device = dev.get();
    audio = std::make_unique<AudioSystem>(std::move(dev), lib, [this](std::string_view l) { errors.emplace_back(l); });
  }
  // Looks only at the newest start of the clip and gives null if that voice has ended, so callers
  // that read params need a sound that is still held by the device.
  const NullAudioDevice::Voice* voiceOf(const char* clip) const {
    for (auto it = device->starts().rbegin(); it != device->starts().rend(); ++it) {
      if (it->clip == clip) return device->voice(it->voice);
    }
    return nullptr;
  }
  void run(float seconds) {
    // One step is 0.01 s, so seconds * 100 is the number of steps; adding 0.5 rounds it to the
    // nearest.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) audio->update(0.01f);
  }

  NullAudioDevice* device;
  std::unique_ptr<AudioSystem> audio;
  std::vector<std::string> errors;
};

TEST_F(AudioSystemTest, PlayingLastsTheClipLengthScaledByPitch) {
  auto a = audio->createSource(), b = audio->createSource();
  SourceSettings normal{"one_second"}, fast{"one_second"};
  fast.pitch = 2;
  audio->play(a, normal);
  audio->play(b, fast);
  // At pitch 2 the fast source has used 0.9 s of its 1 s clip.
  run(0.45f);
  EXPECT_TRUE(audio->isPlaying(a));
  EXPECT_TRUE(audio->isPlaying(b));
  EXPECT_NEAR(audio->time(a), 0.45, 1e-4);
  // After 0.55 s the fast one would be at 1.1 s and has ended, while the normal one is only at
  // 0.55 s.
  run(0.1f);
  EXPECT_TRUE(audio->isPlaying(a));
  EXPECT_FALSE(audio->isPlaying(b));
  run(0.5f);
  EXPECT_FALSE(audio->isPlaying(a));
}

TEST_F(AudioSystemTest, LoopKeepsPlayingAndPlayRestartsFromTheStart) {
  auto s = audio->createSource();
  SourceSettings music{"music"};
  music.loop = true;
  audio->play(s, music);
  run(5.5f);
  EXPECT_TRUE(audio->isPlaying(s));
  // 5.5 s in a 2 s loop is two full rounds and 1.5 s: the time is the place in the clip, not the
  // total played.
  EXPECT_NEAR(audio->time(s), 1.5, 1e-3);
  audio->play(s, music);
  EXPECT_EQ(audio->time(s), 0);
  EXPECT_EQ(device->activeCount(), 1u);  // the first voice was replaced, not doubled
  audio->stop(s);
  EXPECT_FALSE(audio->isPlaying(s));
  EXPECT_EQ(device->activeCount(), 0u);
}

TEST_F(AudioSystemTest, PauseHoldsThePlayHeadUntilUnPause) {
  auto s = audio->createSource();
  audio->play(s, {"one_second"});
  run(0.3f);
  audio->pause(s);
  // A source paused on its own does not count as playing, unlike one held by the listener pause.
  EXPECT_FALSE(audio->isPlaying(s));
  EXPECT_TRUE(audio->isPaused(s));
  // Longer than the whole clip, so a play head that still moved would have ended the sound.
  run(2);
  EXPECT_NEAR(audio->time(s), 0.3, 1e-4);
  audio->unPause(s);
  EXPECT_TRUE(audio->isPlaying(s));
  // 0.3 + 0.8 = 1.1 s, so the sound resumed where it stopped and has now ended.
  run(0.8f);
  EXPECT_FALSE(audio->isPlaying(s));
}

TEST_F(AudioSystemTest, ListenerVolumeScalesAllButSourcesThatIgnoreIt) {
  auto effect = audio->createSource(), music = audio->createSource();
  SourceSettings fx{"one_second"};
  fx.volume = 0.5f;
  SourceSettings bg{"music"};
  bg.loop = true;
  bg.volume = 0.8f;
  bg.ignoreListenerVolume = true;
  audio->setListenerVolume(0.6f);
  audio->play(effect, fx);
  audio->play(music, bg);
  EXPECT_FLOAT_EQ(voiceOf("one_second")->params.gain, 0.3f);
  EXPECT_FLOAT_EQ(voiceOf("music")->params.gain, 0.8f);
  audio->setListenerVolume(0);  // sound effects off, music on
  // No update() runs in between: a new listener volume reaches running voices at once.
  EXPECT_FLOAT_EQ(voiceOf("one_second")->params.gain, 0);
  EXPECT_FLOAT_EQ(voiceOf("music")->params.gain, 0.8f);
  // The source's own volume changes take effect through apply.
  bg.volume = 0.25f;
  audio->apply(music, bg);
  EXPECT_FLOAT_EQ(voiceOf("music")->params.gain, 0.25f);
  // Values above 1 are cut to 1. NaN becomes 0, so a bad number ends in silence and does not reach
  // the gains.
  audio->setListenerVolume(7);
  EXPECT_EQ(audio->listenerVolume(), 1);
  audio->setListenerVolume(std::nanf(""));
  EXPECT_EQ(audio->listenerVolume(), 0);
}

TEST_F(AudioSystemTest, ListenerPauseHoldsEverySourceThatDoesNotIgnoreIt) {
  auto a = audio->createSource(), b = audio->createSource();
  SourceSettings held{"one_second"}, free{"one_second"};
  free.ignoreListenerPause = true;
  audio->play(a, held);
  audio->play(b, free);
  run(0.2f);
  audio->setListenerPaused(true);
  // The one-shot is held by the pause as well, which the voice count at the end depends on.
  audio->playOneShot("one_second");
  auto later = audio->createSource();
  audio->play(later, held);  // started during the pause: waits for the un-pause
  run(0.5f);
  // The held source stays at 0.2 s, while the free one goes on to 0.2 + 0.5 = 0.7 s.
  EXPECT_NEAR(audio->time(a), 0.2, 1e-4);
  EXPECT_NEAR(audio->time(b), 0.7, 1e-4);
  EXPECT_EQ(audio->time(later), 0);
  EXPECT_TRUE(audio->isPlaying(a));  // held by the listener, still playing for its owner
  audio->setListenerPaused(false);
  run(0.5f);
  EXPECT_NEAR(audio->time(a), 0.7, 1e-4);
  EXPECT_NEAR(audio->time(later), 0.5, 1e-4);
  // The free source would be at 1.2 s by now, past its 1 s clip.
  EXPECT_FALSE(audio->isPlaying(b));
  // The one-shot started during the pause: 0.5 s of 1 s played.
  EXPECT_EQ(device->activeCount(), 3u);
}

TEST_F(AudioSystemTest, ChangingTheClipStopsTheOldSound) {
  auto s = audio->createSource();
  SourceSettings st{"music"};
  st.loop = true;
  audio->play(s, st);
  audio->apply(s, st);  // same clip: carries on
  EXPECT_TRUE(audio->isPlaying(s));
  st.clip = "one_second";
  audio->apply(s, st);
  // apply() only stops the old sound; the new clip needs a play() of its own.
  EXPECT_FALSE(audio->isPlaying(s));
  audio->play(s, st);
  EXPECT_TRUE(audio->isPlaying(s));
  EXPECT_EQ(device->starts().back().clip, "one_second");
}

TEST_F(AudioSystemTest, MuteSilencesAndUnknownClipsReportOneLine) {
  auto s = audio->createSource();
  SourceSettings st{"one_second"};
  st.mute = true;
  audio->play(s, st);
  // Muting sets the gain to 0 but keeps the voice, so there is still one to look at.
  EXPECT_FLOAT_EQ(voiceOf("one_second")->params.gain, 0);
  EXPECT_FALSE(audio->play(s, {"no_such_clip"}));
  // The source was playing before, so a play() that fails also ends the earlier sound.
  EXPECT_FALSE(audio->isPlaying(s));
  EXPECT_FALSE(audio->playOneShot("nope"));
  EXPECT_FALSE(audio->play(s, {"no_such_clip"}));  // told once, not every frame
  // Three failed calls but two lines, one for each unknown name.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "audio: no clip named \"no_such_clip\"");
  EXPECT_FALSE(audio->play(s, {""}));  // no clip set: nothing to say
  EXPECT_EQ(errors.size(), 2u);
  audio->destroySource(s);
  EXPECT_FALSE(audio->isPlaying(s));
  audio->stop(s);  // unknown ids are ignored
  EXPECT_EQ(audio->sourceCount(), 0u);
}


// A clip made in the background that is not ready until the test lets it be.
std::shared_future<void>& gate() {
  // Kept in a static because gatedClip takes no arguments and has no other way to reach the future
  // of the test.
  static std::shared_future<void> g;
  return g;
}
AudioClip gatedClip() {
  // Blocks whichever thread makes the clip, until the test keeps its promise.
  gate().wait();
  return AudioClip{"", 1000, 1, std::vector<float>(1000, 0.1f), false};
}

TEST(AudioSystemWaiting, AClipStillBeingMadeStartsOnceReadyWithoutHoldingThePlayer) {
  std::promise<void> release, go;
  // Must be set before the library is built, since the background work may call gatedClip right
  // away and needs a valid future to wait on.
  gate() = release.get_future().share();
  // Should play() wait for the clip, this lets it go after a while: the voice would then have
  // started inside play(), which the checks below catch instead of hanging.
  std::thread releaser([&release, done = go.get_future()] {
    // Normally ended early by go; the 2 s limit matters only if play() blocks the test thread.
    done.wait_for(std::chrono::seconds(2));
    release.set_value();
  });
  const ClipLibrary::Maker makers[] = {{"slow", gatedClip, true}};
  auto lib = std::make_shared<const ClipLibrary>(ClipLibrary::fromMakers(makers, ClipLibrary::Synthesis::Background));
  auto dev = std::make_unique<NullAudioDevice>();
  NullAudioDevice* device = dev.get();
  AudioSystem audio(std::move(dev), lib);
  const auto music = audio.createSource(), dropped = audio.createSource();
  EXPECT_TRUE(audio.play(music, {"slow"}));
  EXPECT_TRUE(audio.play(dropped, {"slow"}));
  EXPECT_TRUE(audio.playOneShot("slow"));
  EXPECT_TRUE(device->starts().empty()) << "play() waited for the synthesis";
  EXPECT_TRUE(audio.isPlaying(music)) << "counts as playing while its clip is made";
  // Stopped while its clip is still being made, so it must not start once the clip is ready.
  audio.stop(dropped);
  audio.update(0.01f);
  EXPECT_TRUE(device->starts().empty());
  go.set_value();
  // The checks before this are all EXPECT: an ASSERT that returned early would destroy a thread
  // not yet joined, which ends the process.
  releaser.join();
  while (lib->pending("slow")) std::this_thread::yield();
  // Waiting sounds start inside update(), so the clip being ready is not enough by itself.
  audio.update(0.01f);
  ASSERT_EQ(device->starts().size(), 2u) << "the waiting source and the one-shot; not the stopped one";
  EXPECT_EQ(device->starts()[0].clip, "slow");
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_FALSE(audio.isPlaying(dropped));
}

}  // namespace
}  // namespace cc
