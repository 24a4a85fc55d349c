#pragma once
// The driving HUD's read-outs: speed, points or coins, the countdown, the fuel gauge and the speed
// limit sign. Writes a text only when its content changes and allocates nothing per frame.
#include <string_view>

namespace cc {

class gameControler;

class LevelHud {
 public:
  explicit LevelHud(gameControler& gc) : gc_(gc) {}

  // Whole km/h, truncated toward zero.
  void showSpeed(float kmh);
  void showPoints(int points);
  // "{0:00}:{1:00}" of whole minutes and seconds; a spent clock shows 00:00.
  void showTime(float secondsLeft);
  void showFuel(float share);
  // The shortest decimal form of the limit (60 shows 60, 45.5 shows 45.5).
  void showSpeedLimit(float kmh);

  // The countdown text for a number of seconds left (exposed for its edge cases).
  static std::string_view formatTime(float secondsLeft, char (&buf)[32]);

 private:
  gameControler& gc_;
};

}  // namespace cc
