/*
 * Turns SDL and injected events into per-frame input state. Key, pointer, finger and pad readings
 * wait in queue_ until beginFrame, which clears last frame's edges, applies the queue through
 * process, and then rebuilds touches, axes, tilt and navigation in that order. The left mouse
 * button and a lone finger stand in for each other, with mouseFinger_ and emulatingFinger_
 * recording which side started it. Queries read the state beginFrame left behind.
 */
#include "engine/input/input.hpp"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cc {

namespace {

// Packs a kind and a code into one set key. The code goes through uint32_t so a negative one
// cannot spill its sign into the kind: key 97 becomes 0x100000061. Kinds start at 1, which leaves
// 0 free to mean no target in process.
std::uint64_t target(int type, int code) {
  return (static_cast<std::uint64_t>(type) << 32) | static_cast<std::uint32_t>(code);
}
constexpr int kKeyTarget = 1, kMouseTarget = 2, kFingerTarget = 3, kPadTarget = 4;

// Moves by at most maxStep and lands exactly on goal: from 0 to 0.5 in steps of 0.2 gives 0.2,
// 0.4, 0.5.
float towards(float current, float goal, float maxStep) {
  if (std::fabs(goal - current) <= maxStep) return goal;
  return current + (goal > current ? maxStep : -maxStep);
}

// SDL counts left, middle, right as 1, 2, 3; here right is 1 and middle 2. Further buttons shift
// down by one, so SDL's 4 becomes 3.
int mouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return sdlButton - 1;
  }
}

}  // namespace

const char* touchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
  }
  return "?";
}

bool parseTouchPhase(const char* text, TouchPhase& out) {
  static constexpr TouchPhase all[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                       TouchPhase::Ended, TouchPhase::Canceled};
  if (!text) return false;
  for (TouchPhase p : all) {
    if (SDL_strcasecmp(text, touchPhaseName(p)) == 0) {
      out = p;
      return true;
    }
  }
  if (SDL_strcasecmp(text, "cancelled") == 0) {
    out = TouchPhase::Canceled;
    return true;
  }
  return false;
}

Input::Input() {
  auto keys = [](std::initializer_list<SDL_Keycode> l) {
    std::vector<KeyCode> v;
    for (SDL_Keycode k : l) v.push_back(static_cast<KeyCode>(k));
    return v;
  };
  AxisConfig h{.name = "Horizontal", .positive = keys({SDLK_d, SDLK_RIGHT}), .negative = keys({SDLK_a, SDLK_LEFT})};
  h.stick = AxisStick::LeftX;
  AxisConfig v{.name = "Vertical", .positive = keys({SDLK_w, SDLK_UP}), .negative = keys({SDLK_s, SDLK_DOWN})};
  v.stick = AxisStick::LeftY;
  axes_.emplace_back(h);
  axes_.emplace_back(v);
  // The Mouse axes follow only the pointer, the Camera axes take the right stick as well, and Gas
  // and Brake read a trigger; none of them has keys.
  for (auto [name, motion, stick] : {std::tuple{"Mouse X", AxisMotion::MouseX, AxisStick::None},
                                     std::tuple{"Mouse Y", AxisMotion::MouseY, AxisStick::None},
                                     std::tuple{"Camera X", AxisMotion::MouseX, AxisStick::RightX},
                                     std::tuple{"Camera Y", AxisMotion::MouseY, AxisStick::RightY},
                                     std::tuple{"Gas", AxisMotion::None, AxisStick::RightTrigger},
                                     std::tuple{"Brake", AxisMotion::None, AxisStick::LeftTrigger}}) {
    AxisConfig c;
    c.name = name;
    c.motion = motion;
    c.stick = stick;
    c.gravity = 0;
    c.sensitivity = 0;
    if (stick == AxisStick::LeftTrigger || stick == AxisStick::RightTrigger) c.stickDead = 0.05f;  // triggers rest at 0
    axes_.emplace_back(c);
  }
}

void Input::setScreenSize(int width, int height) {
  // A zero or negative size is ignored, and the last good one goes on scaling finger positions.
  if (width <= 0 || height <= 0) return;
  screenW_ = width;
  screenH_ = height;
}

// ---- event intake -------------------------------------------------------------------------

