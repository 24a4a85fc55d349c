#pragma once
// The desktop player's settings that are not game progress: display, frame pacing, UI scale and
// the driving keys. Kept as JSON in the config folder; a bad or missing file gives the defaults
// (and a one-line reason), never a failed start.
#include <array>
#include <filesystem>
#include <string>

namespace cc {

struct DesktopSettings {
  bool fullscreen = false;
  int width = 1280, height = 720;  // the window's size
  bool vsync = true;
  int frameCap = 60;      // frames per second at most; 0: no cap
  float uiScale = 1.0f;   // 0.5 to 1
  // Driving keys by scancode name (the key's place, not its letter): gas, brake, left, right.
  std::array<std::string, 4> keys{"W", "S", "A", "D"};

  static constexpr std::array<const char*, 4> kActions{"gas", "brake", "left", "right"};
  static constexpr std::array<int, 6> kFrameCaps{30, 60, 120, 144, 240, 0};

  // The settings in `file`; `error` gets the reason when the file exists but is not usable
  // (the defaults then stand for what is bad).
  static DesktopSettings load(const std::filesystem::path& file, std::string* error);
  // Writes atomically (temporary file, then rename); false with the reason.
  bool save(const std::filesystem::path& file, std::string* error) const;
  bool operator==(const DesktopSettings&) const = default;
};

}  // namespace cc
