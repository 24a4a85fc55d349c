/*
 * Moves a plain rectangle through trigger rectangles in a Trigger2DWorld and checks which enter
 * events come out. The checks share one order: change the world, call step, then take the events.
 * Rectangles that add refuses get id 0.
 */
#include <gtest/gtest.h>

#include "engine/physics/trigger_2d_world.hpp"

namespace cc {
namespace {

TEST(PhysicsTrigger2D, EntersOncePerOverlapAndAgainAfterLeaving) {
  Trigger2DWorld w;
  RectId zone = w.add({0, 0}, {2, 2}, true, 7);
  RectId other = w.add({0, 0}, {2, 2}, true);  // triggers do not enter triggers
  RectId mover = w.add({-5, 0}, {1, 1}, false, 9);
  ASSERT_NE(zone, 0u);
  std::vector<RectEnter> all;
  // A step of 0.25 is exact in float, so the loop really reaches x = 5 and the mover ends outside
  // both triggers.
  for (float x = -5; x <= 5; x += 0.25f) {
    w.move(mover, {x, 0});
    w.step();
    auto ev = w.takeEvents();
    all.insert(all.end(), ev.begin(), ev.end());
  }
  ASSERT_EQ(all.size(), 2u);  // once per trigger rectangle
  EXPECT_EQ(all[0].other, mover);
  EXPECT_EQ(all[0].otherUser, 9u);
  for (const RectEnter& e : all) EXPECT_TRUE(e.trigger == zone || e.trigger == other);
  w.move(mover, {0.5f, 0.5f});
  w.step();
  EXPECT_EQ(w.takeEvents().size(), 2u) << "back in after leaving";
  w.step();
  EXPECT_TRUE(w.takeEvents().empty()) << "staying inside is not a new enter";
  // Only zone forgets what was inside it, so one event comes back and not two.
  w.setEnabled(zone, false);
  w.setEnabled(zone, true);
  w.step();
  EXPECT_EQ(w.takeEvents().size(), 1u) << "re-enabled trigger sees the rectangle inside";
}

TEST(PhysicsTrigger2D, RefusesEmptyOrBrokenRectangles) {
  Trigger2DWorld w;
  EXPECT_EQ(w.add({0, 0}, {0, 1}, true), 0u);
  EXPECT_EQ(w.add({NAN, 0}, {1, 1}, true), 0u);
  RectId r = w.add({0, 0}, {1, 1}, false);
  w.remove(r);
  EXPECT_FALSE(w.has(r));
  w.step();
  EXPECT_TRUE(w.takeEvents().empty());
}

}  // namespace
}  // namespace cc
