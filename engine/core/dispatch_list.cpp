/*
 * Stores each behaviour's list position in the behaviour itself, so removal needs no search; -1
 * means not listed.
 */
#include "engine/core/dispatch_list.hpp"

#include "engine/core/behaviour.hpp"

namespace cc {

void DispatchList::add(Behaviour& b) {
  if (b.slots_[slot_] >= 0) return;
  b.slots_[slot_] = static_cast<int>(items_.size());
  items_.push_back(&b);
}

void DispatchList::remove(Behaviour& b) {
  int i = b.slots_[slot_];
  if (i < 0) return;
  items_[static_cast<std::size_t>(i)] = nullptr;
  b.slots_[slot_] = -1;
  ++holes_;
  if (walking_ == 0) compact();
}

void DispatchList::compact() {
  std::size_t w = 0;
  for (std::size_t r = 0; r < items_.size(); ++r) {
    // Survivors keep their order: [A, null, C] becomes [A, C], and C's slot changes from 2 to 1.
    if (Behaviour* b = items_[r]) {
      b->slots_[slot_] = static_cast<int>(w);
      items_[w++] = b;
    }
  }
  items_.resize(w);
  holes_ = 0;
}

}  // namespace cc
