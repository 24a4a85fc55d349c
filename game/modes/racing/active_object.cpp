/*
 * Waits once, then activates Target if the reference still resolves by then.
 */
#include "game/modes/racing/active_object.hpp"

#include "engine/core/object.hpp"

namespace cc {

Routine activeObject::active() {
  co_await waitSeconds(waitTime);
  if (Object* t = Target.get()) t->setActive(true);
}

}  // namespace cc
