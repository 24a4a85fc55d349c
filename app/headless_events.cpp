/*
 * Drains SDL's whole queue in one call; a quit event becomes a platform quit request and still
 * goes on to the input.
 */
#include "app/headless_events.hpp"

#include <SDL.h>

#include "engine/core/engine.hpp"
#include "engine/input/input_service.hpp"
#include "engine/platform/platform.hpp"

namespace cc {

void HeadlessEvents::endOfFrame() {
  InputService* input = engine_.service<InputService>();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) engine_.platform().requestQuit();
    if (input) input->input().handleSdlEvent(e);
  }
}

}  // namespace cc
