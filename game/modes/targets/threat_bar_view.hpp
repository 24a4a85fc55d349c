#pragma once
// The bar over a head: its fill child grows with the person's threat and turns from green to
// red as it nears the top.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class MeshRenderer;
class threatBarHandler;

class threatBarView : public Behaviour {
 public:
  Ref<Object> fill;       // a unit-wide quad, scaled along x
  float width = 0.8f;     // of the whole bar, in metres

  void start() override;
  void lateUpdate() override;

 private:
  Ref<threatBarHandler> threat_;
  Ref<MeshRenderer> fillRenderer_;
  float shown_ = -1;
};

}  // namespace cc
