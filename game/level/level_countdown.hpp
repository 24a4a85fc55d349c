#pragma once
// The level's countdown: the seconds left on the fuel gauge and whether they run. Pumps, police,
// points and the outcome change it only through these intents, so every stop and refill of the
// clock has one named reason at its call.
namespace cc {

class LevelCountdown {
 public:
  // A full gauge of `seconds`, stopped (the level is set up).
  void setUp(float seconds);

  // The clock runs (story closed, resumed, pump full, restart done).
  void start() { running_ = true; }
  // The clock holds (pause, loss, refuelling at a pump, last point collected).
  void stop() { running_ = false; }
  // A full gauge and the clock running again (the rewarded refuel).
  void refill();
  // One step of a pump: moves the time left toward a full gauge by `share` of what is missing.
  void refuelToward(float share);
  // At least `seconds` left, never more than a full gauge, and running (continue after a loss).
  void grant(float seconds);
  // A new stretch of `seconds`, running (the climb's descent after the top or a restart).
  void restartWith(float seconds) {
    left_ = seconds;
    running_ = true;
  }
  // Sets the time left without touching the run state (a course's own timing).
  void setLeft(float seconds) { left_ = seconds; }
  void setFull(float seconds) { full_ = seconds; }
  void setRunning(bool on) { running_ = on; }

  // One frame of scaled time; a spent clock no longer changes. True when the time moved.
  bool tick(float dt);

  bool running() const { return running_; }
  float left() const { return left_; }
  float full() const { return full_; }
  // Fill of the fuel gauge, 0..1 (0 with no gauge).
  float share() const;
  // The level is lost once 1 second or less remains.
  bool spent() const { return left_ <= 1; }

 private:
  bool running_ = false;
  float left_ = 0;
  float full_ = 0;
};

}  // namespace cc
