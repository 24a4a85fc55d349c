// The upward swipe: over 50 px, more up than sideways, true for one frame, once per press.
#include "engine/input/input_service.hpp"
#include "game/input/swipe.hpp"
#include "tests/game/board/board_fixture.hpp"

namespace cc::test {
namespace {

class SwipeTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    swipe = &make("Swipe", {}).addComponent<Swipe>();
    frames(1);
  }
  Input& input() { return engine->service<InputService>()->input(); }

  Swipe* swipe = nullptr;
};

struct SwipeCase {
  float dx, dy;
  bool swipes;
};

TEST_F(SwipeTest, MouseDragsAsATable) {
  // The drag {-50, 50} is the edge case: it is about 70.7 px long, and up equal to sideways still
  // counts. {70, 60} is long enough but leans sideways.
  const SwipeCase cases[] = {{0, 40, false}, {20, 60, true}, {70, 60, false}, {0, -100, false}, {-50, 50, true}};
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE("drag " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
    input().injectMousePosition({300, 300});
    input().injectMouseButton(0, true);
    // The press needs a frame of its own, because the drag is measured from where it began.
    frames(1);
    EXPECT_FALSE(swipe->SwipeUp());
    EXPECT_TRUE(swipe->isDragging);
    input().injectMousePosition({300 + c.dx, 300 + c.dy});
    frames(1);
    EXPECT_EQ(swipe->SwipeUp(), c.swipes);
    frames(1);
    EXPECT_FALSE(swipe->SwipeUp());  // one frame only
    // Released so that the next row starts with a new press.
    input().injectMouseButton(0, false);
    frames(1);
    EXPECT_FALSE(swipe->isDragging);
  }
}

TEST_F(SwipeTest, NoSecondSwipeInTheSamePress) {
  input().injectTouch(0, {500, 100}, TouchPhase::Began);
  frames(1);
  input().injectTouch(0, {500, 180}, TouchPhase::Moved);
  frames(1);
  ASSERT_TRUE(swipe->SwipeUp());
  // The swipe itself ends the drag while the finger is still down, which is what prevents a second
  // one.
  EXPECT_FALSE(swipe->isDragging);
  // These lie 160, 300 and 500 px above the start and at least 80 px apart, so each would count if
  // measuring went on or began anew.
  for (float y : {260.0f, 400.0f, 600.0f}) {
    input().injectTouch(0, {500, y}, TouchPhase::Moved);
    frames(1);
    EXPECT_FALSE(swipe->SwipeUp()) << y;
  }
  input().injectTouch(0, {500, 600}, TouchPhase::Ended);
  frames(1);
  // A new press swipes again.
  input().injectTouch(0, {500, 100}, TouchPhase::Began);
  frames(1);
  input().injectTouch(0, {510, 200}, TouchPhase::Moved);
  frames(1);
  EXPECT_TRUE(swipe->SwipeUp());
}

}  // namespace
}  // namespace cc::test
