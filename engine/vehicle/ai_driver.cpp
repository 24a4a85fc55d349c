/*
 * Feeds a DrivingAi from the component's public settings on each fixed step. The applied* members
 * remember what the AI was last given, so a chase or path is restarted only when its settings
 * change. A live chase target comes before the path.
 */
#include "engine/vehicle/ai_driver.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "engine/vehicle/vehicle_service.hpp"

namespace cc {

std::vector<Vec3> AiDriver::points() const {
  if (path.empty()) return waypoints;
  std::vector<Vec3> out;
  // Destroyed waypoints are left out; the rest keep their order.
  for (const Ref<Object>& r : path)
    if (Object* o = r.get()) out.push_back(o->transform().position());
  return out;
}

// Returns -1 when there is no target.
float AiDriver::distanceToTarget() const {
  Object* t = chaseTarget.get();
  return t ? distance(t->transform().position(), transform().position()) : -1.0f;
}

void AiDriver::onEnable() {
  controller_ = object().getComponent<VehicleController>();
  if (!controller_) {
    engine().log().error("AiDriver on '" + object().path() + "': no VehicleController on the object", "vehicle");
    return;
  }
  controller_->setDriver(this);
}

void AiDriver::onDisable() {
  // Another driver may have taken over the controller since, and it must not be removed.
  if (controller_ && !controller_->destroyed() && controller_->driver() == this) controller_->setDriver(nullptr);
  ai_.reset();
  aiVehicle_ = nullptr;
}

void AiDriver::fixedUpdate() {
  if (!controller_ || controller_->destroyed()) return;
  Vehicle* v = controller_->vehicle();
  if (!v) return;
  // The AI is bound to one vehicle. When that changes, a new AI is made and the remembered
  // settings are cleared so that they are applied again.
  if (!ai_ || aiVehicle_ != v) {
    ai_ = std::make_unique<DrivingAi>(*v);
    aiVehicle_ = v;
    appliedTarget_ = nullptr;
    appliedPath_.clear();
    appliedChaseSpeed_ = -1;
    if (auto* vs = engine().service<VehicleService>(); vs && vs->pathSource()) ai_->setPathSource(vs->pathSource());
  }
  ai_->watchAhead = watchAhead;
  Object* target = chaseTarget.get();
  if (target && !target->activeInHierarchy()) target = nullptr;
  if (target) {
    if (target != appliedTarget_ || chaseSpeed != appliedChaseSpeed_ || ai_->mode() != DrivingAi::Mode::chase) {
      Ref<Object> t = target;
      Vec3 last = target->transform().position();
      // If the target is destroyed, the chase keeps heading for its last known position.
      ai_->chase([t, last]() mutable {
        if (Object* o = t.get()) last = o->transform().position();
        return last;
      }, chaseSpeed);
      appliedTarget_ = target;
      appliedChaseSpeed_ = chaseSpeed;
      appliedPath_.clear();
    }
  } else {
    std::vector<Vec3> pts = points();
    // A path needs two points; with fewer the AI is stopped.
    if (pts.size() >= 2) {
      if (pts != appliedPath_ || loop != appliedLoop_ || ai_->mode() != DrivingAi::Mode::follow) {
        ai_->followPath(pts, loop, targetSpeed);
        appliedPath_ = std::move(pts);
        appliedLoop_ = loop;
      }
      // Set on every step, so a new speed takes effect without restarting the path.
      ai_->speedKmh = targetSpeed;
    } else if (ai_->mode() != DrivingAi::Mode::idle) {
      ai_->stop();
    }
    appliedTarget_ = nullptr;
  }
  ai_->update(engine().clock().fixedDeltaTime);
}

}  // namespace cc
