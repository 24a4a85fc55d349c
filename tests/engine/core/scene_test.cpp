/*
 * Covers the object tree of a scene: poses composed through parents, reparenting, active state,
 * lookups, copying and references to destroyed objects. The tests build small trees in the
 * engine's active scene and compare the results with poses worked out by hand. Parent links carry
 * both the transform and the active state, so moving an object can change its local pose and
 * whether it counts as active.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "tests/support/recorder.hpp"

namespace cc {
namespace {

// Rotations go through floating-point trigonometry, so poses are compared within 1e-4 and not
// exactly.
void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct SceneTest : ::testing::Test {
  Engine engine;
  SceneTest() { test::registerTestTypes(engine.registry()); }
  Scene& scene() { return engine.scene(); }
};

TEST_F(SceneTest, WorldPoseComposesThroughParents) {
  Object& p = scene().createObject("P");
  Object& c = scene().createObject("C", &p);
  p.transform().setLocalPosition({10, 0, 0});
  p.transform().setLocalEulerAngles({0, 90, 0});
  p.transform().setLocalScale({2, 2, 2});
  c.transform().setLocalPosition({0, 0, 1});
  // Scale is applied first, then rotation, then position: (0,0,1) becomes (0,0,2), turns into
  // (2,0,0) and lands at 12.
  expectNear(c.transform().position(), {12, 0, 0});  // forward (z) turned 90 deg about y is +x
  expectNear(c.transform().eulerAngles(), {0, 90, 0});
  expectNear(p.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});
  c.transform().setPosition({10, 5, 0});
  // The world offset from P is (0,5,0). The turn about y leaves it alone, and dividing by the
  // scale of 2 gives 2.5.
  expectNear(c.transform().localPosition(), {0, 2.5f, 0});
}

TEST_F(SceneTest, ReparentKeepingOrNotKeepingTheWorldPose) {
  Object& a = scene().createObject("A");
  Object& b = scene().createObject("B");
  Object& c = scene().createObject("C", &a);
  a.transform().setLocalPosition({5, 0, 0});
  b.transform().setLocalPosition({0, 0, 7});
  c.transform().setLocalPosition({1, 0, 0});
  // C stands at 5 + 1 = 6 in the world. Keeping that under B at (0,0,7) makes its local position
  // (6,0,-7), which the next move carries over unchanged.
  c.transform().setParent(&b.transform(), true);
  expectNear(c.transform().position(), {6, 0, 0});
  EXPECT_EQ(c.parent(), &b);
  c.transform().setParent(&a.transform(), false);
  expectNear(c.transform().position(), {11, 0, -7});  // local (6,0,-7) kept under A at (5,0,0)
  c.transform().setParent(nullptr, true);
  EXPECT_EQ(c.parent(), nullptr);
  EXPECT_EQ(scene().roots().size(), 3u);
  EXPECT_EQ(a.childCount(), 0u);
}

TEST_F(SceneTest, ReparentUnderOwnDescendantIsRefused) {
  Object& a = scene().createObject("A");
  Object& b = scene().createObject("B", &a);
  // Accepting this would close a loop of parents, and a walk up to the root would not end. The
  // call is ignored and both links stay as they were.
  a.transform().setParent(&b.transform());
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(SceneTest, ActiveInHierarchyNeedsEveryAncestor) {
  Object& a = scene().createObject("A");
  Object& b = scene().createObject("B", &a);
  Object& c = scene().createObject("C", &b);
  b.setActive(false);
  EXPECT_TRUE(a.activeInHierarchy());
  EXPECT_FALSE(c.activeInHierarchy());
  // Only B's flag was changed, so C is on again as soon as its ancestors are.
  EXPECT_TRUE(c.activeSelf());
  c.transform().setParent(&a.transform());
  EXPECT_TRUE(c.activeInHierarchy()) << "moved out from under the inactive parent";
}

TEST_F(SceneTest, LookupsByPathNameTagAndType) {
  Object& canvas = scene().createObject("Canvas");
  Object& pause = scene().createObject("Pause", &canvas);
  Object& resume = scene().createObject("Resume", &pause);
  Object& player = scene().createObject("Truck");
  player.setTag("Player");
  auto& rec = resume.addComponent<test::Recorder>();
  pause.setActive(false);
  // The path runs through the inactive "Pause": without the second argument, find() includes
  // inactive objects.
  EXPECT_EQ(scene().find("Canvas/Pause/Resume"), &resume);
  EXPECT_EQ(scene().find("Canvas/Pause/Resume", false), nullptr) << "inactive unless asked";
  EXPECT_EQ(scene().find("Canvas/Nope"), nullptr);
  EXPECT_EQ(scene().findByName("Resume", true), &resume);
  EXPECT_EQ(scene().findByName("Resume", false), nullptr);
  EXPECT_EQ(scene().findWithTag("Player"), &player);
  EXPECT_EQ(scene().findObjectOfType<test::Recorder>(true), &rec);
  EXPECT_EQ(scene().findObjectOfType<test::Recorder>(false), nullptr);
  EXPECT_EQ(canvas.getComponentInChildren<test::Recorder>(true), &rec);
  // The search begins at the object itself, so its own Transform is found before the parent's.
  EXPECT_EQ(resume.getComponentInParent<Transform>(), &resume.transform());
  EXPECT_EQ(resume.path(), "Canvas/Pause/Resume");
}

TEST_F(SceneTest, InstantiateCopiesHierarchyValuesAndRemapsInnerReferences) {
  Object& outside = scene().createObject("Outside");
  Object& tmpl = scene().createObject("Template");
  Object& part = scene().createObject("Part", &tmpl);
  part.transform().setLocalPosition({0, 1, 0});
  part.setActive(false);
  auto& r1 = tmpl.addComponent<test::Recorder>();
  r1.counter = 7;
  r1.values = {1, 2, 3};
  // One reference points inside the template and the other outside it; the copy must redirect the
  // first and leave the second.
  r1.target = &part;
  auto& r2 = part.addComponent<test::Recorder>();
  r2.target = &outside;

  Object& copy = scene().instantiate(tmpl, Vec3{5, 0, 0}, Quat{});
  auto* c1 = copy.getComponent<test::Recorder>();
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(c1->counter, 7);
  EXPECT_EQ(c1->values, (std::vector<int>{1, 2, 3}));
  // An ASSERT, because child(0) below needs the child to exist.
  ASSERT_EQ(copy.childCount(), 1u);
  Object* copiedPart = copy.child(0);
  EXPECT_EQ(c1->target.get(), copiedPart) << "points into the copy";
  EXPECT_EQ(copiedPart->getComponent<test::Recorder>()->target.get(), &outside) << "outside references stay";
  EXPECT_FALSE(copiedPart->activeSelf());
  // The copy stands at (5,0,0) and the part keeps its local (0,1,0), although it is inactive.
  expectNear(copiedPart->transform().position(), {5, 1, 0});
}

TEST_F(SceneTest, RefReadsNullAfterDestroy) {
  Object& a = scene().createObject("A");
  auto& rec = a.addComponent<test::Recorder>();
  Ref<test::Recorder> rr = &rec;
  Ref<Object> ro = &a;
  engine.destroyNow(a);
  // Destroying the object takes its components with it, so the reference to the component reads
  // null too.
  EXPECT_FALSE(rr);
  EXPECT_FALSE(ro);
  EXPECT_EQ(rr.get(), nullptr);
}

TEST_F(SceneTest, SendMessageReachesEveryBehaviourWithTheMethod) {
  Object& a = scene().createObject("A");
  auto& r1 = a.addComponent<test::Recorder>();
  auto& r2 = a.addComponent<test::Recorder>();
  auto& q = a.addComponent<test::Quiet>();
  // The method is found by name, whatever the type: both Recorders and the Quiet behaviour get the
  // call exactly once.
  a.sendMessage("ping");
  EXPECT_EQ(r1.counter, 1);
  EXPECT_EQ(r2.counter, 1);
  EXPECT_EQ(q.pings, 1);
}

}  // namespace
}  // namespace cc
