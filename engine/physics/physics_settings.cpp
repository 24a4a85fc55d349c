/*
 * Puts the component's gravity, ignored layer pairs and optional ground plane into the shared
 * physics world, and withdraws them on disable. Enabling runs apply(), which passes the values
 * through check() before the world is touched, so a bad value is logged and the earlier state
 * stays. The plane's id and its external key are remembered between calls so that they can be
 * taken back.
 */
#include "engine/physics/physics_settings.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_text.hpp"

namespace cc {

std::string PhysicsSettings::check() const {
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z))
    return "gravity must be a finite vector";
  if (!std::isfinite(groundHeight)) return "groundHeight must be a finite number";
  if (!LayerMatrix::valid(groundLayer)) return "groundLayer must be 0 to 31 (got " + std::to_string(groundLayer) + ")";
  for (const auto& p : ignoreCollisions)
    if (!LayerMatrix::valid(p[0]) || !LayerMatrix::valid(p[1]))
      return "ignoreCollisions layers must be 0 to 31 (got [" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + "])";
  return {};
}

void PhysicsSettings::onEnable() { apply(); }

void PhysicsSettings::apply() {
  PhysicsService* s = engine().service<PhysicsService>();
  if (!s) {
    engine().log().error("PhysicsSettings on '" + object().path() + "': no physics service", "physics");
    return;
  }
  if (std::string why = check(); !why.empty()) {
    engine().log().error("PhysicsSettings on '" + object().path() + "': " + why, "physics");
    return;
  }
  PhysicsWorld& w = s->world();
  // The previous plane goes before a new one is made, so repeated calls never leave two.
  if (ground_ != kNoId) w.removeCollider(ground_, ContactEnd::silent);
  ground_ = kNoId;
  if (key_ == 0) key_ = s->addExternal(object(), this, false);
  w.setGravity(gravity);
  // Back to the default matrix first, so a pair since dropped from the list does not stay ignored.
  w.resetLayerCollisions();
  for (const auto& p : ignoreCollisions) w.setLayerCollision(p[0], p[1], false);
  if (groundPlane) ground_ = w.addGroundPlane(groundHeight, groundLayer, key_);
  applied_ = true;
}

void PhysicsSettings::onDisable() {
  PhysicsService* s = engine().service<PhysicsService>();
  if (!s || !applied_) return;
  PhysicsWorld& w = s->world();
  if (ground_ != kNoId) w.removeCollider(ground_, ContactEnd::silent);
  ground_ = kNoId;
  s->removeExternal(key_);
  key_ = 0;
  w.setGravity(PhysicsWorldSettings{}.gravity);
  w.resetLayerCollisions();
  applied_ = false;
}

}  // namespace cc
