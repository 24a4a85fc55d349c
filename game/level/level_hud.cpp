/*
 * Writes the level's speed, points, time, fuel and speed limit into the controller's widgets.
 * Numbers are formatted in stack buffers and pass through one helper, which assigns a text only
 * when it differs. A widget that does not resolve is skipped.
 */
#include "game/level/level_hud.hpp"

#include <charconv>
#include <cmath>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

namespace {

void showText(Text* t, std::string_view s) {
  if (t && t->text != s) t->text.assign(s.data(), s.size());
}

void showInt(Text* t, int v) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  showText(t, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

char* twoDigits(char* out, int v) {
  if (v < 10) *out++ = '0';
  return std::to_chars(out, out + 12, v).ptr;
}

}  // namespace

// The view points into the caller's buffer, which must outlive it. 125.7 seconds gives 02:05, and
// 6000 gives 100:00, as minutes may pass two digits.
std::string_view LevelHud::formatTime(float secondsLeft, char (&buf)[32]) {
  // The clock may run below zero behind a decided level; the display stops at 00:00. Kept within
  // what an int holds, whatever automation or data put in the timer.
  float t = secondsLeft > 0 ? secondsLeft : 0;
  // At this cap the minutes are 1666666, well within both an int and the buffer.
  if (t > 1e8f) t = 1e8f;
  const int minutes = static_cast<int>(std::floor(t / 60.0f));
  const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
  char* p = twoDigits(buf, minutes);
  *p++ = ':';
  p = twoDigits(p, seconds);
  return std::string_view(buf, static_cast<std::size_t>(p - buf));
}

void LevelHud::showSpeed(float kmh) { showInt(gc_.playerData.truckSpeed.get(), static_cast<int>(kmh)); }

void LevelHud::showPoints(int points) { showInt(gc_.playerData.pointsText.get(), points); }

void LevelHud::showTime(float secondsLeft) {
  char buf[32];
  showText(gc_.timetxt.get(), formatTime(secondsLeft, buf));
}

void LevelHud::showFuel(float share) {
  if (Image* fuel = gc_.playerData.fuelBar.get()) fuel->setFillAmount(share);
}

void LevelHud::showSpeedLimit(float kmh) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, kmh);
  showText(gc_.playerData.speedLimitText.get(), std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

}  // namespace cc
