#pragma once
// Moves its object along chosen axes of its parent's space with a tween: at once when enabled, or
// when the player comes near. Used for vehicles that cross the player's way; with assignTag the
// first child carries newTag while a triggered one-way move runs.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;
class gameControler;

class moveTween : public Behaviour {
 public:
  enum class movingType : std::int32_t { x = 0, y = 1, z = 2, xy = 3, xz = 4, yz = 5, xyz = 6 };
  enum class movementType : std::int32_t { linear = 0, pinpong = 1 };
  enum class permission : std::int32_t { withOut = 0, with = 1 };

  movingType direction = movingType::x;
  Vec3 pos;
  float timeTaken = 1;
  float delay = 0;
  float distance = 10;
  bool once = false;
  movementType movement = movementType::linear;
  permission permissionType = permission::withOut;
  Ref<gameControler> GameControler;
  std::string newTag = "runningCar";
  bool assignTag = false;
  bool rotateTires = false;

  void onEnable() override;
  void update() override;

  void moveObject();
  void manageTween();
  Routine startTires();
  void beginStartTires() { startRoutine(startTires()); }
  void checkRotateScripts(bool) {}

  // The axis mask a direction names; 0 for a value outside the enumeration.
  static unsigned axesOf(movingType d);
  static void registerType(Registry& reg);

 private:
  void tagFirstChild(const std::string& tag);
  void reportOnce(std::string_view what);
  bool reported_ = false;
};

std::span<const std::string_view> enumNames(moveTween::movingType);
std::span<const std::string_view> enumNames(moveTween::movementType);
std::span<const std::string_view> enumNames(moveTween::permission);

}  // namespace cc
