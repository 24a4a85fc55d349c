#pragma once
// The desktop settings of this run: read at start, changed by the settings screen, stored at
// once and applied: the window through the executable's hook, the UI scale and the driving keys
// here.
#include <SDL_keyboard.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/service.hpp"
#include "engine/platform/desktop_settings.hpp"

namespace cc {

class Engine;

class DesktopOptions : public Service {
 public:
  // Reads `file` (a bad one is logged and the defaults stand).
  DesktopOptions(Engine& engine, std::filesystem::path file);

  const DesktopSettings& settings() const { return settings_; }
  const std::filesystem::path& file() const { return file_; }
  // Changes, stores and applies the settings.
  void change(const std::function<void(DesktopSettings&)>& edit);
  // The executable applies window changes (size, full screen, vsync) through this.
  void setDisplayHook(std::function<void(const DesktopSettings&)> hook) { display_ = std::move(hook); }
  // Applies the UI scale and the driving keys (at start and after each change).
  void applyInput();

  // "W" for the scancode of the W key on a US layout: the name the key has on this layout.
  static std::string keyLabel(const std::string& scancodeName);
  // The key at a place on this layout and back.
  static SDL_Keycode keyFromScancode(SDL_Scancode code);
  static SDL_Scancode scancodeFromKey(SDL_Keycode key);

 private:
  Engine& engine_;
  std::filesystem::path file_;
  DesktopSettings settings_;
  std::function<void(const DesktopSettings&)> display_;
};

}  // namespace cc
