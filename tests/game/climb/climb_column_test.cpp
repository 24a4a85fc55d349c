// The column the course builds from the stored level and layout, its replay, and what each
// patch shows on the way up and down.
#include <gtest/gtest.h>

#include "game/core/game_manager.hpp"
#include "game/modes/climb/climb_course.hpp"
#include "game/modes/climb/environment_generator.hpp"
#include "game/modes/climb/obstacle_handler.hpp"
#include "tests/game/climb/climb_fixture.hpp"

namespace cc::test {
namespace {

using Column = std::vector<std::string>;

// Helpers for tests that write a layout into the store by hand, replay it with open(level, true)
// and read back what each patch shows.
struct ClimbColumn : ClimbFixture {
  // Call this before open(level, true), because a plain open() blanks both strings again. Each
  // string holds one character per slot and a level has one slot more than its number, so level 3
  // takes four characters.
  void recorded(const std::string& periods, const std::string& patches) {
    store().setInt("EnviroNum", 0);
    store().setString("CaveAndBreakablePatches", periods);
    store().setString("patchNo", patches);
  }
  // Which hurdle rows of a patch have a variant switched on.
  std::string rowsShown(Object& patch) {
    std::string s;
    Object* rows = patch.findChild("Hurdles");
    // A row is added once for each active variant, so a row with two variants on would read "00".
    // An expected "02" therefore also proves that each of those rows shows a single variant.
    for (std::size_t r = 0; r < rows->children().size(); ++r) {
      for (const auto& v : rows->children()[r]->children())
        if (v->activeSelf()) s += std::to_string(r);
    }
    return s;
  }
  // Counts direct children by their own active flag, whatever the state of the parent.
  int activeChildren(Object& parent) {
    int n = 0;
    for (const auto& c : parent.children()) n += c->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(ClimbColumn, HeightsAndNamesFollowTheRecordedPeriods) {
  struct Case {
    int level;
    const char* periods;
    Column pieces;
    const char* poweredBelowWalls;  // the patch marked for the power-up of slot 0
  };
  // By the expected heights a Patch is 19.10 tall, a breakablepatch 8.25 and a cave 14.65. The
  // start piece adds nothing, so Patch1 also sits at 0.00. The two level 3 rows differ only in the
  // last digit, which turns the fourth slot from Patch3 into a second wall. Patch2 is marked only
  // in that row, since the mark goes to a patch with two walls directly above it.
  const Case cases[] = {
      {1, "22", {"start@0.00", "Patch1@0.00", "Patch2@19.10", "end@38.20"}, ""},
      {2, "222", {"start@0.00", "Patch1@0.00", "Patch2@19.10", "Patch3@38.20", "end@57.30"}, ""},
      {3, "2322", {"start@0.00", "Patch1@0.00", "Patch2@19.10", "breakablepatch1@38.20", "Patch3@46.45", "end@65.55"}, ""},
      {3, "2323", {"start@0.00", "Patch1@0.00", "Patch2@19.10", "breakablepatch1@38.20", "breakablepatch2@46.45", "end@54.70"},
       "Patch2"},
      // Every slot special from the third on: wall, wall, cave, then wall, wall, wall, cave.
      {8, "111111111", {"start@0.00", "Patch1@0.00", "breakablepatch1@19.10", "breakablepatch2@27.35", "cave@35.60",
                        "breakablepatch3@50.25", "breakablepatch4@58.50", "breakablepatch5@66.75", "cave@75.00",
                        "breakablepatch6@89.65", "end@97.90"}, "Patch1"},
  };
  for (const Case& c : cases) {
    recorded(c.periods, std::string(std::string(c.periods).size(), '0'));
    open(c.level, true);
    EXPECT_EQ(column(), c.pieces) << c.periods;
    for (const auto& piece : at("Column").children()) {
      auto* h = piece->getComponent<obstacleHandler>();
      if (!h) continue;
      // Compared on each piece that has a handler, so a mark on a second patch fails as well. An
      // empty name means that no piece may carry the mark.
      EXPECT_EQ(h->activePowerForBreakablePatch, piece->name() == c.poweredBelowWalls) << c.periods << " " << piece->name();
    }
  }
}

TEST_F(ClimbColumn, ARetryRebuildsTheSameEnvironmentTemplatesAndSpecialSlots) {
  // Pieces by name, height and make (how many stones and children each template has).
  auto signature = [this] {
    Column s = column();
    // column() walks the same children in the same order, so index i is the same piece in both.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += "#" + std::to_string(at("Column").children()[i]->children().size());
    return s;
  };
  for (int level : {6, 12}) {
    open(level);
    const Column first = signature();
    const int env = EnvironmentGenerator::Instance->enviroNum;
    const std::string periods = store().getString("CaveAndBreakablePatches");
    EXPECT_EQ(periods.size(), static_cast<std::size_t>(level + 1));
    EXPECT_EQ(store().getString("patchNo").size(), static_cast<std::size_t>(level + 1));
    // The second retry reads a record that a replay has already been through.
    for (int retry = 0; retry < 2; ++retry) {
      open(level, true);
      EXPECT_EQ(signature(), first) << "level " << level << " retry " << retry;
      EXPECT_EQ(EnvironmentGenerator::Instance->enviroNum, env);
      EXPECT_EQ(store().getString("CaveAndBreakablePatches"), periods) << "a replay appends nothing";
    }
  }
}

TEST_F(ClimbColumn, AShortRecordDrawsTheMissingSlotsAndSaysSo) {
  recorded("2", "0");
  // Taken before the load, so that only lines logged from here on are counted.
  const auto line = engine->log().nextIndex();
  open(3, true);
  // Level 3 has four slots, and start and end make six pieces, although the record covers only the
  // first slot. The three missing slots share a single log line.
  EXPECT_EQ(column().size(), 6u) << "every slot is built";
  int said = 0;
  for (const auto& l : engine->log().since(line)) said += l.text.find("no recorded") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST_F(ClimbColumn, ALevelBeyondTheTablePlaysTheLastOneAndLogsOnce) {
  const auto line = engine->log().nextIndex();
  open(500);
  const int last = ClimbCourse::Instance->levelCount();
  EXPECT_EQ(store().getInt("currentLevel"), last);
  // The last level has last + 1 slots; start and end add the other two pieces.
  EXPECT_EQ(column().size(), static_cast<std::size_t>(last + 1 + 2));
  int said = 0;
  for (const auto& l : engine->log().since(line)) said += l.text.find("beyond the") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST_F(ClimbColumn, HurdleRowsByLevelBandAndPattern) {
  struct Case {
    int level, pattern;
    const char* rows;
  };
  // Pattern 0 lights even rows and pattern 1 odd ones. Row 4 joins for pattern 0 in the cases from
  // level 25 up, while pattern 1 stays at rows 1 and 3 even at level 60.
  const Case cases[] = {{10, 0, "02"}, {24, 1, "13"}, {25, 0, "024"}, {30, 0, "024"}, {49, 1, "13"}, {60, 1, "13"}, {60, 0, "024"}};
  for (const Case& c : cases) {
    recorded(std::string(static_cast<std::size_t>(c.level + 1), '2'), std::string(static_cast<std::size_t>(c.level + 1), '0'));
    store().setInt("patternName0", c.pattern);
    // A replaying open() leaves this key alone; a plain one would set it back to 1.
    store().setInt("hurdleRegenerated", 2);
    store().setInt("hurdleParentName10", 1);  // keys end in countHurdlesParent (0)
    store().setInt("hurdleParentName20", 0);
    open(c.level, true);
    Object& patch = at("Column/Patch1");
    // Called directly, so the rows appear without reaching the top first.
    patch.getComponent<obstacleHandler>()->generateDownObstacles();
    EXPECT_EQ(rowsShown(patch), c.rows) << "level " << c.level << " pattern " << c.pattern;
    // The replayed variant: 1 for pattern 0, 0 for pattern 1.
    Object* row = patch.findChild(c.pattern == 0 ? "Hurdles/Row0" : "Hurdles/Row1");
    EXPECT_TRUE(row->children()[c.pattern == 0 ? 1 : 0]->activeSelf()) << "level " << c.level << " pattern " << c.pattern;
  }
}

TEST_F(ClimbColumn, PatchesShowPowerUpsAndSnowOnTheWayUpAndHurdlesOnTheWayDown) {
  // The last two slots become walls, which marks Patch2 for the power-up of slot 0 even though its
  // own count below is 0.
  recorded("2323", "0000");
  store().setInt("PowerUP1", 1);  // patch 1: every patch number is a multiple of 1
  store().setInt("PowerUP2", 0);  // patch 2: no power-up of its own (but it is marked)
  store().setInt("SnowPatch12", 1);
  open(3, true);
  seconds(0.6f);
  Object& p1 = at("Column/Patch1");
  Object& p2 = at("Column/Patch2");
  auto* h1 = p1.getComponent<obstacleHandler>();
  auto* h2 = p2.getComponent<obstacleHandler>();
  EXPECT_GE(h1->powerUpChild, 0);
  EXPECT_EQ(activeChildren(*p1.findChild("Snow")), 0) << "odd patches get no snow";
  EXPECT_EQ(h2->powerUpChild, 0) << "below two walls: the power-up of slot 0";
  EXPECT_TRUE(p2.findChild("PowerUps")->children()[0]->activeSelf());
  EXPECT_EQ(activeChildren(*p2.findChild("Snow")), 1);
  EXPECT_FALSE(p2.findChild("Snow")->children()[0]->activeSelf()) << "never on the power-up's slot";
  EXPECT_EQ(rowsShown(p2), "");
  // Set by hand in place of a touch at the top. The patch then gets just over two seconds to swap
  // snow and power-ups for hurdles.
  GameManager::Instance().IsMountainClimbed = true;
  seconds(2.1f);
  EXPECT_EQ(activeChildren(*p2.findChild("Snow")), 0);
  EXPECT_EQ(activeChildren(*p2.findChild("PowerUps")), 0);
  EXPECT_FALSE(rowsShown(p2).empty());
}

TEST_F(ClimbColumn, AMissingSnowCountOnAnEvenPatchShowsTwoInDifferentSlots) {
  // Repeated because a clash need not show on each load: two snows in the same slot would count as
  // 1.
  for (int attempt = 0; attempt < 5; ++attempt) {
    recorded("222", "000");
    store().setInt("PowerUP2", 0);
    open(2, true);
    seconds(0.6f);
    Object& snow = *at("Column/Patch2").findChild("Snow");
    EXPECT_EQ(activeChildren(snow), 2);
  }
}

}  // namespace
}  // namespace cc::test
