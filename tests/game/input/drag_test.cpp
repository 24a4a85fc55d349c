// Dragging in the screen plane and tilting a handle: the dragged object follows the pointer at
// its configured depth and lands at z = 0; the handle stays between its stops with no yaw or roll.
#include "game/input/drag.hpp"

#include "engine/core/transform.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_service.hpp"
#include "game/input/rotate_handle.hpp"
#include "tests/game/input/pointer_fixture.hpp"

namespace cc::test {
namespace {

using DragTest = PointerFixture;

TEST_F(DragTest, FollowsThePointerAtItsDepthLandsAtZeroAndRaisesItsEvents) {
  target->transform().setPosition({0, 0, 5});
  Drag& drag = target->addComponent<Drag>();
  drag.screenPoint = {0, 0, 15};  // the object's depth in front of the camera
  int downs = 0, moves = 0, ups = 0;
  drag.ActionDownEvent.addListener([&] { ++downs; });
  drag.ActionMoveEvent.addListener([&] { ++moves; });
  drag.ActionUpEvent.addListener([&] { ++ups; });
  engine->platform().setCursorVisible(false);
  frames(1);

  press(centre() + Vec2{20, -10});  // off the object's centre: the offset keeps the grip point
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(moves, 0);
  move({16, 12}, 4);
  EXPECT_EQ(moves, 4);
  const Vec3 p = target->transform().position();
  EXPECT_EQ(p.z, 0.0f) << "a drag always puts the object at z = 0";
  // At its old depth the object would sit exactly as far from the pointer as at the press.
  const Camera* cam = engine->service<RenderService>()->mainCamera();
  const Vec3 grip = cam->worldToScreenPoint({p.x, p.y, 5});
  const Vec2 mouse = input().mousePosition();
  const float h = engine->service<RenderService>()->screenSize().y;
  EXPECT_NEAR(grip.x, mouse.x - 20, 0.05f);
  EXPECT_NEAR(grip.y, h - (mouse.y + 10), 0.05f);

  release();
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(engine->platform().cursorVisible()) << "the release shows the cursor again";
  move({30, 0}, 2);
  EXPECT_EQ(moves, 4) << "no drag after the release";
}

struct HandleCase {
  float startX;
  float pixelsPerFrame;  // vertical mouse motion while dragging
  int frames;
  float endX;
  float twist;  // start yaw and roll, which the first drag frame clears
};

TEST_F(DragTest, HandleTiltsWithVerticalDragsBetweenItsStops) {
  target->addComponent<rotateHandle>();
  // 10 px is 1 unit of "Mouse Y": 0.1 rad, 5.73 degrees.
  const HandleCase cases[] = {
      {300, 10, 3, 317.19f, 0},  // free travel
      {300, 10, 10, 340, 15},    // up against the top stop
      {300, -10, 10, 275, 15},   // down against the bottom stop
      {335, 20, 1, 340, 0},      // one big step past the top
      {340, 35, 1, 275, 0},      // past 360 the angle reads just over 0: the bottom stop
  };
  for (const HandleCase& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.startX) + " by " + std::to_string(c.pixelsPerFrame) + " px x " + std::to_string(c.frames));
    target->transform().setLocalEulerAngles({c.startX, c.twist, c.twist});
    press(centre());
    move({0, c.pixelsPerFrame}, c.frames);
    const Vec3 e = target->transform().localEulerAngles();
    EXPECT_NEAR(e.x, c.endX, 0.05f);
    EXPECT_NEAR(e.y, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    release();
  }
}

}  // namespace
}  // namespace cc::test
