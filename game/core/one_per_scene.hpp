#pragma once
// Builders that make a whole map (the career world, a race track, a board course) make one a
// scene: a scene file listing a builder many times would otherwise take minutes to load.
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"

namespace cc {

// True, with one error line, when another T of the builder's scene has already built.
template <class T>
bool anotherHasBuilt(const T& self, const std::string& what, const char* category) {
  for (const T* other : self.scene().template findObjectsOfType<T>(true)) {
    if (other == &self || !other->built()) continue;
    self.engine().log().error(other->object().path() + " has built this scene's " + what + "; the " + self.typeInfo()->name + " on " +
                                  self.object().path() + " builds nothing",
                              category);
    return true;
  }
  return false;
}

}  // namespace cc
