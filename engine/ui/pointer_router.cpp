/*
 * Follows pointers from press to release and appends the resulting events to out. process matches
 * this frame's touches with the presses kept from earlier calls: a new touch is bound to a UI
 * rectangle or a picked object, and its later events go to that binding wherever the pointer
 * moves. presses_ is the only state kept between calls; pressedOnUi and pressedTarget read it, so
 * they answer as of the last process or reset.
 */
#include "engine/ui/pointer_router.hpp"

#include <algorithm>

namespace cc {

namespace {

// Maps the negative index of a miss to 0, the key that stands for no rectangle.
std::uint64_t keyOf(const UiFrame& f, int node) { return node >= 0 ? f.node(node).key : 0; }

}  // namespace

PointerRouter::Press* PointerRouter::find(int id) {
  for (Press& p : presses_)
    if (p.id == id) return &p;
  return nullptr;
}

bool PointerRouter::pressedOnUi(int pointerId) const {
  for (const Press& p : presses_)
    if (p.id == pointerId) return p.ui;
  return false;
}

std::uint64_t PointerRouter::pressedTarget(int pointerId) const {
  for (const Press& p : presses_)
    if (p.id == pointerId) return p.pressTarget;
  return 0;
}

void PointerRouter::process(const UiFrame& frame, std::span<const Touch> touches, const WorldPick& pick,
                            std::vector<UiPointerEvent>& out) {
  auto emit = [&](PointerEventKind k, const Touch& t, std::uint64_t target, std::uint64_t hit, Vec2 delta) {
    out.push_back({k, t.fingerId, t.position, delta, target, hit});
  };
  for (const Touch& t : touches) {
    Press* p = find(t.fingerId);
    if (t.phase == TouchPhase::Began || !p) {
      if (t.phase != TouchPhase::Began) continue;  // a press we never saw begin
      if (p) std::erase_if(presses_, [&](const Press& q) { return q.id == t.fingerId; });
      int hit = frame.raycast(t.position);
      Press np{t.fingerId, hit >= 0, 0, 0, keyOf(frame, hit), t.position};
      if (np.ui) {
        int down = frame.handlerFor(hit, kHandlesDown);
        // A rectangle that handles only clicks still becomes the press target, which the click
        // test at the release compares against.
        if (down < 0) down = frame.handlerFor(hit, kHandlesClick);
        np.pressTarget = keyOf(frame, down);
        // Looked up separately from the press, so drags may go to a different rectangle than Down
        // and Up.
        np.dragTarget = keyOf(frame, frame.handlerFor(hit, kHandlesDrag));
        emit(PointerEventKind::Down, t, np.pressTarget, np.hit, {});
      } else if (pick) {
        // Reached only with a callable pick, as calling an empty std::function throws.
        np.pressTarget = pick(t.position);
        if (np.pressTarget) emit(PointerEventKind::WorldDown, t, np.pressTarget, 0, {});
      }
      presses_.push_back(np);
      continue;
    }

    // Movement since the previous call, not since the press: x going 10, 14, 15 reports 4, then 1.
    Vec2 delta = t.position - p->last;
    p->last = t.position;
    bool ending = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (p->ui) {
      if (delta != Vec2{}) emit(PointerEventKind::Drag, t, p->dragTarget, p->hit, delta);
      if (ending) {
        emit(PointerEventKind::Up, t, p->pressTarget, p->hit, delta);
        // A cancelled touch still gets its Up, so a pressed look can be undone, but no Click.
        if (t.phase == TouchPhase::Ended) {
          int now = frame.raycast(t.position);
          // With a handler the release must be over the same handler; without one, over the
          // same rectangle.
          bool same = p->pressTarget ? keyOf(frame, frame.handlerFor(now, kHandlesClick)) == p->pressTarget
                                     : keyOf(frame, now) == p->hit;
          if (same) emit(PointerEventKind::Click, t, p->pressTarget, p->hit, delta);
        }
      }
    } else if (p->pressTarget) {
      if (!ending) emit(PointerEventKind::WorldDrag, t, p->pressTarget, 0, delta);
      else {
        emit(PointerEventKind::WorldUp, t, p->pressTarget, 0, delta);
        // A click needs the release over the same object, with no UI in the way.
        if (t.phase == TouchPhase::Ended && pick && frame.raycast(t.position) < 0 && pick(t.position) == p->pressTarget)
          emit(PointerEventKind::WorldClick, t, p->pressTarget, 0, delta);
      }
    }
    // Erased last, because p points into presses_ and the events above read it.
    if (ending) std::erase_if(presses_, [&](const Press& q) { return q.id == t.fingerId; });
  }
  // A finger that vanished without an end (input reset) leaves no press behind.
  std::erase_if(presses_, [&](const Press& q) {
    // Such a press ends without an Up or Click event; an empty touch list drops them all.
    return std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == q.id; });
  });
}

}  // namespace cc
