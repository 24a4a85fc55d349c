/*
 * Browses the garage, then buys, unlocks and chooses vehicles through the same buttons a player
 * taps. Ownership is kept in the store under keys that count from 1, so vehicle 3 is "Car4", with
 * 1 for locked and 2 for owned. Values a test needs at the start are stored before the scene
 * opens, and the checks compare the store with what the screen shows. Ad tests come in through the
 * menu, where the ads are made ready first.
 */
#include "game/core/game_manager.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace cc::test {
namespace {

constexpr const char* kGarage = "Garage";

struct FrontendGarage : FrontendFixture {
  // Read from the game's own counter, so it shows what the screen believes, not how many taps were
  // made.
  int index() { return get(kGarage, "vehicleSelection", "rightCounter").get<int>(); }
  std::string truck(int i) { return "Turntable/Models/Truck" + std::to_string(i); }
  std::string pricePanel(int i) { return "Canvas/PricePanel" + std::to_string(i); }
  // One browse step with the next button, to its end.
  void next() {
    // The button named left moves forward and the one named right moves back.
    ASSERT_TRUE(click("Canvas/leftBtn"));
    // Seven frames, enough for the step to end; a tap before that would be ignored.
    seconds(0.12f);
  }
  // Goes upward only, from the current vehicle to i, which can be 6 at most because the next
  // button is off there. A smaller i does nothing.
  void showVehicle(int i) {
    while (index() < i) next();
  }
};

TEST_F(FrontendGarage, FirstOpeningOwnsVehicleZeroAndLocksTheRest) {
  store().setInt("Car1", 1);  // whatever was stored, vehicle 0 is owned after every opening
  open(1);
  EXPECT_EQ(store().getInt("Car1"), 2);
  // Keys 2 to 7 belong to vehicles 1 to 6.
  for (int k = 2; k <= 7; ++k) EXPECT_EQ(store().getInt("Car" + std::to_string(k)), 1) << k;
  EXPECT_TRUE(active(truck(0)));
  EXPECT_FALSE(active("Canvas/LockImage"));
  EXPECT_FALSE(active(pricePanel(0)));
  EXPECT_FALSE(interactable("Canvas/rightBtn"));
  EXPECT_TRUE(interactable("Canvas/leftBtn"));
  EXPECT_FALSE(click("Canvas/rightBtn")) << "previous is off at vehicle 0";
}

TEST_F(FrontendGarage, BrowsingToSixAndBackSwitchesModelsPanelsAndButtons) {
  open(1);
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    next();
    EXPECT_EQ(index(), i);
    EXPECT_TRUE(active(truck(i)));
    EXPECT_FALSE(active(truck(i - 1)));
    EXPECT_TRUE(active("Canvas/Stats" + std::to_string(i)));
    EXPECT_FALSE(active("Canvas/Stats" + std::to_string(i - 1)));
    EXPECT_TRUE(active(pricePanel(i))) << "locked: its price panel shows";
    EXPECT_TRUE(active("Canvas/LockImage"));
    EXPECT_TRUE(interactable("Canvas/rightBtn"));
    // Vehicle 6 is the last, so the next button goes off there while the previous one stays on.
    EXPECT_EQ(interactable("Canvas/leftBtn"), i < 6);
  }
  EXPECT_TRUE(get(kGarage, "vehicleSelection", "btnRCheck").get<bool>());
  EXPECT_FALSE(click("Canvas/leftBtn"));
  ASSERT_TRUE(click("Canvas/rightBtn"));
  seconds(0.12f);
  EXPECT_EQ(index(), 5);
  EXPECT_TRUE(interactable("Canvas/leftBtn")) << "back at 5 the next button works again";
  // Five taps from vehicle 5 lead back to 0.
  for (int i = 4; i >= 0; --i) {
    ASSERT_TRUE(click("Canvas/rightBtn"));
    seconds(0.12f);
  }
  EXPECT_EQ(index(), 0);
  EXPECT_FALSE(interactable("Canvas/rightBtn"));
  EXPECT_TRUE(get(kGarage, "vehicleSelection", "btnLCheck").get<bool>());
  EXPECT_FALSE(active("Canvas/LockImage"));
  EXPECT_FALSE(active(pricePanel(0)));
}

