/*
 * Checks the synthesised sounds sample by sample against a table of expected length, channel count
 * and looping. The first two tests walk that table over one shared, eagerly built library,
 * measuring loudness, offset and how the clips begin and end. The others check stereo width,
 * repeatable noise, and that a lazily built library yields the same samples.
 */
#include "game/audio/game_clips.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "game/audio/sfx_synth.hpp"

namespace cc {
namespace {

// Synthesising takes a moment in a debug build: once for the suite.
const ClipLibrary& library() {
  static const ClipLibrary lib = gameClips(ClipLibrary::Synthesis::Eager);
  return lib;
}

struct ClipCase {
  const char* name;
  double seconds;
  int channels;
  bool loopable;
};

// One row per clip, in any order, since clips are looked up by name.
const ClipCase kClips[] = {
    {clips::EngineHum, 2.0, 1, true},        {clips::PoliceSiren, 2.4, 1, true},
    {clips::Horn, 0.87, 1, false},           {clips::ButtonClick, 0.05, 1, false},
    {clips::CoinPickup, 0.42, 1, false},     {clips::CheckpointChime, 1.4, 1, false},
    {clips::WinJingle, 2.4, 1, false},       {clips::FailJingle, 2.2, 1, false},
    {clips::Splash, 1.3, 1, false},          {clips::Crash, 0.9, 1, false},
    {clips::Cheer, 2.5, 1, false},           {clips::MenuMusic, 10.0, 2, true},
    {clips::DrivingMusic, 16.0, 2, true},
};

TEST(GameClips, EveryClipIsAudibleUnclippedAndOfItsLength) {
  // A clip added to the library fails here until it gets a row above.
  EXPECT_EQ(library().size(), std::size(kClips));
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    auto clip = library().find(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, c.name);
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_EQ(clip->sampleRate, 44100);
    // Allows one sample frame of difference, since a clip holds a whole number of frames.
    EXPECT_NEAR(clip->length(), c.seconds, 1.0 / 44100 + 1e-9);
    EXPECT_EQ(clip->loopable, c.loopable);
    ASSERT_EQ(clip->samples.size(), static_cast<size_t>(clip->frames()) * static_cast<size_t>(c.channels));
    double sum2 = 0, sum = 0;
    float peak = 0;
    for (float s : clip->samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
      sum2 += static_cast<double>(s) * s;
      sum += s;
    }
    double n = static_cast<double>(clip->samples.size());
    double rms = std::sqrt(sum2 / n);
    EXPECT_LT(peak, 0.95f) << "too close to clipping";
    EXPECT_GT(peak, 0.5f);
    EXPECT_GT(rms, 0.03) << "nearly silent";
    // The mean of a balanced wave is near zero; a larger one would waste headroom and could click
    // at start and stop.
    EXPECT_LT(std::fabs(sum / n), 0.02) << "offset from zero";
  }
}

TEST(GameClips, LoopsJoinWithoutASeamAndOneShotsEndInSilence) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    auto clip = library().find(c.name);
    ASSERT_NE(clip, nullptr);
    const auto& s = clip->samples;
    const int ch = clip->channels, n = clip->frames();
    // Largest sample-to-sample step inside the clip, to compare the loop joint against.
    float step = 0;
    for (int i = 1; i < n; ++i) {
      // Samples are interleaved, so a step is measured within one channel: for stereo frame 3,
      // right side, index 7 against index 5.
      for (int k = 0; k < ch; ++k) step = std::max(step, std::fabs(s[size_t(i * ch + k)] - s[size_t((i - 1) * ch + k)]));
    }
    for (int k = 0; k < ch; ++k) {
      float first = s[size_t(k)], last = s[size_t((n - 1) * ch + k)];
      if (c.loopable) {
        // On repeat the last frame is followed by the first, so this jump may be no larger than
        // one already found inside the clip.
        EXPECT_LE(std::fabs(first - last), step) << "loop joint jumps";
      } else {
        EXPECT_LT(std::fabs(first), 0.01f);
        EXPECT_LT(std::fabs(last), 0.01f);
      }
    }
  }
}

TEST(GameClips, MusicIsStereoAndSynthesisRepeats) {
  auto music = library().find(clips::DrivingMusic);
  double diff = 0;
  // Even indices are one side and odd the other; the sum is averaged over the frames below.
  for (int i = 0; i < music->frames(); ++i) diff += std::fabs(music->samples[size_t(2 * i)] - music->samples[size_t(2 * i + 1)]);
  EXPECT_GT(diff / music->frames(), 0.005) << "left and right are the same";
  // Noise is seeded: the same sound every start.
  EXPECT_EQ(sfx::splash().samples, library().find(clips::Splash)->samples);
}

TEST(GameClips, LazyLibraryMakesTheSameClipsOnFirstUse) {
  ClipLibrary lazy = gameClips(ClipLibrary::Synthesis::Lazy);
  // Compared before the first find(), so a lazy library must know its names without having made
  // the clips.
  EXPECT_EQ(lazy.names(), library().names());
  auto horn = lazy.find(clips::Horn);
  ASSERT_NE(horn, nullptr);
  EXPECT_EQ(horn->samples, library().find(clips::Horn)->samples);
  EXPECT_EQ(lazy.find(clips::Horn), horn);  // made once
  EXPECT_EQ(lazy.find("nope"), nullptr);
}

}  // namespace
}  // namespace cc
