/*
 * Opens sound outputs through openAudioDevice and checks which backend comes back and what it
 * logs. The fixture points SDL_AUDIODRIVER at the dummy driver before each test and restores it
 * afterwards, so no sound hardware is needed. In the failures tried here the caller still gets a
 * device, the silent "null" one, along with one log line.
 */
#include "engine/audio/audio_backend.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/clip_library.hpp"
#include "engine/audio/sdl_mixer_audio_device.hpp"

namespace cc {
namespace {

// Tests run with SDL's dummy driver: a real SDL_mixer output that plays into nothing, in real time.
class AudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
    if (const char* v = std::getenv("SDL_AUDIODRIVER")) saved = v;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    if (saved.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  }
  std::string saved;
  std::vector<std::string> lines;
  std::function<void(std::string_view)> log = [this](std::string_view l) { lines.emplace_back(l); };
};

TEST_F(AudioBackendTest, SdlMixerPlaysThroughTheDummyDriver) {
  auto dev = openAudioDevice(AudioBackend::Auto, log);
  ASSERT_EQ(dev->name(), "sdl_mixer");
  EXPECT_TRUE(lines.empty());
  AudioClip c{"blip", 44100, 1, std::vector<float>(4410, 0.2f), false};  // 0.1 s
  VoiceId v = dev->start(std::make_shared<const AudioClip>(c), {});
  EXPECT_TRUE(dev->active(v));
  // The deadline turns an output that never consumes the clip into a failed check instead of an
  // endless loop.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (dev->active(v) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(dev->active(v)) << "the output thread never consumed the clip";

  // A second output in the same process falls back to silence with one line.
  auto second = openAudioDevice(AudioBackend::SdlMixer, log);
  // The first device is still open here, as dev lives until the end of the test.
  EXPECT_EQ(second->name(), "null");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "no sound: sound output is already in use; playing silently");
}

TEST_F(AudioBackendTest, NoSoundDeviceFallsBackToTheNullBackend) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  auto dev = openAudioDevice(AudioBackend::Auto, log);
  EXPECT_EQ(dev->name(), "null");
  ASSERT_EQ(lines.size(), 1u);
  // rfind from position 0 tests for a prefix; the reason after it is left unchecked.
  EXPECT_EQ(lines[0].rfind("no sound: ", 0), 0u);
  // The null choice never touches SDL.
  lines.clear();
  // The unknown driver is still set, so an attempt to open it would have added a line.
  EXPECT_EQ(openAudioDevice(AudioBackend::Null, log)->name(), "null");
  EXPECT_TRUE(lines.empty());
}

TEST_F(AudioBackendTest, ReopensAfterTheFirstDeviceCloses) {
  { auto dev = openAudioDevice(AudioBackend::Auto, log); EXPECT_EQ(dev->name(), "sdl_mixer"); }
  auto again = openAudioDevice(AudioBackend::Auto, log);
  EXPECT_EQ(again->name(), "sdl_mixer");
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace cc
