/*
 * Keeps an open SDL handle in pads_ for each controller it has opened. Pads come in through device
 * events or openAttached and leave on removal or destruction; startSubsystem has to succeed first,
 * or there is nothing to open. Rumble goes to the whole list.
 */
#include "engine/input/game_controllers.hpp"

#include <SDL.h>

#include <algorithm>

namespace cc {

std::vector<std::string> GameControllers::startSubsystem(const std::filesystem::path& extraMappings, bool* ok) {
  std::vector<std::string> lines;
  if (ok) *ok = false;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    lines.push_back(std::string("game controllers off: ") + SDL_GetError());
    return lines;
  }
  if (ok) *ok = true;
  std::error_code ec;
  if (!extraMappings.empty() && std::filesystem::is_regular_file(extraMappings, ec)) {
    const int added = SDL_GameControllerAddMappingsFromFile(extraMappings.c_str());
    if (added < 0) lines.push_back("controller mappings " + extraMappings.string() + " unreadable: " + SDL_GetError());
    else lines.push_back(std::to_string(added) + " controller mappings from " + extraMappings.string());
  }
  return lines;
}

GameControllers::~GameControllers() {
  for (Pad& p : pads_) SDL_GameControllerClose(p.handle);
}

// A device index shifts as pads come and go, so pads are recognised by instance id. A pad seen
// both by openAttached and by its added event is opened once.
void GameControllers::open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (const Pad& p : pads_)
    if (p.id == id) return;
  SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
  if (!gc) return;
  bool accel = SDL_GameControllerHasSensor(gc, SDL_SENSOR_ACCEL) == SDL_TRUE &&
               SDL_GameControllerSetSensorEnabled(gc, SDL_SENSOR_ACCEL, SDL_TRUE) == 0;
  pads_.push_back({gc, id, accel});
}

void GameControllers::openAttached() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

void GameControllers::handleDeviceEvent(const SDL_Event& e) {
  // SDL puts a device index in which for an added pad, but an instance id for a removed one.
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    open(e.cdevice.which);
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == e.cdevice.which; });
    if (it != pads_.end()) {
      SDL_GameControllerClose(it->handle);
      pads_.erase(it);
    }
  }
}

bool GameControllers::hasMotionSensor() const {
  return std::any_of(pads_.begin(), pads_.end(), [](const Pad& p) { return p.accel; });
}

bool GameControllers::rumble(float lowStrength, float highStrength, std::uint32_t milliseconds) {
  // Clamps before scaling, so 1.5 gives 65535 and not an overflow.
  auto level = [](float s) { return static_cast<Uint16>(std::clamp(s, 0.0f, 1.0f) * 65535.0f); };
  // The rumble call stands left of || so that a pad still rumbles after an earlier one has
  // succeeded.
  bool any = false;
  for (Pad& p : pads_)
    any = SDL_GameControllerRumble(p.handle, level(lowStrength), level(highStrength), milliseconds) == 0 || any;
  return any;
}

}  // namespace cc
