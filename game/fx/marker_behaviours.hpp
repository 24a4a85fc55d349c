#pragma once
// Named markers that scenes carry for their authors and tools; they have no behaviour.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Object;
class Registry;

class createGizmo : public Behaviour {};
class addSpringForce : public Behaviour {};
class rotRollerTyres : public Behaviour {};

class rotateMap : public Behaviour {
 public:
  Ref<Object> currnetCar;
};

void registerMarkerBehaviours(Registry& reg);

}  // namespace cc
