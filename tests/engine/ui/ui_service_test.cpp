/*
 * Drives the UI with injected touches and controller events and checks what the widgets call, how
 * they are tinted and what the overlay draws. A test builds its widgets through the fixture,
 * injects input, runs frames and then reads the journal, the widgets or the draw list. Reading the
 * journal with calls() also empties it, so a check sees just the entries added since the one
 * before. Injected events need a frame() before their effect can be checked. Touches and widget
 * positions count y upwards from the bottom of the screen; the draw list counts it downwards from
 * the top.
 */
#include <nlohmann/json.hpp>

#include "engine/data/scene_loader.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace cc {
namespace {

using test::Journal;
using test::PointerProbe;
using test::Recorder;
using Lines = std::vector<std::string>;

class UiServiceTest : public test::UiFixture {
 protected:
  // Puts the object that bindings look up by name into the scene. The default name has to match
  // the target that call() fills in. The journal is emptied last, so a test starts with no entries
  // left from its set-up. The component belongs to the scene object, so a test may ignore the
  // returned reference.
  Recorder& recorder(const std::string& name = "Target") {
    Object& o = engine.scene().createObject(name);
    auto& r = o.addComponent<Recorder>();
    r.journal = &journal;
    journal.take();
    return r;
  }
  // Builds a binding to a Recorder method on "Target"; the test then fills in the argument field
  // that matches the kind. With the default kind None no argument is passed.
  static UiCall call(std::string method, UiArgKind kind = UiArgKind::None) {
    UiCall c;
    c.target = "Target";
    c.component = "Recorder";
    c.method = std::move(method);
    c.arg = kind;
    return c;
  }
};

TEST_F(UiServiceTest, ButtonBindingsPassEachArgumentKind) {
  Recorder& r = recorder();
  Object& c = canvas();
  Button& b = button(c, "Play", {300, 300});
  // Two of these fail on purpose: bad names a method Recorder does not have, and wrongArg calls
  // add without the integer it needs.
  UiCall add = call("add", UiArgKind::Int), speed = call("setSpeed", UiArgKind::Float), say = call("say", UiArgKind::String),
         flag = call("flag", UiArgKind::Bool), bad = call("nope"), wrongArg = call("add");
  add.intArg = 5;
  speed.floatArg = 2.5f;
  say.stringArg = "hi";
  flag.boolArg = true;
  // The failing calls stand between good ones, so a list that stopped at its first failure would
  // lose the calls after it.
  b.onClick.calls = {call("ping"), add, bad, speed, wrongArg, say, flag};
  int listened = 0;
  b.onClick.addListener([&] { ++listened; });

  tap({300, 300});
  // setSpeed leaves no line in the journal, so its run is checked through r.speed instead.
  EXPECT_EQ(calls(), (Lines{"Target:ping", "Target:add 5", "Target:say hi", "Target:flag on"}));
  EXPECT_EQ(r.counter, 6);
  EXPECT_FLOAT_EQ(r.speed, 2.5f);
  EXPECT_EQ(listened, 1);
  // Failing calls are reported and the others still ran.
  EXPECT_EQ(errorCount("UI call Target Recorder.nope: Recorder has no method \"nope\""), 1u);
  EXPECT_EQ(errorCount("UI call Target Recorder.add: add takes an integer"), 1u);

  tap({600, 600});  // beside the button
  EXPECT_TRUE(calls().empty());
}

// A canvas shows only while it and the canvas around it are enabled, so Inner is tried with itself
// switched off and then with just Outer switched off.
TEST_F(UiServiceTest, ADisabledNestedCanvasHidesWhatItHolds) {
  recorder();
  Object& outer = canvas("Outer", 0);
  Object& inner = engine.scene().createObject("Inner", &outer);
  auto& innerCanvas = inner.addComponent<Canvas>();
  Button& b = button(inner, "Inside", {400, 400});
  b.onClick.calls = {call("ping")};
  tap({400, 400});
  EXPECT_EQ(calls(), (Lines{"Target:ping"}));
  innerCanvas.setEnabled(false);
  tap({400, 400});
  EXPECT_TRUE(calls().empty()) << "nothing of a disabled canvas is drawn or hit";
  // Inner goes back on first, so the silence after the next tap can come only from Outer.
  innerCanvas.setEnabled(true);
  outer.getComponent<Canvas>()->setEnabled(false);
  tap({400, 400});
  EXPECT_TRUE(calls().empty()) << "nor of a canvas inside a disabled one";
}

TEST_F(UiServiceTest, TopmostCanvasWinsAndNonInteractableStillTakesTheTap) {
  recorder();
  Object& low = canvas("Low", 0);
  Object& high = canvas("High", 3);
  Button& under = button(low, "Under", {500, 500});
  // The buttons are 20 apart in x and overlap at 500, so there the canvas order alone decides:
  // High has 3 and Low has 0.
  Button& over = button(high, "Over", {520, 500});
  under.onClick.calls = {call("say", UiArgKind::String)};
  under.onClick.calls[0].stringArg = "under";
  over.onClick.calls = {call("say", UiArgKind::String)};
  over.onClick.calls[0].stringArg = "over";

  tap({500, 500});
  EXPECT_EQ(calls(), (Lines{"Target:say over"}));
  over.interactable = false;  // still takes the hit: nothing runs
  tap({500, 500});
  EXPECT_TRUE(calls().empty());
  // The group sits on the canvas object, yet it also governs the button below it.
  high.addComponent<CanvasGroup>().blocksRaycasts = false;  // now the tap passes through
  tap({500, 500});
  EXPECT_EQ(calls(), (Lines{"Target:say under"}));
  // The upper canvas still lets taps through, and the lower button, centred 20 further left, ends
  // short of 610, so neither one runs.
  tap({610, 500});  // only the upper canvas's button reaches this far
  EXPECT_TRUE(calls().empty());
}

TEST_F(UiServiceTest, PressTintsTheButtonAndReleaseRestoresIt) {
  Object& c = canvas();
  Button& b = button(c, "B", {300, 300});
  // Without a fade the tint reaches its target at once, which the exact colour comparisons below
  // rely on.
  b.fadeDuration = 0;
  auto* img = b.object().getComponent<Image>();
  frame();
  input->injectTouch(0, {300, 300}, TouchPhase::Began);
  // Two frames pass before the check, so the test does not depend on the tint changing in the same
  // frame as the press.
  frame();
  frame();
  EXPECT_TRUE(b.pressed());
  EXPECT_EQ(img->tint().color(), b.pressedColor);
  input->injectTouch(0, {300, 300}, TouchPhase::Ended);
  frame();
  frame();
  EXPECT_FALSE(b.pressed());
  EXPECT_EQ(img->tint().color(), b.normalColor);
  // No pointer event follows: changing the flag alone must bring the disabled colour by the next
  // frame.
  b.interactable = false;
  frame();
  EXPECT_EQ(img->tint().color(), b.disabledColor);
}

TEST_F(UiServiceTest, ScriptsOnTheWayFromTheHitToTheButtonGetPointerHooks) {
  Object& c = canvas();
  Button& b = button(c, "B", {300, 300});
  // The icon lies over the point pressed, so the hit lands on it and the button is reached by
  // walking up from there.
  Object& icon = rect(b.object(), "Icon", {100, 50}, {40, 40});
  icon.addComponent<Image>();
  icon.addComponent<PointerProbe>().journal = &journal;
  b.object().addComponent<PointerProbe>().journal = &journal;
  c.addComponent<PointerProbe>().journal = &journal;  // beyond the button: not told
  input->injectTouch(0, {300, 300}, TouchPhase::Began);
  frame();
  input->injectTouch(0, {305, 300}, TouchPhase::Moved);
  frame();
  input->injectTouch(0, {305, 300}, TouchPhase::Ended);
  frame();
  // Each event goes to the object that was hit and then up to the button. The frame that ends the
  // touch gives both the up and the click, in that order, in spite of the small drag before it.
  EXPECT_EQ(calls(), (Lines{"Icon:down", "B:down", "Icon:drag", "B:drag", "Icon:up", "B:up", "Icon:click", "B:click"}));
}

TEST_F(UiServiceTest, SceneObjectsGetPointerHooksWhenTheUiDoesNotTakeThePress) {
  Object& c = canvas();
  // Centred on y 1000 and 160 high, the bar covers y 920 to 1080 over the full width.
  image(c, "Bar", {960, 1000}, {1920, 160});
  Object& crate = engine.scene().createObject("Crate");
  auto& probe = crate.addComponent<PointerProbe>();
  probe.journal = &journal;
  // Stands in for a ray into the scene. It offers the crate for the whole left half, even behind
  // the bar, so silence after a tap on the bar shows that the UI took the press first.
  ui->setWorldPicker([&](Vec2 p) -> Object* { return p.x < 960 ? &crate : nullptr; });

  input->injectTouch(0, {400, 400}, TouchPhase::Began);
  frame();
  frame();  // held: a drag in every frame
  input->injectTouch(0, {420, 400}, TouchPhase::Ended);
  frame();
  EXPECT_EQ(calls(), (Lines{"Crate:down", "Crate:drag", "Crate:up", "Crate:click"}));
  // The release moved from 400 to 420 without a frame for the move, so the position must come from
  // the Ended event itself.
  EXPECT_EQ(probe.lastPosition, (Vec2{420, 400}));

  tap({400, 1000});  // on the UI bar: the crate behind it hears nothing
  tap({1400, 400});  // nothing picked there
  EXPECT_TRUE(calls().empty());

  // Destroyed while pressed: the rest of the press is dropped quietly.
  input->injectTouch(0, {400, 400}, TouchPhase::Began);
  frame();
  // From here on crate and probe refer to a dead object, and the picker still holds its address,
  // so no new press may land left of 960.
  engine.destroyNow(crate);
  input->injectTouch(0, {400, 400}, TouchPhase::Ended);
  frame();
  EXPECT_EQ(calls(), (Lines{"Crate:down"}));
}

TEST_F(UiServiceTest, SliderFollowsThePointerAndReportsChanges) {
  Recorder& r = recorder();
  Object& c = canvas();
  Object& so = rect(c, "Volume", {600, 300}, {400, 40});
  so.addComponent<Image>();
  Object& area = rect(so, "Fill Area", {200, 20}, {400, 40});
  Object& fill = engine.scene().createObject("Fill", &area);
  auto& fillRt = fill.addComponent<RectTransform>();
  Slider& s = so.addComponent<Slider>();
  s.fillRect = &fillRt;
  s.maxValue = 10;
  // EventValue passes on the value the slider reports instead of an argument stored in the
  // binding.
  UiCall toSpeed = call("setSpeed", UiArgKind::EventValue);
  s.onValueChanged.calls = {toSpeed};
  std::vector<float> heard;
  s.onValueChanged.addListener([&](float v) { heard.push_back(v); });
  frame();

  // The track is 400 wide around x 600, so it runs from 400 to 800. A touch at 500 is (500 - 400)
  // / 400 = 0.25 along, which gives 2.5 of the maximum 10.
  input->injectTouch(0, {500, 300}, TouchPhase::Began);  // a quarter along
  frame();
  EXPECT_FLOAT_EQ(s.value(), 2.5f);
  EXPECT_FLOAT_EQ(r.speed, 2.5f);
  // x 700 is 0.75 along, hence 7.5. The change in y plays no part.
  input->injectTouch(0, {700, 320}, TouchPhase::Moved);
  frame();
  EXPECT_FLOAT_EQ(s.value(), 7.5f);
  EXPECT_FLOAT_EQ(fillRt.anchorMax.x, 0.75f);
  input->injectTouch(0, {2000, 320}, TouchPhase::Moved);  // beyond the end: clamped
  frame();
  EXPECT_FLOAT_EQ(s.value(), 10);
  input->injectTouch(0, {2000, 320}, TouchPhase::Ended);
  frame();
  // One report for each change; the release at the clamped end adds none.
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10}));
  s.wholeNumbers = true;
  // Rounding takes 3.4 to 3, which differs from 10 and makes the fourth report. Setting 3 again
  // makes no fifth.
  s.setValue(3.4f);
  EXPECT_FLOAT_EQ(s.value(), 3);
  s.setValue(3);  // unchanged: no report
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(UiServiceTest, OverlayDrawsByCanvasOrderWithGroupAlphaAndFill) {
  // Top is created before Back, so only the sorting order can put the sky first.
  Object& top = canvas("Top", 5);
  Object& back = canvas("Back", -1);
  Image& gauge = image(top, "Fuel", {100, 100}, {80, 80});
  gauge.type = ImageType::Filled;
  gauge.fillMethod = ImageFillMethod::Radial360;
  gauge.fillAmount = 0.3f;
  Image& bg = image(back, "Sky", {960, 540}, {1920, 1080});
  bg.color = {0.2f, 0.4f, 1, 1};
  back.addComponent<CanvasGroup>().alpha = 0.5f;
  Text& label = rect(top, "Label", {500, 500}, {300, 60}).addComponent<Text>();
  label.text = "80";
  label.alignment = TextAnchor::MiddleCenter;
  Image& hidden = image(top, "Hidden", {10, 10}, {5, 5});
  hidden.object().setActive(false);
  frame();

  const DrawList2D& list = ui->overlay();
  // An item's index points into quads() or texts() according to its kind, so the kind has to be
  // known before the index is used. The inactive image is left out, which leaves three items.
  auto items = list.sortedItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].layer, -1);
  const Quad2D& sky = list.quads()[items[0].index];
  // The colour's alpha of 1 times the group's 0.5; the other channels stay as they were.
  EXPECT_FLOAT_EQ(sky.color.a, 0.5f);
  EXPECT_FLOAT_EQ(sky.color.b, 1);
  const Quad2D& fuel = list.quads()[items[1].index];
  EXPECT_EQ(fuel.fill, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(fuel.fillAmount, 0.3f);
  // The left edge is 100 - 40 = 60. The top edge lies 100 + 40 = 140 above the bottom of the
  // screen, which is 1080 - 140 = 940 counted from the top.
  EXPECT_EQ(fuel.rect, (Rect2D{60, 1080 - 140, 80, 80}));
  ASSERT_EQ(items[2].kind, DrawList2D::Kind::Text);
  EXPECT_EQ(list.texts()[items[2].index].text, "80");

  // Half the reference size: everything scales by one half.
  ui->setScreenSize({960, 540});
  frame();
  const Quad2D& small = ui->overlay().quads()[ui->overlay().sortedItems()[1].index];
  // The centre moves to 50 and the size drops to 40, so the left edge is 50 - 20 = 30 and the top
  // lies 50 + 20 = 70 above the bottom.
  EXPECT_EQ(small.rect, (Rect2D{30, 540 - 70, 40, 40}));
  EXPECT_FLOAT_EQ(top.getComponent<Canvas>()->currentScaleFactor(), 0.5f);
}

