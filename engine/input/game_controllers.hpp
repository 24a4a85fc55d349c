#pragma once
// Open SDL game controllers: opened when SDL reports them, closed when removed. Gives rumble
// to the vibration hook and turns on motion sensors where a pad has them.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cc {

class GameControllers {
 public:
  // Starts SDL's game-controller subsystem (SDL reads SDL_GAMECONTROLLERCONFIG and
  // SDL_GAMECONTROLLERCONFIG_FILE itself) and adds the mappings in `extraMappings` when that
  // file exists. Returns the lines to log; `ok` says whether controllers can work.
  static std::vector<std::string> startSubsystem(const std::filesystem::path& extraMappings, bool* ok = nullptr);

  GameControllers() = default;
  GameControllers(const GameControllers&) = delete;
  GameControllers& operator=(const GameControllers&) = delete;
  ~GameControllers();

  // Handles device added / removed events; other events are ignored.
  void handleDeviceEvent(const SDL_Event& e);
  // Opens every controller SDL already knows (for a window created after pads were plugged).
  void openAttached();

  int count() const { return static_cast<int>(pads_.size()); }
  bool hasMotionSensor() const;
  // Rumbles every open pad; false when none could.
  bool rumble(float lowStrength, float highStrength, std::uint32_t milliseconds);

 private:
  struct Pad {
    SDL_GameController* handle;
    SDL_JoystickID id;
    bool accel;
  };
  void open(int deviceIndex);
  std::vector<Pad> pads_;
};

}  // namespace cc
