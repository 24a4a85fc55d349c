#pragma once
// Flat overlays: axis-aligned rectangles on the x/y plane. A moving rectangle that comes to
// overlap a trigger rectangle reports one enter; it must separate before it can enter again.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.hpp"

namespace cc {

using RectId = std::uint32_t;

struct RectEnter {
  RectId trigger = 0, other = 0;
  std::uintptr_t triggerUser = 0, otherUser = 0;
};

class Trigger2DWorld {
 public:
  // size is the full width and height; non-positive or non-finite sizes are refused (0).
  RectId add(Vec2 center, Vec2 size, bool trigger, std::uintptr_t user = 0);
  void remove(RectId id);
  void setEnabled(RectId id, bool enabled);
  void move(RectId id, Vec2 center);
  // Keeps the overlaps it had; a changed overlap shows at the next step.
  void resize(RectId id, Vec2 size);
  bool has(RectId id) const { return rects_.count(id) != 0; }

  // Finds new overlaps between trigger and non-trigger rectangles.
  void step();
  std::vector<RectEnter> takeEvents();

 private:
  struct Rect {
    Vec2 center, half;
    bool trigger = false, enabled = true;
    std::uintptr_t user = 0;
  };
  static std::uint64_t key(RectId t, RectId o) { return std::uint64_t(t) << 32 | o; }

  std::unordered_map<RectId, Rect> rects_;
  std::unordered_set<std::uint64_t> overlapping_;
  std::vector<RectEnter> events_;
  RectId next_ = 1;
};

}  // namespace cc
