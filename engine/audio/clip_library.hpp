#pragma once
// Named clips. builtin() synthesises every sound of the game once, at start.
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace cc {

namespace clips {
inline constexpr const char* EngineHum = "engine_hum";
inline constexpr const char* PoliceSiren = "police_siren";
inline constexpr const char* Horn = "horn";
inline constexpr const char* ButtonClick = "button_click";
inline constexpr const char* CoinPickup = "coin_pickup";
inline constexpr const char* CheckpointChime = "checkpoint_chime";
inline constexpr const char* WinJingle = "win_jingle";
inline constexpr const char* FailJingle = "fail_jingle";
inline constexpr const char* Splash = "splash";
inline constexpr const char* Crash = "crash";
inline constexpr const char* Cheer = "cheer";
inline constexpr const char* MenuMusic = "music_menu";
inline constexpr const char* DrivingMusic = "music_drive";
}  // namespace clips

class ClipLibrary {
 public:
  // Every built-in clip. Eager synthesis does all the work now (about 0.3 s in an optimised
  // build, the music loops on their own threads); lazy synthesis makes each clip the first
  // time it is asked for, which suits tests and headless runs that play little; background
  // synthesis starts all the work on other threads and returns at once, and a clip asked for
  // before it is done is waited for (the game's start: the first menu frame does not wait for
  // sounds it does not play).
  enum class Synthesis { Eager, Lazy, Background };
  static ClipLibrary builtin(Synthesis mode = Synthesis::Eager);

  // Replaces a clip of the same name.
  void add(AudioClip clip);
  // A clip made by `make` on first use; its name is the one given here.
  void addGenerator(std::string name, std::function<AudioClip()> make);
  // Null for an unknown name. Not thread-safe while lazy clips remain (main thread only).
  std::shared_ptr<const AudioClip> find(const std::string& name) const;
  bool contains(const std::string& name) const { return clips_.count(name) != 0; }
  std::vector<std::string> names() const;  // sorted
  std::size_t size() const { return clips_.size(); }

 private:
  struct Entry {
    mutable std::shared_ptr<const AudioClip> clip;
    std::function<AudioClip()> make;
    mutable std::shared_future<AudioClip> pending;  // background synthesis under way
  };
  std::unordered_map<std::string, Entry> clips_;
  std::shared_ptr<std::future<void>> worker_;  // background synthesis of the effects
};

}  // namespace cc
