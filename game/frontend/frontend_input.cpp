/*
 * Reads the back key from the InputService afresh on each call, storing nothing.
 */
#include "game/frontend/frontend_input.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input_service.hpp"

namespace cc::frontend {

bool backKeyHeld(Engine& engine) {
  auto* in = engine.service<InputService>();
  return in && in->input().backKey();
}

}  // namespace cc::frontend
