/*
 * Pickups fill a store of seconds, and each physics step with the throttle down spends some of it
 * on a forward push. The step needs a vehicle controller with a body on the same object, and one
 * that currently accepts control.
 */
#include "game/modes/racing/nitro_boost.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/modes/racing/add_nos_value.hpp"

namespace cc {

// Zero, negative and NaN amounts are ignored. With 8 s left and a capacity of 10, a pickup of 5
// gives 10.
void NitroBoost::add(float amount) {
  if (!(amount > 0)) return;
  seconds = std::min(capacity, seconds + amount);
}

void NitroBoost::onTriggerEnter(const Contact& contact) {
  Object* pickup = contact.other;
  const AddNosValue* nos = pickup ? pickup->getComponent<AddNosValue>() : nullptr;
  if (!nos || !object().compareTag("Player")) return;
  for (const auto& t : taken_) {
    if (t.get() == pickup) return;
  }
  taken_.emplace_back(pickup);
  add(nos->nosvalue);
}

void NitroBoost::fixedUpdate() {
  // Cleared first, so each early return below leaves boosting() false.
  boosting_ = false;
  if (seconds <= 0) return;
  auto* vc = object().getComponent<VehicleController>();
  RigidBody* body = vc ? vc->rigidBody() : nullptr;
  if (!vc || !body || !vc->canControl() || vc->input.throttle < 0.1f) return;
  const float dt = engine().clock().fixedDeltaTime;
  // Spent before the speed test: above the limit the seconds still run down, without a push.
  seconds = std::max(0.0f, seconds - dt);
  if (vc->forwardSpeedKmh() > vc->settings().topSpeedKmh * topSpeedFactor) return;
  boosting_ = true;
  const Vec3 forward = object().transform().rotation() * Vec3::forward();
  // The heading is flattened so the push stays horizontal on slopes. Multiplying by the mass makes
  // the acceleration the same for any vehicle: half throttle at 4.5 gives 2.25 m/s^2.
  body->addForce(Vec3{forward.x, 0, forward.z}.normalized() * (body->mass() * boostAccel * vc->input.throttle));
}

void NitroBoost::registerType(Registry& reg) {
  reg.add<NitroBoost>("NitroBoost")
      .field("seconds", &NitroBoost::seconds)
      .field("capacity", &NitroBoost::capacity)
      .field("boostAccel", &NitroBoost::boostAccel)
      .field("topSpeedFactor", &NitroBoost::topSpeedFactor)
      .readOnly("boosting", [](const NitroBoost& n) { return n.boosting(); })
      .method("add", &NitroBoost::add)
      .validate([](const NitroBoost& n) -> std::string {
        if (!(n.capacity > 0) || n.boostAccel < 0 || n.seconds < 0) return "capacity must be positive, boostAccel and seconds not negative";
        return {};
      });
}

}  // namespace cc
