// The board level table: a shipped-like level reads, bad rows are refused naming the key.
#include <gtest/gtest.h>

#include "game/modes/board/board_table.hpp"

namespace cc {
namespace {

// Wraps the three parts in a document with one level. It gives no time, which lets the default
// show, and a test varies only the part it is about.
Json level(Json pieces, Json points, Json route) {
  return {{"levels", Json::array({{{"start", {0, 0, 0}}, {"pieces", pieces}, {"points", points}, {"route", route}}})}};
}

TEST(BoardTable, ReadsPiecesPointsAndRouteWithDefaults) {
  BoardTable t;
  const Json doc = level(Json::array({{{"kind", "platform"}, {"at", {0, 0, 10}}, {"size", {8, 0.5, 20}}},
                                      {{"kind", "ferry"}, {"at", {0, 0, 23}}, {"to", {0, 0, 29}}},
                                      {{"kind", "wall"}, {"at", {2, 0, 5}}}}),
                         Json::array({{0, 0, 5}, {0, 0, 30}}), Json::array({{0, 0, 5}, {{"at", {0, 0, 18}}, {"ferry", 0}}}));
  // load returns an empty string on success and otherwise the error text, which this assertion
  // then prints.
  ASSERT_EQ(t.load(doc), "");
  const BoardLevelSpec& l = t.levels().at(0);
  EXPECT_FLOAT_EQ(l.time, 120);
  ASSERT_EQ(l.pieces.size(), 3u);
  EXPECT_EQ(l.pieces[1].kind, BoardPieceKind::ferry);
  EXPECT_FLOAT_EQ(l.pieces[1].to.z, 29);
  EXPECT_FLOAT_EQ(l.pieces[2].size.y, 2);  // a wall's default size
  // The number counts ferries, not pieces: the ferry is piece 1 but ferry 0. A route stop written
  // as a plain triple has none and reads -1.
  EXPECT_EQ(l.route[1].ferry, 0);
  EXPECT_EQ(l.route[0].ferry, -1);
}

// Each row breaks one thing and keeps the rest valid, so the error can be traced to the key it
// names.
TEST(BoardTable, BadRowsAreRefusedNamingTheKey) {
  struct Case {
    Json doc;
    const char* error;
  };
  // A valid list of points, so that rows about pieces or the route are not refused for lacking
  // points.
  const Json pts = Json::array({{0, 0, 5}});
  const Case cases[] = {
      {Json::object(), "levels: missing"},
      {level(Json::array({{{"kind", "trampoline"}, {"at", {0, 0, 0}}}}), pts, Json::array()), "levels[0].pieces[0].kind: unknown kind"},
      {level(Json::array({{{"kind", "platform"}, {"at", {0, 0, 0}}, {"size", {-1, 1, 1}}}}), pts, Json::array()), "levels[0].pieces[0].size: must lie"},
      {level(Json::array({{{"kind", "ferry"}, {"at", {0, 0, 0}}}}), pts, Json::array()), "levels[0].pieces[0].to: missing"},
      {level(Json::array(), Json::array(), Json::array()), "levels[0].points: expected a non-empty array"},
      {level(Json::array(), pts, Json::array({{{"at", {0, 0, 1}}, {"ferry", 2}}})), "levels[0].route[0].ferry: no such ferry"},
      {level(Json::array(), pts, Json::array({{0, 0}})), "levels[0].route[0]: expected [x, y, z]"},
  };
  for (const Case& c : cases) {
    BoardTable t;
    const std::string err = t.load(c.doc);
    // rfind with position 0 tests for a prefix, so the table gives only the start of each message
    // and the rest may be reworded.
    EXPECT_EQ(err.rfind(c.error, 0), 0u) << err;
    // A refused document leaves no half-read level behind.
    EXPECT_TRUE(t.levels().empty());
  }
}

}  // namespace
}  // namespace cc
