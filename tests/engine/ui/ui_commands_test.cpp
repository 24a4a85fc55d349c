/*
 * Calls the UI click and input commands as plain functions on a live test engine, with JSON
 * requests built in place. The fixture puts one button under a canvas group and wires it to a
 * recorder, so a press leaves a line in the shared journal. The click tests read that journal
 * straight after the command. The input tests inject first, run one frame, and then read the input
 * state. Refused requests are checked by their exact error text.
 */
#include "engine/automation/automation.hpp"
#include "engine/input/input_commands.hpp"
#include "engine/ui/ui_commands.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace cc {
namespace {

// The members are public because the lambdas in the case table reach them through a UiCommands&.
// C++ would refuse protected access through a base reference from the derived test class.
class UiCommands : public test::UiFixture {
 public:
  // The button sits at (500, 300) from the panel's bottom-left corner. The panel starts at (460,
  // 240), so the button's centre is at (960, 540) on screen. The closing calls() empties the
  // journal after the first frame, so a test sees only the lines it caused.
  UiCommands() {
    Object& t = engine.scene().createObject("Target");
    t.addComponent<test::Recorder>().journal = &journal;
    Object& c = canvas();
    Object& panel = rect(c, "Panel", {960, 540}, {1000, 600});
    panel.addComponent<CanvasGroup>();
    Button& b = button(panel, "Ok", {500, 300});
    UiCall call;
    call.target = "Target";
    call.component = "Recorder";
    call.method = "ping";
    b.onClick.calls = {call};
    frame();
    calls();
  }
  Button& ok() { return *engine.find("Canvas/Panel/Ok")->getComponent<Button>(); }
  CanvasGroup& group() { return *engine.find("Canvas/Panel")->getComponent<CanvasGroup>(); }
  // Returns the refusal text, or an empty string when the click went through. Another exception
  // type is not caught here and fails the test.
  std::string clickError(const std::string& path) {
    try {
      uiClickCommand(engine, {{"cmd", "click"}, {"path", path}});
    } catch (const AutomationError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(UiCommands, ClickPressesLikeATap) {
  Json answer = uiClickCommand(engine, {{"cmd", "click"}, {"path", "Canvas/Panel/Ok"}});
  EXPECT_EQ(answer["clicked"], "Canvas/Panel/Ok");
  // No frame runs between the command and this check, so the handler must have been called before
  // the command returned.
  EXPECT_EQ(calls(), (std::vector<std::string>{"Target:ping"}));
}

TEST_F(UiCommands, ClickRefusesWhatATapCouldNotPress) {
  struct Case {
    const char* what;
    std::function<void(UiCommands&)> setUp;
    std::string path;
    std::string error;
  };
  const Case cases[] = {
      {"missing", [](UiCommands&) {}, "Canvas/Nope", "no object at path \"Canvas/Nope\""},
      {"no button", [](UiCommands&) {}, "Canvas/Panel", "object \"Canvas/Panel\" has no Button"},
      {"inactive parent", [](UiCommands& t) { t.engine.find("Canvas/Panel")->setActive(false); }, "Canvas/Panel/Ok",
       "\"Canvas/Panel/Ok\" is inactive"},
      {"disabled", [](UiCommands& t) { t.ok().setEnabled(false); }, "Canvas/Panel/Ok",
       "the Button on \"Canvas/Panel/Ok\" is disabled"},
      {"not interactable", [](UiCommands& t) { t.ok().interactable = false; }, "Canvas/Panel/Ok",
       "\"Canvas/Panel/Ok\" is not interactable"},
      {"group", [](UiCommands& t) { t.group().interactable = false; }, "Canvas/Panel/Ok",
       "the canvas group on \"Canvas/Panel\" is not interactable"},
      {"group passes pointers", [](UiCommands& t) { t.group().blocksRaycasts = false; }, "Canvas/Panel/Ok",
       "the canvas group on \"Canvas/Panel\" lets pointers through"},
      {"canvas off", [](UiCommands& t) { t.engine.find("Canvas")->getComponent<Canvas>()->setEnabled(false); },
       "Canvas/Panel/Ok", "\"Canvas/Panel/Ok\" is not under an enabled Canvas"},
      {"no hit target", [](UiCommands& t) { t.ok().object().getComponent<Image>()->raycastTarget = false; },
       "Canvas/Panel/Ok", "nothing on \"Canvas/Panel/Ok\" takes pointers (no graphic with raycastTarget)"},
  };
  // The cases share one scene and their changes persist, so each switch that some case flips is
  // put back before setUp runs.
  for (const Case& c : cases) {
    UiCommands& self = *this;
    // Each case starts from the working button.
    engine.find("Canvas/Panel")->setActive(true);
    ok().setEnabled(true);
    ok().interactable = true;
    ok().object().getComponent<Image>()->raycastTarget = true;
    group().interactable = true;
    group().blocksRaycasts = true;
    engine.find("Canvas")->getComponent<Canvas>()->setEnabled(true);
    c.setUp(self);
    EXPECT_EQ(clickError(c.path), c.error) << c.what;
    // A refused click must not reach the recorder. Reading the calls also drains the journal for
    // the next case.
    EXPECT_TRUE(calls().empty()) << c.what;
  }
  // A request without a path has to fail as an AutomationError too. Its text is not pinned down
  // here.
  EXPECT_THROW(uiClickCommand(engine, {{"cmd", "click"}}), AutomationError);
}

TEST_F(UiCommands, InputCommandsInjectForTheNextFrame) {
  inputKeyCommand(engine, {{"key", "Escape"}, {"down", true}});
  inputAxisCommand(engine, {{"axis", "Horizontal"}, {"value", -0.5}});
  inputTiltCommand(engine, {{"x", 0.1}, {"y", 0}, {"z", -0.99}});
  inputTouchCommand(engine, {{"id", 2}, {"x", 10}, {"y", 20}, {"phase", "began"}});
  // The injected values are read only after this frame has taken them in.
  frame();
  EXPECT_TRUE(input->backKeyDown());
  EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), -0.5f);
  EXPECT_FLOAT_EQ(input->acceleration().x, 0.1f);
  // ASSERT stops the test here if the touch is absent, so getTouch(0) is not asked for an entry
  // that does not exist.
  ASSERT_EQ(input->touchCount(), 1);
  EXPECT_EQ(input->getTouch(0).fingerId, 2);

  struct Bad {
    std::function<Json(Engine&, const Json&)> command;
    Json request;
    std::string error;
  };
  // Covers unknown names, wrong JSON types, missing fields and bad ranges. The last row uses 1e39,
  // which is a valid double but above the largest float, about 3.4e38.
  const Bad bad[] = {
      {inputKeyCommand, {{"key", "Hyper"}, {"down", true}}, "unknown key \"Hyper\""},
      {inputKeyCommand, {{"key", "a"}, {"down", 1}}, "field \"down\" must be true or false"},
      {inputKeyCommand, {{"down", true}}, "missing field \"key\""},
      {inputTouchCommand, {{"x", 1}, {"y", 1}, {"phase", "hover"}}, "field \"phase\" must be began, moved, stationary, ended or canceled"},
      {inputTouchCommand, {{"id", -1}, {"x", 1}, {"y", 1}, {"phase", "began"}}, "field \"id\" must be an integer from 0 to 1000"},
      {inputTouchCommand, {{"x", "1"}, {"y", 1}, {"phase", "began"}}, "field \"x\" must be a number"},
      {inputAxisCommand, {{"axis", ""}, {"value", 1}}, "field \"axis\" must not be empty"},
      {inputTiltCommand, {{"x", 1e39}, {"y", 0}, {"z", 0}}, "field \"x\" is out of range"},
  };
  for (const Bad& b : bad) {
    // Stays empty if the command accepts the request, so a missing refusal shows up as a text
    // mismatch.
    std::string error;
    try {
      b.command(engine, b.request);
    } catch (const AutomationError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, b.error) << b.request.dump();
  }
}

}  // namespace
}  // namespace cc
