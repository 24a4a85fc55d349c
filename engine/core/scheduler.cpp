/*
 * Advances step routines and delayed method calls against the engine clock. A suspended routine
 * waits in the queue or heap that fits its wait request; resuming it runs it to its next
 * suspension, after which it is queued again or finished. Cancelled timers are not searched for in
 * the heaps: they stay until they come up and are dropped because their generation no longer
 * matches. The slot and id lists on a behaviour mirror the tables here, so both sides change
 * together.
 */
#include "engine/core/scheduler.hpp"

#include <algorithm>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace cc {

Scheduler::~Scheduler() {
  // Releasing a Routine into the table makes the scheduler the owner of its coroutine frame, so
  // frames still suspended are destroyed here.
  for (auto& [id, st] : routines_) {
    if (st.handle) st.handle.destroy();
  }
}

// A negative delay counts as zero, and a repeat of zero or less means a single call.
void Scheduler::invoke(Behaviour& b, std::string_view method, double delay, double repeat) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(invokes_.size());
    invokes_.emplace_back();
  }
  Invocation& inv = invokes_[slot];
  inv.target = &b;
  inv.method = std::string(method);
  inv.due = engine_.clock().time + std::max(0.0, delay);
  inv.repeat = repeat;
  // The heap entry carries this number, so a timer left over from the slot's previous use cannot
  // fire the new call.
  inv.generation++;
  inv.alive = true;
  ++liveInvokes_;
  b.invokes_.push_back(slot);
  invokeHeap_.push({inv.due, seq_++, slot, inv.generation});
}

void Scheduler::releaseInvoke(std::uint32_t slot) {
  Invocation& inv = invokes_[slot];
  if (!inv.alive) return;
  if (Behaviour* b = inv.target.get()) {
    auto& v = b->invokes_;
    v.erase(std::remove(v.begin(), v.end(), slot), v.end());
  }
  inv.alive = false;
  inv.generation++;
  inv.target.reset();
  inv.method.clear();
  --liveInvokes_;
  freeSlots_.push_back(slot);
}

void Scheduler::cancelInvoke(Behaviour& b, std::string_view method) {
  // Copied because releaseInvoke erases from b.invokes_ while the loop runs.
  std::vector<std::uint32_t> slots = b.invokes_;
  for (auto s : slots) {
    if (invokes_[s].method == method) releaseInvoke(s);
  }
}

void Scheduler::cancelAllInvokes(Behaviour& b) {
  std::vector<std::uint32_t> slots = b.invokes_;
  for (auto s : slots) releaseInvoke(s);
  b.invokes_.clear();
}

bool Scheduler::isInvoking(const Behaviour& b, std::string_view method) const {
  for (auto s : b.invokes_) {
    if (invokes_[s].method == method) return true;
  }
  return false;
}

// Runs the routine up to its first suspension before returning, so the handle may name a routine
// that has already ended.
RoutineHandle Scheduler::startRoutine(Behaviour& b, Routine r) {
  if (!r) return {};
  if (!b.object().activeInHierarchy() || b.destroyed()) {
    engine_.log().error("startRoutine: '" + b.object().name() + "' is inactive; the routine was not started", "core");
    return {};
  }
  std::uint64_t id = nextRoutineId_++;
  RoutineState& st = routines_[id];
  st.handle = r.release();
  st.owner = &b;
  st.ownerRaw = &b;
  // Listed before the first resume: finish takes the id off again if the routine ends at once, and
  // adding it later would leave a dead id.
  b.routines_.push_back(id);
  resume(id);
  return {id};
}

void Scheduler::resume(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  {
    RoutineState& st = it->second;
    if (!st.owner) {
      finish(id);
      return;
    }
    st.running = true;
    // Cleared so that the request of the previous suspension is not scheduled a second time.
    st.handle.promise().wait = {};
    st.handle.resume();
  }
  it = routines_.find(id);  // the routine may have started others: references may have moved
  if (it == routines_.end()) return;
  RoutineState& st = it->second;
  st.running = false;
  if (st.stopRequested || st.handle.done()) {
    finish(id);
    return;
  }
  schedule(id, st);
}

