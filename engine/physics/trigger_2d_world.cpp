/*
 * Keeps rectangles by id and compares each enabled trigger with the enabled non-triggers in
 * step(). The pairs found are checked against those of the previous step, and a pair that is new
 * queues an event. Events pile up over steps until takeEvents() collects them.
 */
#include "engine/physics/trigger_2d_world.hpp"

#include <cmath>

namespace cc {

RectId Trigger2DWorld::add(Vec2 center, Vec2 size, bool trigger, std::uintptr_t user) {
  // Written as !(size > 0) so that NaN is refused too.
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !(size.x > 0) || !(size.y > 0) ||
      !std::isfinite(size.x) || !std::isfinite(size.y))
    return 0;
  RectId id = next_++;
  rects_[id] = {center, size * 0.5f, trigger, true, user};
  return id;
}

void Trigger2DWorld::remove(RectId id) {
  rects_.erase(id);
  std::erase_if(overlapping_, [id](std::uint64_t k) { return RectId(k >> 32) == id || RectId(k) == id; });
}

void Trigger2DWorld::setEnabled(RectId id, bool enabled) {
  auto it = rects_.find(id);
  if (it == rects_.end()) return;
  it->second.enabled = enabled;
  // Forgetting the pairs lets a rectangle switched off and on between two steps enter again.
  if (!enabled)
    std::erase_if(overlapping_, [id](std::uint64_t k) { return RectId(k >> 32) == id || RectId(k) == id; });
}

void Trigger2DWorld::move(RectId id, Vec2 center) {
  auto it = rects_.find(id);
  if (it != rects_.end() && std::isfinite(center.x) && std::isfinite(center.y)) it->second.center = center;
}

void Trigger2DWorld::resize(RectId id, Vec2 size) {
  auto it = rects_.find(id);
  if (it != rects_.end() && size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y))
    it->second.half = size * 0.5f;
}

void Trigger2DWorld::step() {
  std::unordered_set<std::uint64_t> now;
  for (const auto& [tid, t] : rects_) {
    if (!t.trigger || !t.enabled) continue;
    for (const auto& [oid, o] : rects_) {
      if (oid == tid || o.trigger || !o.enabled) continue;
      // Touching edges count: centres 3 apart with halves 1 and 2 give 3 <= 3.
      bool overlap = std::fabs(t.center.x - o.center.x) <= t.half.x + o.half.x &&
                     std::fabs(t.center.y - o.center.y) <= t.half.y + o.half.y;
      if (!overlap) continue;
      now.insert(key(tid, oid));
      if (!overlapping_.count(key(tid, oid))) events_.push_back({tid, oid, t.user, o.user});
    }
  }
  // Replacing the whole set drops separated pairs, which may then enter again.
  overlapping_.swap(now);
}

std::vector<RectEnter> Trigger2DWorld::takeEvents() {
  std::vector<RectEnter> out;
  out.swap(events_);
  return out;
}

}  // namespace cc