TEST_F(FrontendGarage, TwoTapsWithinAStepAdvanceOnceAndTheLockChangesAtTheStepsEnd) {
  open(1);
  std::size_t sounds = clicks();
  ASSERT_TRUE(click("Canvas/leftBtn"));
  // Two frames leave the first step still running. The second tap is accepted by the button, yet
  // the browsing ignores it.
  frames(2);
  ASSERT_TRUE(click("Canvas/leftBtn"));
  EXPECT_EQ(index(), 1);
  EXPECT_EQ(clicks(), sounds + 1) << "the ignored tap makes no sound";
  EXPECT_TRUE(active(pricePanel(1))) << "the price panel follows at once";
  EXPECT_FALSE(active("Canvas/LockImage")) << "the lock still shows the old vehicle";
  // Six more frames, eight in all, take the step past its end, where the lock catches up.
  seconds(0.1f);
  EXPECT_TRUE(active("Canvas/LockImage"));
  // Taps count again once the step is over.
  next();
  EXPECT_EQ(index(), 2);
}

TEST_F(FrontendGarage, BuyingWithExactlyThePriceAndOneCoinShort) {
  struct Case { int balance; bool bought; };
  // The price is 1500: an equal balance buys and leaves 0, while 1499 leaves everything as it was
  // and shows the warning.
  for (Case c : {Case{1500, true}, Case{1499, false}}) {
    SCOPED_TRACE(c.balance);
    // The new store must be set before the restart, which hands it to the engine. Otherwise the
    // first case's purchase would still be there and vehicle 3 would already be owned.
    memory = std::make_shared<MemoryStore>();
    restart();
    store().setInt("coinsCounter", c.balance);
    open(1);
    showVehicle(3);
    EXPECT_EQ(text(pricePanel(3) + "/Price/PriceText"), "1500");
    ASSERT_TRUE(click(pricePanel(3) + "/BuyBtn"));
    // Balance and price are logged before any deduction, so the first case reads 1500-----1500.
    EXPECT_TRUE(logged(std::to_string(c.balance) + "-----1500"));
    EXPECT_EQ(store().getInt("coinsCounter"), c.bought ? 0 : c.balance);
    EXPECT_EQ(store().getInt("Car4"), c.bought ? 2 : 1);
    EXPECT_EQ(active(pricePanel(3)), !c.bought);
    EXPECT_EQ(active("Canvas/LockImage"), !c.bought);
    EXPECT_EQ(active("Canvas/MoneyWarning"), !c.bought);
    EXPECT_EQ(text("Canvas/Coins/CoinsText"), std::to_string(c.bought ? 0 : c.balance));
  }
}

TEST_F(FrontendGarage, APriceThatIsNotANumberNeverGivesTheVehicleAway) {
  store().setInt("coinsCounter", 5000);
  open(1);
  showVehicle(3);
  // The comma makes the text invalid. It converts to 0, and the purchase must be refused instead
  // of going through at a price of nothing.
  cmd({{"cmd", "set"}, {"path", pricePanel(3) + "/Price/PriceText"}, {"component", "Text"}, {"field", "text"}, {"value", "1,500"}});
  EXPECT_EQ(call(kGarage, "vehicleSelection", "convertTextToInt", 3), 0);
  ASSERT_TRUE(click(pricePanel(3) + "/BuyBtn"));
  EXPECT_EQ(store().getInt("coinsCounter"), 5000);
  EXPECT_EQ(store().getInt("Car4"), 1);
  EXPECT_TRUE(active(pricePanel(3)));
  EXPECT_TRUE(active("Canvas/LockImage"));
  EXPECT_TRUE(loggedError("vehicle 3 (Car4, \"Truck3\") has no valid price text \"1,500\"; purchase refused"));
  // Signs and surrounding spaces are part of a number.
  cmd({{"cmd", "set"}, {"path", pricePanel(3) + "/Price/PriceText"}, {"component", "Text"}, {"field", "text"}, {"value", " +1500 "}});
  EXPECT_EQ(call(kGarage, "vehicleSelection", "convertTextToInt", 3), 1500);
}

