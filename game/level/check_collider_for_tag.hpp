#pragma once
// The first time the truck enters, the terrain and the road pieces are retagged "Scene".
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class checkColliderForTag : public Behaviour {
 public:
  Ref<Object> terrain;
  Ref<Object> road;  // parent of the road pieces
  bool once = false;

  void onTriggerEnter(const Contact& contact) override;
};

}  // namespace cc
