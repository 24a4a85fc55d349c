/*
 * Exercises physics through engine objects and components rather than through the bare simulation.
 * Tests build small scenes with the fixture's helpers, advance them with steps, and read back a
 * log of lines made of the listener, the event and the other object, such as Gate:tEnter:Hull. The
 * log gathers until take() returns and empties it, so counts run from the last take(), while the
 * contacts kept by a probe outlast it. Changes made through transforms, layers and enabled flags
 * are expected to reach the simulation by the next step or ray.
 */
#include <gtest/gtest.h>

#include "engine/automation/automation.hpp"
#include "engine/physics/physics_automation.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace cc {
namespace {

using Lines = std::vector<std::string>;

// gtest builds a new instance for every TEST_F, so objects, bodies and logged lines do not carry
// over from one test to the next.
struct PhysicsScene : test::PhysicsFixture, ::testing::Test {};

// A kinematic player (collider on a child) driven through a gate trigger by moving its transform.
TEST_F(PhysicsScene, TriggerEnterAndExitFireOnceEachPassToColliderAndBodyObjects) {
  // The gate has no rigid body and the player's collider sits on a child, so the contact has to
  // tell collider object, body object and root apart.
  Object& gate = make("Gate", {0, 1, 10});
  box(gate, {6, 4, 2}, true);
  auto& gateProbe = probe(gate);
  Object& player = make("Player", {0, 1, 0});
  player.addComponent<RigidBody>().setKinematic(true);
  Object& hull = make("Hull", {0, 1, 0}, &player);
  BoxCollider& hullBox = box(hull, {2, 1, 3});
  probe(player);
  probe(hull);

  // Each pass moves 40 times 0.5 m, so z goes from 0 to 20 and then back. Half the gate's depth
  // plus half the hull's length is 2.5 m, so they overlap for roughly ten steps around z = 10,
  // which gives the stays.
  for (int pass = 0; pass < 2; ++pass) {
    const float dir = pass == 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 40; ++i) {
      player.transform().translate({0, 0, dir * 0.5f});
      steps(1);
    }
    EXPECT_EQ(count("Gate:tEnter:Hull"), 1) << "pass " << pass;
    EXPECT_EQ(count("Gate:tExit:Hull"), 1) << "pass " << pass;
    EXPECT_EQ(count("Hull:tEnter:Gate"), 1);
    EXPECT_EQ(count("Player:tEnter:Gate"), 1) << "the body's object hears of its colliders' contacts";
    EXPECT_EQ(count("Player:tExit:Gate"), 1);
    EXPECT_GT(count("Gate:tStay:Hull"), 3);
    EXPECT_EQ(count("Gate:cEnter:Hull"), 0);
    // Empties the log so that the second pass again expects exactly one enter and one exit.
    take();
  }
  // The first contact the gate heard, from the first pass. It names the hull as the object
  // touched, but the player as its body and root.
  const Contact& c = gateProbe.contacts.front();
  EXPECT_EQ(c.collider, &hullBox);
  EXPECT_EQ(c.other, &hull);
  EXPECT_EQ(c.otherRoot, &player);
  EXPECT_EQ(c.otherBody, &player);
  // The gate's near face is at 10 - 1 = 9; the wide tolerance allows for how far the hull has
  // moved in when the contact is found.
  EXPECT_NEAR(c.point.z, 9.0f, 2.0f);
}

TEST_F(PhysicsScene, BodiesMoveTheirObjectsAndMovesByCodeMoveTheBodies) {
  ground();
  Object& crate = make("Crate", {0, 5, 0});
  box(crate, {1, 1, 1});
  auto& rb = crate.addComponent<RigidBody>();
  auto& cp = probe(crate);
  steps(100);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(count("Crate:cEnter:Ground"), 1);
  EXPECT_EQ(cp.contacts.front().otherBody, nullptr) << "the ground is static";
  // The ground plane has no collider component of its own, so the settings component that asked
  // for it stands in as the collider.
  EXPECT_EQ(cp.contacts.front().collider, engine.find("Ground")->getComponent<PhysicsSettings>());
  EXPECT_GT(cp.contacts.front().impulse, 0.0f);
  EXPECT_GT(count("Crate:cStay:Ground"), 10);
  // Moved by code: the body follows (and falls again from there).
  crate.transform().setPosition({20, 3, 0});
  steps(1);
  EXPECT_NEAR(rb.position().x, 20.0f, 1e-3f);
  // One step both takes over the new pose and applies gravity, so the crate is already slightly
  // below the 3 m it was set to.
  EXPECT_LT(crate.transform().position().y, 3.0f);
  EXPECT_EQ(count("Crate:cExit:Ground"), 1) << "lifted clear: the contact ends";
}

