/*
 * Opens six screens by number, runs each for three frames and fails on error entries in the log,
 * which is cleared between screens so that an error counts against the screen that wrote it.
 */
#include "tests/game/frontend/frontend_fixture.hpp"

namespace cc::test {
namespace {

struct FrontendScenes : FrontendFixture {};

TEST_F(FrontendScenes, EveryScreenLoadsAndOpensWithoutErrors) {
  for (int scene : {0, 1, 2, 5, 6, 7}) {
    SCOPED_TRACE(scene);
    open(scene);
    frames(3);
    for (const auto& l : engine->log().entries()) {
      EXPECT_NE(l.level, LogLevel::Error) << l.category << ": " << l.text;
    }
    engine->log().clear();
  }
}

}  // namespace
}  // namespace cc::test
