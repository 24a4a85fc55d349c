/*
 * Turns the command line into AppOptions through a table that pairs each option name with a
 * callback. The parser finds the name, fetches a value if the option needs one, and lets the
 * callback check and store it. An empty string means success at every level, and a callback's
 * error text gets the option name put in front. Parsing stops at the first error, with earlier
 * options already stored; when an option is repeated, the later one wins.
 */
#include "app/options.hpp"

#include <charconv>
#include <functional>
#include <string_view>
#include <vector>

namespace cc {

const char* usageText() {
  return "Usage: cargochase [options]\n"
         "  --help                 show this text\n"
         "  --version              show the version\n"
         "  --headless             run without a window (no display needed)\n"
         "  --automation           read JSON command lines on stdin, answer on stdout\n"
         "  --windowed             run in a window (default where there is a display)\n"
         "  --fullscreen           run full screen\n"
         "  --resolution WxH       window size (default: the stored one, else 1280x720)\n"
         "  --vsync, --no-vsync    wait for the display's refresh, or not\n"
         "  --asset-dir PATH       folder of the game's assets (also $CARGOCHASE_ASSET_DIR)\n"
         "  --data-dir PATH        folder for the store and screenshots\n"
         "  --seed N               seed of the random generator\n"
         "  --offline              behave as if there were no internet connection\n"
         "  --open-urls            let links open the web browser (default only with a window)\n"
         "  --no-open-urls         never open the web browser\n"
         "  --ad-test-panel        offer the ad test panel on the modes hub\n"
         "  --scene N              scene number to start in (default 0, or the career with --level)\n"
         "  --frames N             quit after N frames\n"
         "  --level L              level to play (career 1 to 20; a side mode's scene its own levels)\n"
         "  --autopilot            the truck drives itself along the level's route\n"
         "  --speeding             with the autopilot: ignore the speed limit\n"
         "  --profile-frames N     headless: play --level with the autopilot for N frames, print figures\n"
         "  --profile-handling     headless: tap the steering, lift off and brake in every garage truck, print figures\n"
         "Values go as \"--opt value\" or \"--opt=value\"; \"--\" ends the options.\n";
}

std::string versionText() { return std::string("cargochase ") + CC_VERSION; }

namespace {

// The whole text must be a number: from_chars stops at the first character that doesn't fit, so
// the end check rejects "12x". Empty text, a leading "+" or space, and overflow fail as well.
bool toInt(std::string_view s, long long& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A number option's reader: false (and the message) when the text is not in [lo, hi].
std::function<std::string(std::string_view)> number(long long lo, long long hi, const char* what,
                                                     std::function<void(long long)> set) {
  // Captures by copy because the reader outlives this call. Only the pointer in `what` is copied,
  // so the text must last as long, as a string literal does.
  return [=](std::string_view v) -> std::string {
    long long n = 0;
    if (!toInt(v, n) || n < lo || n > hi) return what;
    set(n);
    return {};
  };
}

struct Option {
  std::string_view name;
  // Each table entry fills either `flag` or `value`. The parser tests `flag` first and otherwise
  // calls `value` unchecked, so an entry with neither would throw.
  std::function<void()> flag;                          // an option without a value
  std::function<std::string(std::string_view)> value;  // an option with one; returns an error
};

// The callbacks write straight into `o` by reference, so the table must not outlive it.
std::vector<Option> optionTable(AppOptions& o) {
  auto set = [](bool& b) { return [&b] { b = true; }; };
  return {
      {"--help", set(o.help), {}},
      {"-h", set(o.help), {}},
      {"--version", set(o.version), {}},
      {"--headless", set(o.headless), {}},
      {"--automation", set(o.automation), {}},
      {"--windowed", [&o] { o.windowed = true; o.fullscreen = false; }, {}},
      {"--fullscreen", [&o] { o.fullscreen = true; o.windowed = false; }, {}},
      {"--vsync", [&o] { o.vsync = true; }, {}},
      {"--no-vsync", [&o] { o.vsync = false; }, {}},
      {"--offline", set(o.offline), {}},
      {"--open-urls", [&o] { o.openUrls = true; }, {}},
      {"--no-open-urls", [&o] { o.openUrls = false; }, {}},
      {"--ad-test-panel", set(o.adTestPanel), {}},
      {"--autopilot", set(o.autopilot), {}},
      {"--speeding", set(o.speeding), {}},
      {"--profile-handling", set(o.profileHandling), {}},
      {"--profile-frames", {}, number(1, 100000000, "needs a whole number", [&o](long long n) { o.profileFrames = static_cast<int>(n); })},
      {"--level", {}, number(1, 999, "needs a level from 1 to 999", [&o](long long n) { o.level = static_cast<int>(n); })},
      {"--scene", {}, number(0, 1000, "needs a scene number", [&o](long long n) {
         // Recorded apart from the number because 0 is a real scene: "--level 5 --scene 0" opens
         // scene 0, while "--level 5" alone opens scene 3.
         o.scene = static_cast<int>(n);
         o.sceneGiven = true;
       })},
      {"--frames", {}, number(0, 100000000, "needs a whole number", [&o](long long n) { o.frames = static_cast<int>(n); })},
      {"--seed", {}, number(0, (1LL << 62), "needs a whole number", [&o](long long n) {
         // The range starts at 0, so the cast to unsigned keeps the value.
         o.seed = static_cast<std::uint64_t>(n);
         o.seedGiven = true;
       })},
      {"--resolution", {}, [&o](std::string_view v) -> std::string {
         // For "1280x720" the split is at index 4, giving "1280" and "720". A second x stays in
         // the height text, which toInt then rejects.
         const auto x = v.find_first_of("xX");
         long long w = 0, h = 0;
         // The npos test must come first: without an x, x + 1 would wrap to 0 and the whole text
         // would be read as the height.
         if (x == std::string_view::npos || !toInt(v.substr(0, x), w) || !toInt(v.substr(x + 1), h) || w < 320 || h < 240 ||
             w > 16384 || h > 16384)
           return "needs WxH, such as 1280x720";
         // Stored only once both numbers have passed, so a rejected size leaves the defaults in
         // place.
         o.width = static_cast<int>(w);
         o.height = static_cast<int>(h);
         o.sizeGiven = true;
         return {};
       }},
      {"--data-dir", {}, [&o](std::string_view v) -> std::string {
         // Reached by "--data-dir=" or by an empty argument after the name.
         if (v.empty()) return "needs a folder";
         o.dataDir = std::string(v);
         return {};
       }},
      {"--asset-dir", {}, [&o](std::string_view v) -> std::string {
         if (v.empty()) return "needs a folder";
         o.assetDir = std::string(v);
         return {};
       }},
  };
}

}  // namespace

std::string parseOptions(int argc, const char* const* argv, AppOptions& o) {
  const std::vector<Option> table = optionTable(o);
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Nothing positional is accepted, so after "--" any further argument is an error too, even one
    // that names an option.
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      return "unexpected argument \"" + std::string(arg) + "\" (the game takes only options; see --help)";
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const auto eq = arg.find('=');
    // Without "=", eq is npos and substr takes the whole argument.
    const std::string_view name = arg.substr(0, eq);
    const Option* opt = nullptr;
    for (const Option& c : table)
      if (c.name == name) opt = &c;
    if (!opt) return "unknown option " + std::string(name) + " (see --help)";
    if (opt->flag) {
      if (eq != std::string_view::npos) return std::string(name) + " takes no value";
      opt->flag();
      continue;
    }
    std::string_view v;
    if (eq != std::string_view::npos) {
      // Only the first "=" splits, so "--data-dir=a=b" gives the folder "a=b".
      v = arg.substr(eq + 1);
    } else if (i + 1 < argc) {
      // Takes the next argument whatever it looks like: in "--frames --headless" the second word
      // is the value, and the number reader rejects it. The increment keeps it from being parsed
      // again as an option.
      v = argv[++i];
    } else {
      return std::string(name) + " needs a value (see --help)";
    }
    if (std::string err = opt->value(v); !err.empty()) return std::string(name) + " " + err;
  }
  return {};
}

}  // namespace cc
