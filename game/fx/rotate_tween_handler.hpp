#pragma once
// Starts one endless rotation tween of one axis from its configured values: back and forth
// (pingpong) or over and over from the start (loop); linear leaves the object still.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace cc {

class Registry;

enum class rotateAixs : std::int32_t { x = 0, y = 1, z = 2 };
enum class rotateType : std::int32_t { linear = 0, pingpong = 1, loop = 2 };
std::span<const std::string_view> enumNames(rotateAixs);
std::span<const std::string_view> enumNames(rotateType);

class rotateTweenHandler : public Behaviour {
 public:
  rotateAixs objectAxis = rotateAixs::y;
  rotateType objectRotType = rotateType::linear;
  Vec3 rotationValues{0, 0, 0};
  float timeValue = 1;
  float delayValue = 0;

  void start() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
