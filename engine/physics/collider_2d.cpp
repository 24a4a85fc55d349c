/*
 * Ties a flat box to the physics service for as long as the component is enabled; the service
 * keeps the rectangle and writes the private fields, while check() words the complaint about bad
 * values.
 */
#include "engine/physics/collider_2d.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_text.hpp"

namespace cc {

std::string BoxCollider2D::check() const {
  // The negated comparisons also refuse NaN, and isfinite catches infinity, which would pass as
  // positive.
  if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y))
    return "size must be positive on both axes (got (" + formatNumber(size.x) + ", " + formatNumber(size.y) + "))";
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return "offset must be finite";
  return {};
}

void BoxCollider2D::onEnable() {
  if (PhysicsService* s = engine().service<PhysicsService>()) s->addCollider2D(*this);
  else engine().log().error("BoxCollider2D on '" + object().path() + "': no physics service", "physics");
}

void BoxCollider2D::onDisable() {
  if (PhysicsService* s = engine().service<PhysicsService>()) s->removeCollider2D(*this);
}

}  // namespace cc
