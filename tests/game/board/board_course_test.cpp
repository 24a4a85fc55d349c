// Scene 8 end to end: the course built from its table, crashes and the water with real physics,
// and the autopilot riding levels to the finish.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/scene.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/board/board_autopilot.hpp"
#include "game/modes/board/board_course_builder.hpp"
#include "game/modes/board/board_ferry.hpp"
#include "game/modes/board/my_ball_script.hpp"
#include "game/world/autopilot.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

class BoardCourseTest : public WorldFixture {
 protected:
  void ride(int level) {
    engine->log().setEcho(false);
    loadedAt_ = engine->log().nextIndex();
    open("board_course", level);
    frames(1);
  }
  gameControler& gc() { return *gameControler::Instance.get(); }
  Object& ball() { return *engine->findByName("Ball", true); }  // also while a ferry carries it
  RigidBody& body() { return *ball().getComponent<RigidBody>(); }
  BoardCourseBuilder& course() { return *find("Course")->getComponent<BoardCourseBuilder>(); }
  bool popUp(const char* name) { return find(std::string("Canvas/PopUps/") + name)->activeSelf(); }
  std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (const auto& e : engine->log().since(loadedAt_)) {
      if (e.level == LogLevel::Error) out.push_back(e.text);
    }
    return out;
  }
  std::uint64_t loadedAt_ = 0;
  // Puts the freed ball at a point with a velocity, as if it rode there.
  void launch(Vec3 at, Vec3 velocity) {
    gc().hidegamestory();
    ball().getComponent<myBallScript>()->setJump();
    ball().transform().setPosition(at);
    body().setVelocity(velocity);
  }
};

TEST_F(BoardCourseTest, EveryLevelIsBuiltAndTheChosenOneIsRidden) {
  for (int level : {1, 3, 5}) {
    SCOPED_TRACE("level " + std::to_string(level));
    ride(level);
    EXPECT_EQ(errors(), std::vector<std::string>{});
    ASSERT_TRUE(course().built());
    Object* levels = find("Levels");
    ASSERT_EQ(levels->childCount(), course().table().levels().size());
    for (std::size_t i = 0; i < levels->childCount(); ++i) EXPECT_EQ(levels->child(i)->activeSelf(), static_cast<int>(i) + 1 == level);
    const BoardLevelSpec& spec = *course().playedSpec();
    EXPECT_NEAR(ball().transform().position().z, spec.start.z, 1e-3f);
    EXPECT_TRUE(body().isKinematic());  // until the first jump
    EXPECT_EQ(GameManager::Instance().GameChances, 0);
    EXPECT_EQ(find("Canvas/Hud/Target")->getComponent<Text>()->text, std::to_string(spec.points.size()));
  }
}

TEST_F(BoardCourseTest, LevelBeyondTheTablePlaysTheLastAndSaysSo) {
  ride(40);
  EXPECT_EQ(course().playedLevel(), static_cast<int>(course().table().levels().size()));
  EXPECT_TRUE(engine->log().contains("board course: level 40 is beyond the 5 levels; playing level 5"));
}

TEST_F(BoardCourseTest, FastHitOnAWallRespawnsAtTheLastPointAndTheWaterEndsTheRide) {
  ride(4);
  frames(2);
  // The first wall stands across the left half at z 14.
  launch({-3, 0.5f, 10}, {0, 0, 9});
  for (int i = 0; i < 60 && GameManager::Instance().GameChances == 0; ++i) frames(1);
  ASSERT_EQ(GameManager::Instance().GameChances, 1) << "the wall was not a crash";
  EXPECT_FALSE(gc().gameOver);
  frames(130);  // the respawn after 2 s
  const Vec3 p = ball().transform().position();
  EXPECT_LT(std::hypot(p.x, p.z), 1.0f);  // the level's start is the respawn point until a point is collected
  // Riding off the edge into the water ends the ride.
  ball().transform().setPosition({12, 0.5f, 30});
  body().setVelocity({3, 0, 0});
  for (int i = 0; i < 200 && !gc().gameOver; ++i) frames(1);
  ASSERT_TRUE(gc().gameOver);
  EXPECT_EQ(GameManager::Instance().GameChances, 2);
  frames(250);
  EXPECT_TRUE(popUp("GameOver"));
  ASSERT_NE(gc().lossReasonText.get(), nullptr);
  EXPECT_EQ(gc().lossReasonText->text, "In the water");
}

// Runs the autopilot until the level is won (or lost, or the time is up).
struct RideLog {
  bool won = false;
  bool ferried = false;
  int frames = 0;
};

class BoardAutopilotTest : public BoardCourseTest {
 protected:
  RideLog autoRide(int level, int maxFrames) {
    store().setInt("BoardLevel", level);  // the levels before it are won
    ride(level);
    setAutopilot(*engine, true);
    RideLog log;
    const auto ferries = course().ferries();
    for (; log.frames < maxFrames && !gc().gameWin && !gc().gameOver; ++log.frames) {
      frames(1);
      if (std::getenv("CC_TRACE_BOARD") && log.frames % 30 == 0) {
        const Vec3 p = ball().transform().position();
        std::printf("t %.1f stop %d %s pos %.1f %.1f %.1f crashes %d\n", log.frames / 60.0, ball().getComponent<BoardAutopilot>()->stop(),
                    ball().getComponent<BoardAutopilot>()->phase().c_str(), p.x, p.y, p.z, GameManager::Instance().GameChances);
      }
      for (BoardFerry* f : ferries) {
        if (ball().parent() == &f->object()) log.ferried = true;
      }
    }
    log.won = gc().gameWin;
    return log;
  }
};

TEST_F(BoardAutopilotTest, FinishesEveryLevelWithoutACrash) {
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const RideLog r = autoRide(level, 60 * 200);
    ASSERT_TRUE(r.won) << "phase " << ball().getComponent<BoardAutopilot>()->phase() << " stop "
                       << ball().getComponent<BoardAutopilot>()->stop() << " crashes " << GameManager::Instance().GameChances;
    EXPECT_EQ(GameManager::Instance().GameChances, 0);
    EXPECT_EQ(find("Canvas/Hud/Target")->getComponent<Text>()->text, "0");
    frames(60 * 10);
    EXPECT_TRUE(popUp(level < 5 ? "LevelComplete" : "LastLevelComplete"));
    // A win unlocks the next board level and nothing of the career.
    EXPECT_EQ(store().getInt("BoardLevel"), std::min(level + 1, 5));
    EXPECT_EQ(store().getInt("Level"), 1);  // as the fixture set it
  }
}

TEST_F(BoardAutopilotTest, FinishesTheGrandTourOverDropsAndTheFerry) {
  const RideLog r = autoRide(5, 60 * 180);
  ASSERT_TRUE(r.won) << "phase " << ball().getComponent<BoardAutopilot>()->phase() << " stop "
                     << ball().getComponent<BoardAutopilot>()->stop() << " crashes " << GameManager::Instance().GameChances;
  EXPECT_TRUE(r.ferried);
  // The dropping platforms it rode have fallen and gone.
  frames(60 * 6);
  int drops = 0;
  engine->scene().forEachObject([&](Object& o) {
    if (o.name().rfind("Drop", 0) == 0 && o.activeInHierarchy()) ++drops;
  });
  EXPECT_EQ(drops, 0);
}

}  // namespace
}  // namespace cc::test
