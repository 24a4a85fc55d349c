#pragma once
// Delayed calls by method name and step routines. Pending timers sit in heaps keyed by due time,
// so an idle frame costs a look at the top of each heap, whatever the number pending.
#include <cstdint>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace cc {

class Engine;
class Behaviour;

class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  ~Scheduler();

  void invoke(Behaviour& b, std::string_view method, double delay, double repeat);
  void cancelInvoke(Behaviour& b, std::string_view method);
  void cancelAllInvokes(Behaviour& b);
  bool isInvoking(const Behaviour& b, std::string_view method) const;

  RoutineHandle startRoutine(Behaviour& b, Routine r);
  void stopRoutine(std::uint64_t id);
  void stopAllRoutines(Behaviour& b);
  bool isRunning(std::uint64_t id) const { return routines_.count(id) != 0; }

  // Routines waiting a frame or seconds, then due delayed calls.
  void runDue();
  // Routines waiting for the end of the frame.
  void runEndOfFrame();

  std::size_t pendingInvokes() const { return liveInvokes_; }
  std::size_t pendingRoutines() const { return routines_.size(); }

 private:
  struct Invocation {
    Ref<Behaviour> target;
    std::string method;
    double due = 0;
    double repeat = 0;
    std::uint32_t generation = 0;
    bool alive = false;
  };
  struct Timer {
    double due;
    std::uint64_t seq;
    std::uint64_t id;  // invocation slot or routine id
    std::uint32_t generation;
    bool operator>(const Timer& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  using TimerHeap = std::priority_queue<Timer, std::vector<Timer>, std::greater<Timer>>;
  struct RoutineState {
    Routine::Handle handle;
    Ref<Behaviour> owner;
    Behaviour* ownerRaw = nullptr;
    bool running = false;
    bool stopRequested = false;
    std::uint64_t queuedFrame = 0;
    std::uint32_t generation = 0;
  };
  struct Queued {
    std::uint64_t id;
    std::uint64_t frame;
    std::uint64_t waitsFor;
  };

  void resume(std::uint64_t id);
  void finish(std::uint64_t id);
  void schedule(std::uint64_t id, RoutineState& st);
  void runHeap(TimerHeap& heap, double now);
  void releaseInvoke(std::uint32_t slot);

  Engine& engine_;
  std::vector<Invocation> invokes_;
  std::vector<std::uint32_t> freeSlots_;
  std::size_t liveInvokes_ = 0;
  TimerHeap invokeHeap_;
  TimerHeap scaledHeap_;
  TimerHeap realHeap_;
  std::vector<Queued> nextFrame_;
  std::vector<Queued> endOfFrame_;
  std::unordered_map<std::uint64_t, RoutineState> routines_;
  std::uint64_t nextRoutineId_ = 1;
  std::uint64_t seq_ = 0;
};

}  // namespace cc
