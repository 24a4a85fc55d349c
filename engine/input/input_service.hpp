#pragma once
// The engine's input: one Input per engine, advanced at the start of every frame. The window's
// event loop hands it SDL events; automation and tests inject.
#include <cstdint>

#include "engine/core/service.hpp"
#include "engine/input/input.hpp"
#include "engine/input/virtual_pad.hpp"

namespace cc {

class Engine;

class InputService : public Service {
 public:
  explicit InputService(Engine& engine);
  ~InputService() override;

  Input& input() { return input_; }
  const Input& input() const { return input_; }
  // The software pad of automation and tests (plugged in on request).
  VirtualPad& virtualPad() { return virtualPad_; }

  void beginFrame(float realDt) override;
  // Advances the input for the current engine frame unless that has happened already, so a
  // service that reads input in its own beginFrame does not depend on service order.
  void ensureFrame(float realDt);

 private:
  Engine& engine_;
  Input input_;
  VirtualPad virtualPad_;  // after input_: unplugged before the input closes its pads
  std::uint64_t frame_ = ~0ull;
};

}  // namespace cc
