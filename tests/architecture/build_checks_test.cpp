// The debug and sanitizer builds keep asserts on (CMakeLists.txt marks this file in them).
#include <gtest/gtest.h>

#include <cassert>

#if defined(CC_CHECKED_BUILD) && defined(NDEBUG)
#error "asserts must stay on in the debug and sanitizer builds"
#endif

namespace cc {
namespace {

#ifdef CC_CHECKED_BUILD
TEST(BuildChecks, AssertsFireInTheDebugAndSanitizerBuilds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(assert(false && "checked build"), "checked build");
}
#endif

}  // namespace
}  // namespace cc
