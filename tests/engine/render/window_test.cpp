/*
 * Checks the shared OpenGL test window: a context of at least 3.3 and a drawable of at least 256
 * by 144 pixels.
 */
#include <gtest/gtest.h>

#include "engine/render/window.hpp"
#include "tests/engine/render/gl_test_context.hpp"

namespace cc {
namespace {

TEST(RenderWindow, ContextIsAtLeast33AndDrawableMatches) {
  CC_REQUIRE_GL(dev);
  auto& w = *cc_gl_ctx.window;
  // epoxy reports ten times the major version plus the minor, so 33 means 3.3.
  EXPECT_GE(epoxy_gl_version(), 33);
  EXPECT_FALSE(w.glVersion().empty());
  EXPECT_GE(w.drawableWidth(), 256);
  EXPECT_GE(w.drawableHeight(), 144);
  EXPECT_EQ(dev.backendName(), "opengl");
}

}  // namespace
}  // namespace cc