// A ragdoll at rest: a kinematic limb whose collider is off is left alone by the simulation while
// its object moves; switched on, it is where its object is (no stale pose, no sweep from where it
// was), and it hits and is hit from there.
TEST_F(PhysicsScene, AKinematicBodyWithItsCollidersOffFollowsAndCollidesWhereItIsOnceSwitchedOn) {
  ground();
  Object& limb = make("Limb", {0, 1, 0});
  auto& rb = limb.addComponent<RigidBody>();
  rb.setKinematic(true);
  BoxCollider& shape = box(limb, {2, 0.5f, 2});
  probe(limb);
  // Switched off before the first step, so the simulation has not yet run with this collider in
  // it.
  shape.setEnabled(false);
  for (int i = 1; i <= 30; ++i) {
    limb.transform().setPosition({static_cast<float>(i), 1, 0});
    steps(1);
  }
  RaycastHit hit;
  // The ray points straight down at the limb's current place and may hit something else, but not
  // the limb.
  EXPECT_FALSE(physics->raycast({30, 5, 0}, {0, -1, 0}, 10, kAllLayers, hit) && hit.object == &limb);
  // The body's own pose has kept up with the object even though it had no active collider to
  // simulate.
  EXPECT_NEAR(rb.position().x, 30.0f, 1e-3f);
  Object& ball = make("Ball", {30, 3, 0});
  ball.addComponent<SphereCollider>().radius = 0.25f;
  ball.addComponent<RigidBody>();
  probe(ball);
  shape.setEnabled(true);
  // Cast upwards from just above the ground with no step since the collider was enabled, so the
  // query itself must see the change. The box is 0.5 high around y = 1, which puts its underside
  // at 0.75.
  ASSERT_TRUE(physics->raycast({30, 0.2f, 0}, {0, 1, 0}, 10, kAllLayers, hit));
  EXPECT_EQ(hit.object, &limb);
  EXPECT_NEAR(hit.point.y, 0.75f, 1e-3f);
  steps(60);
  EXPECT_EQ(count("Ball:cEnter:Limb"), 1);
  // The limb's top is at 1.25 and the ball's radius is 0.25, so its centre rests at 1.5.
  EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.05f) << "the ball rests on the limb";
  // Moved while on, it sweeps as kinematic bodies do, carrying what rests on it along.
  for (int i = 1; i <= 10; ++i) {
    // Small moves of 0.02 m a step, about 1 m/s, ending at 30.2. The ball must still be at its
    // resting height afterwards.
    limb.transform().setPosition({30 + 0.02f * static_cast<float>(i), 1, 0});
    steps(1);
  }
  EXPECT_NEAR(rb.position().x, 30.2f, 1e-3f);
  EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.05f);
}

TEST_F(PhysicsScene, RaysHonourLayersAndReportComponents) {
  Object& nearWall = make("Near", {0, 0, 5});
  nearWall.setLayer(3);
  BoxCollider& nearBox = box(nearWall, {4, 4, 0.2f});
  Object& farWall = make("Far", {0, 0, 10});
  farWall.setLayer(4);
  box(farWall, {4, 4, 0.2f});
  // The zone is nearer than both walls, so a ray that counted triggers by default would hit it
  // first.
  Object& zone = make("Zone", {0, 0, 2});
  box(zone, {4, 4, 0.2f}, true);

  RaycastHit hit;
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, hit));
  EXPECT_EQ(hit.collider, &nearBox);
  EXPECT_EQ(hit.object, &nearWall);
  EXPECT_EQ(hit.body, nullptr);
  // The wall is 0.2 thick around z = 5, so its front face is at 4.9.
  EXPECT_NEAR(hit.distance, 4.9f, 1e-3f);
  // The mask has one bit per layer: with only bit 4 set, the ray passes the near wall on layer 3
  // and reaches the far one.
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 4, hit));
  EXPECT_EQ(hit.object, &farWall);
  EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 7, hit));
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, hit, true));
  EXPECT_EQ(hit.object, &zone) << "triggers only when asked";

  // Layer and pose changes made by code count at once.
  nearWall.setLayer(5);
  farWall.transform().setPosition({0, 0, 7});
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 4, hit));
  // No step has run since the move, so the ray must use the new pose: 7 less half the thickness is
  // 6.9.
  EXPECT_NEAR(hit.distance, 6.9f, 1e-3f);
  ASSERT_TRUE(physics->raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 5, hit));
  EXPECT_EQ(hit.object, &nearWall);
}

