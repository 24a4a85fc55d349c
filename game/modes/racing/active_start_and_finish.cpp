/*
 * After the wait Target goes on first; without a Target the own object still goes off.
 */
#include "game/modes/racing/active_start_and_finish.hpp"

#include "engine/core/object.hpp"

namespace cc {

Routine activeStartAndFinish::active() {
  co_await waitSeconds(waitTime);
  if (Object* t = Target.get()) t->setActive(true);
  object().setActive(false);
}

}  // namespace cc
