#pragma once
// Without a window nothing polls SDL's event queue; this service does it at the end of each
// frame so controller events (hot-plug, buttons, sticks) still reach the input.
#include "engine/core/service.hpp"

namespace cc {

class Engine;

class HeadlessEvents : public Service {
 public:
  explicit HeadlessEvents(Engine& engine) : engine_(engine) {}
  void endOfFrame() override;

 private:
  Engine& engine_;
};

}  // namespace cc
