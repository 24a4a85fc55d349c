/*
 * Renders small blocks from the software mixer and checks samples and play heads against values
 * worked out by hand. Most mixers run at 1000 Hz, so one output frame is one millisecond. Voices
 * start from a constant clip, which shows gain, or from a ramp, whose value shows which clip frame
 * was read. The voice settings are, in order, gain, pitch, loop and paused.
 */
#include "engine/audio/software_mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <vector>

namespace cc {
namespace {

std::shared_ptr<const AudioClip> constant(float value, int frames, int channels = 1, int rate = 1000) {
  AudioClip c{"const", rate, channels, std::vector<float>(size_t(frames * channels), value), false};
  return std::make_shared<const AudioClip>(std::move(c));
}

std::shared_ptr<const AudioClip> ramp(int frames, int rate = 1000) {
  AudioClip c{"ramp", rate, 1, {}, false};
  // Frame i holds i / frames: in a ramp of 100, a sample of 0.10 was read from clip frame 10.
  for (int i = 0; i < frames; ++i) c.samples.push_back(static_cast<float>(i) / static_cast<float>(frames));
  return std::make_shared<const AudioClip>(std::move(c));
}

std::vector<float> render(SoftwareMixer& m, int frames, int channels = 2) {
  // Filled with 99 so that a sample the mixer leaves unwritten, or adds to instead of overwriting,
  // fails the checks.
  std::vector<float> out(size_t(frames * channels), 99.0f);
  m.render(out.data(), frames, channels);
  return out;
}

TEST(AudioMixer, GainScalesAndMonoSpreadsToBothChannels) {
  SoftwareMixer m(1000);
  m.start(constant(0.5f, 100), {0.5f, 1, false, false});
  auto out = render(m, 10);
  for (float s : out) EXPECT_FLOAT_EQ(s, 0.25f);
}

TEST(AudioMixer, PitchChangesThePlaybackRateAndTheEnd) {
  SoftwareMixer m(1000);
  VoiceId v = m.start(ramp(100), {1, 2, false, false});
  auto out = render(m, 10, 1);
  EXPECT_NEAR(out[5], 0.10f, 1e-5f);  // frame 5 reads clip frame 10
  EXPECT_NEAR(m.position(v), 0.020, 1e-9);
  // 10 + 39 output frames at double speed put the head at clip frame 98 of 100, so the voice still
  // lives; two more frames carry it past the end.
  render(m, 39, 1);
  EXPECT_TRUE(m.active(v));
  render(m, 2, 1);
  EXPECT_FALSE(m.active(v));  // 100 frames at double speed: gone after 50
  // A clip at another rate than the output is resampled.
  SoftwareMixer m2(2000);
  // 100 output frames at 2000 Hz last 0.05 s, which is 50 frames of the 1000 Hz clip.
  VoiceId w = m2.start(ramp(100, 1000), {1, 1, false, false});
  render(m2, 100, 1);
  EXPECT_NEAR(m2.position(w), 0.050, 1e-9);
}

TEST(AudioMixer, LoopsWrapAndPauseHoldsThePlayHead) {
  SoftwareMixer m(1000);
  VoiceId v = m.start(ramp(10), {1, 1, true, false});
  auto out = render(m, 25, 1);
  // Output frame 12 wraps to clip frame 2 of 10, hence 0.2, and frame 24 to clip frame 4.
  EXPECT_NEAR(out[12], 0.2f, 1e-5f);
  EXPECT_NEAR(out[24], 0.4f, 1e-5f);
  m.set(v, {1, 1, true, true});
  auto silent = render(m, 50, 1);
  for (float s : silent) EXPECT_EQ(s, 0);
  // 25 frames over a loop of 10 leave the head at frame 5. The 50 paused frames don't move it, so
  // the first frame after resuming reads 5 / 10.
  EXPECT_NEAR(m.position(v), 0.005, 1e-9);
  m.set(v, {1, 1, true, false});
  EXPECT_NEAR(render(m, 1, 1)[0], 0.5f, 1e-5f);
  m.stop(v);
  EXPECT_FALSE(m.active(v));
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioMixer, VolumeChangesRampAcrossABlockAndTheSumIsClamped) {
  SoftwareMixer m(1000);
  VoiceId v = m.start(constant(1, 1000), {1, 1, false, false});
  // Gives the voice a block at full gain, so that the change to 0 has a level to ramp down from.
  // Over the next 100 frames the gain falls by 0.01 a frame: 0.5 at frame 50 and 0.01 at frame 99.
  render(m, 8, 1);
  m.set(v, {0, 1, false, false});
  auto out = render(m, 100, 1);
  EXPECT_NEAR(out[0], 1.0f, 1e-5f);
  EXPECT_NEAR(out[50], 0.5f, 1e-5f);
  EXPECT_LT(out[99], 0.02f);
  EXPECT_EQ(render(m, 4, 1)[3], 0);
  m.set(v, {1, 1, false, false});
  m.start(constant(0.8f, 1000), {1, 1, false, false});
  // This one-frame block takes up the ramp from 0 back to 1, so the next block is measured at full
  // gain.
  render(m, 1, 1);
  EXPECT_FLOAT_EQ(render(m, 4, 1)[3], 1.0f);  // 1.8 clamped
}

TEST(AudioMixer, StereoClipsKeepTheirSidesAndDownmixToMono) {
  SoftwareMixer m(1000);
  AudioClip c{"lr", 1000, 2, {0.2f, 0.6f, 0.2f, 0.6f, 0.2f, 0.6f}, false};
  m.start(std::make_shared<const AudioClip>(c), {1, 1, false, false});
  auto out = render(m, 2, 2);
  EXPECT_FLOAT_EQ(out[0], 0.2f);
  EXPECT_FLOAT_EQ(out[1], 0.6f);
  SoftwareMixer mono(1000);
  mono.start(std::make_shared<const AudioClip>(c), {1, 1, false, false});
  // Mono output is the mean of the two sides, (0.2 + 0.6) / 2, not their sum.
  EXPECT_FLOAT_EQ(render(mono, 1, 1)[0], 0.4f);
}

TEST(AudioMixer, RejectsEmptyClipsAndBadNumbers) {
  SoftwareMixer m(1000);
  // 0 is the id that stands for no voice; a null clip and one without samples both get it.
  EXPECT_EQ(m.start(nullptr, {}), 0u);
  EXPECT_EQ(m.start(std::make_shared<const AudioClip>(), {}), 0u);
  VoiceId v = m.start(constant(0.5f, 100), {std::nanf(""), std::nanf(""), false, false});
  auto out = render(m, 4, 1);
  EXPECT_EQ(out[0], 0);  // NaN gain: silent, not NaN
  EXPECT_NEAR(m.position(v), 0.004, 1e-9);  // NaN pitch: normal speed
}

}  // namespace
}  // namespace cc
