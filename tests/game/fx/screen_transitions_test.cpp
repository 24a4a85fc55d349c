// The UI transitions: panels sliding in from an edge, a pulsing hint, the animator fade that
// hides its object, and the one-shot slide rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/modules.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_service.hpp"
#include "game/fx/fading_process2.hpp"
#include "game/fx/slide_effect.hpp"
#include "game/fx/ui_opacity_handler.hpp"
#include "game/fx/ui_slide_in.hpp"
#include "game/game_types.hpp"

namespace cc {
namespace {

struct ScreenTransitions : ::testing::Test {
  std::unique_ptr<Engine> engine = createEngine();
  ScreenTransitions() {
    installGame(*engine);
    engine->service<UiService>()->setScreenSize({1280, 720});
  }
  ~ScreenTransitions() override { resetGameStatics(); }
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine->frame(dt);
  }
  // A panel resting at `rest`, switched off until the test has configured its slide.
  UI_SlideIn& panel(Vec2 rest, SlideType type, Movement move, float smooth) {
    Object& o = engine->scene().createObject("Panel");
    o.addComponent<RectTransform>().anchoredPosition = rest;
    o.setActive(false);
    auto& s = o.addComponent<UI_SlideIn>();
    s.slideType = type;
    s.move = move;
    s.smooth = smooth;
    return s;
  }
  Vec2 at(const UI_SlideIn& s) { return s.object().getComponent<RectTransform>()->anchoredPosition; }
};

TEST_F(ScreenTransitions, PanelsEnterFromTheirEdgeAtTheirSmoothRate) {
  const Vec2 rest{40, 30};
  struct Case {
    SlideType type;
    Movement move;
    float smooth;
    Vec2 placed;      // where enabling puts it
    Vec2 afterFrame;  // after one frame
  };
  // Smooth step of t = 0.5 covers half the way per frame; the linear step of 0.5 too.
  const Case cases[] = {
      {SlideType::FromBottom, Movement::In, 1, {40, 30 - 720}, rest},
      {SlideType::FromTop, Movement::In, 1, {40, 30 + 720}, rest},
      {SlideType::FromLeft, Movement::In, 1, {40 - 1280, 30}, rest},
      {SlideType::FromRight, Movement::In, 1, {40 + 1280, 30}, rest},
      {SlideType::FromBottom, Movement::In, 0, {40, 30 - 720}, {40, 30 - 720}},
      {SlideType::FromRight, Movement::In, 0.5f, {1320, 30}, {680, 30}},
      {SlideType::FromLeft, Movement::In, 0.2f, {-1240, 30}, {-1240 + 1280 * 0.104f, 30}},
      // The Out variant also enters from its edge, with linear steps, from its rest position.
      {SlideType::FromTop, Movement::Out, 0.5f, rest, {40, 30 + 360}},
      {SlideType::FromLeft, Movement::Out, 1, rest, rest},
      // Outside the four edges nothing is shifted and nothing moves.
      {static_cast<SlideType>(7), Movement::In, 1, rest, rest},
      {static_cast<SlideType>(-1), Movement::Out, 0.5f, rest, rest},
  };
  for (const Case& c : cases) {
    UI_SlideIn& s = panel(rest, c.type, c.move, c.smooth);
    const std::string what = "type " + std::to_string(int(c.type)) + " move " + std::to_string(int(c.move)) + " smooth " + std::to_string(c.smooth);
    s.object().setActive(true);
    EXPECT_NEAR(at(s).x, c.placed.x, 1e-3f) << what;
    EXPECT_NEAR(at(s).y, c.placed.y, 1e-3f) << what;
    frames(1);
    EXPECT_NEAR(at(s).x, c.afterFrame.x, 0.01f) << what;
    EXPECT_NEAR(at(s).y, c.afterFrame.y, 0.01f) << what;
    frames(300);
    const Vec2 settled = c.smooth > 0 ? rest : c.placed;
    EXPECT_NEAR(at(s).x, settled.x, 0.01f) << what;
    EXPECT_NEAR(at(s).y, settled.y, 0.01f) << what;
    engine->destroyNow(s.object());
  }
}

TEST_F(ScreenTransitions, TheOutSlideLogsEveryFrameEvenWhenItCannotMove) {
  UI_SlideIn& s = panel({10, 20}, static_cast<SlideType>(9), Movement::Out, 0.5f);
  const std::uint64_t before = engine->log().nextIndex();
  s.object().setActive(true);
  frames(3);
  int starts = 0, ends = 0;
  for (const LogEntry& e : engine->log().since(before)) {
    const std::string& t = e.text;
    if (t == "startPos(10.00, 20.00)(10.00, 20.00)(10.00, 20.00)") ++starts;
    if (t == "EndPos(10.00, 20.00)(10.00, 20.00)") ++ends;
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 3);
}

TEST_F(ScreenTransitions, ClosingMovesTheTargetAboveTheTopForGood) {
  UI_SlideIn& s = panel({0, 50}, SlideType::FromBottom, Movement::In, 1);
  s.object().setActive(true);
  frames(1);
  s.CloseWindow();
  frames(1);
  EXPECT_NEAR(at(s).y, 1.25f * 720, 1e-3f);
  // A later opening enters from below the closed target and heads back above the top.
  s.object().setActive(false);
  s.object().setActive(true);
  EXPECT_NEAR(at(s).y, 1.25f * 720 - 720, 1e-3f);
  frames(1);
  EXPECT_NEAR(at(s).y, 1.25f * 720, 1e-3f);
  // Horizontal slides keep their x target and stay put.
  UI_SlideIn& h = panel({5, 50}, SlideType::FromLeft, Movement::In, 1);
  h.object().setActive(true);
  frames(1);
  h.CloseWindow();
  frames(5);
  EXPECT_NEAR(at(h).x, 5, 1e-3f);
  EXPECT_NEAR(at(h).y, 50, 1e-3f);
}

TEST_F(ScreenTransitions, AHintPulsesBetweenOpaqueAndItsLowAlphaEverySecond) {
  // Tints advance for what a canvas draws.
  Object& canvas = engine->scene().createObject("Canvas");
  canvas.addComponent<RectTransform>();
  canvas.addComponent<Canvas>();
  Object& o = engine->scene().createObject("Hint", &canvas);
  o.addComponent<RectTransform>();
  Image& img = o.addComponent<Image>();
  auto& pulse = o.addComponent<UIopacityHandler>();
  pulse.fadingValue = 0.2f;
  pulse.fadingTime = 7;  // reset to 1 before the first frame
  // Each frame renews a 0.5 s cross-fade from the alpha reached, so a frame covers 1/30 of the
  // way left at 60 frames per second: after n frames, target + (start - target) * (29/30)^n.
  auto after = [](float from, float to, int n) { return to + (from - to) * std::pow(29.0f / 30.0f, static_cast<float>(n)); };
  frames(30);
  EXPECT_FLOAT_EQ(pulse.fadingTime, 1);
  EXPECT_FALSE(pulse.fade);
  EXPECT_NEAR(img.tint().alpha(), after(1, 0.2f, 30), 0.04f);
  frames(60);  // 1.5 s: the target flipped to opaque at 1 s
  EXPECT_TRUE(pulse.fade);
  EXPECT_NEAR(img.tint().alpha(), after(after(1, 0.2f, 60), 1, 30), 0.05f);
  const float high = img.tint().alpha();
  frames(60);  // 2.5 s: back towards 0.2 since 2 s
  EXPECT_FALSE(pulse.fade);
  EXPECT_LT(img.tint().alpha(), high);
  frames(60);  // 3.5 s: and up again from 3 s, without end
  EXPECT_TRUE(pulse.fade);
  // Held while time stands still.
  engine->setTimeScale(0);
  const float held = img.tint().alpha();
  frames(120);
  EXPECT_TRUE(pulse.fade);
  EXPECT_FLOAT_EQ(img.tint().alpha(), held);
  // Hidden and shown again (which ends its routines), it takes up the pulse from the low alpha.
  engine->setTimeScale(1);
  o.setActive(false);
  o.setActive(true);
  EXPECT_FALSE(pulse.fade);
  frames(63);
  EXPECT_TRUE(pulse.fade);
  frames(60);
  EXPECT_FALSE(pulse.fade);
}

TEST_F(ScreenTransitions, TheAnimatorFadeTurnsInOnAfterTwoSecondsAndHidesAfterFour) {
  auto controller = std::make_shared<AnimatorController>();
  std::string error;
  const auto j = nlohmann::json::parse(R"({"name":"fade","parameters":[{"name":"In","type":"bool"}],
      "layers":[{"name":"Base","default":"out","states":[{"name":"out"},{"name":"in"}]}]})");
  ASSERT_TRUE(AnimatorController::fromJson(j, *controller, error)) << error;
  Object& o = engine->scene().createObject("Notice");
  o.setActive(false);
  auto& anim = o.addComponent<Animator>();
  anim.setController(controller);
  anim.setBool("In", true);
  o.addComponent<fadingProcess2>();
  for (int round = 0; round < 2; ++round) {
    o.setActive(true);
    EXPECT_FALSE(anim.getBool("In")) << round;
    frames(119);
    EXPECT_FALSE(anim.getBool("In")) << round;
    frames(2);
    EXPECT_TRUE(anim.getBool("In")) << round;
    frames(118);
    EXPECT_TRUE(o.activeSelf()) << round;
    frames(2);
    EXPECT_FALSE(o.activeSelf()) << "activating it again replays the two waits";
  }
}

