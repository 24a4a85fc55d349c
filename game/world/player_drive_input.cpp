#include "game/world/player_drive_input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_service.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/input/calibration_input.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void PlayerDriveInput::showScheme() {
  // Show the controls of the chosen scheme (on the desktop, once a finger has been seen); the
  // tilt scheme's calibrate button shows either way, as the keypad and controllers tilt too.
  const auto* mc = engine().service<MobileControls>();
  const auto* inputService = engine().service<InputService>();
  const bool onScreen = !mc || !mc->desktop || (inputService && inputService->input().touchSeen());
  MobileControls::Scheme chosen = mc ? mc->scheme : MobileControls::Scheme::TouchButtons;
  if (!tiltLookedUp_) {
    tiltLookedUp_ = true;
    tiltControls_ = scene().findByName("TiltControls", true);
  }
  Object* tiltControls = tiltControls_.get();
  // A HUD without the tilt controls steers with the buttons instead.
  const bool tiltHere = tiltControls && tiltControls->getComponent<calibrationInput>();
  if (chosen == MobileControls::Scheme::Tilt && !tiltHere) chosen = MobileControls::Scheme::TouchButtons;
  const int scheme = onScreen ? static_cast<int>(chosen) : -1;
  const int tilt = chosen == MobileControls::Scheme::Tilt ? 1 : 0;
  if (scheme == shownScheme_ && tilt == shownTilt_) return;
  shownScheme_ = scheme;
  shownTilt_ = tilt;
  if (Object* b = scene().findByName("Buttons", true)) b->setActive(scheme == static_cast<int>(MobileControls::Scheme::TouchButtons));
  if (Object* w = scene().findByName("Wheel", true)) w->setActive(scheme == static_cast<int>(MobileControls::Scheme::SteeringWheel));
  if (Object* p = scene().findByName("Pedals", true)) p->setActive(onScreen);
  if (tiltControls) {
    tiltControls->setActive(tilt == 1);
    tilt_ = tiltControls->getComponent<calibrationInput>();
  }
}

bool PlayerDriveInput::tiltSteer(float& steer) {
  if (shownTilt_ != 1) return false;
  calibrationInput* c = tilt_.get();
  if (!c || !c->isActiveAndEnabled() || tiltFullLock <= 0) return false;
  steer = std::clamp(c->axisValue / tiltFullLock, -1.0f, 1.0f);
  return true;
}

void PlayerDriveInput::update() {
  gameControler* gc = gameControler::Instance.get();
  if (!gc || !gc->TruckScipt.get()) return;
  const auto* keys = engine().service<InputService>();
  if (keys && keys->input().getKeyDown("c")) {
    if (ChaseCamera* cam = gc->playerData.playerCam.get()) cam->toggleView();
  }
  showScheme();
}

// Read in the physics step itself: the input of this frame reaches the truck in this frame's
// step rather than the next one's.
void PlayerDriveInput::fixedUpdate() {
  gameControler* gc = gameControler::Instance.get();
  VehicleController* vc = gc ? gc->TruckScipt.get() : nullptr;
  if (!vc) return;

  float throttle = 0, brake = 0, steerTarget = 0;
  bool wheelHeld = false;
  float wheel = 0;
  if (auto* in = engine().service<InputService>()) {
    const Input& input = in->input();
    const float v = input.getAxisRaw("Vertical");
    throttle = std::max(0.0f, v);
    if (v < 0) throttle = v;  // brakes, then reverses
    steerTarget = input.getAxisRaw("Horizontal");
    if (input.getKey("space")) brake = 1;
    // A controller's triggers: gas on the right, and the left one brakes, then reverses, as the
    // down key does.
    throttle = std::max(throttle, input.getAxisRaw("Gas"));
    if (const float pedal = input.getAxisRaw("Brake"); pedal > 0) throttle = std::min(throttle, -pedal);
  }
  for (const DriveButton* b : DriveButton::heldIn(engine())) {
    if (b->action == "gas") throttle = 1;
    else if (b->action == "brake") throttle = std::min(throttle, -1.0f);
    else if (b->action == "left") steerTarget = -1;
    else if (b->action == "right") steerTarget = 1;
    else if (b->action == "wheel") {
      wheelHeld = true;
      wheel = b->wheel();
    }
  }
  // Until the player closes the job's story the level has not begun: the truck waits for it.
  if (const Object* story = gc->Story.get(); story && story->activeInHierarchy()) {
    throttle = 0;
    brake = 1;
    steerTarget = 0;
    wheelHeld = false;
  }
  const float dt = engine().clock().fixedDeltaTime;
  float tilt = 0;
  if (wheelHeld) {
    steer_ = wheel;
  } else if (steerTarget == 0 && tiltSteer(tilt)) {
    steer_ = tilt;  // keys and sticks win while they steer
  } else {
    const bool letGo = std::fabs(steerTarget) < std::fabs(steer_) || steerTarget * steer_ < 0;
    const float step = (letGo ? returnRate : steerRate) * dt;
    steer_ += std::clamp(steerTarget - steer_, -step, step);
  }
  if (throttle == lastThrottle_ && brake == lastBrake_ && std::fabs(steer_ - lastSteer_) < 1e-4f) return;
  lastThrottle_ = throttle;
  lastBrake_ = brake;
  lastSteer_ = steer_;
  vc->setDriverInput(throttle, steer_, brake);
}

void PlayerDriveInput::registerTypes(Registry& reg) {
  DriveButton::registerType(reg);
  reg.add<PlayerDriveInput>("PlayerDriveInput").field("steerRate", &PlayerDriveInput::steerRate)
      .field("returnRate", &PlayerDriveInput::returnRate)
      .field("tiltFullLock", &PlayerDriveInput::tiltFullLock);
}

}  // namespace cc
