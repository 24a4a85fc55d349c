#pragma once
// Turns the contact pairs seen in each step into enter / stay / exit events, one per collider
// pair per step however many points touch.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics_types.hpp"

namespace cc {

struct ContactSample {
  ColliderId a = kNoId, b = kNoId;
  BodyId bodyA = kNoId, bodyB = kNoId;
  std::uintptr_t userA = 0, userB = 0;
  bool trigger = false;
  Vec3 point{}, normal{}, relativeVelocity{};
  float impulse = 0;
};

class ContactTracker {
 public:
  void beginStep() { ++stamp_; }
  // Called for each touching pair found this step, possibly several times per pair.
  void observe(ContactSample s);
  // Emits enter or stay for every pair seen this step, then exit for pairs no longer seen.
  void endStep(std::vector<PhysicsEvent>& out);
  // Forgets every pair with this collider; with exitEvents, reports them as ended.
  void removeCollider(ColliderId id, ContactEnd end, std::vector<PhysicsEvent>& out);
  bool touching(ColliderId a, ColliderId b) const { return pairs_.count(key(a, b)) != 0; }
  std::size_t pairCount() const { return pairs_.size(); }
  void clear() { pairs_.clear(); }

 private:
  struct Pair {
    ContactSample sample;
    std::uint32_t firstSeen = 0, lastSeen = 0;
  };
  static std::uint64_t key(ColliderId a, ColliderId b) {
    if (a > b) std::swap(a, b);
    return std::uint64_t(a) << 32 | b;
  }
  static PhysicsEvent event(const ContactSample& s, ContactKind kind);

  std::unordered_map<std::uint64_t, Pair> pairs_;
  std::vector<std::uint64_t> ended_;
  std::uint32_t stamp_ = 0;
};

}  // namespace cc
