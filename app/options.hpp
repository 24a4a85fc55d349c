#pragma once
// Command line of the game executable: the one parser for every option, with "--opt value",
// "--opt=value" and "--" (end of options).
#include <cstdint>
#include <optional>
#include <string>

namespace cc {

struct AppOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool automation = false;
  bool windowed = false;
  bool fullscreen = false;
  bool sizeGiven = false;  // --resolution given: wins over the stored window size
  int width = 1280, height = 720;
  std::optional<bool> vsync;  // unset: the stored setting
  std::optional<std::string> dataDir;
  std::optional<std::string> assetDir;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  bool offline = false;
  std::optional<bool> openUrls;  // --open-urls / --no-open-urls; unset: only with a window
  bool adTestPanel = false;
  bool autopilot = false;
  bool speeding = false;
  int profileFrames = -1;
  bool profileHandling = false;
  int level = 0;
  int scene = 0;
  bool sceneGiven = false;
  int frames = -1;  // frames to run before quitting (-1: headless demo default, or no limit)

  // The scene a windowed run opens: the one named, else the career when a level is asked for,
  // else the main menu.
  int startScene() const { return sceneGiven ? scene : level > 0 ? 3 : 0; }
};

// Parses argv; returns an error text for a bad command line (the caller exits with status 2).
std::string parseOptions(int argc, const char* const* argv, AppOptions& out);
const char* usageText();
// "cargochase 1.2.3" from the project's version.
std::string versionText();

}  // namespace cc
