#include <gtest/gtest.h>

#include "engine/render/window.hpp"
#include "tests/engine/render/gl_test_context.hpp"

namespace cc {
namespace {

TEST(RenderWindow, CommandLineOptions) {
  struct Case { std::vector<std::string> args; int w, h; bool fullscreen, vsync; bool error; };
  const Case cases[] = {
      {{}, 1280, 720, false, true, false},
      {{"--fullscreen"}, 1280, 720, true, true, false},
      {{"--fullscreen", "--windowed"}, 1280, 720, false, true, false},
      {{"--resolution", "1600x900", "--no-vsync"}, 1600, 900, false, false, false},
      {{"--resolution=800X600", "--other", "x"}, 800, 600, false, true, false},
      {{"--resolution", "12x9000000"}, 1280, 720, false, true, true},
      {{"--resolution", "wide"}, 1280, 720, false, true, true},
      {{"--resolution", "640x480junk"}, 1280, 720, false, true, true},
      {{"--resolution"}, 1280, 720, false, true, true},
  };
  for (const Case& c : cases) {
    std::string error;
    const WindowOptions o = WindowOptions::fromArgs(c.args, &error);
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
    EXPECT_EQ(o.width, c.w);
    EXPECT_EQ(o.height, c.h);
    EXPECT_EQ(o.fullscreen, c.fullscreen);
    EXPECT_EQ(o.vsync, c.vsync);
    EXPECT_EQ(!error.empty(), c.error) << error;
  }
}

TEST(RenderWindow, ContextIsAtLeast33AndDrawableMatches) {
  CC_REQUIRE_GL(dev);
  auto& w = *cc_gl_ctx.window;
  EXPECT_GE(epoxy_gl_version(), 33);
  EXPECT_FALSE(w.glVersion().empty());
  EXPECT_GE(w.drawableWidth(), 256);
  EXPECT_GE(w.drawableHeight(), 144);
  EXPECT_EQ(dev.backendName(), "opengl");
}

}  // namespace
}  // namespace cc
