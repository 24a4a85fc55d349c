// An address no browser could open is shown on the screen, so the player can type it.
#include <chrono>
#include <thread>

#include "engine/platform/platform.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace cc::test {
namespace {

struct FrontendAddress : FrontendFixture {};

TEST_F(FrontendAddress, AnAddressNoBrowserCouldOpenIsShownOnTheScreen) {
  struct Case {
    const char* name;
    bool launch;
    const char* opener;
    bool notice;
  };
  for (Case c : {Case{"launching off", false, "true", true}, Case{"no opener", true, "/nonexistent/cargochase-opener", true},
                 Case{"an opener", true, "true", false}, Case{"an opener that finds no browser", true, "false", true}}) {
    SCOPED_TRACE(c.name);
    restart();
    store().setInt("Privacy", 2);
    open(0);
    engine->platform().setLaunchUrls(c.launch);
    engine->platform().setOpener(c.opener);
    ASSERT_TRUE(click("Canvas/PlayBox/MoreGamesBtn"));
    // The opener runs on its own: give it a moment to end before judging.
    for (int i = 0; i < 50 && !active("Canvas/Notice/Panel"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      frames(1);
    }
    EXPECT_EQ(active("Canvas/Notice/Panel"), c.notice);
    if (c.notice) {
      EXPECT_EQ(text("Canvas/Notice/Panel/Label"), "No browser could open " + engine->platform().lastUrl());
    }
  }

  // The level screen's privacy page, and the store page of Rate us.
  restart();
  open(2);
  call("Levels", "levelHandler", "visiSite");
  EXPECT_EQ(text("Canvas/Notice/Panel/Label"), "No browser could open https://cargochase.example.org/privacy#levels");
  restart();
  store().setInt("Privacy", 2);
  open(0);
  ASSERT_TRUE(click("Canvas/PlayBox/RateBtn"));
  EXPECT_EQ(text("Canvas/Notice/Panel/Label"), "No browser could open market://details?id=org.cargochase.game");
}

}  // namespace
}  // namespace cc::test
