/*
 * Plays the sample level through JSON requests to Automation, apart from one direct write to the
 * store that picks level 3. get() and call() address the gameControler component on GameController
 * and go through send(), which expects every answer to be ok. The test sends "step" requests to
 * run frames between its actions and the values it reads back.
 */
#include <gtest/gtest.h>

#include "engine/automation/automation.hpp"
#include "game/core/game_automation.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace cc::test {
namespace {

struct LevelAutomationTest : LevelFixture {
  std::unique_ptr<Automation> automation;
  LevelAutomationTest() {
    automation = std::make_unique<Automation>(*engine);
    addGameAutomation(*automation, *engine);
  }
  // Automation was built on the engine, so it is destroyed before the base destructor releases
  // that engine.
  ~LevelAutomationTest() override { automation.reset(); }
  Json send(const Json& req) {
    // An answer without "ok" counts as a failure. The expectation does not stop the test, and the
    // answer is returned either way.
    Json a = automation->handle(req);
    EXPECT_EQ(a.value("ok", false), true) << req.dump() << " -> " << a.dump();
    return a;
  }
  Json get(const char* field) {
    return send({{"cmd", "get"}, {"path", "GameController"}, {"component", "gameControler"}, {"field", field}})["value"];
  }
  void call(const char* method, Json args = Json::array()) {
    send({{"cmd", "call"}, {"path", "GameController"}, {"component", "gameControler"}, {"method", method}, {"args", args}});
  }
};

TEST_F(LevelAutomationTest, TheLevelIsDrivenByNameThroughTheProtocol) {
  store().setInt("currentLevel", 3);
  send({{"cmd", "load"}, {"scene", "samples/driving_min"}});
  send({{"cmd", "step"}, {"frames", 1}});
  // A reference to an object is reported as its path, while a reference to a component is a pair
  // of path and component type.
  EXPECT_EQ(get("playerData")["PoliceCars"], Json::array({"Police/PoliceCar1", "Police/PoliceCar2"}));
  EXPECT_EQ(get("playerData")["mapScript"], (Json{{"path", "MiniMap"}, {"component", "MiniMap"}}));
  EXPECT_EQ(get("gameLevels").size(), 5u);
  EXPECT_EQ(get("starttime"), false);
  call("hidegamestory");
  send({{"cmd", "step"}, {"frames", 30}});
  EXPECT_LT(get("Timer").get<float>(), 180.0f);
  EXPECT_EQ(send({{"cmd", "state"}})["GameManager"]["GameChances"], 3);

  send({{"cmd", "set"}, {"path", "GameController"}, {"component", "gameControler"}, {"field", "gameWin"}, {"value", true}});
  call("gameWinFunc");
  // Sent in full because call() discards the answer, and here the result is needed. The argument 0
  // is the pop-up's number.
  Json shown = send({{"cmd", "call"}, {"path", "GameController"}, {"component", "gameControler"}, {"method", "popUpActive"},
                     {"args", {0}}});
  EXPECT_EQ(shown["result"], true);
  send({{"cmd", "step"}, {"frames", 90}});
  EXPECT_EQ(get("score"), 80);
  call("nextLevel");
  send({{"cmd", "step"}, {"frames", 1}});
  // Going on from level 3 must both store 4 and have Level4 active in the reloaded scene.
  EXPECT_EQ(send({{"cmd", "prefs.get"}, {"key", "currentLevel"}})["int"], 4);
  EXPECT_EQ(send({{"cmd", "object"}, {"path", "Levels/Level4"}})["active"], true);
  // The sample scene holds the pieces the level needs, found by name.
  for (const char* path : {"TruckPos", "bgSound", "btnSound", "Canvas/Hud/Fuel", "Vehicles/Truck"}) {
    send({{"cmd", "object"}, {"path", path}});
  }
}

}  // namespace
}  // namespace cc::test
