/*
 * Works the level, mode and board selection screens with clicks and calls by name, and reads the
 * outcome from the store, the active objects, the click-sound count and the scene number. A test
 * that needs a certain state seeds the store or GameManager first and opens the scene afterwards,
 * since opening applies those values and may write defaults. Time then advances in frames or
 * seconds, often to points just before and just after a delay ends. The small fixtures hold the
 * lookups that their own tests share.
 */
#include <algorithm>

#include "engine/platform/platform.hpp"
#include "game/core/game_manager.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace cc::test {
namespace {

struct FrontendLevels : FrontendFixture {
  // Pages hold ten levels, and taking one off first keeps the tens on the earlier page: level 10
  // gives (10 - 1) / 10 = 0, so Page0, and level 11 gives Page1.
  std::string level(int n) { return "Canvas/LevelSelection/Page" + std::to_string((n - 1) / 10) + "/Level" + std::to_string(n); }
  bool locked(int n) { return engine->find(level(n) + "/Lock")->activeSelf(); }
  bool lit(int n) { return engine->find(level(n) + "/Highlight")->activeSelf(); }
  // Collects in ascending order, so comparing with a one-element list proves in one check which
  // level is lit and that the other 19 are not.
  std::vector<int> litLevels() {
    std::vector<int> out;
    for (int n = 1; n <= 20; ++n) {
      if (lit(n)) out.push_back(n);
    }
    return out;
  }
};

TEST_F(FrontendLevels, EmptyStoreUnlocksAndHighlightsLevelOne) {
  open(2);
  EXPECT_EQ(store().getInt("Level"), 1);
  EXPECT_EQ(store().getInt("currentLevel"), 1);
  EXPECT_FALSE(locked(1));
  for (int n = 2; n <= 20; ++n) EXPECT_TRUE(locked(n)) << n;
  EXPECT_EQ(litLevels(), std::vector<int>{1});
  EXPECT_FALSE(interactable("Canvas/LevelSelection/leftBtn"));
}

// A damaged store (currentLevel of INT_MIN) once overflowed on the level screen; a tap on a
// level that does not exist must not store it.
TEST_F(FrontendLevels, OutOfRangeStoredAndTappedLevelsFallBackToLevelOne) {
  store().setInt("Level", 3);
  // INT_MIN is written as a subtraction because 2147483648 does not fit a 32-bit int, so a plain
  // negated literal would have a wider type.
  store().setInt("currentLevel", -2147483647 - 1);
  open(2);
  EXPECT_EQ(litLevels(), std::vector<int>{1});
  call("Levels", "levelHandler", "selectLevel", -2147483647 - 1);
  EXPECT_EQ(store().getInt("currentLevel"), -2147483647 - 1) << "the tap stored nothing";
  EXPECT_EQ(litLevels(), std::vector<int>{1});
  store().setInt("currentLevel", 2147483647);
  open(2);
  EXPECT_EQ(litLevels(), std::vector<int>{1});
}

// Level 3 in the store opens levels 1 to 3. A tap on locked level 5 leaves the highlight and the
// stored level at 2, yet Play does nothing afterwards although level 2 is unlocked, so the refused
// tap itself holds Play back.
TEST_F(FrontendLevels, LockedTapChangesNothingVisibleAndBlocksPlayUntilAnUnlockedTap) {
  store().setInt("Level", 3);
  store().setInt("currentLevel", 2);
  open(2);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(locked(n)) << n;
  EXPECT_TRUE(locked(4));
  EXPECT_EQ(litLevels(), std::vector<int>{2});

  std::size_t sounds = clicks();
  ASSERT_TRUE(click(level(5)));
  EXPECT_EQ(clicks(), sounds) << "no sound for a locked level";
  EXPECT_EQ(litLevels(), std::vector<int>{2});
  EXPECT_EQ(store().getInt("currentLevel"), 2);
  ASSERT_TRUE(click("Canvas/LevelSelection/PlayBtn"));
  // Longer than the roughly 3 s that Play needs before a load begins, so a load that was merely
  // delayed would show up here.
  seconds(4);
  EXPECT_FALSE(active("Canvas/Loading"));
  EXPECT_EQ(clicks(), sounds);
  EXPECT_EQ(sceneNumber(), 2);

  ASSERT_TRUE(click(level(3)));
  EXPECT_EQ(clicks(), sounds + 1);
  EXPECT_EQ(litLevels(), std::vector<int>{3});
  EXPECT_EQ(store().getInt("currentLevel"), 3);
}

TEST_F(FrontendLevels, PlayShowsLoadingRequestsAnInterstitialAfterTwoSecondsAndFillsTheBar) {
  menuWithAds();
  store().setInt("Level", 3);
  call("Menu", "menuHandler", "playFunc");
  for (int i = 0; i < 30 && sceneNumber() != 2; ++i) frames(1);
  ASSERT_EQ(sceneNumber(), 2);
  ASSERT_TRUE(click(level(2)));
  ASSERT_TRUE(click("Canvas/LevelSelection/PlayBtn"));
  EXPECT_EQ(store().getInt("currentLevel"), 2);
  EXPECT_TRUE(active("Canvas/Loading"));
  EXPECT_FALSE(active("Canvas/LevelSelection"));
  // Together with the next wait this brackets the 2 s mark: no ad at 1.9 s, one at 2.1 s. The 0.8
  // s after that stops at 2.9 s, just short of the load's start at 3 s.
  seconds(1.9f);
  EXPECT_EQ(adCalls("show", "interstitial"), 0u);
  seconds(0.2f);
  EXPECT_EQ(adCalls("show", "interstitial"), 1u);
  seconds(0.8f);
  EXPECT_FALSE(get("Levels", "levelHandler", "startLoading").get<bool>()) << "the load waits one more second";
  std::vector<float> fills;
  bool started = false;
  for (int i = 0; i < 40 && sceneNumber() == 2; ++i) {
    frames(1);
    // The frame may have switched scenes, and the handler and the bar belong to the screen that
    // was replaced, so they must not be queried any more.
    if (sceneNumber() != 2) break;
    started = started || get("Levels", "levelHandler", "startLoading").get<bool>();
    if (started) fills.push_back(get("Canvas/Loading/Bar", "Image", "fillAmount").get<float>());
  }
  EXPECT_TRUE(started);
  EXPECT_EQ(sceneNumber(), 3) << "the driving scene replaces the screen";
  ASSERT_FALSE(fills.empty());
  EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
  EXPECT_GT(fills.back(), 0.0f) << "the bar follows the load's progress";
}

TEST_F(FrontendLevels, PageButtonsAreIgnoredForOneSecondAfterAChange) {
  open(2);
  const std::string next = "Canvas/LevelSelection/rightBtn", prev = "Canvas/LevelSelection/leftBtn";
  ASSERT_TRUE(click(next));
  EXPECT_TRUE(active("Canvas/LevelSelection/Page1"));
  EXPECT_FALSE(active("Canvas/LevelSelection/Page0"));
  EXPECT_FALSE(interactable(next));
  EXPECT_TRUE(interactable(prev));
  seconds(0.5f);
  ASSERT_TRUE(click(prev));
  EXPECT_TRUE(active("Canvas/LevelSelection/Page1")) << "within 1 s the page stays";
  // Now 1.05 s after the page change but only 0.55 s after the ignored click, so this also shows
  // that an ignored click does not restart the wait.
  seconds(0.55f);
  ASSERT_TRUE(click(prev));
  EXPECT_TRUE(active("Canvas/LevelSelection/Page0"));
  EXPECT_FALSE(interactable(prev));
  EXPECT_TRUE(interactable(next));
}

TEST_F(FrontendLevels, LoadingNoticesFollowTheConnection) {
  for (int reach : {0, 2}) {
    SCOPED_TRACE(reach);
    restart({false, reach});
    open(2);
    ASSERT_TRUE(click("Canvas/LevelSelection/PlayBtn"));
    frames(1);
    EXPECT_EQ(active("Canvas/Loading/WithoutAd"), reach == 0);
    EXPECT_EQ(active("Canvas/Loading/WithAd"), reach != 0);
    EXPECT_EQ(text("Canvas/Loading/Waiting"), "Please Wait ... ");
  }
}

TEST_F(FrontendLevels, PrivacyCopyAndBack) {
  open(2);
  call("Levels", "levelHandler", "PrivacyPolicy");
  ASSERT_TRUE(click("Canvas/PrivacyBox/VisitSiteBtn"));
  EXPECT_EQ(engine->platform().lastUrl(), "https://cargochase.example.org/privacy#levels");
  EXPECT_FALSE(active("Canvas/PrivacyBox"));
  call("Levels", "levelHandler", "PrivacyPolicy");
  ASSERT_TRUE(click("Canvas/PrivacyBox/AcceptBtn"));
  EXPECT_EQ(store().getInt("Privacy"), 2);
  ASSERT_TRUE(click("Canvas/LevelSelection/BackBtn"));
  frames(1);
  EXPECT_EQ(sceneNumber(), 0);
}

struct FrontendModes : FrontendFixture {
  // gameMode sits in the GameManager singleton, not in the scene, so a test can set it before
  // opening: 0 is the level mode, 1 the free mode.
  int mode() { return GameManager::Instance().gameMode; }
};

TEST_F(FrontendModes, LockedFreeModeWarnsAndPlayLoadsNothing) {
  open(7);
  EXPECT_EQ(store().getInt("freeModeLock"), 1);
  EXPECT_TRUE(active("Canvas/FreeMode/Lock"));
  EXPECT_TRUE(active("Canvas/LevelMode/Highlight"));
  EXPECT_FALSE(active("Canvas/FreeMode/Highlight"));
  // Tapping the locked mode still selects it and moves the highlight; the warning comes on top. It
  // is Play that refuses, until LevelMode is tapped.
  ASSERT_TRUE(click("Canvas/FreeMode"));
  EXPECT_EQ(mode(), 1);
  EXPECT_TRUE(active("Canvas/WarningPopup"));
  EXPECT_EQ(text("Canvas/WarningPopup/Title"), "Free mode is locked. Reach level 5 in the career to unlock it.");
  EXPECT_TRUE(active("Canvas/FreeMode/Highlight"));
  ASSERT_TRUE(click("Canvas/WarningPopup/OkBtn"));
  std::size_t sounds = clicks();
  ASSERT_TRUE(click("Canvas/PlayBtn"));
  seconds(4);
  EXPECT_EQ(clicks(), sounds + 1);
  EXPECT_EQ(sceneNumber(), 7);
  EXPECT_FALSE(active("Canvas/Loading"));
  ASSERT_TRUE(click("Canvas/LevelMode"));
  EXPECT_EQ(mode(), 0);
  // The level mode loads the next scene, 7 + 1 = 8, within a frame and without the loading delay
  // of the free mode.
  ASSERT_TRUE(click("Canvas/PlayBtn"));
  frames(1);
  EXPECT_EQ(sceneNumber(), 8);
}

TEST_F(FrontendModes, UnlockedFreeModeLoadsWithAnInterstitialAndAPercentage) {
  menuWithAds();
  store().setInt("freeModeLock", 2);
  open(7);
  EXPECT_FALSE(active("Canvas/FreeMode/Lock"));
  ASSERT_TRUE(click("Canvas/FreeMode"));
  EXPECT_FALSE(active("Canvas/WarningPopup"));
  ASSERT_TRUE(click("Canvas/PlayBtn"));
  EXPECT_TRUE(active("Canvas/Loading"));
  seconds(2.05f);
  EXPECT_EQ(adCalls("show", "interstitial"), 1u);
  seconds(0.8f);
  std::vector<std::string> shown;
  for (int i = 0; i < 40 && sceneNumber() == 7; ++i) {
    frames(1);
    // The scene is tested first, so && keeps the handler and the text from being read once the
    // screen is gone.
    if (sceneNumber() == 7 && get("Modes", "modeHandler", "startloading").get<bool>()) shown.push_back(text("Canvas/Loading/Percent"));
  }
  EXPECT_EQ(sceneNumber(), 10) << "the free drive is three scenes on";
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "30%") << "the background load's progress, cut to a whole percent";
}

