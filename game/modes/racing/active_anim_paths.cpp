/*
 * Waits before each marker, so three markers take 5.4 s in all; an empty slot still costs its
 * wait.
 */
#include "game/modes/racing/active_anim_paths.hpp"

#include "engine/core/object.hpp"

namespace cc {

Routine activeAnimPaths::activePaths() {
  for (std::size_t i = 0; i < paths.size(); ++i) {
    co_await waitSeconds(1.3);
    if (Object* p = paths[i].get()) p->setActive(true);
  }
  co_await waitSeconds(1.5);
  object().setActive(false);
}

}  // namespace cc
