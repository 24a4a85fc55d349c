#pragma once
// Command line of the game executable.
#include <cstdint>
#include <optional>
#include <string>

namespace cc {

struct AppOptions {
  bool help = false;
  bool headless = false;
  bool automation = false;
  bool windowed = false;
  bool fullscreen = false;
  int width = 1280, height = 720;
  std::optional<std::string> dataDir;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  bool offline = false;
  std::optional<bool> openUrls;  // --open-urls / --no-open-urls; unset: only with a window
  bool adTestPanel = false;
  bool autopilot = false;
  bool speeding = false;
  int profileFrames = -1;
  int level = 0;
  int scene = 0;
  int frames = -1;  // headless: frames to run (-1: the demo's default)
};

// Parses argv; returns an error text for a bad command line.
std::string parseOptions(int argc, char** argv, AppOptions& out);
const char* usageText();

}  // namespace cc