TEST_F(ScreenTransitions, ASlideTurnsAfterHalfASecondAndRemovesItself) {
  Object& o = engine->scene().createObject("Door");
  // At 180 degrees per second the quarter turn takes 0.5 s; the behaviour goes after 2 s.
  auto& slide = o.addComponent<SlideEffect>(90.0f, 2.0f, 180.0f, std::string("y"));
  EXPECT_FLOAT_EQ(slide.angle, 90);
  EXPECT_EQ(slide.axis, "y");
  slide.beginSlide();
  EXPECT_FALSE(SlideEffect::isSlideEffectDone);
  frames(29);
  EXPECT_NEAR(o.transform().eulerAngles().y, 0, 1e-3f);
  frames(40);
  EXPECT_NEAR(o.transform().eulerAngles().y, 90, 0.5f);
  EXPECT_TRUE(SlideEffect::isSlideEffectDone) << "the tween's completion calls rotateDone";
  EXPECT_NE(o.getComponent<SlideEffect>(), nullptr);
  frames(90);
  EXPECT_EQ(o.getComponent<SlideEffect>(), nullptr) << "gone after its time; the object stays";
  EXPECT_FALSE(o.destroyed());

  // A bad axis is one error line; the behaviour still removes itself.
  auto& bad = o.addComponent<SlideEffect>(45.0f, 0.5f, 0.0f, std::string("w"));
  bad.beginSlide();
  frames(70);
  EXPECT_TRUE(engine->log().contains("SlideEffect on \"Door\": axis \"w\" is not x, y or z"));
  EXPECT_EQ(o.getComponent<SlideEffect>(), nullptr);
}

}  // namespace
}  // namespace cc
