/*
 * Tests the physics world on its own, with plain descriptions and ids and no engine objects.
 * Bodies and colliders are added, the world is stepped at a fixed 0.02 s, and the events of each
 * step are gathered in the fixture's log for counting. A collider added without a body is static.
 * Poses, velocities and ray hits are compared with values worked out from the shapes and the step
 * length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_world.hpp"

namespace cc {
namespace {

// Fifty steps make one second; the distances and speeds expected below rest on this.
constexpr float kDt = 0.02f;

ColliderDesc box(Vec3 size, bool trigger = false) {
  ColliderDesc d;
  d.shape.type = ShapeType::box;
  d.shape.size = size;
  d.trigger = trigger;
  return d;
}

ColliderDesc sphere(float r) {
  ColliderDesc d;
  d.shape.type = ShapeType::sphere;
  d.shape.radius = r;
  return d;
}

// Counts events of one kind. Given a collider id it accepts that collider on either side of the
// pair, and with kNoId it counts them for any collider.
int count(const std::vector<PhysicsEvent>& ev, ContactKind k, ColliderId id = kNoId) {
  int n = 0;
  for (const PhysicsEvent& e : ev)
    if (e.kind == k && (id == kNoId || e.a == id || e.b == id)) ++n;
  return n;
}

struct PhysicsWorldTest : ::testing::Test {
  PhysicsWorld world;
  std::vector<PhysicsEvent> log;
  // Takes the events after every step, so the log holds them in step order. Events that a test
  // takes itself do not reach the log.
  void run(int steps) {
    for (int i = 0; i < steps; ++i) {
      world.step(kDt);
      auto ev = world.takeEvents();
      log.insert(log.end(), ev.begin(), ev.end());
    }
  }
  // Returns the body's id, not the collider's; tests that need the latter ask bodyColliders for
  // it.
  BodyId ball(Vec3 at, float r = 0.5f, bool gravity = true) {
    BodyDesc b;
    b.position = at;
    b.useGravity = gravity;
    BodyId id = world.addBody(b);
    world.addCollider(id, sphere(r));
    return id;
  }
};

TEST_F(PhysicsWorldTest, BodyRestsOnGroundWithOneCollisionEnterThenStays) {
  ColliderId ground = world.addGroundPlane();
  BodyId b = ball({0, 2, 0});
  // Three seconds: the ball falls 1.5 m in little more than half a second and spends the rest
  // lying on the ground, which gives the many stays.
  run(150);
  EXPECT_NEAR(world.position(b).y, 0.5f, 0.05f);
  EXPECT_EQ(count(log, ContactKind::collisionEnter, ground), 1);
  EXPECT_GT(count(log, ContactKind::collisionStay, ground), 50);
  EXPECT_EQ(count(log, ContactKind::collisionExit, ground), 0);
  log.clear();
  // Teleports the ball far above the ground, so the contact must end with one exit even though the
  // ball never bounced or rolled away.
  world.setPose(b, {0, 10, 0}, {});
  run(2);
  EXPECT_EQ(count(log, ContactKind::collisionExit, ground), 1);
}

TEST_F(PhysicsWorldTest, TriggerEnterAndExitOncePerPass) {
  ColliderId gate = world.addCollider(kNoId, box({4, 4, 1}, true));
  BodyId b = ball({0, 0, -5}, 0.5f, false);
  ColliderId bc = world.bodyColliders(b).front();
  for (int pass = 0; pass < 2; ++pass) {
    log.clear();
    float dir = pass == 0 ? 1.0f : -1.0f;
    // Gravity is off for this ball, so it crosses at a steady 5 m/s. It touches the gate while its
    // centre is within 1 m of it, about 0.4 s or twenty steps.
    world.setVelocity(b, {0, 0, 5 * dir});
    run(100);  // 10 m: through the gate and out
    EXPECT_EQ(count(log, ContactKind::triggerEnter, gate), 1) << "pass " << pass;
    EXPECT_EQ(count(log, ContactKind::triggerExit, gate), 1) << "pass " << pass;
    EXPECT_GT(count(log, ContactKind::triggerStay, gate), 0);
    EXPECT_EQ(count(log, ContactKind::collisionEnter), 0);
    for (const PhysicsEvent& e : log) {
      // Which collider comes first in a pair is not fixed, so both orders are accepted.
      EXPECT_TRUE((e.a == gate && e.b == bc) || (e.a == bc && e.b == gate));
      EXPECT_EQ(e.bodyA == b || e.bodyB == b, true);
    }
  }
}

TEST_F(PhysicsWorldTest, StaticPiecesNeverReportEachOther) {
  world.addGroundPlane();
  // This trigger overlaps both the ground and the wall below. Without a body on either side, such
  // overlaps make no event and are not even kept as pairs.
  world.addCollider(kNoId, box({4, 4, 4}, true));
  ColliderDesc wall = box({2, 2, 2});
  world.addCollider(kNoId, wall);
  run(5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world.contactPairCount(), 0u);
}

TEST_F(PhysicsWorldTest, RaysHonourLayersAndSkipTriggersUnlessAsked) {
  ColliderDesc near = box({2, 2, 0.2f});
  near.position = {0, 0, 5};
  near.layer = 3;
  ColliderDesc far = near;
  far.position = {0, 0, 10};
  far.layer = 4;
  ColliderDesc trig = box({2, 2, 0.2f}, true);
  trig.position = {0, 0, 2};
  ColliderId n = world.addCollider(kNoId, near);
  ColliderId f = world.addCollider(kNoId, far);
  ColliderId t = world.addCollider(kNoId, trig);

  auto hit = world.raycast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, n);
  EXPECT_NEAR(hit->distance, 4.9f, 1e-3f);
  // The normal points back against the ray, out of the face that was hit.
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
  EXPECT_NEAR(hit->point.z, 4.9f, 1e-3f);

  RayQuery only4;
  only4.layerMask = 1u << 4;
  hit = world.raycast({0, 0, 0}, {0, 0, 1}, 100, only4);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, f);

  // The near wall's face is at 4.9, beyond this ray's 4 m, and the trigger at 2 is skipped by
  // default, so nothing is hit.
  EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 1}, 4.0f));  // within distance only

  RayQuery withTriggers;
  withTriggers.hitTriggers = true;
  hit = world.raycast({0, 0, 0}, {0, 0, 1}, 100, withTriggers);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, t);

  RayQuery none;
  none.layerMask = 1u << 7;
  EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 1}, 100, none));
}

TEST_F(PhysicsWorldTest, LayerMatrixStopsContacts) {
  // The second argument puts the ground on layer 1, the layer that is then told to ignore layer 2.
  world.addGroundPlane(0, 1);
  world.setLayerCollision(1, 2, false);
  BodyDesc d;
  d.position = {0, 1, 0};
  d.layer = 2;
  BodyId b = world.addBody(d);
  world.addCollider(b, sphere(0.5f));
  BodyId c = ball({3, 1, 0});  // layer 0 still lands
  run(50);
  EXPECT_LT(world.position(b).y, -1.0f);
  EXPECT_NEAR(world.position(c).y, 0.5f, 0.05f);
  world.setLayerCollision(1, 2, true);
  // After a second of falling the ball is far below the ground and moving fast. Both its pose and
  // its speed are reset, so that the landing tests only the pair switched back on.
  world.setPose(b, {0, 1, 0}, {});
  world.setVelocity(b, {});
  run(50);
  EXPECT_NEAR(world.position(b).y, 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, CompoundBodyReportsTheChildThatTouches) {
  world.addGroundPlane();
  BodyDesc d;
  d.position = {0, 3, 0};
  BodyId b = world.addBody(d);
  ColliderDesc low = box({1, 1, 1});
  // The shape's centre is an offset inside the body: the box hangs one metre below the origin and
  // the sphere sits one metre above it.
  low.shape.center = {0, -1, 0};
  ColliderDesc high = sphere(0.5f);
  high.shape.center = {0, 1, 0};
  ColliderId lowId = world.addCollider(b, low);
  ColliderId highId = world.addCollider(b, high);
  // Keeps the tall shape upright; if it toppled, the sphere could touch the ground and report an
  // enter too.
  world.setFreeze(b, freezeRotation);
  run(100);
  EXPECT_EQ(count(log, ContactKind::collisionEnter, lowId), 1);
  EXPECT_EQ(count(log, ContactKind::collisionEnter, highId), 0);
  // The object origin sits 1.5 m up: box bottom at -1.5 relative.
  EXPECT_NEAR(world.position(b).y, 1.5f, 0.05f);
  auto hit = world.raycast({0, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit);
  // From above, the sphere on top is met first, and the hit names that child together with the
  // body they share.
  EXPECT_EQ(hit->collider, highId);
  EXPECT_EQ(hit->body, b);
  RayQuery skip;
  skip.ignoreBody = b;
  hit = world.raycast({0, 10, 0}, {0, -1, 0}, 20, skip);
  ASSERT_TRUE(hit);
  // With the body ignored, the ray passes both of its children and ends on the ground.
  EXPECT_NE(hit->body, b);
}

TEST_F(PhysicsWorldTest, RemovingMidContactEndsPairsAsAsked) {
  ColliderId gate = world.addCollider(kNoId, box({4, 4, 4}, true));
  BodyId a = ball({0, 0, 0}, 0.5f, false);
  // The radii add up to 0.8 and the centres are 1 apart, so the balls touch only the gate and not
  // each other: two enters in all.
  BodyId b = ball({1, 0, 0}, 0.3f, false);
  run(3);
  ASSERT_EQ(count(log, ContactKind::triggerEnter, gate), 2);
  log.clear();

  ColliderId ac = world.bodyColliders(a).front();
  world.removeCollider(ac, ContactEnd::exitEvents);
  // The exit is waiting at once, without another step, and its removed flag tells it apart from an
  // ordinary departure.
  auto ev = world.takeEvents();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].kind, ContactKind::triggerExit);
  EXPECT_TRUE(ev[0].removed);

  world.removeBody(b, ContactEnd::silent);
  EXPECT_TRUE(world.takeEvents().empty());
  // Body a is still in the gate but has no collider left, so it can make no contact.
  run(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world.contactPairCount(), 0u);

  // A collider added back in the volume enters afresh.
  ColliderId again = world.addCollider(a, sphere(0.5f));
  run(1);
  EXPECT_EQ(count(log, ContactKind::triggerEnter, again), 1);
}

TEST_F(PhysicsWorldTest, DisabledCollidersAndBodiesLeaveAndRejoin) {
  ColliderId gate = world.addCollider(kNoId, box({4, 4, 4}, true));
  BodyId a = ball({0, 0, 0}, 0.5f, false);
  run(2);
  ASSERT_EQ(count(log, ContactKind::triggerEnter, gate), 1);
  log.clear();
  // With no way of ending named, disabling gives an ordinary exit. The silent variant further down
  // leaves no event at all.
  world.setColliderEnabled(gate, false);
  run(1);
  EXPECT_EQ(count(log, ContactKind::triggerExit, gate), 1);
  EXPECT_FALSE(world.raycast({0, 5, 0}, {0, -1, 0}, 3, RayQuery{kAllLayers, true, a}));
  world.setColliderEnabled(gate, true);
  run(1);
  EXPECT_EQ(count(log, ContactKind::triggerEnter, gate), 1);
  log.clear();
  world.setBodyEnabled(a, false, ContactEnd::silent);
  run(2);
  EXPECT_TRUE(log.empty());
  // Coming back counts as a new arrival even though the contact ended silently and the ball never
  // moved.
  world.setBodyEnabled(a, true);
  run(1);
  EXPECT_EQ(count(log, ContactKind::triggerEnter, gate), 1);
}

TEST_F(PhysicsWorldTest, RejectsImpossibleValuesWithAReason) {
  BodyDesc neg;
  neg.mass = -1;
  // A refused add returns kNoId, and lastError names the value at fault.
  EXPECT_EQ(world.addBody(neg), kNoId);
  EXPECT_NE(world.lastError().find("mass"), std::string::npos);
  BodyDesc nan;
  nan.position = {NAN, 0, 0};
  EXPECT_EQ(world.addBody(nan), kNoId);
  EXPECT_NE(world.lastError().find("position"), std::string::npos);
  BodyId ok = world.addBody({});
  // One axis of zero is enough to refuse a box.
  EXPECT_EQ(world.addCollider(ok, box({1, 0, 1})), kNoId);
  EXPECT_NE(world.lastError().find("box size"), std::string::npos);
  ColliderDesc mesh;
  mesh.shape.type = ShapeType::mesh;
  auto m = std::make_shared<TriangleMesh>();
  m->vertices = {{0, 0, 0}, {1, 0, 0}};
  // Index 2 points past the two vertices given; the mesh must be refused when it is added.
  m->indices = {0, 1, 2};
  mesh.shape.mesh = m;
  EXPECT_EQ(world.addCollider(kNoId, mesh), kNoId);
  EXPECT_NE(world.lastError().find("out of range"), std::string::npos);
  EXPECT_FALSE(world.setMass(ok, 0));
  // The refused mass of 0 leaves the default of 1 in place.
  EXPECT_EQ(world.mass(ok), 1.0f);
}

TEST_F(PhysicsWorldTest, ForcesFramesAndLimits) {
  BodyDesc d;
  d.mass = 2;
  d.useGravity = false;
  d.rotation = Quat::euler(0, 90, 0);  // facing +x
  BodyId b = world.addBody(d);
  world.addCollider(b, box({1, 1, 1}));
  world.addForce(b, {4, 0, 0}, ForceMode::impulse);
  // Impulses act at once: 4 on 2 kg gives 2 m/s before any step has run. A plain force, used
  // further down, waits for the next step.
  EXPECT_NEAR(world.velocity(b).x, 2.0f, 1e-4f);
  world.setVelocity(b, {});
  world.addRelativeForce(b, {0, 0, 1}, ForceMode::velocityChange);  // own forward is world +x
  EXPECT_NEAR(world.velocity(b).x, 1.0f, 1e-4f);
  EXPECT_NEAR(world.velocity(b).z, 0.0f, 1e-4f);
  world.setVelocity(b, {});
  world.addForce(b, {0, 10, 0});  // 10 N on 2 kg for one step: 0.1 m/s
  run(1);
  EXPECT_NEAR(world.velocity(b).y, 0.1f, 1e-3f);
  run(1);
  EXPECT_NEAR(world.velocity(b).y, 0.1f, 1e-3f);  // forces last one step
  world.setMaxAngularVelocity(b, 2);
  // An impulse this strong would spin the box far faster than 2 rad/s, so the limit has to cut it
  // down.
  world.addTorque(b, {0, 1000, 0}, ForceMode::impulse);
  run(1);
  EXPECT_LE(world.angularVelocity(b).length(), 2.0f + 1e-3f);
}

TEST_F(PhysicsWorldTest, FreezeKinematicAndGravityFlags) {
  world.addGroundPlane();
  BodyDesc d;
  d.position = {0, 5, 0};
  d.freeze = freezePositionY | freezeRotation;
  BodyId frozen = world.addBody(d);
  world.addCollider(frozen, box({1, 1, 1}));
  // The spin is pushed about all three axes, so that a rotation axis left unfrozen would show.
  world.addTorque(frozen, {50, 50, 50}, ForceMode::impulse);
  run(20);
  EXPECT_NEAR(world.position(frozen).y, 5.0f, 1e-3f);
  EXPECT_NEAR(world.angularVelocity(frozen).length(), 0.0f, 1e-4f);
  // The body has hung still for 20 steps, and lifting the freeze must let it fall without another
  // push.
  world.setFreeze(frozen, freezeNone);
  run(100);
  EXPECT_LT(world.position(frozen).y, 1.0f);

  BodyDesc k;
  k.position = {-3, 0.5f, 10};
  k.kinematic = true;
  BodyId pusher = world.addBody(k);
  world.addCollider(pusher, box({1, 1, 4}));
  BodyId pushed = ball({0, 0.5f, 10});
  run(20);
  for (int i = 1; i <= 60; ++i) {
    // Moves by 0.1 m a step, or 5 m/s, and ends at -3 + 6 = 3. Half the box and the ball's radius
    // keep the centres about 1 m apart, so a ball that is truly pushed ends up beyond x = 3.
    world.movePose(pusher, {-3 + 0.1f * float(i), 0.5f, 10}, {});
    run(1);
  }
  EXPECT_NEAR(world.position(pusher).x, 3.0f, 1e-3f);
  EXPECT_GT(world.position(pushed).x, 3.0f);

  BodyDesc floaty;
  floaty.position = {5, 5, 0};
  floaty.useGravity = false;
  BodyId f = world.addBody(floaty);
  world.addCollider(f, sphere(0.5f));
  run(20);
  EXPECT_NEAR(world.position(f).y, 5.0f, 1e-4f);
  // Switched on after the body has floated without moving, so it must also set an idle body in
  // motion.
  world.setUseGravity(f, true);
  run(40);  // 0.8 s of fall: about 3.1 m
  EXPECT_LT(world.position(f).y, 2.5f);
}

TEST_F(PhysicsWorldTest, DragSlowsLikeAFirstOrderLoss) {
  BodyDesc d;
  d.useGravity = false;
  d.drag = 1.0f;
  BodyId b = world.addBody(d);
  world.addCollider(b, sphere(0.5f));
  world.setVelocity(b, {10, 0, 0});
  run(50);  // one second: 10 / (1 + 0.02)^50
  // Each step divides the speed by 1 + drag * dt = 1.02, which leaves about 3.72 of the 10 m/s
  // after 50 steps.
  EXPECT_NEAR(world.velocity(b).x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 0.05f);
}

TEST_F(PhysicsWorldTest, TriangleMeshGroundCarriesBodies) {
  auto m = std::make_shared<TriangleMesh>();
  m->vertices = {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}};
  m->indices = {0, 2, 1, 0, 3, 2};
  ColliderDesc d;
  d.shape.type = ShapeType::mesh;
  d.shape.mesh = m;
  ColliderId ground = world.addCollider(kNoId, d);
  // x and z are equal here, so the ball lands on the diagonal edge that the two triangles share.
  // It must still report a single enter, as the contact is with the collider and not with each
  // triangle.
  BodyId b = ball({1, 3, 1});
  run(100);
  EXPECT_NEAR(world.position(b).y, 0.5f, 0.05f);
  EXPECT_EQ(count(log, ContactKind::collisionEnter, ground), 1);
  // This ray comes down on the same shared edge and must not slip through between the triangles.
  auto hit = world.raycast({2, 5, 2}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, ground);
}

}  // namespace
}  // namespace cc
