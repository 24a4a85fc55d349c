/*
 * Hands a behaviour's delayed calls and step routines to the engine's scheduler, naming the
 * behaviour as their owner.
 */
#include "engine/core/behaviour.hpp"

#include "engine/core/engine.hpp"

namespace cc {

void Behaviour::invoke(std::string_view method, float delay) { engine().scheduler().invoke(*this, method, delay, 0); }
void Behaviour::invokeRepeating(std::string_view method, float delay, float rate) {
  // A rate that is not above zero becomes 0, the value invoke() passes, so the scheduler sees the
  // same request as for a single delayed call.
  engine().scheduler().invoke(*this, method, delay, rate > 0 ? rate : 0);
}
void Behaviour::cancelInvoke(std::string_view method) { engine().scheduler().cancelInvoke(*this, method); }
void Behaviour::cancelInvoke() { engine().scheduler().cancelAllInvokes(*this); }
bool Behaviour::isInvoking(std::string_view method) const {
  return const_cast<Behaviour*>(this)->engine().scheduler().isInvoking(*this, method);
}
// Read from the behaviour's own list, so this form does not ask the scheduler.
bool Behaviour::isInvoking() const { return !invokes_.empty(); }

RoutineHandle Behaviour::startRoutine(Routine routine) { return engine().scheduler().startRoutine(*this, std::move(routine)); }
void Behaviour::stopRoutine(RoutineHandle handle) {
  if (handle) engine().scheduler().stopRoutine(handle.id);
}
void Behaviour::stopAllRoutines() { engine().scheduler().stopAllRoutines(*this); }

}  // namespace cc
