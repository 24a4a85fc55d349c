// The driving level on the desktop: Escape and P pause and resume it, and the on-screen wheel,
// buttons and pedals stay hidden until a finger touches the screen.
#include "engine/core/clock.hpp"
#include "engine/input/input_service.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/input/drive_button.hpp"
#include "game/level/game_controler.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

struct DesktopDriving : WorldFixture {
  void SetUp() override {
    store().setInt("tutorialWatched", 2);
    open("driving", 1);
    frames(2);
    gc()->hidegamestory();
    frames(3);
  }
  gameControler* gc() { return gameControler::Instance.get(); }
  Input& input() { return engine->service<InputService>()->input(); }
  void tap(const char* key) {
    input().injectKey(key, true);
    frames(1);
    input().injectKey(key, false);
    frames(1);
  }
};

TEST_F(DesktopDriving, EscapeAndPPauseAndResumeARunningLevel) {
  ASSERT_TRUE(gc()->countdown.running());
  for (const char* key : {"escape", "p"}) {
    SCOPED_TRACE(key);
    tap(key);
    EXPECT_TRUE(gc()->gamePause);
    EXPECT_EQ(engine->clock().timeScale, 0.0f);
    tap(key);
    EXPECT_FALSE(gc()->gamePause);
    EXPECT_EQ(engine->clock().timeScale, 1.0f);
  }
  // Over the end panel the keys do nothing.
  gc()->gameOver = true;
  gc()->countdown.stop();
  tap("escape");
  EXPECT_FALSE(gc()->gamePause);
}

TEST_F(DesktopDriving, OnScreenControlsHideUntilAFingerIsSeen) {
  Object* pedals = engine->findByName("Pedals", true);
  ASSERT_NE(pedals, nullptr);
  EXPECT_FALSE(pedals->activeSelf());
  input().injectMouseButton(0, true);  // the mouse is no finger
  frames(1);
  input().injectMouseButton(0, false);
  frames(1);
  EXPECT_FALSE(pedals->activeSelf());
  input().injectTouch(3, {10, 10}, TouchPhase::Began);
  frames(1);
  input().injectTouch(3, {10, 10}, TouchPhase::Ended);
  frames(1);
  EXPECT_TRUE(pedals->activeSelf());
  Object* buttons = engine->findByName("Buttons", true);
  ASSERT_NE(buttons, nullptr);
  EXPECT_TRUE(buttons->activeSelf()) << "the stored scheme's steering buttons";
}

// The pedals held by a finger drive the truck; a pedal hidden while held lets go.
TEST_F(DesktopDriving, AHeldPedalDrivesAndAHiddenOneLetsGo) {
  input().injectTouch(3, {10, 10}, TouchPhase::Began);
  frames(1);
  input().injectTouch(3, {10, 10}, TouchPhase::Ended);
  frames(1);
  Object* pedals = engine->findByName("Pedals", true);
  ASSERT_TRUE(pedals && pedals->activeSelf());
  std::vector<DriveButton*> buttons;
  pedals->getComponentsInChildren(buttons);
  DriveButton* gas = nullptr;
  for (DriveButton* b : buttons)
    if (b->action == "gas") gas = b;
  ASSERT_NE(gas, nullptr);
  VehicleController* truck = gc()->TruckScipt.get();
  ASSERT_NE(truck, nullptr);
  gas->onPointerDown({});
  frames(60);
  EXPECT_EQ(DriveButton::heldIn(*engine).size(), 1u);
  EXPECT_EQ(truck->input.throttle, 1.0f);
  EXPECT_GT(truck->speedKmh(), 5.0f);
  pedals->setActive(false);
  frames(2);
  EXPECT_FALSE(gas->held());
  EXPECT_TRUE(DriveButton::heldIn(*engine).empty());
  EXPECT_EQ(truck->input.throttle, 0.0f);
}

}  // namespace
}  // namespace cc::test
