/*
 * Turns random draws into small batches of automation requests. One number from 0 to 99 picks the
 * kind of input, and further draws fill in its points, keys or frame counts. The draws share the
 * class's one seeded generator, so a repeat needs the same seed, button lists and order of calls.
 * A scene load also raises the flag that makes the caller look up buttons again.
 */
#include "tests/soak/monkey.hpp"

namespace cc::soak {

namespace {
const char* const kKeys[] = {"up", "down", "left", "right", "w", "a", "s", "d", "space", "escape", "return", "backspace",
                             "tab", "p", "m", "h", "c", "1", "2", "left shift"};
const char* const kAxes[] = {"Horizontal", "Vertical", "Brake", "Accelerate"};
}  // namespace

std::vector<Monkey::Json> Monkey::next(const std::vector<std::string>& buttons) {
  std::vector<Json> out;
  const int what = pick(100);
  const float w = 1280, h = 720;
  // With no known buttons the click share falls through to the next branch: a draw of 10 then
  // makes a tap, so taps take 40 in 100 instead of 15.
  if (what < 25 && !buttons.empty()) {
    out.push_back({{"cmd", "click"}, {"path", buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))]}});
  } else if (what < 40) {  // a tap
    const float x = unit() * w, y = unit() * h;
    out.push_back({{"cmd", "touch"}, {"x", x}, {"y", y}, {"phase", "began"}});
    out.push_back({{"cmd", "step"}, {"frames", 1 + pick(4)}});
    out.push_back({{"cmd", "touch"}, {"x", x}, {"y", y}, {"phase", "ended"}});
  } else if (what < 50) {  // a swipe
    float x = unit() * w, y = unit() * h;
    // Each move shifts the point by up to 40 on an axis, so six moves can cover 240 and may end
    // outside the 1280 by 720 area.
    const float dx = (unit() - 0.5f) * 80, dy = (unit() - 0.5f) * 80;
    const int id = pick(3);
    out.push_back({{"cmd", "touch"}, {"id", id}, {"x", x}, {"y", y}, {"phase", "began"}});
    for (int i = 0; i < 6; ++i) {
      x += dx;
      y += dy;
      out.push_back({{"cmd", "step"}, {"frames", 1}});
      out.push_back({{"cmd", "touch"}, {"id", id}, {"x", x}, {"y", y}, {"phase", "moved"}});
    }
    out.push_back({{"cmd", "touch"}, {"id", id}, {"x", x}, {"y", y}, {"phase", pick(8) == 0 ? "canceled" : "ended"}});
  } else if (what < 65) {  // a key held for a while
    const std::string key = kKeys[pick(static_cast<int>(std::size(kKeys)))];
    out.push_back({{"cmd", "key"}, {"key", key}, {"down", true}});
    out.push_back({{"cmd", "step"}, {"frames", 1 + pick(30)}});
    out.push_back({{"cmd", "key"}, {"key", key}, {"down", false}});
  } else if (what < 72) {
    out.push_back({{"cmd", "tilt"}, {"x", (unit() - 0.5f) * 2}, {"y", -unit()}, {"z", (unit() - 0.5f) * 2}});
  } else if (what < 77) {
    out.push_back({{"cmd", "input"}, {"axis", kAxes[pick(static_cast<int>(std::size(kAxes)))]}, {"value", unit() * 2 - 1}});
  } else if (what < 80) {
    out.push_back({{"cmd", "load"}, {"scene", pick(sceneCount_)}});
    look_ = true;
  } else if (what < 82) {
    out.push_back({{"cmd", "autopilot"}, {"on", pick(2) == 0}});
  } else {
    out.push_back({{"cmd", "step"}, {"frames", 1 + pick(60)}});
  }
  return out;
}

}  // namespace cc::soak
