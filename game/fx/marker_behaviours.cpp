/*
 * Adds the four marker types to the registry by name; rotateMap is the one with a field to load.
 */
#include "game/fx/marker_behaviours.hpp"

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"

namespace cc {

void registerMarkerBehaviours(Registry& reg) {
  reg.add<createGizmo>("createGizmo");
  reg.add<addSpringForce>("addSpringForce");
  reg.add<rotRollerTyres>("rotRollerTyres");
  reg.add<rotateMap>("rotateMap").field("currnetCar", &rotateMap::currnetCar);
}

}  // namespace cc
