// The course driven as a tool would: automation lines in, answers out.
#include "engine/automation/automation.hpp"
#include "engine/modules.hpp"
#include "game/core/game_automation.hpp"
#include "tests/game/course/course_fixture.hpp"

namespace cc::test {
namespace {

class CourseAutomationTest : public CourseTest {
 protected:
  // Sends one request and fails the test unless the answer says it succeeded; an answer without
  // "ok" counts as a failure. The message shows both sides.
  Json send(const Json& request) {
    Json answer = automation_->handle(request);
    EXPECT_TRUE(answer.value("ok", false)) << request.dump() << " -> " << answer.dump();
    return answer;
  }
  // Built in the test after load(), because load() replaces the engine it is bound to.
  std::unique_ptr<Automation> automation_;
};

TEST_F(CourseAutomationTest, DrivingThroughTheFirstCheckpointShowsInTheSharedState) {
  load();
  automation_ = std::make_unique<Automation>(engine());
  addModuleCommands(*automation_, engine());
  addGameAutomation(*automation_, engine());
  // The first entry belongs to level 1. A limit this high keeps speeding from starting a police
  // chase during the drive.
  gc().playerData.LevelSpeedLimits[0] = 1000;
  // Sent once: the input stays in force over the advances that follow.
  send({{"cmd", "drive"}, {"throttle", 1}, {"steer", 0}, {"brake", 0}});
  int points = 0;
  // Polls once per second for at most ten, and stops at the first point, before the truck can go
  // on to the next checkpoint.
  for (int i = 0; i < 10 && points == 0; ++i) {
    send({{"cmd", "advance"}, {"seconds", 1}});
    points = send({{"cmd", "state"}})["GameManager"]["pointsCounter"].get<int>();
  }
  EXPECT_EQ(points, 1);
  EXPECT_EQ(send({{"cmd", "state"}})["GameManager"]["totalLevelPointScore"], 5);
  EXPECT_EQ(send({{"cmd", "object"}, {"path", "Levels/Level1/Checkpoints/CP2"}})["active"], true);
  // A contact delivered by automation reaches the course objects too.
  send({{"cmd", "trigger"}, {"path", "Levels/Level1/Water"}, {"other", "Vehicles/Truck"}, {"event", "enter"}});
  EXPECT_EQ(send({{"cmd", "get"}, {"path", "GameController"}, {"component", "gameControler"}, {"field", "gameOver"}})["value"], true);
}

}  // namespace
}  // namespace cc::test
