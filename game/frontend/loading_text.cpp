/*
 * Activates one of two objects at start: reachability 1 or 2 picks loadingWithAD, any other value
 * loadingWithOutAD.
 */
#include "game/frontend/loading_text.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"

namespace cc {

void LoadingText::start() {
  int r = engine().platform().reachability();
  if (r == 1 || r == 2) {
    if (Object* o = loadingWithAD.get()) o->setActive(true);
  } else {
    if (Object* o = loadingWithOutAD.get()) o->setActive(true);
  }
}

}  // namespace cc
