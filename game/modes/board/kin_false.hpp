#pragma once
// A platform that drops: a while after the player lands on it, it falls under gravity and its
// removal timer starts.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class destroySelf;
class Registry;
class RigidBody;

class kinFalse : public Behaviour {
 public:
  Ref<RigidBody> rb;
  Ref<destroySelf> dest;
  float kinFalseTime = 0;

  void start() override;
  void onCollisionEnter(const Contact& contact) override;
  Routine drop(bool byPlayer);

  static void registerType(Registry& reg);
};

}  // namespace cc
