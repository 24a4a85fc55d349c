#pragma once
// Keeps a bar or label over a head facing the same way as the camera, so it is always seen
// face-on.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Camera;

class BillboardBar : public Behaviour {
 public:
  Ref<Camera> m_Camera;

  void start() override;
  void lateUpdate() override;

 private:
  bool reported_ = false;
};

}  // namespace cc
