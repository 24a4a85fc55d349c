/*
 * Aims at the object in GameManager's pointName, and keeps its last direction while there is none.
 */
#include "game/level/arrow_look_at.hpp"

#include "engine/core/object.hpp"
#include "game/core/game_manager.hpp"

namespace cc {

void arrowLookAt::update() {
  Object* point = GameManager::Instance().pointName.get();
  if (!point) return;
  const Vec3 own = transform().position();
  const Vec3 p = point->transform().position();
  // Taking the arrow's own height keeps it level.
  const Vec3 target{p.x, own.y, p.z};
  // Within 0.0001 units there is no usable direction.
  if ((target - own).sqrLength() < 1e-8f) return;
  transform().lookAt(target);
}

}  // namespace cc