TEST_F(PhysicsScene, LayerPairsFromSettingsStopContacts) {
  Object& g = make("Settings");
  auto& s = g.addComponent<PhysicsSettings>();
  s.groundPlane = true;
  s.groundLayer = 1;
  s.ignoreCollisions = {{1, 2}};
  // Called after the fields are set on a component that is already live, so that the ground and
  // the ignored pair are in force before the bodies are made.
  s.apply();
  Object& ghost = make("Ghost", {0, 2, 0});
  ghost.setLayer(2);
  box(ghost, {1, 1, 1});
  ghost.addComponent<RigidBody>();
  Object& crate = make("Crate", {3, 2, 0});
  box(crate, {1, 1, 1});
  crate.addComponent<RigidBody>();
  steps(100);
  // In two seconds of free fall the ghost drops almost 20 m, far beyond the limit. The crate keeps
  // its default layer and lands as usual, so the ground itself is there.
  EXPECT_LT(ghost.transform().position().y, -5.0f) << "layer 2 falls through the layer 1 ground";
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
  g.setActive(false);  // the defaults come back: no ground, everything collides
  EXPECT_TRUE(physics->layersCollide(1, 2));
  // The crate was at rest when its ground went away, and it must start falling again without being
  // touched.
  steps(50);
  EXPECT_LT(crate.transform().position().y, -1.0f);
}

// A crate resting inside a zone loses its contact without exit calls however it leaves the
// simulation, and gets a fresh enter when it comes back.
TEST_F(PhysicsScene, LeavingTheSimulationEndsContactsWithoutExitsAndComingBackEntersAgain) {
  struct Case {
    const char* name;
    std::function<void(Object& crate)> leave, back;
  };
  // Each case pairs a way out of the simulation with its reverse. The crate hangs under a holder
  // so that the last case can act on the parent and leave the crate's own flags alone.
  const Case cases[] = {
      {"deactivate", [](Object& c) { c.setActive(false); }, [](Object& c) { c.setActive(true); }},
      {"disable collider", [](Object& c) { c.getComponent<BoxCollider>()->setEnabled(false); },
       [](Object& c) { c.getComponent<BoxCollider>()->setEnabled(true); }},
      {"deactivate parent", [](Object& c) { c.parent()->setActive(false); }, [](Object& c) { c.parent()->setActive(true); }},
  };
  for (const Case& k : cases) {
    Object& zone = make("Zone", {0, 0, 0});
    box(zone, {6, 6, 6}, true);
    probe(zone);
    Object& holder = make("Holder");
    Object& crate = make("Crate", {0, 0, 0}, &holder);
    box(crate, {1, 1, 1});
    crate.addComponent<RigidBody>().setKinematic(true);
    probe(crate);
    steps(3);
    EXPECT_EQ(count("Zone:tEnter:Crate"), 1) << k.name;
    // Drops the first enter and the stays, so that the next comparison with an empty log covers
    // only what follows the departure.
    take();
    k.leave(crate);
    steps(3);
    EXPECT_EQ(take(), Lines{}) << k.name << ": no exit, no stays";
    k.back(crate);
    steps(2);
    EXPECT_EQ(count("Zone:tEnter:Crate"), 1) << k.name;
    EXPECT_EQ(count("Crate:tEnter:Zone"), 1) << k.name;
    EXPECT_EQ(count("Zone:tExit:Crate"), 0) << k.name;
    // Every case makes objects under the same names. The old ones are destroyed and the log
    // emptied so that they cannot add to the next case's counts.
    engine.destroyNow(zone);
    engine.destroyNow(holder);
    steps(1);
    take();
  }
}

