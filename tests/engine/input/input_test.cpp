/*
 * Checks how Input turns raw events and injected values into the state a game reads: axes, keys,
 * touches, the mouse, tilt and menu navigation. Injected keys, touches and SDL events are gathered
 * between frames and show up after beginFrame, so a test feeds something in, calls beginFrame with
 * a time step and then reads. That step also drives the ramps and repeat timers, which makes the
 * expected numbers exact enough to work out by hand. No window or device is needed, since the SDL
 * events are filled in by hand.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cc {
namespace {

constexpr float kDt = 0.1f;

SDL_Event padButton(SDL_GameControllerButton b, bool down) {
  // Zeroed first, so fields not set here are 0. That includes cbutton.state, even for a press: the
  // event type alone tells down from up.
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}

SDL_Event padAxis(SDL_GameControllerAxis a, Sint16 v) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(a);
  e.caxis.value = v;
  return e;
}

TEST(InputAxes, KeysRampWithSensitivityAndFallWithGravity) {
  Input in;
  in.injectKey("d", true);
  in.beginFrame(kDt);
  EXPECT_NEAR(in.getAxis("Horizontal"), 0.3f, 1e-5f);  // 3 per second
  EXPECT_EQ(in.getAxisRaw("Horizontal"), 1.0f);
  for (int i = 0; i < 5; ++i) in.beginFrame(kDt);
  EXPECT_EQ(in.getAxis("Horizontal"), 1.0f);  // clamped at the target
  in.injectKey("d", false);
  in.beginFrame(kDt);
  // Gravity is 3 per second as well: 1.0 - 3 * 0.1 = 0.7. The raw value skips the ramp and drops
  // to 0 at once.
  EXPECT_NEAR(in.getAxis("Horizontal"), 0.7f, 1e-5f);
  EXPECT_EQ(in.getAxisRaw("Horizontal"), 0.0f);
  // Snap: the opposite key restarts from 0 instead of sweeping through.
  in.injectKey("Left", true);
  // From 0.7, a plain ramp towards -1 would read 0.4 here; the snap to 0 first gives -0.3.
  in.beginFrame(kDt);
  EXPECT_NEAR(in.getAxis("Horizontal"), -0.3f, 1e-5f);
  // Opposite keys together cancel out and the value falls back.
  in.injectKey("RightArrow", true);
  // The target is now 0, so the value moves from -0.3 by 0.3 and ends there.
  in.beginFrame(kDt);
  EXPECT_NEAR(in.getAxis("Horizontal"), 0.0f, 1e-5f);
}

TEST(InputAxes, VerticalFromKeysAndStick) {
  Input in;
  in.injectKey("w", true);
  // 3 * 0.5 would be 1.5 and is clamped to 1. The 1.0 s step below could likewise fall by 3, yet
  // stops at 0 and does not swing negative.
  in.beginFrame(0.5f);
  EXPECT_EQ(in.getAxis("Vertical"), 1.0f);
  in.injectKey("w", false);
  in.beginFrame(1.0f);
  EXPECT_EQ(in.getAxis("Vertical"), 0.0f);
  // Stick y is down-positive in SDL; the axis is up-positive. Inside the dead zone reads 0.
  in.handleSdlEvent(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 16384));
  // 16384 of 32767 is about 0.5 and arrives in a single frame, where a key would have ramped to
  // 0.3. The value is not rescaled for the dead zone. 3000, about 0.09, lies inside it.
  in.beginFrame(kDt);
  EXPECT_NEAR(in.getAxis("Vertical"), -0.5f, 1e-3f);
  in.handleSdlEvent(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 3000));
  in.beginFrame(kDt);
  EXPECT_EQ(in.getAxis("Vertical"), 0.0f);
}

TEST(InputAxes, PointerMotionAxesAndVirtualOverride) {
  Input in;
  in.injectMousePosition({100, 100});
  in.beginFrame(kDt);
  in.injectMousePosition({130, 80});
  in.beginFrame(kDt);
  // The axes give a tenth of the motion in pixels: x moved 30 for 3.0, y moved -20 for -2.0.
  EXPECT_NEAR(in.getAxis("Mouse X"), 3.0f, 1e-5f);
  EXPECT_NEAR(in.getAxis("Mouse Y"), -2.0f, 1e-5f);
  EXPECT_NEAR(in.getAxis("Camera X"), 3.0f, 1e-5f);
  in.beginFrame(kDt);
  EXPECT_EQ(in.getAxis("Mouse X"), 0.0f);  // no motion, no value

  // A virtual value (on-screen stick, automation) wins until it is set back to 0.
  in.injectKey("d", true);
  in.beginFrame(1.0f);
  in.injectAxis("Horizontal", -0.4f);
  // Read without a beginFrame in between: an injected axis value takes effect at once.
  EXPECT_EQ(in.getAxis("Horizontal"), -0.4f);
  // 0 means no override, so it hands the axis back to the held key and cannot be used to force the
  // axis to rest.
  in.injectAxis("Horizontal", 0);
  EXPECT_EQ(in.getAxis("Horizontal"), 1.0f);
  in.injectAxis("Joystick Vertical", 0.25f);
  EXPECT_EQ(in.getAxis("Joystick Vertical"), 0.25f);
}

TEST(InputAxes, UnknownNamesReadZeroAndAreReportedOnce) {
  Input in;
  std::vector<std::string> errors;
  in.setErrorSink([&](const std::string& m) { errors.push_back(m); });
  EXPECT_EQ(in.getAxis("Throttle"), 0.0f);
  EXPECT_EQ(in.getAxis("Throttle"), 0.0f);
  EXPECT_FALSE(in.getKey("NoSuchKey"));
  EXPECT_FALSE(in.injectKey("NoSuchKey", true));
  // Four bad calls give two errors, one per name. getKey and injectKey share the record of names
  // already reported.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "input axis \"Throttle\" is not set up");
  EXPECT_EQ(errors[1], "unknown key name \"NoSuchKey\"");
}

TEST(InputKeys, DownHeldUpAcrossFramesAndTapBetweenFrames) {
  Input in;
  in.injectKey("Space", true);
  in.beginFrame(kDt);
  // Key names ignore case, and a name and its SDL key code lead to the same key.
  EXPECT_TRUE(in.getKeyDown("space"));
  EXPECT_TRUE(in.getKey(SDLK_SPACE));
  in.beginFrame(kDt);
  EXPECT_FALSE(in.getKeyDown("space"));
  EXPECT_TRUE(in.getKey("space"));
  in.injectKey("space", false);
  in.beginFrame(kDt);
  EXPECT_TRUE(in.getKeyUp("space"));
  EXPECT_FALSE(in.getKey("space"));

  // Pressed and released before one frame: held for one frame, released in the next.
  in.injectKey("Escape", true);
  in.injectKey("Escape", false);
  in.beginFrame(kDt);
  EXPECT_TRUE(in.backKeyDown());
  EXPECT_TRUE(in.backKey());
  in.beginFrame(kDt);
  // "back" is another name for the key pressed as "Escape".
  EXPECT_TRUE(in.getKeyUp("back"));
  EXPECT_FALSE(in.backKey());
}

TEST(InputKeys, ControllerBackButtonIsTheBackKeyAndRepeatsAreIgnored) {
  Input in;
  in.handleSdlEvent(padButton(SDL_CONTROLLER_BUTTON_BACK, true));
  in.beginFrame(kDt);
  EXPECT_TRUE(in.backKeyDown());
  EXPECT_TRUE(in.getKey("Escape"));
  in.handleSdlEvent(padButton(SDL_CONTROLLER_BUTTON_BACK, false));
  in.beginFrame(kDt);
  EXPECT_TRUE(in.getKeyUp(SDLK_ESCAPE));

  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_x;
  in.handleSdlEvent(k);
  in.beginFrame(kDt);
  // A held key makes SDL send further key-down events marked as repeats. Taking one for a new
  // press would make getKeyDown true again.
  k.key.repeat = 1;
  in.handleSdlEvent(k);
  in.beginFrame(kDt);
  EXPECT_TRUE(in.getKey("x"));
  EXPECT_FALSE(in.getKeyDown("x"));
}

TEST(InputTouch, PhasesThroughALifetime) {
  Input in;
  in.injectTouch(3, {10, 20}, TouchPhase::Began);
  in.beginFrame(kDt);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.getTouch(0).fingerId, 3);
  in.beginFrame(kDt);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Stationary);
  in.injectTouch(3, {15, 60}, TouchPhase::Moved);
  in.beginFrame(kDt);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
  // The difference between the two injected positions: (15 - 10, 60 - 20).
  EXPECT_EQ(in.getTouch(0).deltaPosition, (Vec2{5, 40}));
  in.injectTouch(3, {15, 60}, TouchPhase::Ended);
  in.beginFrame(kDt);
  // An ended touch stays listed for one frame so that its end can be seen, and is gone in the
  // next.
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  in.beginFrame(kDt);
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);  // out of range is harmless
}

TEST(InputTouch, TapBetweenFramesShowsBeganThenEnded) {
  Input in;
  in.injectTouch(0, {50, 50}, TouchPhase::Began);
  in.injectTouch(0, {50, 50}, TouchPhase::Ended);
  // Both events arrive before this frame, but Ended is held back until the next one. Otherwise
  // code that looks for Began would miss the tap.
  in.beginFrame(kDt);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(in.getMouseButtonDown(0));  // the first finger drives the mouse
  in.beginFrame(kDt);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.getMouseButtonUp(0));
  in.beginFrame(kDt);
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTouch, SecondFingerDoesNotDriveTheMouseAndOrderIsByStart) {
  Input in;
  in.injectTouch(5, {10, 10}, TouchPhase::Began);
  in.beginFrame(kDt);
  in.injectTouch(2, {300, 300}, TouchPhase::Began);
  in.injectTouch(2, {310, 300}, TouchPhase::Moved);
  in.beginFrame(kDt);
  ASSERT_EQ(in.touchCount(), 2);
  // Finger 5 touched first and so comes first, although 2 is the smaller id.
  EXPECT_EQ(in.getTouch(0).fingerId, 5);
  EXPECT_EQ(in.getTouch(1).fingerId, 2);
  // A finger that starts and moves before the same frame still reads Began, already at its latest
  // position.
  EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(in.getTouch(1).position, (Vec2{310, 300}));
  EXPECT_EQ(in.mousePosition(), (Vec2{10, 10}));
  in.injectTouch(2, {0, 0}, TouchPhase::Canceled);
  in.beginFrame(kDt);
  EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Canceled);
  // The button belongs to finger 5, which is still down, so cancelling finger 2 does not release
  // it.
  EXPECT_TRUE(in.getMouseButton(0));
}

TEST(InputTouch, MouseActsAsFirstFinger) {
  Input in;
  in.setScreenSize(800, 600);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 150;  // SDL counts from the top
  in.handleSdlEvent(e);
  in.beginFrame(kDt);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  // Input counts y from the bottom, so the screen height must be set first: 600 - 150 = 450.
  EXPECT_EQ(in.getTouch(0).position, (Vec2{100, 450}));
  EXPECT_EQ(in.mousePosition(), (Vec2{100, 450}));
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = 120;
  m.motion.y = 150;
  in.handleSdlEvent(m);
  in.beginFrame(kDt);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.getTouch(0).deltaPosition, (Vec2{20, 0}));
  e.type = SDL_MOUSEBUTTONUP;
  e.button.x = 120;
  in.handleSdlEvent(e);
  in.beginFrame(kDt);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.getMouseButtonUp(0));

  // Mouse events SDL makes from a real finger move the mouse but add no second touch.
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.touchId = 7;
  f.tfinger.fingerId = 1;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  in.handleSdlEvent(f);
  SDL_Event fm{};
  fm.type = SDL_MOUSEBUTTONDOWN;
  fm.button.which = SDL_TOUCH_MOUSEID;
  fm.button.button = SDL_BUTTON_LEFT;
  fm.button.x = 400;
  fm.button.y = 150;
  in.handleSdlEvent(fm);
  in.beginFrame(kDt);
  ASSERT_EQ(in.touchCount(), 1);
  // Finger coordinates run from 0 to 1: 0.5 * 800 = 400, and 600 - 0.25 * 600 = 450. The mouse
  // event below the finger names the same spot.
  EXPECT_EQ(in.getTouch(0).position, (Vec2{400, 450}));
  EXPECT_TRUE(in.getMouseButton(0));
}

TEST(InputTilt, InjectionKeysAndDefault) {
  Input in;
  in.beginFrame(kDt);
  EXPECT_EQ(in.acceleration(), (Vec3{0, 0, -1}));
  in.injectKey(SDLK_KP_6, true);
  for (int i = 0; i < 10; ++i) in.beginFrame(kDt);
  Vec3 a = in.acceleration();
  EXPECT_NEAR(a.x, 0.5f, 1e-5f);
  // The vector keeps unit length while it tilts, so the other components shrink as x grows to 0.5.
  EXPECT_NEAR(a.length(), 1.0f, 1e-5f);
  in.injectTilt({0.1f, 0.2f, -0.97f});
  in.beginFrame(kDt);
  // An injected tilt wins over the held key and is passed on as given; its length is about 0.995
  // and is not brought to 1.
  EXPECT_EQ(in.acceleration(), (Vec3{0.1f, 0.2f, -0.97f}));
  in.clearInjectedTilt();
  in.beginFrame(kDt);
  // The keypad key is still down, and its tilt is back in full after one frame instead of ramping
  // up again from 0.
  EXPECT_NEAR(in.acceleration().x, 0.5f, 1e-5f);
}

TEST(InputNavigation, DpadStepsRepeatAndAButtonSubmits) {
  Input in;
  in.handleSdlEvent(padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true));
  in.beginFrame(0.1f);
  EXPECT_EQ(in.navigation().x, 1);
  // Held: one repeat after the 0.4 s delay, then one every 0.15 s.
  int steps = 0;
  for (int i = 0; i < 3; ++i) {
    in.beginFrame(0.1f);
    steps += in.navigation().x;
  }
  // The press itself gave one step; 0.3 s later the 0.4 s delay has not run out.
  EXPECT_EQ(steps, 0);
  for (int i = 0; i < 16; ++i) {  // 1.9 s held in all: 1.5 s of repeats
    in.beginFrame(0.1f);
    steps += in.navigation().x;
  }
  // Repeats fall at 0.4, 0.55 and so on up to 1.9 s, which makes 11. The last lies right on the
  // final frame, so float rounding may leave it out.
  EXPECT_GE(steps, 10);
  EXPECT_LE(steps, 11);
  in.handleSdlEvent(padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false));
  in.handleSdlEvent(padAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000));  // stick up
  in.handleSdlEvent(padButton(SDL_CONTROLLER_BUTTON_A, true));
  in.beginFrame(0.1f);
  EXPECT_EQ(in.navigation().y, 1);
  EXPECT_TRUE(in.navigation().submit);
}

}  // namespace
}  // namespace cc
