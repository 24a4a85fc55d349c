// The presentation effects the climb uses: the fade's timing and replay, the hide timer that
// ends the power mode, and the follow camera's damping on the physics step.
#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "engine/modules.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_manager.hpp"
#include "game/fx/camera_follow_script.hpp"
#include "game/fx/fading_process.hpp"
#include "game/fx/hide_self.hpp"
#include "game/game_types.hpp"
#include "game/level/game_controler.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc {
namespace {

struct Fx : ::testing::Test, test::GameFixture {
  void seconds(float s) {
    // Runs frames of 10 ms. Adding 0.5 rounds the count, so a product a shade below a whole number
    // does not lose a frame.
    for (int i = 0, n = static_cast<int>(s * 100 + 0.5f); i < n; ++i) engine->frame(0.01f);
  }
};

TEST_F(Fx, TheFadeTakesTenStepsEachWayHoldsASecondAndReplays) {
  Object& o = engine->scene().createObject("Fade");
  Image& img = o.addComponent<Image>();
  auto& fade = o.addComponent<fadingProcess>();
  for (int round = 0; round < 2; ++round) {
    fade.setEnabled(true);
    // Waits end on frame boundaries, so each 0.07 s and 0.15 s step may run a frame long.
    float t = 0, opaqueAt = -1, clearAt = -1;
    int stepsUp = 0, stepsDown = 0;
    float last = img.color.a;
    while (fade.enabled() && t < 5) {
      seconds(0.01f);
      t += 0.01f;
      if (img.color.a > last) ++stepsUp;
      if (img.color.a < last) ++stepsDown;
      last = img.color.a;
      if (opaqueAt < 0 && img.color.a >= 1) opaqueAt = t;
      // Clear counts only after opaque, since a replay also starts from alpha 0.
      if (opaqueAt >= 0 && clearAt < 0 && img.color.a <= 0) clearAt = t;
    }
    EXPECT_EQ(stepsUp, 10);
    EXPECT_EQ(stepsDown, 10);
    // Ten steps of 0.07 s make 0.7 s, and ten waits that each run a 10 ms frame long add 0.1 s,
    // which the tolerance covers.
    EXPECT_NEAR(opaqueAt, 0.7f, 0.11f);
    EXPECT_NEAR(clearAt - opaqueAt, 1 + 1.5f, 0.21f) << "held a second, then ten steps back";
    EXPECT_FALSE(fade.enabled()) << "it switches itself off; enabling replays it";
    EXPECT_FALSE(fade.oneF);
  }
}

TEST_F(Fx, AFadeSwitchedOffWhileHeldOpaqueKeepsOneFAndEndsOpaqueNextTime) {
  Object& o = engine->scene().createObject("Fade");
  Image& img = o.addComponent<Image>();
  auto& fade = o.addComponent<fadingProcess>();
  seconds(1.2f);  // opaque since 0.7 s, held until 1.7 s
  ASSERT_TRUE(fade.oneF);
  ASSERT_FLOAT_EQ(img.color.a, 1);
  o.setActive(false);
  EXPECT_TRUE(fade.oneF);
  EXPECT_FLOAT_EQ(img.color.a, 0) << "disabling clears the overlay";
  o.setActive(true);
  // Half a second is less than the 0.7 s of the way up, so the replay is still partly clear.
  seconds(0.5f);
  EXPECT_GT(img.color.a, 0);
  EXPECT_LT(img.color.a, 1);
  // Now 4.5 s in all, more than the 0.7 + 1 + 1.5 = 3.2 s of a full fade, so a way back would be
  // over by now had it been run.
  seconds(4);
  EXPECT_FLOAT_EQ(img.color.a, 1) << "with oneF still set the fade stops at opaque";
  EXPECT_TRUE(fade.oneF);
  EXPECT_TRUE(fade.enabled());
}

TEST_F(Fx, HidingAPowerEffectEndsThePowerModeUnlessPaused) {
  Object& ctrl = engine->scene().createObject("GameController");
  auto& gc = ctrl.addComponent<gameControler>();
  gameControler::Instance = &gc;
  for (bool paused : {false, true}) {
    Object& fx = engine->scene().createObject("Power");
    fx.setTag("particles");
    auto& h = fx.addComponent<hideSelf>();
    h.waitingTimeToHide = 1;
    gc.gamePause = paused;
    GameManager::Instance().IsPowerOn = true;
    engine->setTimeScale(2);
    // Switching off and on starts the hide timer afresh, now that the wait and the time scale are
    // set.
    fx.setActive(false);
    fx.setActive(true);
    seconds(0.45f);  // 0.9 s at double speed
    EXPECT_TRUE(fx.activeSelf());
    // 0.55 s of frames is 1.1 s at double speed, past the wait of 1 s, so the timer follows scaled
    // time.
    seconds(0.1f);
    EXPECT_FALSE(fx.activeSelf());
    // Unpaused, hiding clears IsPowerOn and puts the scale back to 1; paused, both stay, which is
    // why the scale is reset by hand below.
    EXPECT_EQ(GameManager::Instance().IsPowerOn, paused);
    EXPECT_EQ(engine->clock().timeScale, paused ? 2.0f : 1.0f);
    engine->setTimeScale(1);
  }
}

TEST_F(Fx, TheFollowCameraTrailsItsTargetAndDoesNothingWithout) {
  Object& cam = engine->scene().createObject("Cam");
  auto& f = cam.addComponent<CameraFollowScript>();
  Object& target = engine->scene().createObject("Target");
  target.transform().setPosition({3, 1, 4});
  seconds(0.1f);
  EXPECT_EQ(cam.transform().position(), Vec3{}) << "no target, no move";
  f.target = &target.transform();
  f.heightDamping = 1000;  // settle at once
  seconds(0.1f);
  const Vec3 p = cam.transform().position();
  // The camera keeps 10 behind and 5 above the target at (3, 1, 4), which gives z = -6 and y = 6.
  EXPECT_NEAR(p.z, 4 - 10, 1e-3f);
  EXPECT_NEAR(p.y, 1 + 5, 1e-3f);
  EXPECT_GT(dot(cam.transform().forward(), (target.transform().position() - p).normalized()), 0.99f);
}

}  // namespace
}  // namespace cc
