/*
 * Gathers the lookups and small actions that the course objects share. Most of them accept a
 * missing object, component or controller and then do nothing or return nullptr, so callers can
 * chain them without checks of their own. truckObject and truckVehicle are the exception: they
 * take the controller by reference, so the caller must have tested levelController first.
 */
#include "game/level/course_links.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/text.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/core/game_constants.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

gameControler* levelController() { return gameControler::Instance.get(); }

Object* truckObject(gameControler& gc) { return gc.truckObject(); }

VehicleController* truckVehicle(gameControler& gc) {
  Object* truck = gc.truckObject();
  // Also nullptr when the truck carries no VehicleController.
  return truck ? truck->getComponent<VehicleController>() : nullptr;
}

void setCanControl(VehicleController* v, bool on) {
  if (v) v->setCanControl(on);
}

void setCanControl(Object* vehicle, bool on) {
  // Passes on to the overload above, which covers a missing component.
  if (vehicle) setCanControl(vehicle->getComponent<VehicleController>(), on);
}

int currentLevelNumber(Engine& engine) { return engine.store().getInt(gameConstants::currentLevel); }

void vibrateIfOn(Engine& engine) {
  // Any value other than 1 means no vibration.
  if (engine.store().getInt(gameConstants::vibSetting) == 1) engine.platform().vibrate();
}

void showObject(const Ref<Object>& o, bool on) {
  if (Object* p = o.get()) p->setActive(on);
}

void setText(Text* t, std::string_view s) {
  if (t) t->setText(std::string(s));
}

void playSoundOf(Engine& engine, std::string_view objectName) {
  if (Object* o = engine.findByName(objectName, true)) {
    // Silent if the object or its audio source is missing.
    if (auto* s = o->getComponent<AudioSource>()) s->play();
  }
}

// Null counts as not the player, so trigger handlers can pass the contact's object straight in.
bool isPlayer(const Object* o) { return o && o->compareTag("Player"); }

}  // namespace cc