TEST_F(UiServiceTest, CrossFadesRunOnScaledOrRealTime) {
  Object& c = canvas();
  Image& scaled = image(c, "Scaled", {100, 100}, {50, 50});
  Image& real = image(c, "Real", {300, 100}, {50, 50});
  engine.setTimeScale(0);
  // The last argument chooses the clock: false follows the time scale, here 0, and true ignores
  // it.
  scaled.crossFadeAlpha(0, 1, false);
  real.crossFadeAlpha(0, 1, true);
  for (int i = 0; i < 30; ++i) frame();  // half a second of real time, none of game time
  EXPECT_FLOAT_EQ(scaled.tint().alpha(), 1);
  EXPECT_NEAR(real.tint().alpha(), 0.5f, 1e-4f);
  const DrawList2D& list = ui->overlay();
  EXPECT_NEAR(list.quads()[1].color.a, 0.5f, 1e-4f);
  engine.setTimeScale(1);
  // The fade needs 60 frames of a sixtieth of a second; one more keeps rounding from leaving it
  // just short of the end.
  for (int i = 0; i < 61; ++i) frame();
  EXPECT_FLOAT_EQ(scaled.tint().alpha(), 0);
  EXPECT_TRUE(ui->overlay().quads().size() == 0u);  // fully faded images are not drawn
}