void Input::handleSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return;
      queue_.push_back({.type = EvType::Key, .code = static_cast<int>(e.key.keysym.sym), .down = e.type == SDL_KEYDOWN});
      return;
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches. Those must not start an emulated finger,
      // because the real finger event arrives as well.
      queue_.push_back({.type = EvType::MouseMove, .emulate = e.motion.which != SDL_TOUCH_MOUSEID,
                        .pos = toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool emulate = e.button.which != SDL_TOUCH_MOUSEID;
      // The position is queued ahead of the button, so a press lands where it happened even
      // without a motion event before it.
      queue_.push_back({.type = EvType::MouseMove, .emulate = emulate,
                        .pos = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
      queue_.push_back({.type = EvType::MouseButton, .code = mouseButtonIndex(e.button.button),
                        .down = e.type == SDL_MOUSEBUTTONDOWN, .emulate = emulate});
      return;
    }
    case SDL_MOUSEWHEEL:
      queue_.push_back({.type = EvType::Wheel, .pos = {e.wheel.preciseX, e.wheel.preciseY}});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a finger going down gets a new id; motion or release of an unknown finger is dropped.
      int id = sdlFingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return;
      TouchPhase ph = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                      : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                               : TouchPhase::Moved;
      // SDL gives 0..1 with y growing downwards, while positions here are pixels with y growing
      // upwards: y 0.25 on a height of 800 becomes 600.
      Vec2 p{e.tfinger.x * static_cast<float>(screenW_), (1.0f - e.tfinger.y) * static_cast<float>(screenH_)};
      queue_.push_back({.type = EvType::Finger, .code = id, .phase = ph, .pos = p});
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      queue_.push_back({.type = EvType::PadButton, .code = e.cbutton.button, .down = e.type == SDL_CONTROLLERBUTTONDOWN});
      return;
    case SDL_CONTROLLERAXISMOTION: {
      // The raw range is -32768..32767, so full negative would come out just below -1 without the
      // max.
      float v = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
      queue_.push_back({.type = EvType::PadAxis, .code = e.caxis.axis, .value = v});
      return;
    }
    case SDL_CONTROLLERSENSORUPDATE:
      if (e.csensor.sensor == SDL_SENSOR_ACCEL) {
        // Pad axes: x right, y up out of the face, z towards the player; the reading is the
        // reaction to gravity in m/s^2. Device axes want gravity itself in g.
        const float* d = e.csensor.data;
        Vec3 g{-d[0], d[2], -d[1]};
        // A pad lying flat reads about (0, 9.8, 0), which ends as (0, 0, -1), the same as
        // updateTilt gives for untilted keys.
        queue_.push_back({.type = EvType::Accel, .v = g / SDL_STANDARD_GRAVITY});
      }
      return;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      pads_.handleDeviceEvent(e);
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) setScreenSize(e.window.data1, e.window.data2);
      return;
    default:
      return;
  }
}

// Injected input goes through the same queue as real events, so it shows from the next beginFrame
// on.
void Input::injectKey(KeyCode key, bool down) { queue_.push_back({.type = EvType::Key, .code = key, .down = down}); }

bool Input::injectKey(std::string_view name, bool down) {
  auto key = parseKeyName(name);
  if (!key) return false;
  injectKey(*key, down);
  return true;
}

void Input::injectMouseButton(int button, bool down) {
  queue_.push_back({.type = EvType::MouseButton, .code = button, .down = down, .emulate = true});
}

void Input::injectMousePosition(Vec2 position) {
  queue_.push_back({.type = EvType::MouseMove, .emulate = true, .pos = position});
}

void Input::injectTouch(int fingerId, Vec2 position, TouchPhase phase) {
  queue_.push_back({.type = EvType::Finger, .code = fingerId, .emulate = true, .phase = phase, .pos = position});
}

// Bypasses the queue: the value counts at once, and updateTilt prefers it to sensor and keys while
// tiltInjected_ is set.
void Input::injectTilt(Vec3 gravity) {
  injectedTilt_ = gravity;
  tiltInjected_ = true;
  accel_ = gravity;
}

// ---- frame --------------------------------------------------------------------------------

