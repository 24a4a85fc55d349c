// The driving level's fly-over intro: the story panel's button hands the view to the circling
// intro camera, the screen fades to black and back while the chase camera returns, and the
// level starts.
#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "game/fx/fading_process.hpp"
#include "game/fx/intro_camera.hpp"
#include "game/level/game_controler.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

struct LevelIntroTest : WorldFixture {};

TEST_F(LevelIntroTest, TheFlyOverFadesToTheChaseCameraAndStartsTheLevel) {
  store().setInt("tutorialWatched", 2);
  open("driving", 1, 0);
  frames(5);
  Object* chase = find("PlayerCam");
  Object* introCam = find("TruckPos/IntroPivot/IntroCam");
  Object* fadeObject = find("Canvas/IntroFade");
  gameControler* gc = gameControler::Instance.get();
  ASSERT_TRUE(chase && introCam && fadeObject && gc);
  auto* fade = fadeObject->getComponent<fadingProcess>();
  auto* overlay = fadeObject->getComponent<Image>();
  auto* view = introCam->getComponent<Camera>();
  ASSERT_TRUE(fade && overlay && view);
  ASSERT_EQ(gc->fadingScript.get(), fade);
  EXPECT_FALSE(view->enabled()) << "only while the chase camera is away";
  EXPECT_TRUE(find("Canvas/Story")->activeSelf());

  introCam->getComponent<IntroCamera>()->flyOver();
  introCam->getComponent<IntroCamera>()->flyOver();  // a second press starts nothing more
  frames(60);
  EXPECT_FALSE(chase->activeSelf());
  EXPECT_TRUE(view->enabled());
  const float yawBefore = introCam->parent()->transform().localEulerAngles().y;
  frames(60 * 10);
  EXPECT_NE(introCam->parent()->transform().localEulerAngles().y, yawBefore) << "the heli camera circles";
  EXPECT_FALSE(fade->enabled());
  EXPECT_FLOAT_EQ(overlay->color.a, 0);
  frames(60 + 50);  // 12.8 s: the fade began at 12 s and is black from 12.7 s
  EXPECT_TRUE(fade->enabled());
  EXPECT_GE(overlay->color.a, 1);
  frames(80);  // 14.1 s
  EXPECT_TRUE(chase->activeSelf());
  EXPECT_FALSE(view->enabled());
  EXPECT_FALSE(gc->countdown.running());
  frames(60);  // 15.1 s: the intro closed the story panel and the countdown runs
  EXPECT_TRUE(gc->countdown.running());
  EXPECT_FALSE(find("Canvas/Story")->activeSelf());
  frames(60);  // 16.1 s
  EXPECT_FALSE(fade->enabled());
  EXPECT_FLOAT_EQ(overlay->color.a, 0);
  EXPECT_TRUE(chase->activeSelf());
}

}  // namespace
}  // namespace cc::test
