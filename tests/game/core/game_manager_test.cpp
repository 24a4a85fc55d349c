/*
 * Checks the process-wide game records: creation on first use, default values, reset, and
 * conversion to JSON. The records outlive a single test, so the fixture resets them both before
 * and after each one. Object references in a record are written as scene paths, which ties the
 * conversion to a live engine.
 */
#include "game/core/game_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/data/scene_loader.hpp"

namespace cc {
namespace {

struct GameManagerTest : ::testing::Test {
  GameManagerTest() { GameManager::reset(); }
  ~GameManagerTest() override { GameManager::reset(); }
};

TEST_F(GameManagerTest, OneRecordCreatedOnFirstUseWithItsDefaults) {
  GameManager& a = GameManager::Instance();
  EXPECT_EQ(&a, &GameManager::Instance());
  EXPECT_EQ(a.gunNum, 1);
  EXPECT_FLOAT_EQ(a.threatBarLimit, 0.4f);
  EXPECT_TRUE(a.firsttimetag);
  EXPECT_EQ(a.pointScore, 5);
  EXPECT_FLOAT_EQ(a.timeStarter, 30);
  EXPECT_EQ(a.carNumber, 0);
  EXPECT_EQ(a.gameMode, 0);
  a.carNumber = 4;
  EXPECT_EQ(GameManager::Instance().carNumber, 4);
  GameManager::reset();
  // Instance() is called again instead of reading through the earlier reference, because reset()
  // ends the life of the record it was bound to.
  EXPECT_EQ(GameManager::Instance().carNumber, 0) << "a fresh record after reset";
}

TEST_F(GameManagerTest, RecordsTravelAsJsonWithTheCheckpointAsItsPath) {
  Engine engine;
  Object& cp = engine.scene().createObject("Checkpoints");
  Object& p3 = engine.scene().createObject("P3", &cp);
  GameManager::Instance().pointName = &p3;
  GameManager::Instance().hoverBoardRespawnPos = {1, 2, 3};
  PathCodec codec(engine);
  Json j = encodeValue(GameManager::Instance(), codec);
  EXPECT_EQ(j["pointName"], "Checkpoints/P3");
  EXPECT_EQ(j["hoverBoardRespawnPos"], Json::array({1.0, 2.0, 3.0}));
  // The count is exact, so adding or removing an encoded field means updating this number.
  EXPECT_EQ(j.size(), 34u) << "every field of the record";
  EXPECT_EQ(encodeValue(GameManager2::Instance(), codec), (Json{{"deadTargets", 0}}));
  // The record does not keep the object alive: once P3 is destroyed its reference encodes as null,
  // not as a stale path.
  engine.destroyNow(p3);
  EXPECT_TRUE(encodeValue(GameManager::Instance(), codec)["pointName"].is_null());
}

}  // namespace
}  // namespace cc