TEST_F(FrontendModes, PlayWithoutATapUsesTheEarlierModeAndLevelFiveUnlocksTheFreeMode) {
  store().setInt("Level", 5);
  GameManager::Instance().gameMode = 1;
  open(7);
  EXPECT_EQ(store().getInt("freeModeLock"), 2) << "the career's level 5 unlocks the free mode";
  EXPECT_FALSE(active("Canvas/FreeMode/Lock"));
  EXPECT_EQ(mode(), 1) << "opening does not write the mode";
  ASSERT_TRUE(click("Canvas/PlayBtn"));
  EXPECT_TRUE(active("Canvas/Loading"));

  GameManager::Instance().gameMode = 0;
  open(7);
  ASSERT_TRUE(click("Canvas/PlayBtn"));
  frames(1);
  EXPECT_EQ(sceneNumber(), 8);
}

TEST_F(FrontendModes, BackGoesToTheHub) {
  open(7);
  ASSERT_TRUE(click("Canvas/BackBtn"));
  frames(1);
  EXPECT_EQ(sceneNumber(), 5);
}

struct FrontendBoards : FrontendFixture {
  // Index of the board on show, from 0. leftBtn raises it and rightBtn lowers it, which is why
  // rightBtn is off on Board0.
  int index() { return get("Boards", "gunSelection", "rightCounter").get<int>(); }
};