TEST_F(FrontendGarage, CoinRewardIsGatedAt99000AndTheSuccessPopUpShowsEitherWay) {
  struct Case { int balance; int after; };
  // The reward is 100 coins: 98999 is under the gate and may end above it at 99099, while 99000
  // gets nothing.
  for (Case c : {Case{98999, 99099}, Case{99000, 99000}}) {
    SCOPED_TRACE(c.balance);
    memory = std::make_shared<MemoryStore>();
    restart();
    menuWithAds();
    store().setInt("coinsCounter", c.balance);
    // Enters from the menu in the same engine, so the ads loaded there are still available.
    call("Menu", "menuHandler", "loadStore");
    frames(2);
    ASSERT_EQ(sceneNumber(), 1);
    ASSERT_TRUE(click("Canvas/FreeCoinsBtn"));
    EXPECT_TRUE(active("Canvas/WatchAdCash"));
    ASSERT_TRUE(click("Canvas/WatchAdCash/YesBtn"));
    EXPECT_FALSE(active("Canvas/WatchAdCash"));
    // Each case has a fresh engine and SDK, so the count starts from zero and one show is exactly
    // right.
    EXPECT_EQ(adCalls("show", "rewarded"), 1u);
    // Coins arrive with this event, not when the ad is shown.
    adEvent("rewarded.earnedReward");
    EXPECT_EQ(store().getInt("coinsCounter"), c.after);
    EXPECT_EQ(text("Canvas/Coins/CoinsText"), std::to_string(c.after));
    EXPECT_TRUE(active("Canvas/SuccessPopup"));
    ASSERT_TRUE(click("Canvas/SuccessPopup/OkBtn"));
    EXPECT_FALSE(active("Canvas/SuccessPopup"));
  }
}

TEST_F(FrontendGarage, RewardedUnlockOwnsTheShownVehicleAndAMissingAdShowsTheFailure) {
  menuWithAds();
  call("Menu", "menuHandler", "loadStore");
  frames(2);
  showVehicle(2);
  ASSERT_TRUE(click(pricePanel(2) + "/UnlockAdBtn"));
  ASSERT_TRUE(click("Canvas/WatchAdUnlock/YesBtn"));
  adEvent("rewarded.earnedReward");
  // The shown vehicle is 2, so its key is "Car3".
  EXPECT_EQ(store().getInt("Car3"), 2);
  EXPECT_FALSE(active(pricePanel(2)));
  EXPECT_FALSE(active("Canvas/LockImage"));
  EXPECT_TRUE(active("Canvas/SuccessPopupForTruck"));
  // The rewarded ad has been used up and no loaded event follows, so the next request finds none.
  adEvent("rewarded.closed");  // a new one starts loading and is not ready
  next();
  ASSERT_TRUE(click(pricePanel(3) + "/UnlockAdBtn"));
  ASSERT_TRUE(click("Canvas/WatchAdUnlock/YesBtn"));
  EXPECT_TRUE(active("Canvas/FailPopup"));
  EXPECT_EQ(store().getInt("Car4"), 1);
}

TEST_F(FrontendGarage, ChoosingAnOwnedVehicleGoesOnAndALockedOneSaysItIsLocked) {
  // This makes vehicle 4 owned, one step beyond the locked vehicle 3 tried first.
  store().setInt("Car5", 2);
  open(1);
  showVehicle(3);
  // Counted after browsing, because those taps make sounds as well.
  std::size_t sounds = clicks();
  EXPECT_FALSE(active("Canvas/Notice/Panel"));
  // The tap itself is accepted; the refusal shows in the unchanged scene and car number, and in
  // the notice.
  ASSERT_TRUE(click("Canvas/ChooseBtn"));
  frames(1);
  EXPECT_EQ(sceneNumber(), 1);
  EXPECT_EQ(clicks(), sounds) << "no sound for a locked vehicle";
  EXPECT_EQ(GameManager::Instance().carNumber, 0);
  EXPECT_TRUE(active("Canvas/Notice/Panel"));
  EXPECT_EQ(text("Canvas/Notice/Panel/Label"), "This truck is locked: buy it or watch a video to unlock it");
  seconds(3.6f);
  EXPECT_FALSE(active("Canvas/Notice/Panel")) << "the notice goes after a few seconds";
  next();
  ASSERT_TRUE(click("Canvas/ChooseBtn"));
  // The choice is recorded during the tap, while the scene changes in the frame after it.
  EXPECT_EQ(GameManager::Instance().carNumber, 4);
  frames(1);
  EXPECT_EQ(sceneNumber(), 2);
}

TEST_F(FrontendGarage, BackReturnsToTheMenu) {
  open(1);
  ASSERT_TRUE(click("Canvas/BackBtn"));
  // The scene change needs a frame to take effect.
  frames(1);
  EXPECT_EQ(sceneNumber(), 0);
}

}  // namespace
}  // namespace cc::test
