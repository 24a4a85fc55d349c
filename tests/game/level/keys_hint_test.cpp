// The first level's hint names the keys as they are bound, besides the controller and the
// on-screen buttons.
#include <gtest/gtest.h>

#include "engine/desktop_options.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/store/temp_folder.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

struct KeysHint : WorldFixture {
  // Opens level 1 anew on each call, so the text reflects the key bindings in force at that
  // moment. A missing object or Text gives a marker string, which makes the searches below fail
  // with a readable message instead of reading through null.
  std::string hint() {
    open("driving", 1);
    frames(2);
    const Object* o = find("Canvas/Tutorial/Hint");
    const Text* t = o ? o->getComponent<Text>() : nullptr;
    return t ? t->text : "(no hint)";
  }
};

TEST_F(KeysHint, TheHintNamesTheBoundKeysTheControllerAndTheButtons) {
  std::string text = hint();
  for (const char* part : {"Steer: A / D or \u2190 \u2192, left stick", "Gas: W or \u2191, right trigger, GAS",
                           "Brake, then reverse: S or \u2193, left trigger, BRAKE", "speed limit"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << " missing from: " << text;
  }

  TempFolder dir;
  engine->addService(std::make_unique<DesktopOptions>(*engine, dir / "settings.json"))
      .change([](DesktopSettings& s) { s.keys = {"I", "K", "J", "L"}; });
  // The bindings I, K, J, L must land on gas, reverse, left and right in that order, giving "Gas:
  // I", "reverse: K" and "Steer: J / L".
  text = hint();
  for (const char* part : {"Steer: J / L", "Gas: I or", "reverse: K or"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << " missing from: " << text;
  }
}

}  // namespace
}  // namespace cc::test