void Scheduler::schedule(std::uint64_t id, RoutineState& st) {
  const WaitRequest w = st.handle.promise().wait;
  const std::uint64_t frame = engine_.clock().frameCount;
  st.queuedFrame = frame;
  st.generation++;
  switch (w.kind) {
    case WaitKind::ScaledSeconds:
      scaledHeap_.push({engine_.clock().time + std::max(0.0, w.seconds), seq_++, id, st.generation});
      break;
    case WaitKind::RealSeconds:
      realHeap_.push({engine_.clock().unscaledTime + std::max(0.0, w.seconds), seq_++, id, st.generation});
      break;
    case WaitKind::EndOfFrame:
      endOfFrame_.push_back({id, frame, 0});
      break;
    case WaitKind::Routine:
      nextFrame_.push_back({id, frame, w.routine});
      break;
    case WaitKind::NextFrame:
    case WaitKind::None:
      nextFrame_.push_back({id, frame, 0});
      break;
  }
}

void Scheduler::finish(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  // The entry leaves the table before the frame is destroyed, because destructors of the routine's
  // locals may call back into the scheduler.
  RoutineState st = it->second;
  routines_.erase(it);
  if (Behaviour* b = st.owner.get()) {
    auto& v = b->routines_;
    v.erase(std::remove(v.begin(), v.end(), id), v.end());
  }
  if (st.handle) st.handle.destroy();
}

void Scheduler::stopRoutine(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  // A coroutine may only be destroyed while suspended. One that stops itself therefore runs on to
  // its next suspension, where resume sees the flag and finishes it.
  if (it->second.running) {
    it->second.stopRequested = true;
  } else {
    finish(id);
  }
}

void Scheduler::stopAllRoutines(Behaviour& b) {
  std::vector<std::uint64_t> ids = b.routines_;
  for (auto id : ids) stopRoutine(id);
}

void Scheduler::runHeap(TimerHeap& heap, double now) {
  const std::uint64_t frame = engine_.clock().frameCount;
  std::vector<Timer> later;
  while (!heap.empty() && heap.top().due <= now) {
    Timer t = heap.top();
    heap.pop();
    auto it = routines_.find(t.id);
    if (it == routines_.end() || it->second.generation != t.generation) continue;
    // A zero-second wait queued in frame 10 is already due in frame 10, yet resumes in frame 11.
    if (it->second.queuedFrame >= frame) {
      later.push_back(t);  // a wait always lasts into a later frame
      continue;
    }
    resume(t.id);
  }
  // Pushed back after the loop; inside it, the same due timer would return to the top endlessly.
  for (auto& t : later) heap.push(t);
}

void Scheduler::runDue() {
  const std::uint64_t frame = engine_.clock().frameCount;
  if (!nextFrame_.empty()) {
    std::vector<Queued> batch;
    batch.swap(nextFrame_);
    for (auto& q : batch) {
      // Routine ids start at 1, so 0 stands for no routine to wait for. A waiter stays queued
      // until the other routine has left the table.
      bool due = q.frame < frame && (q.waitsFor == 0 || !isRunning(q.waitsFor));
      if (due) {
        resume(q.id);
      } else if (routines_.count(q.id)) {
        nextFrame_.push_back(q);
      }
    }
  }
  runHeap(scaledHeap_, engine_.clock().time);
  runHeap(realHeap_, engine_.clock().unscaledTime);

  const double now = engine_.clock().time;
  while (!invokeHeap_.empty() && invokeHeap_.top().due <= now) {
    Timer t = invokeHeap_.top();
    invokeHeap_.pop();
    auto slot = static_cast<std::uint32_t>(t.id);
    Invocation& inv = invokes_[slot];
    if (!inv.alive || inv.generation != t.generation) continue;
    Behaviour* b = inv.target.get();
    if (!b || b->destroyed()) {
      releaseInvoke(slot);
      continue;
    }
    // Copied because releaseInvoke clears the name, and the called method may add invocations and
    // move the vector's elements.
    std::string method = inv.method;
    if (inv.repeat > 0) {
      // Counted from the due time, not from now, so late frames cause no drift: due 1.0, repeat
      // 0.5 and now 2.2 give calls for 1.0, 1.5 and 2.0, then wait for 2.5.
      inv.due += inv.repeat;
      invokeHeap_.push({inv.due, seq_++, slot, inv.generation});
    } else {
      releaseInvoke(slot);
    }
    if (auto err = engine_.registry().call(*b, method, Json(nullptr)); !err.empty()) {
      engine_.log().error("invoke: " + err, "core");
    }
  }
}

void Scheduler::runEndOfFrame() {
  if (endOfFrame_.empty()) return;
  std::vector<Queued> batch;
  // Routines that wait for the end of the frame again land in the emptied queue and run at the
  // next call, not in this batch.
  batch.swap(endOfFrame_);
  for (auto& q : batch) resume(q.id);
}

}  // namespace cc
