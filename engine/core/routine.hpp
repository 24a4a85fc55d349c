/*
 * Lets a coroutine state what it waits for. Each co_await turns its operand into a WaitAwaiter,
 * which writes a WaitRequest into the promise and suspends; code holding the handle can read that
 * request and decide when to resume. Routine owns the coroutine frame until release() hands it
 * over.
 */
#pragma once
// Step routines as C++20 coroutines. A routine is a member function returning Routine that
// co_awaits waitSeconds, waitRealSeconds, nextFrame, endOfFrame or another routine's handle.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace cc {

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Routine };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::uint64_t routine = 0;
};

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

struct WaitAwaiter {
  WaitRequest request;
  // Never ready, so even a wait of 0 seconds suspends the routine once.
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const noexcept { h.promise().wait = request; }
  void await_resume() const noexcept {}
};

inline WaitAwaiter waitSeconds(double s) { return {{WaitKind::ScaledSeconds, s, 0}}; }
inline WaitAwaiter waitRealSeconds(double s) { return {{WaitKind::RealSeconds, s, 0}}; }
inline WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0, 0}}; }
inline WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0, 0}}; }
// Waits until the routine of that handle has ended (at once when it has already).
inline WaitAwaiter waitFor(RoutineHandle h) { return {{WaitKind::Routine, 0, h.id}}; }

class Routine {
 public:
  struct promise_type {
    WaitRequest wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // The body does not start until the first resume.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the frame alive, so done() can still be asked and the
    // owner must destroy it.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { std::terminate(); }
    // With these overloads present, co_await accepts nothing that does not convert to a
    // WaitAwaiter or a RoutineHandle.
    WaitAwaiter await_transform(WaitAwaiter a) noexcept { return a; }
    WaitAwaiter await_transform(RoutineHandle h) noexcept { return waitFor(h); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  // The caller now owns the frame and must destroy it; the destructor here finds an empty handle.
  Handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }

 private:
  Handle h_;
};

}  // namespace cc
