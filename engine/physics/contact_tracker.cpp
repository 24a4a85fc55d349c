/*
 * Remembers the touching collider pairs from one step to the next and compares stamps to tell new,
 * continuing and ended contacts apart. The caller runs beginStep(), then observe() for each
 * contact found, then endStep(), which writes the events.
 */
#include "engine/physics/contact_tracker.hpp"

#include <utility>

namespace cc {

void ContactTracker::observe(ContactSample s) {
  // Stores each pair with the lower id first, matching key(). A sample for (7, 3) becomes (3, 7),
  // and its normal and velocity change sign to keep their meaning.
  if (s.a > s.b) {
    std::swap(s.a, s.b);
    std::swap(s.bodyA, s.bodyB);
    std::swap(s.userA, s.userB);
    s.normal = -s.normal;
    s.relativeVelocity = -s.relativeVelocity;
  }
  auto [it, fresh] = pairs_.try_emplace(key(s.a, s.b));
  Pair& p = it->second;
  if (fresh) p.firstSeen = stamp_;
  if (fresh || p.lastSeen != stamp_) {
    p.sample = s;
    p.lastSeen = stamp_;
  } else {
    // Further points of the same pair in one step only add impulse: 2 and then 3 give 5, with
    // point and normal kept from the first.
    p.sample.impulse += s.impulse;
  }
}

PhysicsEvent ContactTracker::event(const ContactSample& s, ContactKind kind) {
  PhysicsEvent e;
  e.kind = kind;
  e.a = s.a;
  e.b = s.b;
  e.bodyA = s.bodyA;
  e.bodyB = s.bodyB;
  e.userA = s.userA;
  e.userB = s.userB;
  e.point = s.point;
  e.normal = s.normal;
  e.relativeVelocity = s.relativeVelocity;
  e.impulse = s.impulse;
  return e;
}

void ContactTracker::endStep(std::vector<PhysicsEvent>& out) {
  ended_.clear();
  for (auto& [k, p] : pairs_) {
    const bool trig = p.sample.trigger;
    if (p.lastSeen == stamp_) {
      const bool enter = p.firstSeen == stamp_;
      out.push_back(event(p.sample, trig ? (enter ? ContactKind::triggerEnter : ContactKind::triggerStay)
                                         : (enter ? ContactKind::collisionEnter : ContactKind::collisionStay)));
    } else {
      // Erasing here would invalidate the loop's iterator, so ended pairs are collected and erased
      // afterwards.
      ended_.push_back(k);
    }
  }
  for (std::uint64_t k : ended_) {
    auto it = pairs_.find(k);
    PhysicsEvent e = event(it->second.sample, it->second.sample.trigger ? ContactKind::triggerExit
                                                                        : ContactKind::collisionExit);
    e.impulse = 0;
    out.push_back(e);
    pairs_.erase(it);
  }
}

void ContactTracker::removeCollider(ColliderId id, ContactEnd end, std::vector<PhysicsEvent>& out) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const ContactSample& s = it->second.sample;
    if (s.a != id && s.b != id) {
      ++it;
      continue;
    }
    if (end == ContactEnd::exitEvents) {
      PhysicsEvent e = event(s, s.trigger ? ContactKind::triggerExit : ContactKind::collisionExit);
      e.impulse = 0;
      e.removed = true;
      out.push_back(e);
    }
    // `s` refers into this entry, so the event is built before the erase.
    it = pairs_.erase(it);
  }
}

}  // namespace cc
