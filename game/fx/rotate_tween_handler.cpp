/*
 * Turns the configured axis, type and timing into one looping tween when the behaviour starts. The
 * values are read only in start(), so changing a field afterwards does not alter a tween that is
 * already running.
 */
#include "game/fx/rotate_tween_handler.hpp"

#include <array>

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "game/fx/fx_tweens.hpp"

namespace cc {
namespace {

// Both name lists stand in the order of their enum values, counted from 0, so a new enum value
// needs its name at the same position.
constexpr std::array<std::string_view, 3> kAxes{"x", "y", "z"};
constexpr std::array<std::string_view, 3> kTypes{"linear", "pingpong", "loop"};

}  // namespace

std::span<const std::string_view> enumNames(rotateAixs) { return kAxes; }
std::span<const std::string_view> enumNames(rotateType) { return kTypes; }

void rotateTweenHandler::start() {
  if (objectRotType != rotateType::pingpong && objectRotType != rotateType::loop) return;
  unsigned mask = 0;
  Vec3 to{};
  // Fills just the chosen component and its mask bit: axis y with rotationValues (10, 90, 0) gives
  // a target of (0, 90, 0). The mask keeps the tween off the other two axes, whose zeros are not
  // meant as targets.
  switch (objectAxis) {
    case rotateAixs::x: mask = TweenAxis::X, to.x = rotationValues.x; break;
    case rotateAixs::y: mask = TweenAxis::Y, to.y = rotationValues.y; break;
    case rotateAixs::z: mask = TweenAxis::Z, to.z = rotationValues.z; break;
  }
  // An objectAxis outside the three named values matches no case and leaves the mask 0, so no
  // tween starts.
  if (mask == 0) return;
  TweenService* tweens = effectTweens(*this, "rotateTweenHandler");
  if (!tweens) return;
  tweens->rotateTo(object(), to)
      .local()
      .axes(mask)
      .time(timeValue)
      .delay(delayValue)
      .ease(Ease::Linear)
      .loop(objectRotType == rotateType::pingpong ? LoopType::PingPong : LoopType::Restart);
}

void rotateTweenHandler::registerType(Registry& reg) {
  reg.add<rotateTweenHandler>("rotateTweenHandler")
      .field("objectAxis", &rotateTweenHandler::objectAxis)
      .field("objectRotType", &rotateTweenHandler::objectRotType)
      .field("rotationValues", &rotateTweenHandler::rotationValues)
      .field("timeValue", &rotateTweenHandler::timeValue)
      .range(0.001, 3600)
      .field("delayValue", &rotateTweenHandler::delayValue)
      .range(0, 3600);
}

}  // namespace cc