void Input::beginFrame(float unscaledDeltaTime) {
  frameDt_ = std::max(0.0f, unscaledDeltaTime);
  keysDown_.clear();
  keysUp_.clear();
  mouseDown_.clear();
  mouseUp_.clear();
  padDown_.clear();
  padUp_.clear();
  scroll_ = {};
  mouseAtFrameStart_ = mouse_;

  // A finger that ended last frame has been visible as ended for that frame and can go. Its SDL
  // mapping goes with it, which frees the number for a new touch.
  std::erase_if(fingers_, [&](const FingerState& f) {
    if (!f.ended) return false;
    std::erase_if(sdlFingers_, [&](const SdlFinger& s) { return s.id == f.id; });
    return true;
  });
  for (FingerState& f : fingers_) {
    f.prev = f.pos;
    f.began = false;
  }

  // A second change of the same key, button or finger within one frame waits for the next
  // frame, so a tap injected between two frames still shows as held for one frame.
  std::vector<Event> events;
  events.swap(queue_);
  std::vector<Event> carry;
  std::unordered_set<std::uint64_t> changed, carried;
  for (const Event& e : events) process(e, changed, carried, carry);
  queue_.insert(queue_.begin(), carry.begin(), carry.end());

  touches_.clear();
  std::vector<const FingerState*> order;
  for (const FingerState& f : fingers_) order.push_back(&f);
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->order < b->order; });
  for (const FingerState* f : order) {
    Touch t;
    t.fingerId = f->id;
    t.position = f->pos;
    t.deltaPosition = f->began ? Vec2{} : f->pos - f->prev;
    t.deltaTime = frameDt_;
    if (f->began) t.phase = TouchPhase::Began;
    else if (f->ended) t.phase = f->endPhase;
    else if (f->pos == f->prev) t.phase = TouchPhase::Stationary;
    else t.phase = TouchPhase::Moved;
    touches_.push_back(t);
  }

  AxisSources src;
  src.pointerDelta = mouseDelta();
  std::copy(std::begin(sticks_), std::end(sticks_), std::begin(src.sticks));
  auto held = [this](KeyCode k) { return keysHeld_.contains(k); };
  for (InputAxis& a : axes_) a.update(frameDt_, held, src);
  updateTilt(frameDt_);
  updateNavigation(frameDt_);
}

