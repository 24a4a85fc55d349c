/*
 * Runs a Trailer on a scene object's rigid body while the behaviour is enabled. Both onEnable and
 * fixedUpdate go through build, so a trailer that could not be made at first is tried again on a
 * later fixed step; fixedUpdate then feeds it the vehicle service's tractors. Couplings come back
 * through two callbacks that look up the controller of the Vehicle involved.
 */
#include "engine/vehicle/trailer_hitch.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "engine/vehicle/vehicle_service.hpp"

namespace cc {

VehicleSettings TrailerHitch::settings() const {
  VehicleSettings s;
  const auto* vs = engine().service<VehicleService>();
  if (const VehicleSettings* p = vs ? vs->presets().find(preset, true) : nullptr) s = *p;
  if (mass > 0) s.mass = mass;
  return groundOrigin(s);
}

std::string TrailerHitch::check() const {
  // The finiteness test is needed because NaN <= 0 is false and would pass.
  if (!std::isfinite(reach) || reach <= 0) return "reach must be positive";
  if (!std::isfinite(mass) || mass < 0) return "mass must be zero (the preset's) or more";
  const auto* vs = engine().service<VehicleService>();
  if (!vs) return "no vehicle service";
  if (std::string why = vs->presets().check(preset, true); !why.empty()) return why;
  // Tests the merged settings, mass override included, because the Vehicle constructor merely
  // asserts that they are valid.
  return settings().validate();
}

VehicleController* TrailerHitch::tractor() const {
  auto* vs = engine().service<VehicleService>();
  return vs && coupled() ? vs->controllerFor(trailer_->tractor()) : nullptr;
}

Ref<Object> TrailerHitch::tractorObject() const {
  VehicleController* t = tractor();
  return t ? Ref<Object>(&t->object()) : Ref<Object>();
}

void TrailerHitch::uncouple() {
  if (trailer_) trailer_->uncouple();
}

void TrailerHitch::onEnable() { build(); }
void TrailerHitch::onDisable() { teardown(); }

void TrailerHitch::build() {
  if (trailer_) return;
  PhysicsService* ps = engine().service<PhysicsService>();
  if (!ps) return;
  if (std::string why = check(); !why.empty()) {
    engine().log().error("TrailerHitch on '" + object().path() + "': " + why, "vehicle");
    return;
  }
  const VehicleSettings s = settings();
  const BodyId body = chassis_.attach(*this, *this, *ps, s);
  if (body == kNoId) return;
  trailer_ = std::make_unique<Trailer>(ps->world(), s, body, chassis_.key());
  trailer_->reach = reach;
  trailer_->onCoupled = [this](Trailer&, Vehicle& t) {
    auto* vs = engine().service<VehicleService>();
    VehicleController* c = vs ? vs->controllerFor(&t) : nullptr;
    engine().log().debug("TrailerHitch: '" + object().path() + "' coupled to '" + (c ? c->object().path() : "?") + "'", "vehicle");
    if (c && onCoupled) onCoupled(*this, *c);
  };
  trailer_->onUncoupled = [this](Trailer&, Vehicle& t) {
    auto* vs = engine().service<VehicleService>();
    VehicleController* c = vs ? vs->controllerFor(&t) : nullptr;
    // A tractor without a controller is reported here as null, whereas onCoupled is skipped for
    // it.
    if (onUncoupled) onUncoupled(*this, c);
  };
}

void TrailerHitch::teardown() {
  if (!trailer_) return;
  // The trailer goes first: its destructor still uses the borrowed body to uncouple and remove
  // colliders. trailer_ is already null while onUncoupled runs, so coupled() reads false there.
  trailer_.reset();
  chassis_.detach(*this, engine().service<PhysicsService>());
}

void TrailerHitch::fixedUpdate() {
  if (!trailer_) build();
  if (!trailer_) return;
  // Copied each step so that a changed reach takes effect on a living trailer; preset and mass
  // count only when build makes one.
  trailer_->reach = reach;
  auto* vs = engine().service<VehicleService>();
  std::vector<Vehicle*> tractors = vs ? vs->tractors() : std::vector<Vehicle*>{};
  trailer_->update(engine().clock().fixedDeltaTime, tractors);
}

}  // namespace cc
