#include "app/options.hpp"

#include <charconv>
#include <cstring>
#include <string_view>

namespace cc {

const char* usageText() {
  return "Usage: cargochase [options]\n"
         "  --help                 show this text\n"
         "  --headless             run without a window (no display needed)\n"
         "  --automation           read JSON command lines on stdin, answer on stdout\n"
         "  --windowed             run in a window (default where there is a display)\n"
         "  --fullscreen           run full screen\n"
         "  --resolution WxH       window size (default 1280x720)\n"
         "  --data-dir PATH        folder for the store and screenshots\n"
         "  --seed N               seed of the random generator\n"
         "  --offline              behave as if there were no internet connection\n"
         "  --open-urls            let links open the web browser (default only with a window)\n"
         "  --no-open-urls         never open the web browser\n"
         "  --ad-test-panel        offer the ad test panel on the modes hub\n"
         "  --scene N              scene number to start in (default 0)\n"
         "  --frames N             headless: frames to run before quitting\n"
         "  --level L              career level to play (1 to 20)\n"
         "  --autopilot            the truck drives itself along the level's route\n"
         "  --speeding             with the autopilot: ignore the speed limit\n"
         "  --profile-frames N     headless: play --level with the autopilot for N frames, print figures\n";
}

namespace {
bool toInt(std::string_view s, long long& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

std::string parseOptions(int argc, char** argv, AppOptions& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](const char* name) -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      (void)name;
      return std::string_view(argv[++i]);
    };
    long long n = 0;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--automation") {
      o.automation = true;
    } else if (a == "--windowed") {
      o.windowed = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--open-urls" || a == "--no-open-urls") {
      o.openUrls = a == "--open-urls";
    } else if (a == "--ad-test-panel") {
      o.adTestPanel = true;
    } else if (a == "--autopilot") {
      o.autopilot = true;
    } else if (a == "--speeding") {
      o.speeding = true;
    } else if (a == "--profile-frames") {
      auto v = value("--profile-frames");
      if (!v || !toInt(*v, n) || n < 1 || n > 100000000) return "--profile-frames needs a whole number";
      o.profileFrames = static_cast<int>(n);
    } else if (a == "--level") {
      auto v = value("--level");
      if (!v || !toInt(*v, n) || n < 1 || n > 20) return "--level needs a level from 1 to 20";
      o.level = static_cast<int>(n);
    } else if (a == "--resolution") {
      auto v = value("--resolution");
      if (!v) return "--resolution needs WxH";
      auto x = v->find('x');
      long long w = 0, h = 0;
      if (x == std::string_view::npos || !toInt(v->substr(0, x), w) || !toInt(v->substr(x + 1), h) || w < 320 || h < 240 || w > 16384 || h > 16384) {
        return "--resolution needs WxH, such as 1280x720";
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--data-dir") {
      auto v = value("--data-dir");
      if (!v || v->empty()) return "--data-dir needs a folder";
      o.dataDir = std::string(*v);
    } else if (a == "--seed") {
      auto v = value("--seed");
      if (!v || !toInt(*v, n) || n < 0) return "--seed needs a whole number";
      o.seed = static_cast<std::uint64_t>(n);
      o.seedGiven = true;
    } else if (a == "--scene") {
      auto v = value("--scene");
      if (!v || !toInt(*v, n) || n < 0 || n > 1000) return "--scene needs a scene number";
      o.scene = static_cast<int>(n);
    } else if (a == "--frames") {
      auto v = value("--frames");
      if (!v || !toInt(*v, n) || n < 0 || n > 100000000) return "--frames needs a whole number";
      o.frames = static_cast<int>(n);
    } else {
      return "unknown option " + std::string(a) + " (see --help)";
    }
  }
  return {};
}

}  // namespace cc
