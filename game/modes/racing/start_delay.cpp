/*
 * Runs a racer's start delay as a coroutine: lead 3 and waitTime 2 set waitedOut_ after 5 scaled
 * seconds.
 */
#include "game/modes/racing/start_delay.hpp"

namespace cc {

void StartDelay::start() { startRoutine(startVehicle()); }

Routine StartDelay::startVehicle() {
  if (lead_ > 0) co_await waitSeconds(lead_);
  co_await waitSeconds(waitTime);
  waitedOut_ = true;
}

}  // namespace cc