TEST_F(UiServiceTest, ControllerMovesTheSelectionAndPresses) {
  recorder();
  Object& c = canvas();
  Button& left = button(c, "Left", {300, 500});
  Button& right = button(c, "Right", {900, 500});
  Button& off = button(c, "Off", {1500, 500});
  off.interactable = false;  // skipped by navigation
  left.onClick.calls = {call("ping")};
  right.onClick.calls = {call("say", UiArgKind::String)};
  right.onClick.calls[0].stringArg = "right";
  // Sends one button change through the same entry point as real SDL events and runs a frame, so
  // the selection can be checked straight after.
  auto pad = [&](SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(b);
    input->handleSdlEvent(e);
    frame();
  };
  pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_EQ(ui->selected(), &left.object());  // the first move picks the top-left control
  pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  EXPECT_EQ(ui->selected(), &right.object());
  // Only the disabled button lies further right, so the selection stays where it is.
  pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_EQ(ui->selected(), &right.object());
  // The click comes with the press; A is not released before the check.
  pad(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(calls(), (Lines{"Target:say right"}));
  // The highlight frame is drawn over the selected button.
  const DrawList2D& list = ui->overlay();
  EXPECT_GT(list.quads().size(), 3u);
  tap({300, 500});  // a touch ends the controller selection
  EXPECT_EQ(ui->selected(), nullptr);
  EXPECT_EQ(calls(), (Lines{"Target:ping"}));
}

TEST_F(UiServiceTest, SceneFilesConfigureWidgetsByName) {
  recorder();
  // Go is anchored to the bottom-left corner of its parent and offset by 200, 200, so the tap at
  // that point lands on it. Its onClick entry holds the same fields that call() fills in.
  nlohmann::json doc = nlohmann::json::parse(R"({"objects": [{
    "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 2, "matchWidthOrHeight": 1}],
    "children": [{
      "name": "Go", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [200, 200], "sizeDelta": [100, 100]},
        {"type": "Image", "sprite": "ui/button", "imageType": "Sliced", "color": [1, 0, 0, 1]},
        {"type": "Button", "onClick": [{"target": "Target", "component": "Recorder", "method": "say", "arg": "String", "stringArg": "go"}]}
      ]}, {
      "name": "Level", "components": [{"type": "RectTransform"}, {"type": "Slider", "maxValue": 5, "value": 4}]
    }]
  }]})");
  SceneLoader loader(engine.options().assetDir);
  // An empty string means success; otherwise the result is the error text.
  std::string error = loader.buildInto(engine, engine.scene(), doc, "test.json");
  ASSERT_EQ(error, "");
  Object* go = engine.find("Canvas/Go");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->getComponent<Image>()->type, ImageType::Sliced);
  EXPECT_FLOAT_EQ(engine.find("Canvas/Level")->getComponent<Slider>()->value(), 4);  // range set after the value
  tap({200, 200});
  EXPECT_EQ(calls(), (Lines{"Target:say go"}));
  // The sliced built-in sprite draws in nine pieces.
  EXPECT_EQ(ui->overlay().quads().size(), 9u);

  // An unknown enum name must fail the load, and the message has to quote that name so the author
  // of the scene can find it.
  nlohmann::json bad = nlohmann::json::parse(R"({"objects": [{"name": "X", "components": [{"type": "Image", "imageType": "Stretched"}]}]})");
  EXPECT_NE(loader.buildInto(engine, engine.scene(), bad, "bad.json").find("Stretched"), std::string::npos);
}

}  // namespace
}  // namespace cc