void Input::process(const Event& e, std::unordered_set<std::uint64_t>& changed,
                    std::unordered_set<std::uint64_t>& carried, std::vector<Event>& carry) {
  // First decide whether the event would change held state. Take a key's down and up arriving
  // together: the down is applied and noted in changed, the up finds its target there and waits in
  // carry, and the next frame applies it.
  std::uint64_t t = 0;
  bool transition = false;
  switch (e.type) {
    case EvType::Key:
      t = target(kKeyTarget, e.code);
      transition = e.down != keysHeld_.contains(e.code);
      break;
    case EvType::MouseButton:
      t = target(kMouseTarget, e.code);
      transition = e.down != mouseHeld_.contains(e.code);
      break;
    case EvType::PadButton:
      t = target(kPadTarget, e.code);
      transition = e.down != padHeld_.contains(e.code);
      break;
    case EvType::Finger: {
      t = target(kFingerTarget, e.code);
      FingerState* f = finger(e.code);
      bool live = f && !f->ended;
      bool starting = e.phase == TouchPhase::Began;
      bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
      transition = (starting && !live) || (ending && live);
      break;
    }
    default:
      break;
  }
  if (t != 0) {
    // Once one event of a target waits, its later ones wait too, even plain finger moves;
    // otherwise they would overtake it.
    if (carried.contains(t) || (transition && changed.contains(t))) {
      carried.insert(t);
      carry.push_back(e);
      return;
    }
    if (transition) changed.insert(t);
  }

  switch (e.type) {
    case EvType::Key:
      applyKey(e.code, e.down);
      break;
    case EvType::MouseButton:
      applyMouseButton(e.code, e.down, e.emulate);
      // The press also started a finger, so that finger counts as changed, and a finger event that
      // would end it waits for the next frame.
      if (e.code == 0 && e.emulate && mouseFinger_ >= 0) changed.insert(target(kFingerTarget, mouseFinger_));
      break;
    case EvType::MouseMove:
      mouse_ = e.pos;
      if (e.emulate && mouseFinger_ >= 0)
        if (FingerState* f = finger(mouseFinger_); f && !f->ended) f->pos = e.pos;
      break;
    case EvType::Wheel:
      scroll_ = scroll_ + e.pos;
      break;
    case EvType::Finger:
      if (e.phase == TouchPhase::Began) touchSeen_ = true;
      // The reverse case: a finger that starts or ends may have pressed or released the left
      // button, so a further button change waits.
      if (applyFinger(e.code, e.pos, e.phase, false, e.emulate) && e.emulate) changed.insert(target(kMouseTarget, 0));
      break;
    case EvType::PadButton:
      if (e.down) {
        if (padHeld_.insert(e.code).second) padDown_.insert(e.code);
      } else if (padHeld_.erase(e.code)) {
        padUp_.insert(e.code);
      }
      break;
    case EvType::PadAxis: {
      // Slots 0 and 1 are the left stick, 2 and 3 the right, 4 and 5 the triggers. SDL's stick y
      // grows downwards, so it is negated to make up positive.
      int slot = -1;
      float v = e.value;
      switch (e.code) {
        case SDL_CONTROLLER_AXIS_LEFTX: slot = 0; break;
        case SDL_CONTROLLER_AXIS_LEFTY: slot = 1; v = -v; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: slot = 2; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: slot = 3; v = -v; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: slot = 4; v = std::max(0.0f, v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: slot = 5; v = std::max(0.0f, v); break;
        default: break;
      }
      if (slot >= 0) sticks_[slot] = v;
      break;
    }
    case EvType::Accel:
      sensorAccel_ = e.v;
      sensorSeen_ = true;
      break;
  }
}

bool Input::applyKey(int code, bool down) {
  if (down) {
    if (!keysHeld_.insert(code).second) return false;
    keysDown_.insert(code);
    return true;
  }
  if (!keysHeld_.erase(code)) return false;
  keysUp_.insert(code);
  return true;
}

// A left press from a real or injected mouse also starts a finger, unless a finger is already
// driving the button. The calls between this method and applyFinger pass emulate as false, which
// keeps them from starting each other in a loop.
bool Input::applyMouseButton(int button, bool down, bool emulate) {
  if (down) {
    if (!mouseHeld_.insert(button).second) return false;
    mouseDown_.insert(button);
    if (button == 0 && emulate && mouseFinger_ < 0 && emulatingFinger_ < 0) {
      mouseFinger_ = freeFingerId();
      applyFinger(mouseFinger_, mouse_, TouchPhase::Began, true, false);
    }
    return true;
  }
  if (!mouseHeld_.erase(button)) return false;
  mouseUp_.insert(button);
  if (button == 0 && mouseFinger_ >= 0) {
    applyFinger(mouseFinger_, mouse_, TouchPhase::Ended, true, false);
    mouseFinger_ = -1;
  }
  return true;
}

// Returns true only when a finger starts or ends; moves give false. A second Began for a live
// finger only moves it, and other phases for a finger that is not down are ignored.
bool Input::applyFinger(int id, Vec2 pos, TouchPhase phase, bool mouse, bool emulate) {
  FingerState* f = finger(id);
  bool live = f && !f->ended;
  if (phase == TouchPhase::Began) {
    if (live) {
      f->pos = pos;
      return false;
    }
    bool alone = std::none_of(fingers_.begin(), fingers_.end(), [](const FingerState& s) { return !s.ended; });
    // push_back may move the stored fingers, so f must not be used past this point in the branch.
    if (f) *f = FingerState{id, pos, pos, true, false, TouchPhase::Ended, mouse, fingerOrder_++};
    else fingers_.push_back({id, pos, pos, true, false, TouchPhase::Ended, mouse, fingerOrder_++});
    // Only a finger that goes down alone, with the left button up, drives the mouse; a second
    // finger leaves the pointer where it is.
    if (emulate && alone && !mouseHeld_.contains(0)) {
      emulatingFinger_ = id;
      mouse_ = pos;
      applyMouseButton(0, true, false);
    }
    return true;
  }
  if (!live) return false;
  f->pos = pos;
  if (id == emulatingFinger_) mouse_ = pos;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
    f->ended = true;
    f->endPhase = phase;
    if (id == emulatingFinger_) {
      emulatingFinger_ = -1;
      applyMouseButton(0, false, false);
    }
    return true;
  }
  return false;
}

