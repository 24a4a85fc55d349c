#pragma once
// An authoring helper on a parent of props: gives every drawn child, and every drawn child of
// those, a mesh collider when it has none. It never runs in play; the scene check runs fill()
// over the scenes to find props an author left without colliders.
#include "engine/core/behaviour.hpp"

namespace cc {

class Object;
class Registry;

class ValidateObjects : public Behaviour {
 public:
  // Adds the missing mesh colliders below `root` (two levels deep, skipping undrawn children
  // together with their own children); returns how many it added.
  static int fill(Object& root);

  static void registerType(Registry& reg);
};

}  // namespace cc