TEST_F(PhysicsScene, HooksThatDestroyOrDeactivateMidDeliveryAreSafe) {
  Object& zone = make("Zone");
  box(zone, {6, 6, 6}, true);
  auto& zp = probe(zone);
  Object& a = make("A");
  box(a, {1, 1, 1});
  a.addComponent<RigidBody>().setKinematic(true);
  probe(a);
  Object& b = make("B", {1, 0, 0});
  box(b, {1, 1, 1});
  b.addComponent<RigidBody>().setKinematic(true);
  probe(b);
  // The zone hears of A or B first (event order is not fixed) and destroys A at once, and
  // deactivates B; neither may hear of anything after that.
  zp.onEnter = [&](const Contact&) {
    if (!a.destroyed()) engine.destroyNow(a);
    b.setActive(false);
  };
  steps(1);
  EXPECT_EQ(count("A:tEnter:Zone"), 0);
  EXPECT_EQ(count("B:tEnter:Zone"), 0);
  EXPECT_EQ(count("Zone:tEnter:A") + count("Zone:tEnter:B"), 1) << "the rest of the step is dropped";
  steps(3);
  EXPECT_EQ(count("Zone:tStay:A") + count("Zone:tStay:B"), 0);
  // Without this, B's fresh enter would deactivate it again.
  zp.onEnter = nullptr;
  take();
  b.setActive(true);
  steps(1);
  EXPECT_EQ(count("Zone:tEnter:B"), 1);
  // Only B's body is left: A was destroyed together with its body, and the zone is a static
  // collider.
  EXPECT_EQ(physics->bodyCount(), 1u);
}

TEST_F(PhysicsScene, ReparentingAColliderUnderAnotherBodyKeepsItsContact) {
  Object& zone = make("Zone");
  // The zone reaches from -5 to 5 on x, so the sensor is inside it before and after the change of
  // parent.
  box(zone, {10, 6, 6}, true);
  auto& zp = probe(zone);
  Object& left = make("Left", {-2, 0, 0});
  left.addComponent<RigidBody>().setKinematic(true);
  Object& right = make("Right", {2, 0, 0});
  right.addComponent<RigidBody>().setKinematic(true);
  Object& sensor = make("Sensor", {-2, 0, 0}, &left);
  box(sensor, {1, 1, 1});
  steps(2);
  ASSERT_EQ(count("Zone:tEnter:Sensor"), 1);
  EXPECT_EQ(zp.contacts.back().otherBody, &left);
  sensor.transform().setParent(&right.transform(), false);  // now at (3, 0, 0), still inside
  steps(2);
  EXPECT_EQ(count("Zone:tEnter:Sensor"), 1) << "no new enter";
  EXPECT_EQ(count("Zone:tExit:Sensor"), 0);
  // With no new enter and no exit, the latest contact is a stay, and it must already name the new
  // body.
  EXPECT_EQ(zp.contacts.back().otherBody, &right);
  right.transform().setPosition({30, 0, 0});  // carries the sensor out
  steps(2);
  EXPECT_EQ(count("Zone:tExit:Sensor"), 1);
  // The exit too has to name the body that carried the sensor out, not the one it first entered
  // with.
  EXPECT_EQ(zp.contacts.back().otherBody, &right);
  // Left without the sensor: moving it no longer touches the zone.
  left.transform().setPosition({0, 0, 0});
  steps(2);
  EXPECT_EQ(count("Zone:tEnter:Sensor"), 1);
}

TEST_F(PhysicsScene, RemovingTheBodyLeavesItsCollidersStatic) {
  Object& crate = make("Crate", {0, 3, 0});
  box(crate, {1, 1, 1});
  auto& rb = crate.addComponent<RigidBody>();
  steps(10);
  const float y = crate.transform().position().y;
  EXPECT_LT(y, 3.0f);
  // Destroys the component alone; the object and its box collider stay.
  engine.destroyNow(rb);
  steps(10);
  // Compared exactly, because a static crate must not move at all, not even by rounding.
  EXPECT_EQ(crate.transform().position().y, y);
  RaycastHit hit;
  ASSERT_TRUE(physics->raycast({0, 10, 0}, {0, -1, 0}, 20, kAllLayers, hit));
  EXPECT_EQ(hit.object, &crate);
  // The collider still answers rays, but as a static one it reports no body.
  EXPECT_EQ(hit.body, nullptr);
}


