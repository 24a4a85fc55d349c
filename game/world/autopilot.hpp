#pragma once
// Drives the player's truck through the current career level by itself: along the level's
// roads at or under the speed limit (or well over it when speeding), through every checkpoint,
// point and pump, backing onto the trailer of a delivery level. Used for --autopilot, the
// automation command "autopilot", the headless profile runs and the career tests.
#include <string>
#include <vector>

#include "engine/core/value_codec.hpp"
#include "game/modes/climb/climb_autopilot.hpp"
#include "game/modes/mode_pilot.hpp"
#include "game/modes/racing/race_autopilot.hpp"

namespace cc {

class Engine;
class Registry;
class VehicleController;
class gameControler;
class VirtualPad;
class calibrationInput;
class PlayerDriveInput;

class Autopilot : public ModePilot {
 public:
  bool speeding = false;
  float cornerSpeedKmh = 24;  // through a right-angle turn
  // When set, the autopilot works the pedals and the wheel through this game controller (its
  // triggers and left stick) as a player would, instead of setting the truck's input itself.
  VirtualPad* pad = nullptr;
  // When set, the autopilot steers by tilting the device (injected accelerometer readings about
  // the level's calibrated pose) in the tilt scheme, and works the pedals through the gas and
  // brake axes unless a pad does.
  bool tilt = false;

  void update() override;
  void fixedUpdate() override;
  void onDestroy() override;

  // The lane points of the current level (empty before a level is set up).
  const std::vector<Vec3>& path() const { return path_; }

  static void registerType(Registry& reg);

 private:
  bool plan(gameControler& gc);
  void drive(VehicleController& vc, float limit);
  void couple(VehicleController& vc);
  float plannedSpeed(float limit) const;
  void output(VehicleController& vc, float throttle, float steer, float brake);
  Vec3 tiltFor(float steer);

  const gameControler* plannedFor_ = nullptr;
  std::vector<Vec3> path_;
  std::size_t coupleAt_ = 0;  // path index where the trailer is picked up (0: none)
  std::size_t seg_ = 0;
  Ref<Object> trailer_;
  RaceAutopilot race_;  // drives instead in a race scene
  Vec3 lastPos_{};
  ClimbAutopilot climb_;  // the climb course's own pilot, used in its scene
  Ref<calibrationInput> calibration_;
  Ref<PlayerDriveInput> driveInput_;
};

// Switches the autopilot on (kept across scene loads) or off; returns it (nullptr when off).
Autopilot* setAutopilot(Engine& engine, bool on, bool speeding = false);
// Automation: {"cmd":"autopilot","on":true,"speeding":false,"pad":false,"tilt":false} ->
// {"on":..,"speeding":..,"pad":..,"tilt":..,"phase":..}; "pad" drives through the software
// controller, "tilt" steers by the injected accelerometer.
Json autopilotCommand(Engine& engine, const Json& request);

struct ProfileResult {
  int frames = 0;
  double seconds = 0, fps = 0, loadMs = 0, peakRssMb = 0;
  std::string error;
  Json toJson() const;
};
// Loads a level scene (the career by default) at `level` headless, drives it with the autopilot
// for `frames` frames of 1/60 s and measures them.
ProfileResult runProfile(Engine& engine, int frames, int level, bool speeding, int truck = 0, int scene = 3);

}  // namespace cc
