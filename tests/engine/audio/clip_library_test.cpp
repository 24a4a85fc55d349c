/*
 * Exercises a clip library filled in two ways: by adding finished clips, and from makers run
 * eagerly, on first lookup or in the background. A maker's clip has no name of its own and takes
 * the one listed beside the maker. slowTone writes the thread it ran on into its single sample,
 * which lets the tests tell by value where a clip was made. Comparing the pointers of two lookups
 * shows that it was made once.
 */
#include "engine/audio/clip_library.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace cc {
namespace {

TEST(AudioClipLibrary, AddReplacesByName) {
  ClipLibrary lib;
  EXPECT_EQ(lib.find("x"), nullptr);
  lib.add(AudioClip{"x", 8000, 1, {0.1f, 0.2f}, false});
  lib.add(AudioClip{"x", 8000, 1, {0.1f, 0.2f, 0.3f}, false});
  lib.add(AudioClip{"a", 8000, 2, {0.1f, 0.2f}, false});
  EXPECT_EQ(lib.names(), (std::vector<std::string>{"a", "x"}));
  // 3 / 8000 s is the length of the second "x", so the later clip replaced the one with two
  // samples.
  EXPECT_DOUBLE_EQ(lib.find("x")->length(), 3.0 / 8000);
  // Two samples shared by two channels make one frame.
  EXPECT_EQ(lib.find("a")->frames(), 1);
}

AudioClip tone() { return AudioClip{"", 8000, 1, {0.1f, 0.2f, 0.3f}, false}; }
AudioClip slowTone() {
  // Set by the first call in the process, so a test must call slowTone() itself before a library
  // can run it on another thread.
  static const std::thread::id main = std::this_thread::get_id();
  // Made off the calling thread when eager: the clip says where it was made.
  return AudioClip{"", 8000, 1, {std::this_thread::get_id() == main ? 0.5f : 0.25f}, true};
}

TEST(AudioClipLibrary, MakersGiveTheirNamesEagerOrOnFirstUse) {
  slowTone();  // fixes the main thread
  const ClipLibrary::Maker makers[] = {{"tone", tone}, {"slow", slowTone, true}};
  const ClipLibrary eager = ClipLibrary::fromMakers(makers, ClipLibrary::Synthesis::Eager);
  const ClipLibrary lazy = ClipLibrary::fromMakers(makers, ClipLibrary::Synthesis::Lazy);
  EXPECT_EQ(eager.names(), (std::vector<std::string>{"slow", "tone"}));
  EXPECT_EQ(lazy.names(), eager.names());
  EXPECT_EQ(eager.find("tone")->name, "tone");
  EXPECT_EQ(eager.find("slow")->samples, std::vector<float>{0.25f}) << "slow makers run beside the others";
  auto t = lazy.find("tone");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name, "tone");
  EXPECT_EQ(t->samples, eager.find("tone")->samples);
  EXPECT_EQ(lazy.find("tone"), t) << "made once";
  EXPECT_EQ(lazy.find("slow")->samples, std::vector<float>{0.5f});
}

TEST(AudioClipLibrary, BackgroundMakersRunOffTheCallerAndAreWaitedForWhenAsked) {
  slowTone();
  // "other" lacks the slow mark that "slow" has, yet background mode must make it off this thread
  // too. The library in the inner block is dropped at once, whether or not its makers have
  // finished.
  const ClipLibrary::Maker makers[] = {{"tone", tone}, {"slow", slowTone, true}, {"other", slowTone}};
  { const ClipLibrary dropped = ClipLibrary::fromMakers(makers, ClipLibrary::Synthesis::Background); }
  const ClipLibrary bg = ClipLibrary::fromMakers(makers, ClipLibrary::Synthesis::Background);
  EXPECT_EQ(bg.names(), (std::vector<std::string>{"other", "slow", "tone"}));
  for (const char* name : {"other", "slow"}) {
    auto c = bg.find(name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, name);
    EXPECT_EQ(c->samples, std::vector<float>{0.25f}) << "made off the calling thread";
    EXPECT_EQ(bg.find(name), c) << "made once";
  }
  EXPECT_EQ(bg.find("tone")->samples, (std::vector<float>{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(bg.find("nope"), nullptr);
}

}  // namespace
}  // namespace cc
