#pragma once
// Game and engine scripts: the per-frame hooks, contact and pointer hooks, delayed calls by method
// name and step routines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/contact.hpp"
#include "engine/core/routine.hpp"

namespace cc {

class Behaviour : public Component {
 public:
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}

  virtual void onTriggerEnter(const Contact&) {}
  virtual void onTriggerStay(const Contact&) {}
  virtual void onTriggerExit(const Contact&) {}
  virtual void onCollisionEnter(const Contact&) {}
  virtual void onCollisionStay(const Contact&) {}
  virtual void onCollisionExit(const Contact&) {}
  virtual void onTriggerEnter2D(const Contact&) {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerDrag(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onPreRender() {}
  virtual void onPostRender() {}
  virtual void onAnimatorIK(int /*layer*/) {}

  // Delayed calls of this behaviour's registered methods, on scaled time. They keep running while
  // the behaviour is disabled or its object inactive, and end with the behaviour.
  void invoke(std::string_view method, float delay);
  void invokeRepeating(std::string_view method, float delay, float rate);
  void cancelInvoke(std::string_view method);
  void cancelInvoke();
  bool isInvoking(std::string_view method) const;
  bool isInvoking() const;

  // Step routines: run at once up to the first wait. They end when the object becomes inactive or
  // the behaviour is destroyed, not when it is merely disabled.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  bool started() const { return started_; }

 private:
  friend class Engine;
  friend class Scheduler;
  friend class DispatchList;
  bool started_ = false;
  bool pendingStart_ = false;
  int slots_[3] = {-1, -1, -1};  // positions in the update, late and fixed lists
  std::vector<std::uint32_t> invokes_;
  std::vector<std::uint64_t> routines_;
};

}  // namespace cc