// gunNumber1 and gunNumber2 belong to the second and third board; 1 means locked and 2 means
// bought.
TEST_F(FrontendBoards, FirstOpeningGivesCoinsAndLocksBoardsTwoAndThree) {
  open(6);
  EXPECT_EQ(store().getInt("coinsCounter"), 100);
  EXPECT_EQ(store().getInt("gunNumber1"), 1);
  EXPECT_EQ(store().getInt("gunNumber2"), 1);
  EXPECT_EQ(text("Canvas/Coins/CoinsText"), "100");
  EXPECT_TRUE(active("Podium/Board0"));
  EXPECT_FALSE(active("Canvas/UnlockBtn"));
  EXPECT_FALSE(interactable("Canvas/rightBtn"));
}

TEST_F(FrontendBoards, PurchaseAt499And500) {
  struct Case { int balance; bool bought; };
  // Both sides of the price of 500: one coin less is refused and keeps the 499, the exact sum is
  // enough and leaves 0.
  for (Case c : {Case{499, false}, Case{500, true}}) {
    SCOPED_TRACE(c.balance);
    memory = std::make_shared<MemoryStore>();
    restart();
    store().setInt("coinsCounter", c.balance);
    open(6);
    ASSERT_TRUE(click("Canvas/leftBtn"));
    EXPECT_FALSE(active("Canvas/UnlockBtn")) << "the lock display waits for the step's end";
    seconds(0.55f);
    EXPECT_TRUE(active("Canvas/UnlockBtn"));
    EXPECT_TRUE(active("Canvas/GunLock"));
    ASSERT_TRUE(click("Canvas/UnlockBtn"));
    EXPECT_EQ(store().getInt("coinsCounter"), c.bought ? 0 : 499);
    EXPECT_EQ(store().getInt("gunNumber1"), c.bought ? 2 : 1);
    EXPECT_EQ(active("Canvas/Warning0"), !c.bought);
    EXPECT_EQ(active("Canvas/Bought"), c.bought);
    EXPECT_EQ(active("Canvas/GunLock"), !c.bought);
    seconds(2.05f);
    EXPECT_FALSE(active("Canvas/Warning0"));
    EXPECT_FALSE(active("Canvas/Bought"));
  }
  // Builds on the last pass, which must be the one that bought the board and left 0 coins.
  open(6);
  EXPECT_EQ(store().getInt("coinsCounter"), 100) << "a balance of 0 becomes 100 again";
  EXPECT_EQ(store().getInt("gunNumber1"), 2);
}

