// The tilt scheme in the career: its calibrate button shows instead of the steering buttons and
// the wheel, the tilt about the calibrated pose steers the truck, and keys still win over it.
#include <cmath>

#include "engine/core/from_to_rotation.hpp"
#include "engine/input/input_service.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/input/calibration_input.hpp"
#include "game/level/game_controler.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

struct TiltDriving : WorldFixture {
  void SetUp() override {
    store().setInt("tutorialWatched", 2);
    open("driving", 1);
    MobileControls::of(*engine).desktop = false;  // the phone's layout: on-screen controls show
    frames(2);
    gc()->setSteerController(3);
    gc()->hidegamestory();
    frames(3);
  }
  gameControler* gc() { return gameControler::Instance.get(); }
  Input& input() { return engine->service<InputService>()->input(); }
  calibrationInput* tilt() {
    Object* o = find("Canvas/Controls/TiltControls");
    return o ? o->getComponent<calibrationInput>() : nullptr;
  }
  float steer() { return gc()->TruckScipt->input.steer; }
  // Gravity for the device held in `pose` and tilted sideways by `degrees`.
  static Vec3 tilted(Vec3 pose, float degrees) {
    const float a = degrees * kDeg2Rad;
    return fromToRotation({0, 0, -1}, pose).rotate({std::sin(a), 0, -std::cos(a)});
  }
};

TEST_F(TiltDriving, CalibratedTiltSteersAndKeysStillWin) {
  EXPECT_EQ(store().getInt("controllerType"), 3);
  ASSERT_TRUE(find("Canvas/Controls/TiltControls")->activeInHierarchy());
  EXPECT_FALSE(find("Canvas/Controls/Buttons")->activeSelf());
  EXPECT_FALSE(find("Canvas/Controls/Wheel")->activeSelf());
  EXPECT_TRUE(find("Canvas/Pedals")->activeSelf()) << "tilt steers; the pedals stay";
  ASSERT_NE(tilt(), nullptr);

  // Held at 40 degrees, the calibrate button makes that the neutral pose.
  const Vec3 pose{0, -std::sin(40 * kDeg2Rad), -std::cos(40 * kDeg2Rad)};
  input().injectTilt(pose);
  frames(1);
  std::string why;
  ASSERT_TRUE(engine->service<UiService>()->click(*find("Canvas/Controls/TiltControls/CalibrateBtn"), why)) << why;
  EXPECT_EQ(tilt()->wantedDeadZone, pose);
  frames(2);
  EXPECT_NEAR(steer(), 0, 1e-3f);

  // 15 degrees right: 5 sin 15 = 1.29 of the 2.5 of a full lock; far over: a full lock.
  const struct { float degrees, steer; } cases[] = {{15, 0.5176f}, {-15, -0.5176f}, {-60, -1}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    input().injectTilt(tilted(pose, c.degrees));
    frames(3);
    EXPECT_NEAR(steer(), c.steer, 2e-3f);
  }

  // Tilted left and steering right with the keys: the keys steer.
  input().injectTilt(tilted(pose, -15));
  input().injectKey("d", true);
  frames(30);
  EXPECT_GT(steer(), 0.9f);
  input().injectKey("d", false);
  frames(3);
  EXPECT_NEAR(steer(), -0.5176f, 2e-3f) << "let go of the key, the tilt steers again";
}

TEST_F(TiltDriving, OtherSchemesPutTheCalibrateButtonAwayAndIgnoreTheTilt) {
  gc()->setSteerController(1);
  input().injectTilt({0.5f, 0, -0.866f});
  frames(3);
  EXPECT_FALSE(find("Canvas/Controls/TiltControls")->activeSelf());
  EXPECT_TRUE(find("Canvas/Controls/Buttons")->activeSelf());
  EXPECT_NEAR(steer(), 0, 1e-3f);
}

using TiltElsewhere = WorldFixture;

TEST_F(TiltElsewhere, AHudWithoutTiltControlsShowsTheButtonsInstead) {
  MobileControls::of(*engine).scheme = MobileControls::Scheme::Tilt;
  MobileControls::of(*engine).desktop = false;
  open("racing", 1);
  frames(3);
  Object* buttons = engine->findByName("Buttons", true);
  ASSERT_NE(buttons, nullptr);
  EXPECT_TRUE(buttons->activeInHierarchy()) << "a touch player keeps a way to steer";
}

}  // namespace
}  // namespace cc::test