TEST_F(PhysicsScene, MeshCollidersTakeTrianglesFromTheProviderOrFallBackToABox) {
  auto ramp = std::make_shared<TriangleMesh>();
  ramp->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 5, 5}, {-5, 5, 5}};  // rises 5 m over 10 m
  // Both triangles are wound so that their normals point upwards, towards the rays that come from
  // above.
  ramp->indices = {0, 2, 1, 0, 3, 2};
  // Only one name yields triangles; a null result is what makes a collider fall back to a box.
  physics->setMeshProvider([&](const MeshCollider& m) -> std::shared_ptr<const TriangleMesh> {
    return m.mesh == "ramp" ? ramp : nullptr;
  });
  Object& road = make("Road", {0, 0, 0});
  auto& rm = road.addComponent<MeshCollider>();
  rm.mesh = "ramp";  // named after the component went live: looked up again at the next sync
  physics->syncTransforms();
  EXPECT_FALSE(rm.usingFallback());
  RaycastHit hit;
  ASSERT_TRUE(physics->raycast({0, 20, 0}, {0, -1, 0}, 40, kAllLayers, hit));
  EXPECT_EQ(hit.collider, &rm);
  // Height along the ramp is (z + 5) / 2, so at z = 0 the ray meets it at 2.5. Doubling the y
  // scale below doubles that to 5.
  EXPECT_NEAR(hit.point.y, 2.5f, 0.01f) << "the middle of the ramp";
  road.transform().setLocalScale({1, 2, 1});  // scale reaches the triangles
  ASSERT_TRUE(physics->raycast({0, 20, 0}, {0, -1, 0}, 40, kAllLayers, hit));
  EXPECT_NEAR(hit.point.y, 5.0f, 0.01f);

  Object& rock = make("Rock", {20, 0, 0});
  // The provider has no triangles for this one, so it collides as a unit box with its top at 0.5,
  // and the log says which object did so.
  auto& fallback = rock.addComponent<MeshCollider>();
  EXPECT_TRUE(fallback.usingFallback());
  EXPECT_TRUE(engine.log().contains("MeshCollider on 'Rock': no triangles for mesh ''; colliding as a box of 1 x 1 x 1"));
  ASSERT_TRUE(physics->raycast({20, 20, 0}, {0, -1, 0}, 40, kAllLayers, hit));
  EXPECT_EQ(hit.object, &rock);
  EXPECT_NEAR(hit.point.y, 0.5f, 0.01f);
}


