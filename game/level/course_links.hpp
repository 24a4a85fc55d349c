#pragma once
// Small helpers shared by the course objects: the level controller, the player's truck and the
// few device calls they all make.
#include <string_view>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Engine;
class gameControler;
class VehicleController;
class Text;

// The controller of the current level scene, or nullptr.
gameControler* levelController();
// The player's truck: PlayerCars[carNumber], or nullptr.
Object* truckObject(gameControler& gc);
VehicleController* truckVehicle(gameControler& gc);
// Gives or takes away the player's control of a vehicle (no-op for nullptr).
void setCanControl(VehicleController* v, bool on);
void setCanControl(Object* vehicle, bool on);
// The level being played ("currentLevel").
int currentLevelNumber(Engine& engine);
// Vibrates when "vibSetting" reads 1.
void vibrateIfOn(Engine& engine);
void showObject(const Ref<Object>& o, bool on);
void setText(Text* t, std::string_view s);
// Plays the audio source of a scene object found by name.
void playSoundOf(Engine& engine, std::string_view objectName);
bool isPlayer(const Object* o);

}  // namespace cc
