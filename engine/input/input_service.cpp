/*
 * Connects the input to the engine's log, rumble hook and frame clock.
 */
#include "engine/input/input_service.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"

namespace cc {

InputService::InputService(Engine& engine) : engine_(engine) {
  input_.setErrorSink([this](const std::string& m) { engine_.log().error(m, "input"); });
  // A phone's vibration becomes controller rumble on the desktop.
  engine_.platform().setRumbleHook([this] { input_.vibrate(300, 1.0f); });
}

// The hook captures this, so it must be cleared before the service goes away.
InputService::~InputService() { engine_.platform().setRumbleHook({}); }

void InputService::beginFrame(float realDt) { ensureFrame(realDt); }

void InputService::ensureFrame(float realDt) {
  std::uint64_t f = engine_.clock().frameCount;
  // Repeat calls within a frame do nothing; a second beginFrame would start another input frame.
  if (f == frame_) return;
  frame_ = f;
  input_.beginFrame(realDt);
}

}  // namespace cc