TEST_F(PhysicsScene, ForcesAndConstraintsThroughTheComponent) {
  Object& o = make("Puck");
  box(o, {1, 1, 1});
  auto& rb = o.addComponent<RigidBody>();
  // With gravity off, the velocity after a step comes from the push alone and can be compared with
  // a worked value.
  rb.setUseGravity(false);
  rb.setMass(2);
  rb.setAngularDrag(0);
  struct Case {
    const char* name;
    std::function<void()> push;
    Vec3 velocity;
  };
  // Expected velocities for 2 kg: an impulse of 1 gives 1 / 2 = 0.5, a velocity change ignores the
  // mass, and a relative 100 N gives 100 / 2 * 0.02 = 1 m/s. That last push is along the puck's
  // own z, which a turn of 90 degrees about y points along world x.
  const Case cases[] = {
      {"force", [&] { rb.addForce({10, 0, 0}); }, {0.1f, 0, 0}},  // 10 N on 2 kg for 0.02 s
      {"impulse", [&] { rb.addImpulse({0, 0, 1}); }, {0, 0, 0.5f}},
      {"velocity change", [&] { rb.addForce({0, 3, 0}, ForceMode::velocityChange); }, {0, 3, 0}},
      {"relative force", [&] { o.transform().setEulerAngles({0, 90, 0}); rb.addRelativeForce({0, 0, 100}); }, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    // Clears motion and pose, then runs a step without a push, so that nothing from the previous
    // case leaks into the next measurement.
    rb.stop();
    o.transform().setPosition({});
    o.transform().setRotation({});
    steps(1);
    c.push();
    steps(1);
    EXPECT_NEAR(distance(rb.velocity(), c.velocity), 0.0f, 1e-3f) << c.name;
  }
  rb.stop();
  // Pushing along z one metre to the side on x gives a torque about y. The same push is repeated
  // below with rotation frozen and must then give no spin at all.
  rb.addForceAtPosition({0, 0, 50}, rb.worldCenterOfMass() + Vec3{1, 0, 0}, ForceMode::impulse);
  steps(1);
  EXPECT_GT(rb.angularVelocity().length(), 1.0f) << "off-centre pushes spin";
  rb.stop();
  rb.setConstraints(freezeRotation);
  rb.addForceAtPosition({0, 0, 50}, rb.worldCenterOfMass() + Vec3{1, 0, 0}, ForceMode::impulse);
  steps(1);
  EXPECT_EQ(rb.angularVelocity().length(), 0.0f) << "frozen rotation";
  // An impossible mass is refused: the old value of 2 stays in force and the reason goes to the
  // log.
  rb.setMass(-3);
  EXPECT_EQ(rb.mass(), 2.0f) << "a live body keeps its mass";
  EXPECT_TRUE(engine.log().contains("RigidBody on 'Puck': mass must be positive (got -3)"));
}

TEST_F(PhysicsScene, AutomationContactsAreBuiltAsThePhysicsBuildsThem) {
  Object& gate = make("Gate", {0, 0, 10});
  box(gate, {4, 4, 1}, true);
  probe(gate);
  Object& truck = make("Truck");
  truck.addComponent<RigidBody>().setKinematic(true);
  Object& hull = make("Hull", {}, &truck);
  BoxCollider& hullBox = box(hull, {2, 2, 4});
  auto& truckProbe = probe(truck);
  // The path names the listener and the other field what it touches; the last argument picks a
  // trigger event when true and a collision event when false. The hull has no body of its own, so
  // the truck above it hears the event.
  Json r = physicsContactCommand(engine, {{"path", "Truck/Hull"}, {"other", "Gate"}, {"event", "enter"}}, true);
  EXPECT_EQ(r["physics"], true);
  // The gate has a probe as well but logs nothing: the command delivers to the listener's side
  // only.
  EXPECT_EQ(take(), (Lines{"Truck:tEnter:Gate"})) << "the collider's body object hears of it";
  ASSERT_EQ(truckProbe.contacts.size(), 1u);
  EXPECT_EQ(truckProbe.contacts[0].collider, gate.getComponent<BoxCollider>());
  EXPECT_EQ(truckProbe.contacts[0].otherBody, nullptr);

  r = physicsContactCommand(engine, {{"path", "Gate"}, {"other", "Truck"}, {"event", "exit"}}, true);
  EXPECT_EQ(take(), (Lines{"Gate:tExit:Hull"})) << "a body's object stands for its first collider";
  const Contact& c = gate.getComponent<test::ContactProbe>()->contacts.back();
  EXPECT_EQ(c.collider, &hullBox);
  EXPECT_EQ(c.otherBody, &truck);
  EXPECT_EQ(c.otherRoot, &truck);

  // With no collider on the listener, the result reports physics as false. The event is still
  // delivered, and it names the truck itself instead of its hull.
  Object& bare = make("Bare");
  probe(bare);
  r = physicsContactCommand(engine, {{"path", "Bare"}, {"other", "Truck"}, {"event", "stay"}}, false);
  EXPECT_EQ(r["physics"], false);
  EXPECT_EQ(take(), (Lines{"Bare:cStay:Truck"}));
  // An unknown object and an unknown event name are both errors rather than silent no-ops.
  EXPECT_THROW(physicsContactCommand(engine, {{"path", "Bare"}, {"other", "Nope"}, {"event", "enter"}}, true), AutomationError);
  EXPECT_THROW(physicsContactCommand(engine, {{"path", "Bare"}, {"other", "Gate"}, {"event", "touch"}}, true), AutomationError);
}

TEST_F(PhysicsScene, FlatTriggersReportEachOverlapOnceToBothSides) {
  Object& crack = make("Crack", {0, 0, 0});
  auto& zone = crack.addComponent<BoxCollider2D>();
  zone.size = {2, 2};
  zone.isTrigger = true;
  probe(crack);
  Object& piece = make("Piece", {-5, 0, 0});
  piece.addComponent<BoxCollider2D>();
  probe(piece);
  // Twenty moves of 0.5 m take the piece from x = -5 to 5, right through the zone.
  for (int i = 0; i < 20; ++i) {  // across and out the other side
    piece.transform().translate({0.5f, 0, 0});
    steps(1);
  }
  // The whole log is compared, so it also shows that flat triggers write one enter per side and no
  // stay or exit line.
  EXPECT_EQ(take(), (Lines{"Crack:enter2D:Piece", "Piece:enter2D:Crack"}));
  for (int i = 0; i < 20; ++i) {  // and back
    piece.transform().translate({-0.5f, 0, 0});
    steps(1);
  }
  EXPECT_EQ(take(), (Lines{"Crack:enter2D:Piece", "Piece:enter2D:Crack"}));
  piece.transform().setPosition({0, 0, 0});
  // Deactivated before any step has seen it inside the zone, so no enter is due either.
  piece.setActive(false);
  steps(2);
  EXPECT_EQ(take(), Lines{}) << "an inactive piece overlaps nothing";
}

}  // namespace
}  // namespace cc
