/*
 * Tests the vehicle simulation directly on a physics world, without scene objects. Vehicles are
 * set down just above the ground, given throttle, steering and brake, and stepped at 0.02 s; the
 * tests then compare speed, heading, tilt or damage with ranges. Several tests run a second
 * vehicle with one setting changed, or the same car before and after repair, so that the
 * difference can be put down to that one cause.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/vehicle/vehicle.hpp"
#include "game/vehicles/game_vehicles.hpp"

namespace cc {
namespace {

constexpr float kDt = 0.02f;

struct VehicleTrack : ::testing::Test {
  PhysicsWorld world;
  VehicleTrack() { world.addGroundPlane(); }
  void run(float seconds) {
    for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) world.step(kDt);
  }
  // Takes a point on the ground and lifts the body by its ride height plus 0.1 m, so the vehicle
  // drops a little onto its wheels at the start. Vehicles made here share one world, so two that
  // live at once need different places.
  std::unique_ptr<Vehicle> make(const VehicleSettings& s, Vec3 at = {}) {
    return std::make_unique<Vehicle>(world, s, at + Vec3{0, s.rideHeight() + 0.1f, 0}, Quat{});
  }
};

struct Preset {
  const char* name;
  VehicleSettings settings;
  // Allowed ranges: seconds from rest to 60 km/h, then top speed in km/h.
  float to60Min, to60Max, topMin, topMax;
};

TEST_F(VehicleTrack, PresetsAccelerateAndTopOutAsTheirRolesNeed) {
  const Preset presets[] = {
      {"truck", vehicles::truck(), 6.5f, 9.5f, 92, 104},
      {"car", vehicles::car(), 4.0f, 6.5f, 130, 145},
      {"police", vehicles::police(), 3.0f, 5.0f, 150, 165},
  };
  for (const Preset& p : presets) {
    // Each preset gets a world of its own, so the vehicles cannot meet on the same straight.
    PhysicsWorld w;
    w.addGroundPlane();
    Vehicle v(w, p.settings, {0, p.settings.rideHeight() + 0.1f, 0}, {});
    // One second to settle on the wheels before the clock starts.
    for (int i = 0; i < 50; ++i) w.step(kDt);
    v.setInput(1, 0);
    float t60 = -1, top = 0;
    for (int i = 0; i < 3000; ++i) {
      w.step(kDt);
      // Counts the step just made, so i = 324 means 6.5 s. If 60 is not reached, t60 stays at -1
      // and fails the lower bound.
      if (t60 < 0 && v.speedKmh() >= 60) t60 = float(i + 1) * kDt;
      top = std::max(top, v.speedKmh());
    }
    EXPECT_GE(t60, p.to60Min) << p.name;
    EXPECT_LE(t60, p.to60Max) << p.name;
    EXPECT_GE(top, p.topMin) << p.name;
    EXPECT_LE(top, p.topMax) << p.name;
    EXPECT_NEAR(v.position().x, 0.0f, 0.5f) << p.name << " runs straight";
    EXPECT_GE(v.gear(), 3) << p.name << " shifted up";
  }
}

TEST_F(VehicleTrack, TruckStopsAndIgnoresInputWithoutControl) {
  auto truck = make(vehicles::truck());
  truck->setInput(1, 0);
  run(10);
  ASSERT_GT(truck->speedKmh(), 60);
  truck->setCanControl(false);
  run(8);
  EXPECT_LT(truck->speedKmh(), 0.5f);
  Vec3 parked = truck->position();
  truck->setInput(1, 1);  // ignored
  run(3);
  EXPECT_LT(distance(truck->position(), parked), 0.2f);
  EXPECT_FALSE(truck->controlled());
  // The input set while control was off comes into force now; no further setInput() is made before
  // the speed check.
  truck->setCanBeDriven(true);  // hands control back
  EXPECT_TRUE(truck->controlled());
  run(3);
  EXPECT_GT(truck->speedKmh(), 10);
}

TEST_F(VehicleTrack, BrakesReverseAndSteer) {
  auto car = make(vehicles::car());
  // Negative throttle from rest drives backwards, so gear() must report -1. The speed check allows
  // 1 km/h beyond the reverse limit.
  car->setInput(-1, 0);
  run(4);
  EXPECT_LT(car->forwardSpeedKmh(), -10);
  EXPECT_GE(car->forwardSpeedKmh(), -vehicles::car().reverseTopSpeedKmh - 1);
  EXPECT_EQ(car->gear(), -1);
  car->setInput(1, 0);  // stops the reverse roll before driving on
  run(4);
  EXPECT_GT(car->forwardSpeedKmh(), 10);
  car->setInput(0.5f, 1);
  Vec3 before = car->forward();
  run(2);
  EXPECT_GT(car->forward().x, before.x + 0.3f) << "positive steer turns right (+x)";
  car->setInput(0, 0, 1);
  run(6);
  EXPECT_LT(car->speedKmh(), 1);
}

// 0 points along +z and 90 along +x. The result jumps at 180, and callers subtract headings
// without wrapping, so they have to stay clear of that direction.
float headingDeg(const Vehicle& v) {
  Vec3 f = v.forward();
  return std::atan2(f.x, f.z) * kRad2Deg;
}

// Up to a steady speed on the flat with the gas held a little.
void cruise(VehicleTrack& t, Vehicle& v, float kmh) {
  // Full throttle until the speed is reached, or for 60 s at most, then half a second at 0.3 to
  // steady it. It does not report a speed that was missed.
  for (int i = 0; i < 3000 && v.speedKmh() < kmh; ++i) {
    v.setInput(1, 0);
    t.world.step(kDt);
  }
  v.setInput(0.3f, 0);
  t.run(0.5f);
}

// A 0.3 s full-lock tap at 35 km/h: the heading change at release and 3 s later.
struct Tap {
  float atRelease, atRest;
};
Tap tap(VehicleTrack& t, Vehicle& v) {
  cruise(t, v, 35);
  // Both results are measured from the heading just before the tap, so what the cruise added does
  // not count.
  const float h0 = headingDeg(v);
  v.setInput(0.3f, 1);
  t.run(0.3f);
  const float atRelease = headingDeg(v) - h0;
  v.setInput(0.3f, 0);
  t.run(3);
  return {atRelease, headingDeg(v) - h0};
}

TEST_F(VehicleTrack, TruckTurnsWhileTheWheelIsTurnedAndStopsTurningWhenItStraightens) {
  auto truck = make(vehicles::truck());
  const Tap a = tap(*this, *truck);
  EXPECT_GT(a.atRest, 4);
  // At least three quarters of the turn must be done when the wheel is released: of 8 degrees in
  // the end, 6 by then.
  EXPECT_GE(a.atRelease, 0.75f * a.atRest);
  const float later = headingDeg(*truck);
  run(2);
  EXPECT_NEAR(headingDeg(*truck), later, 0.2f) << "runs straight again";

  // Without the yaw assist the same tap turns on long after the wheel is straight.
  VehicleSettings loose = vehicles::truck();
  loose.yawAssist = 0;
  // Starts 20 m to the side, as the first truck is still in this world.
  auto plain = make(loose, {20, 0, 0});
  const Tap b = tap(*this, *plain);
  // Compares shares of the turn, not degrees: if the assisted truck had done 0.80 of its turn at
  // release, this one must be below 0.75.
  EXPECT_LT(b.atRelease / b.atRest, a.atRelease / a.atRest - 0.05f);
}

TEST_F(VehicleTrack, LiftingOffSlowsTheTruckButNeverHoldsItOrPullsItBack) {
  VehicleSettings s = vehicles::truck();
  auto truck = make(s);
  cruise(*this, *truck, 35);
  truck->setInput(0, 0);
  const float v0 = truck->speedKmh();
  run(2);
  // Average loss over the 2 s: from 35 down to 29 km/h is 3 km/h per second.
  const float decel = (v0 - truck->speedKmh()) / 2;
  EXPECT_GE(decel, 1.5f) << "km/h per second";
  EXPECT_LT(decel, 6.0f) << "engine braking, not the brakes";
  run(40);
  EXPECT_LT(truck->speedKmh(), 0.5f);
  // Uses the signed speed, because the plain speed above would not show a slow roll backwards.
  EXPECT_GT(truck->forwardSpeedKmh(), -0.2f);

  // Coasting from speed, the engine's drag is what makes the difference.
  s.engineBraking = 0;
  auto coaster = make(s, {20, 0, 0});
  cruise(*this, *coaster, 35);
  coaster->setInput(0, 0);
  const float c0 = coaster->speedKmh();
  run(2);
  EXPECT_LT((c0 - coaster->speedKmh()) / 2, decel - 0.5f);
}

TEST_F(VehicleTrack, CorneringHardStaysUpright) {
  for (VehicleSettings s : {vehicles::truck(), vehicles::car()}) {
    auto v = make(s, {0, 0, 0});
    v->setInput(1, 0);
    run(12);
    for (int i = 0; i < 400; ++i) {
      // Steering flips between full left and full right every 60 steps, or 1.2 s, for 8 s in all.
      v->setInput(1, (i / 60) % 2 ? 1.0f : -1.0f);
      world.step(kDt);
      // An up vector with y above 0.8 means a tilt of less than about 37 degrees.
      ASSERT_GT((v->rotation() * Vec3::up()).y, 0.8f) << "step " << i;
    }
    // The next vehicle starts at the same spot in the same world, so this one must be gone first.
    v.reset();
  }
}

TEST_F(VehicleTrack, CrashDentsUntilRepaired) {
  ColliderDesc wall;
  // The wall spans x from -10 to 10 and its near face is at z = 59.5. The car must still be short
  // of it after 3 s and have hit it within the next 6.
  wall.shape.size = {20, 4, 1};
  wall.position = {0, 2, 60};
  world.addCollider(kNoId, wall);
  auto car = make(vehicles::car());
  float reported = -1;
  car->onDamaged = [&](float d) { reported = d; };
  car->setInput(1, 0);
  run(3);
  EXPECT_EQ(car->damage(), 0.0f) << "driving does not damage";
  run(6);
  EXPECT_GT(car->damage(), 0.05f);
  EXPECT_EQ(reported, car->damage());

  // A dented engine pulls less: compare the speed reached from rest in 3 s.
  auto speedAfter = [&](Vehicle& v) {
    // Starts both runs from the same place, beside the wall's end at x = 10 and facing away from
    // it, so that only the damage differs.
    v.teleport({30, v.settings().rideHeight() + 0.1f, 0}, Quat::euler(0, 180, 0));
    run(0.5f);
    v.setInput(1, 0);
    run(3);
    return v.speedKmh();
  };
  float dented = speedAfter(*car);
  car->requestRepair();
  // The repair is only requested above; a few steps are run before the damage is expected to be
  // zero.
  run(0.1f);
  EXPECT_EQ(car->damage(), 0.0f);
  float repaired = speedAfter(*car);
  EXPECT_GT(repaired, dented + 2);
}

TEST_F(VehicleTrack, UpsideDownAndStillRightsItself) {
  VehicleSettings s = vehicles::car();
  Vehicle car(world, s, {0, 2, 0}, Quat::euler(0, 30, 180));
  run(1);
  ASSERT_TRUE(car.upsideDown());
  // Waits out the vehicle's own delay plus 2 s for the turn and for landing on the wheels.
  run(s.selfRightDelay + 2);
  EXPECT_FALSE(car.upsideDown());
  EXPECT_GT((car.rotation() * Vec3::up()).y, 0.95f);
  EXPECT_NEAR(car.rotation().eulerAngles().y, 30.0f, 3.0f) << "keeps its heading";
  EXPECT_GE(car.groundedWheels(), 4);
}

TEST_F(VehicleTrack, WheelsRideThroughTriggersAndOnMeshRoads) {
  // A road made of triangles, with a big trigger volume over part of it.
  auto road = std::make_shared<TriangleMesh>();
  road->vertices = {{-5, 1, -10}, {5, 1, -10}, {5, 1, 200}, {-5, 1, 200}};
  // Two triangles form a flat strip 10 m wide at y = 1, from z = -10 to 200. Their winding makes
  // the edge cross products point up.
  road->indices = {0, 2, 1, 0, 3, 2};
  ColliderDesc mesh;
  mesh.shape.type = ShapeType::mesh;
  mesh.shape.mesh = road;
  world.addCollider(kNoId, mesh);
  ColliderDesc zone;
  zone.shape.size = {10, 6, 20};
  // Covers z from 50 to 70 and y from 0 to 6, so the road surface runs through the inside of the
  // zone.
  zone.position = {0, 3, 60};
  zone.trigger = true;
  ColliderId zoneId = world.addCollider(kNoId, zone);

  VehicleSettings s = vehicles::car();
  Vehicle car(world, s, {0, 1 + s.rideHeight() + 0.1f, 0}, {});
  car.setInput(0.6f, 0);
  int enters = 0, exits = 0;
  float minY = 1e9f, maxY = -1e9f;
  for (int i = 0; i < 600; ++i) {
    world.step(kDt);
    for (const PhysicsEvent& e : world.takeEvents()) {
      // The zone can be on either side of an event, so both ids are compared.
      if (e.a != zoneId && e.b != zoneId) continue;
      enters += e.kind == ContactKind::triggerEnter;
      exits += e.kind == ContactKind::triggerExit;
    }
    // Leaves out the first 2 s, when the car drops and settles, and stops at z = 150, well before
    // the road ends at 200.
    if (i > 100 && car.position().z < 150) {
      minY = std::min(minY, car.position().y);
      maxY = std::max(maxY, car.position().y);
    }
  }
  EXPECT_GT(car.position().z, 90);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
  EXPECT_LT(maxY - minY, 0.1f) << "ride height steady through the trigger";
  EXPECT_NEAR(minY, 1 + s.rideHeight(), 0.1f);
}

TEST(VehicleSettingsCheck, RejectsImpossibleValues) {
  EXPECT_EQ(vehicles::truck().validate(), "");
  EXPECT_EQ(vehicles::trailer().validate(), "");
  VehicleSettings s = vehicles::car();
  // Each case starts from a fresh valid car and breaks one thing, so the message must name that
  // field. The torque curve fails because its second point has a lower rpm than the first.
  s.mass = -5;
  EXPECT_NE(s.validate().find("mass"), std::string::npos);
  s = vehicles::car();
  s.axles.clear();
  EXPECT_NE(s.validate().find("axle"), std::string::npos);
  s = vehicles::car();
  s.torqueCurve = {{3000, 100}, {2000, 120}};
  EXPECT_NE(s.validate().find("rpm"), std::string::npos);
  s = vehicles::car();
  s.chassis[0].size.y = 0;
  EXPECT_NE(s.validate().find("chassis"), std::string::npos);
}

}  // namespace
}  // namespace cc