Input::FingerState* Input::finger(int id) {
  for (FingerState& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

// Gives the lowest free number, so with 0 and 2 in use the answer is 1. sdlFingers_ is searched
// too, because a touch gets its number when the event arrives, before process has made a
// FingerState for it.
int Input::freeFingerId() const {
  for (int id = 0;; ++id) {
    bool used = std::any_of(fingers_.begin(), fingers_.end(), [&](const FingerState& f) { return f.id == id && !f.ended; }) ||
                std::any_of(sdlFingers_.begin(), sdlFingers_.end(), [&](const SdlFinger& s) { return s.id == id; });
    if (!used) return id;
  }
}

int Input::sdlFingerId(SDL_TouchID touch, SDL_FingerID fingerId, bool create) {
  for (const SdlFinger& s : sdlFingers_)
    if (s.touch == touch && s.finger == fingerId) return s.id;
  if (!create) return -1;
  int id = freeFingerId();
  sdlFingers_.push_back({touch, fingerId, id});
  return id;
}

// ---- queries ------------------------------------------------------------------------------

bool Input::getKey(KeyCode key) const {
  // The pad's Back button counts as Escape, here and in the two edge queries below.
  return keysHeld_.contains(key) || (key == SDLK_ESCAPE && padHeld_.contains(SDL_CONTROLLER_BUTTON_BACK));
}
bool Input::getKeyDown(KeyCode key) const {
  return keysDown_.contains(key) || (key == SDLK_ESCAPE && padDown_.contains(SDL_CONTROLLER_BUTTON_BACK));
}
bool Input::getKeyUp(KeyCode key) const {
  return keysUp_.contains(key) || (key == SDLK_ESCAPE && padUp_.contains(SDL_CONTROLLER_BUTTON_BACK));
}

bool Input::getKey(std::string_view name) const {
  auto k = parseKeyName(name);
  if (!k) reportOnce("unknown key name \"" + std::string(name) + "\"");
  return k && getKey(*k);
}
bool Input::getKeyDown(std::string_view name) const {
  auto k = parseKeyName(name);
  if (!k) reportOnce("unknown key name \"" + std::string(name) + "\"");
  return k && getKeyDown(*k);
}
bool Input::getKeyUp(std::string_view name) const {
  auto k = parseKeyName(name);
  if (!k) reportOnce("unknown key name \"" + std::string(name) + "\"");
  return k && getKeyUp(*k);
}

const Touch& Input::getTouch(int index) const {
  // An index out of range gets this shared ended touch, so the returned reference is valid either
  // way.
  static const Touch none{0, {}, {}, 0, TouchPhase::Ended, 0};
  if (index < 0 || index >= touchCount()) return none;
  return touches_[static_cast<std::size_t>(index)];
}

const InputAxis* Input::axis(std::string_view name) const {
  for (const InputAxis& a : axes_)
    if (a.config().name == name) return &a;
  return nullptr;
}

bool Input::hasAxis(std::string_view name) const {
  return axis(name) != nullptr || virtualAxes_.contains(std::string(name));
}

float Input::getAxis(std::string_view name) const {
  // A non-zero virtual value wins. At zero the configured axis of that name decides, so a virtual
  // axis at rest does not block keys or sticks. An axis known only as virtual reads 0 without a
  // report.
  if (auto it = virtualAxes_.find(std::string(name)); it != virtualAxes_.end() && it->second != 0) return it->second;
  if (const InputAxis* a = axis(name)) return a->value();
  if (!virtualAxes_.contains(std::string(name))) reportOnce("input axis \"" + std::string(name) + "\" is not set up");
  return 0;
}

float Input::getAxisRaw(std::string_view name) const {
  if (auto it = virtualAxes_.find(std::string(name)); it != virtualAxes_.end() && it->second != 0) return it->second;
  if (const InputAxis* a = axis(name)) return a->rawValue();
  if (!virtualAxes_.contains(std::string(name))) reportOnce("input axis \"" + std::string(name) + "\" is not set up");
  return 0;
}

KeyCode Input::keyDownNow() const {
  KeyCode k = 0;
  for (KeyCode d : keysDown_)
    if (k == 0 || d < k) k = d;
  return k;
}

void Input::addAxis(AxisConfig config) {
  for (InputAxis& a : axes_) {
    if (a.config().name == config.name) {
      a = InputAxis(std::move(config));
      return;
    }
  }
  axes_.emplace_back(std::move(config));
}

void Input::setVirtualAxis(std::string_view name, float value) {
  // NaN compares unequal to 0, so getAxis would return it; it is stored as 0 instead.
  virtualAxes_[std::string(name)] = std::isfinite(value) ? value : 0.0f;
}

void Input::reportOnce(const std::string& message) const {
  // The sink is tested first, so a message raised before one is set is not marked as reported.
  if (errorSink_ && reported_.insert(message).second) errorSink_(message);
}

// ---- tilt, navigation, vibration ----------------------------------------------------------

void Input::updateTilt(float dt) {
  auto held = [this](SDL_Keycode k) { return keysHeld_.contains(static_cast<KeyCode>(k)) ? 1.0f : 0.0f; };
  // Keys tilt the device by up to 30 degrees (half a g sideways), easing in at 2 g per second.
  Vec2 goal{(held(SDLK_KP_6) - held(SDLK_KP_4)) * 0.5f, (held(SDLK_KP_8) - held(SDLK_KP_2)) * 0.5f};
  // At 60 frames per second a step is about 0.033, so a held key reaches 0.5 in a quarter of a
  // second.
  keyTilt_ = {towards(keyTilt_.x, goal.x, 2 * dt), towards(keyTilt_.y, goal.y, 2 * dt)};
  // Injected tilt comes first, then a pad's sensor, then the keys. Asking hasMotionSensor each
  // frame returns control to the keys when the pad is unplugged.
  if (tiltInjected_) {
    accel_ = injectedTilt_;
  } else if (sensorSeen_ && pads_.hasMotionSensor()) {
    accel_ = sensorAccel_;
  } else {
    // z completes the vector to length 1: a sideways tilt of 0.5 gives -sqrt(0.75), about -0.87.
    float z2 = std::max(0.0f, 1.0f - keyTilt_.x * keyTilt_.x - keyTilt_.y * keyTilt_.y);
    accel_ = {keyTilt_.x, keyTilt_.y, -std::sqrt(z2)};
  }
}

void Input::updateNavigation(float dt) {
  nav_ = {};
  int dx = 0, dy = 0;
  if (padHeld_.contains(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) dx -= 1;
  if (padHeld_.contains(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) dx += 1;
  if (padHeld_.contains(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) dy -= 1;
  if (padHeld_.contains(SDL_CONTROLLER_BUTTON_DPAD_UP)) dy += 1;
  if (dx == 0 && dy == 0) {
    float sx = sticks_[0], sy = sticks_[1];
    // The stick counts only when the d-pad gives no direction and it is past half way, and its
    // larger part decides: (0.7, -0.6) steps right.
    if (std::max(std::fabs(sx), std::fabs(sy)) > 0.5f) {
      if (std::fabs(sx) >= std::fabs(sy)) dx = sx > 0 ? 1 : -1;
      else dy = sy > 0 ? 1 : -1;
    }
  }
  if (dx != 0 && dy != 0) dy = 0;  // one step at a time, sideways first
  if (dx == 0 && dy == 0) {
    navDirX_ = navDirY_ = 0;
  } else if (dx != navDirX_ || dy != navDirY_) {
    navDirX_ = dx;
    navDirY_ = dy;
    // A new direction steps right away and then waits 0.4 s before it repeats.
    navRepeat_ = 0.4f;
    nav_.x = dx;
    nav_.y = dy;
  } else if ((navRepeat_ -= dt) <= 0) {
    // Adding 0.15 to what is left keeps the rate even: -0.01 becomes 0.14. The floor at 0 stops a
    // long frame from building up a burst of steps.
    navRepeat_ = std::max(0.0f, navRepeat_ + 0.15f);
    nav_.x = dx;
    nav_.y = dy;
  }
  nav_.submit = padDown_.contains(SDL_CONTROLLER_BUTTON_A);
  nav_.cancel = padDown_.contains(SDL_CONTROLLER_BUTTON_B);
}

bool Input::vibrate(std::uint32_t milliseconds, float strength) {
  return pads_.rumble(strength, strength, milliseconds);
}

}  // namespace cc
