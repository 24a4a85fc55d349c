#include "engine/ui/virtual_joystick.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace cc {
namespace {

class Joystick : public test::UiFixture {
 public:
  Joystick() {
    Object& c = canvas();
    Object& pad = rect(c, "Stick", {300, 300}, {300, 300});
    pad.addComponent<Image>();
    Object& knob = rect(pad, "Knob", {150, 150}, {80, 80});
    knob.addComponent<Image>().raycastTarget = false;
    stick = &pad.addComponent<VirtualJoystick>();
    stick->radius = 100;
    stick->handle = knob.getComponent<RectTransform>();
    frame();
  }
  VirtualJoystick* stick = nullptr;
};

TEST_F(Joystick, DragWritesTheAxesAndReleaseCentresThem) {
  input->injectTouch(0, {350, 300}, TouchPhase::Began);
  frame();
  EXPECT_NEAR(input->getAxis("Horizontal"), 0.5f, 1e-5f);
  EXPECT_NEAR(input->getAxis("Vertical"), 0.0f, 1e-5f);
  input->injectTouch(0, {300, 100}, TouchPhase::Moved);  // past the rim: clamped to full down
  frame();
  EXPECT_NEAR(input->getAxis("Vertical"), -1.0f, 1e-5f);
  EXPECT_NEAR(stick->handle->anchoredPosition.y, -100.0f, 1e-3f);
  // A second finger elsewhere on the stick does not take it over.
  input->injectTouch(1, {400, 300}, TouchPhase::Began);
  frame();
  EXPECT_NEAR(input->getAxis("Vertical"), -1.0f, 1e-5f);
  input->injectTouch(0, {300, 100}, TouchPhase::Ended);
  frame();
  EXPECT_EQ(input->getAxis("Vertical"), 0.0f);
  EXPECT_EQ(stick->value(), (Vec2{}));
  EXPECT_FALSE(stick->held());

  input->injectTouch(2, {300, 380}, TouchPhase::Began);
  frame();
  EXPECT_NEAR(input->getAxis("Vertical"), 0.8f, 1e-5f);
  stick->setEnabled(false);  // switched off while held: the axes go back to rest
  EXPECT_EQ(input->getAxis("Vertical"), 0.0f);
}

}  // namespace
}  // namespace cc
