#pragma once
// One hidden window with an OpenGL context for the GL tests of this folder, made on first use.
// Tests skip with the reason when no context can be made (no driver, no display).
#include <SDL2/SDL.h>
#include <memory>
#include <string>
#include "engine/render/gl_render_device.hpp"
#include "engine/render/window.hpp"

namespace cc::testing {

struct GlTestContext {
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderDevice> device;
  std::string error;

  // Made once and kept to the end of the process: tearing the context down at exit makes the
  // driver unload and report its own allocations as leaks.
  static GlTestContext& get() {
    static GlTestContext& ctx = *[] {
      auto* p = new GlTestContext;
      GlTestContext& c = *p;
      // Off-screen unless the runner chose a driver: no X server needed.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
      WindowOptions o;
      o.hidden = true;
      o.width = 256;
      o.height = 144;
      o.vsync = false;
      c.window = Window::create(o, &c.error);
      if (c.window) c.device = GlRenderDevice::create(&c.error);
      return p;
    }();
    return ctx;
  }
};

}  // namespace cc::testing

#define CC_REQUIRE_GL(dev)                                                                   \
  auto& cc_gl_ctx = ::cc::testing::GlTestContext::get();                                    \
  if (!cc_gl_ctx.device) GTEST_SKIP() << "no OpenGL context (" << cc_gl_ctx.error           \
                                      << "); run with SDL_VIDEODRIVER=offscreen";           \
  ::cc::GlRenderDevice& dev = *cc_gl_ctx.device
