#pragma once
// Per-frame input state: keys, mouse, touches (the mouse acts as the first finger), named axes,
// the back key, the accelerometer and game controllers. Fed by SDL events and by injection;
// everything that arrives between two frames is applied by beginFrame(), so queries are stable
// for the whole frame. Positions are window pixels, origin bottom-left, y up.
#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/game_controllers.hpp"
#include "engine/input/input_axis.hpp"
#include "engine/input/key_names.hpp"
#include "engine/input/touch.hpp"

namespace cc {

// Controller moves for the UI's selection highlight, for the current frame.
struct NavigationInput {
  int x = 0, y = 0;     // -1, 0 or 1: a step left/right, down/up (repeats while held)
  bool submit = false;  // A went down
  bool cancel = false;  // B went down
  bool any() const { return x != 0 || y != 0 || submit || cancel; }
};

class Input {
 public:
  Input();

  void setScreenSize(int width, int height);
  Vec2 screenSize() const { return {static_cast<float>(screenW_), static_cast<float>(screenH_)}; }

  // Applies everything queued since the previous frame and updates the axes.
  void beginFrame(float unscaledDeltaTime);
  void handleSdlEvent(const SDL_Event& e);

  // Keys. The back key is Escape, or a controller's back button.
  bool getKey(KeyCode key) const;
  bool getKeyDown(KeyCode key) const;
  bool getKeyUp(KeyCode key) const;
  bool getKey(std::string_view name) const;
  bool getKeyDown(std::string_view name) const;
  bool getKeyUp(std::string_view name) const;
  bool anyKey() const { return !keysHeld_.empty() || !padHeld_.empty() || !mouseHeld_.empty(); }
  // A key that went down this frame (the lowest code when several did), or 0.
  KeyCode keyDownNow() const;
  bool anyKeyDown() const { return !keysDown_.empty() || !padDown_.empty() || !mouseDown_.empty(); }
  bool backKey() const { return getKey(static_cast<KeyCode>(SDLK_ESCAPE)); }
  bool backKeyDown() const { return getKeyDown(static_cast<KeyCode>(SDLK_ESCAPE)); }

