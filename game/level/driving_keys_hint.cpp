/*
 * Writes the driving controls into the Text on the same object once, at start, so a key rebound
 * later does not change a hint already shown.
 */
#include "game/level/driving_keys_hint.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/desktop_options.hpp"
#include "engine/ui/text.hpp"

namespace cc {

// The order is gas, brake, left, right, so steering reads entries 2 and 3: the defaults give
// "Steer: A / D".
std::string DrivingKeysHint::textFor(const std::array<std::string, 4>& keys) {
  return "Steer: " + keys[2] + " / " + keys[3] + " or \u2190 \u2192, left stick, \u25C0 \u25B6\n" +
         "Gas: " + keys[0] + " or \u2191, right trigger, GAS\n" +
         "Brake, then reverse: " + keys[1] + " or \u2193, left trigger, BRAKE\n" +
         "Keep under the speed limit!";
}

void DrivingKeysHint::start() {
  Text* text = object().getComponent<Text>();
  if (!text) {
    engine().log().error("DrivingKeysHint on \"" + object().path() + "\": no Text to write the hint into", "game");
    return;
  }
  // These labels stand when the DesktopOptions service is absent.
  std::array<std::string, 4> keys{"W", "S", "A", "D"};
  if (const auto* opts = engine().service<DesktopOptions>()) {
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = DesktopOptions::keyLabel(opts->settings().keys[i]);
  }
  text->text = textFor(keys);
}

void DrivingKeysHint::registerType(Registry& reg) { reg.add<DrivingKeysHint>("DrivingKeysHint"); }

}  // namespace cc
