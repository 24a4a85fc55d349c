#pragma once
// The behaviours that have a given per-frame hook. Removal during a pass leaves a hole that is
// closed after the pass, so the walk is a tight loop of virtual calls.
#include <cstddef>
#include <vector>

namespace cc {

class Behaviour;

class DispatchList {
 public:
  explicit DispatchList(int slot) : slot_(slot) {}
  void add(Behaviour& b);
  void remove(Behaviour& b);
  template <class F>
  void forEach(F&& f) {
    ++walking_;
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (Behaviour* b = items_[i]) f(*b);
    }
    if (--walking_ == 0 && holes_ > 0) compact();
  }
  std::size_t size() const { return items_.size() - holes_; }

 private:
  void compact();
  std::vector<Behaviour*> items_;
  std::size_t holes_ = 0;
  int walking_ = 0;
  int slot_;
};

}  // namespace cc