  // Mouse buttons 0 left, 1 right, 2 middle.
  bool getMouseButton(int button) const { return mouseHeld_.contains(button); }
  bool getMouseButtonDown(int button) const { return mouseDown_.contains(button); }
  bool getMouseButtonUp(int button) const { return mouseUp_.contains(button); }
  Vec2 mousePosition() const { return mouse_; }
  Vec2 mouseDelta() const { return mouse_ - mouseAtFrameStart_; }
  Vec2 mouseScrollDelta() const { return scroll_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Touch i of this frame; an index out of range gives an ended touch at the origin.
  const Touch& getTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  // A finger (not the mouse acting as one) has touched the screen since the start.
  bool touchSeen() const { return touchSeen_; }

  // Named axes: "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Camera X", "Camera Y", "Gas"
  // and "Brake" (a controller's right and left triggers) and any added ones. A virtual value (on-screen stick, automation) wins while it is not 0.
  float getAxis(std::string_view name) const;
  float getAxisRaw(std::string_view name) const;
  bool hasAxis(std::string_view name) const;
  void addAxis(AxisConfig config);  // replaces an axis of the same name
  void setVirtualAxis(std::string_view name, float value);

  // Gravity in units of g in device axes (x right, y to the top of the screen, z out of it):
  // (0, 0, -1) lying flat, screen up. From tilt injection, else a controller's motion sensor,
  // else the numeric keypad (4/6 roll, 8/2 pitch).
  Vec3 acceleration() const { return accel_; }
  void clearInjectedTilt() { tiltInjected_ = false; }

  // Injection for tests and automation; applied by the next beginFrame like device events.
  void injectKey(KeyCode key, bool down);
  bool injectKey(std::string_view name, bool down);  // false for an unknown name
  void injectMouseButton(int button, bool down);
  void injectMousePosition(Vec2 position);
  void injectTouch(int fingerId, Vec2 position, TouchPhase phase);
  void injectTilt(Vec3 gravity);
  void injectAxis(std::string_view name, float value) { setVirtualAxis(name, value); }

  GameControllers& controllers() { return pads_; }
  // The vibration hook: rumbles every controller; false when none is open.
  bool vibrate(std::uint32_t milliseconds, float strength = 1.0f);
  const NavigationInput& navigation() const { return nav_; }
  bool getPadButton(int sdlButton) const { return padHeld_.contains(sdlButton); }

  // Where unknown key or axis names are reported (once per name).
  void setErrorSink(std::function<void(const std::string&)> sink) { errorSink_ = std::move(sink); }

 private:
  enum class EvType : std::uint8_t { Key, MouseButton, MouseMove, Wheel, Finger, PadButton, PadAxis, Accel };
  struct Event {
    EvType type;
    int code = 0;          // key, button, finger id, axis
    bool down = false;
    bool emulate = false;  // mouse -> first finger, or injected first finger -> mouse
    TouchPhase phase = TouchPhase::Began;
    Vec2 pos{};
    Vec3 v{};
    float value = 0;
  };
  struct FingerState {
    int id;
    Vec2 pos, prev;
    bool began = false, ended = false;
    TouchPhase endPhase = TouchPhase::Ended;
    bool mouse = false;    // the mouse acting as this finger
    std::uint64_t order;   // when it began, for the order of touches()
  };

  void process(const Event& e, std::unordered_set<std::uint64_t>& changed,
               std::unordered_set<std::uint64_t>& carried, std::vector<Event>& carry);
  bool applyKey(int code, bool down);
  bool applyMouseButton(int button, bool down, bool emulate);
  bool applyFinger(int id, Vec2 pos, TouchPhase phase, bool mouse, bool emulate);
  FingerState* finger(int id);
  int freeFingerId() const;
  int sdlFingerId(SDL_TouchID touch, SDL_FingerID finger, bool create);
  void updateTilt(float dt);
  void updateNavigation(float dt);
  void reportOnce(const std::string& message) const;
  const InputAxis* axis(std::string_view name) const;
  Vec2 toScreen(float sdlX, float sdlY) const { return {sdlX, static_cast<float>(screenH_) - sdlY}; }

  int screenW_ = 1280, screenH_ = 720;
  std::vector<Event> queue_;

  std::unordered_set<KeyCode> keysHeld_, keysDown_, keysUp_;
  std::unordered_set<int> mouseHeld_, mouseDown_, mouseUp_;
  std::unordered_set<int> padHeld_, padDown_, padUp_;
  Vec2 mouse_, mouseAtFrameStart_, scroll_;

  std::vector<FingerState> fingers_;
  std::vector<Touch> touches_;
  std::uint64_t fingerOrder_ = 0;
  int mouseFinger_ = -1;        // finger driven by the mouse
  int emulatingFinger_ = -1;    // injected finger that drives the mouse
  struct SdlFinger { SDL_TouchID touch; SDL_FingerID finger; int id; };
  std::vector<SdlFinger> sdlFingers_;
  float frameDt_ = 0;
  bool touchSeen_ = false;

  std::vector<InputAxis> axes_;
  std::unordered_map<std::string, float> virtualAxes_;
  float sticks_[6] = {};

  Vec3 accel_{0, 0, -1};
  Vec3 injectedTilt_{0, 0, -1};
  bool tiltInjected_ = false;
  Vec3 sensorAccel_{0, 0, -1};
  bool sensorSeen_ = false;
  Vec2 keyTilt_;

  NavigationInput nav_;
  int navDirX_ = 0, navDirY_ = 0;
  float navRepeat_ = 0;

  GameControllers pads_;
  std::function<void(const std::string&)> errorSink_;
  mutable std::unordered_set<std::string> reported_;
};

}  // namespace cc
