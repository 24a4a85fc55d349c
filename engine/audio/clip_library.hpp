#pragma once
// Named clips: made now (add) or on first use (addGenerator). The engine has no clips of its own;
// the game fills a library at start and hands it to the audio service.
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace cc {

class ClipLibrary {
 public:
  // Eager synthesis makes every clip now; lazy synthesis makes each the first time it is asked
  // for, which suits tests and headless runs that play little; background synthesis starts
  // all the work on other threads and returns at once, and a clip asked for before it is made
  // is waited for (the windowed game: its first menu frame does not wait for every sound).
  enum class Synthesis { Eager, Lazy, Background };
  // A library of the makers given, with the slow ones (`parallel`) made on their own threads.
  struct Maker {
    const char* name;
    AudioClip (*make)();
    bool parallel = false;
  };
  static ClipLibrary fromMakers(std::span<const Maker> makers, Synthesis mode);

  // Replaces a clip of the same name.
  void add(AudioClip clip);
  // A clip made by `make` on first use; its name is the one given here.
  void addGenerator(std::string name, std::function<AudioClip()> make);
  // Null for an unknown name. Not thread-safe while lazy clips remain (main thread only).
  std::shared_ptr<const AudioClip> find(const std::string& name) const;
  bool contains(const std::string& name) const { return clips_.count(name) != 0; }
  // True while background synthesis of the clip is still under way (find would wait for it).
  bool pending(const std::string& name) const;
  std::vector<std::string> names() const;  // sorted
  std::size_t size() const { return clips_.size(); }

 private:
  struct Entry {
    mutable std::shared_ptr<const AudioClip> clip;
    std::function<AudioClip()> make;
    mutable std::shared_future<AudioClip> pending;  // background synthesis under way
  };
  std::unordered_map<std::string, Entry> clips_;
  std::shared_ptr<std::future<void>> worker_;  // background synthesis of the quick clips
};

}  // namespace cc