TEST_F(FrontendBoards, ChoosingLocksTheScreenForTwoSecondsThenLoadsTheNext) {
  store().setInt("coinsCounter", 2000);
  open(6);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(click("Canvas/leftBtn"));
    seconds(0.55f);
  }
  ASSERT_EQ(index(), 2);
  std::size_t sounds = clicks();
  ASSERT_TRUE(click("Canvas/SelectBtn"));
  EXPECT_EQ(clicks(), sounds + 1) << "a locked board only sounds";
  EXPECT_FALSE(get("Boards", "gunSelection", "selected").get<bool>());
  ASSERT_TRUE(click("Canvas/UnlockBtn"));
  EXPECT_EQ(store().getInt("gunNumber2"), 2);
  EXPECT_EQ(store().getInt("coinsCounter"), 1000);
  EXPECT_FALSE(active("Canvas/UnlockBtn"));
  ASSERT_TRUE(click("Canvas/SelectBtn"));
  // gunNum counts from 1, so index 2 is stored as 3.
  EXPECT_EQ(GameManager::Instance().gunNum, 3);
  EXPECT_GE(starts("cheer"), 1u);
  seconds(1.0f);
  ASSERT_TRUE(click("Canvas/rightBtn"));
  call("Boards", "gunSelection", "back");
  frames(1);
  EXPECT_EQ(index(), 2) << "browsing is blocked while chosen";
  EXPECT_EQ(sceneNumber(), 6) << "and Back too";
  // Brings the total to 2.05 s after the choice, just past the 2 s for which the screen is held.
  seconds(1.05f);
  EXPECT_EQ(sceneNumber(), 7);
}

}  // namespace
}  // namespace cc::test
