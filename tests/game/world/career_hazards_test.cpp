// The career world's hazards with real physics: the truck driven by its own controls off the
// quarry's rim and into the ditch by the ramp (righted once, then drivable), into the lake and
// the river (the level is lost), and a truck that keeps speeding caught three times by the
// police (the third catch loses the level).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/text.hpp"
#include "engine/vehicle/vehicle.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/level/truck_reset.hpp"
#include "game/world/autopilot.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

constexpr float kDt = 1.0f / 30.0f;
constexpr PopUp kTimeOverPanel = PopUp::TimeOver, kLossPanel = PopUp::GameOver;

// Counts the police cars' collisions with the object it sits on, as physics reports them.
class PoliceContacts : public Behaviour {
 public:
  std::vector<Object*> police;
  int count = 0;
  void onCollisionEnter(const Contact& c) override {
    if (std::find(police.begin(), police.end(), c.otherBody) != police.end()) ++count;
  }
};

struct FallCase {
  const char* what;
  int level;
  Vec3 start;
  float heading;
  const char* volume;
  bool tumbles;  // goes over an edge nose first before the volume catches it
};

struct WaterCase {
  const char* what;
  int level;
  Vec3 start;  // on the road beside the water
  float heading;
  const char* water;
};

struct CareerHazard : WorldFixture {
  gameControler& gc() { return *gameControler::Instance.get(); }
  VehicleController& truck() { return *gc().TruckScipt.get(); }
  Transform& pose() { return truck().object().transform(); }
  int resets() { return TruckReset::on(gc()).restarts(); }

  // Opens a level and closes its story panel as the player's tap does: the countdown runs.
  [[nodiscard]] bool begin(int level) {
    open("driving", level);
    if (!gameControler::Instance.get() || !gc().TruckScipt.get()) {
      ADD_FAILURE() << "level " << level << " has no controller or truck";
      return false;
    }
    frames(1, kDt);
    gc().hidegamestory();
    frames(2, kDt);
    EXPECT_TRUE(gc().countdown.running()) << "the countdown did not start";
    return gc().countdown.running();
  }
  // The loss panel's line saying why.
  std::string reasonShown() {
    const Text* t = gc().lossReasonText.get();
    return t && t->object().activeInHierarchy() ? t->text : "(no reason line shown)";
  }
  void placeTruck(Vec3 at, float heading) { truck().teleport(at, Quat::euler(0, heading, 0)); }
  // Frames with the given controls until `done` holds or `seconds` pass; false on time-out.
  template <class Done>
  bool driveUntil(float throttle, float seconds, Done done) {
    for (float t = 0; t < seconds; t += kDt) {
      truck().setDriverInput(throttle, 0, 0);
      engine->frame(kDt);
      if (done()) return true;
    }
    return false;
  }
  // Horizontal distance from a point to a trigger box (0 inside).
  static float outside(Object& volume, Vec3 p) {
    const auto* box = volume.getComponent<BoxCollider>();
    const Vec3 c = volume.transform().position() + box->center;
    const float dx = std::max(0.0f, std::fabs(p.x - c.x) - box->size.x * 0.5f);
    const float dz = std::max(0.0f, std::fabs(p.z - c.z) - box->size.z * 0.5f);
    return std::hypot(dx, dz);
  }
  std::string where() {
    const Vec3 p = pose().position();
    std::ostringstream s;
    s << "truck at (" << p.x << ", " << p.y << ", " << p.z << ") up.y " << pose().up().y << ", "
      << (truck().vehicle() ? truck().vehicle()->groundedWheels() : -1) << " wheels down, " << truck().speedKmh() << " km/h";
    return s.str();
  }

  void drive(const FallCase& c) {
    if (!begin(c.level)) return;
    Object* volume = find(c.volume);
    ASSERT_NE(volume, nullptr);
    placeTruck(c.start, c.heading);
    float lowestUp = 1;
    ASSERT_TRUE(driveUntil(1, 15, [&] {
      lowestUp = std::min(lowestUp, pose().up().y);
      return resets() > 0;
    })) << "no fall reset: " << where();
    EXPECT_LT(outside(*volume, pose().position()), 6.0f) << "reset away from " << c.volume << ": " << where();
    if (c.tumbles) {
      EXPECT_LT(lowestUp, 0.9f) << "the truck never tipped over the edge";
    }

    // Hands off while the reset runs and the truck settles.
    ASSERT_TRUE(driveUntil(0, 6, [&] { return !gc().resetAgain; })) << "the reset never ends: " << where();
    driveUntil(0, 2, [] { return false; });
    EXPECT_EQ(resets(), 1) << "one fall, one reset";
    EXPECT_GT(pose().up().y, std::cos(8 * kDeg2Rad)) << where();
    ASSERT_NE(truck().vehicle(), nullptr);
    EXPECT_EQ(truck().vehicle()->groundedWheels(), truck().vehicle()->wheelCount()) << where();
    EXPECT_TRUE(truck().canControl());
    EXPECT_FALSE(gc().gameOver);
    EXPECT_FALSE(gc().gameWin);

    // Drivable again: it pulls away on its wheels and the countdown goes on.
    const Vec3 from = pose().position();
    const float timer = gc().countdown.left();
    driveUntil(1, 3, [] { return false; });
    EXPECT_GT(distance(pose().position(), from), 8.0f) << where();
    EXPECT_GT(truck().forwardSpeedKmh(), 12.0f) << where();
    EXPECT_GT(pose().up().y, 0.9f) << where();
    EXPECT_EQ(resets(), 1) << "driving on through the volume is no new fall";
    EXPECT_NEAR(gc().countdown.left(), timer - 3, 0.2f);
    EXPECT_FALSE(gc().gameOver);
  }

  void drive(const WaterCase& c, bool fresh = true) {
    if (fresh && !begin(c.level)) return;
    Object* water = find(c.water);
    ASSERT_NE(water, nullptr);
    placeTruck(c.start, c.heading);
    ASSERT_TRUE(driveUntil(1, 20, [&] { return gc().gameOver; })) << "never lost: " << where();
    EXPECT_LT(outside(*water, pose().position()), 4.0f) << "lost away from " << c.water << ": " << where();
    EXPECT_TRUE(GameManager::Instance().hideController);
    EXPECT_FALSE(gc().popUpActive(kLossPanel)) << "the panel waits for the truck to sink";

    float waited = 0;
    while (!gc().popUpActive(kLossPanel) && waited < 5) {
      engine->frame(kDt);
      waited += kDt;
    }
    EXPECT_TRUE(gc().popUpActive(kLossPanel));
    EXPECT_EQ(reasonShown(), "In the water");
    EXPECT_NEAR(waited, 3, 0.2f);
    EXPECT_FALSE(gc().popUpActive(kTimeOverPanel));
    EXPECT_FALSE(gc().gameWin);
  }
};

TEST_F(CareerHazard, DrivingIntoAFallVolumeRightsTheTruckOnceAndItDrivesOn) {
  const FallCase cases[] = {
      {"off the quarry's rim", 7, {500, 0.5f, -500}, 180, "World/Ground/Falls/QuarryFloor", true},
      {"off the ramp road into the ditch", 10, {-305, 0.5f, 611}, 0, "World/Ground/Falls/RampDitchNorth", false},
  };
  for (const FallCase& c : cases) {
    SCOPED_TRACE(c.what);
    drive(c);
  }
}

TEST_F(CareerHazard, DrivingIntoTheWaterLosesTheLevel) {
  const WaterCase cases[] = {
      {"the lake from the lake road", 6, {451, 0.5f, 500}, 90, "World/Ground/Water/Lake"},
      {"the river from the river road", 8, {-470, 0.5f, 150}, 270, "World/Ground/Water/River"},
  };
  for (const WaterCase& c : cases) {
    SCOPED_TRACE(c.what);
    drive(c);
  }
}

// An empty gauge loses the level "Out of fuel"; the continue clears the reason, so the next loss
// (the lake) names its own.
TEST_F(CareerHazard, TheLossPanelSaysWhyAndTheContinueClearsTheReason) {
  ASSERT_TRUE(begin(6));
  gc().countdown.setLeft(0.2f);
  frames(12, kDt);
  ASSERT_TRUE(gc().popUpActive(kLossPanel));
  EXPECT_EQ(reasonShown(), "Out of fuel");
  gc().continueAfterReward();
  EXPECT_FALSE(gc().popUpActive(kLossPanel));
  EXPECT_EQ(gc().lossReason, LossReason::None);
  drive(WaterCase{"the lake after a continue", 6, {451, 0.5f, 500}, 90, "World/Ground/Water/Lake"}, false);
}

// Level 5, the first trailer job: a long run where the truck also slows down to back onto the
// trailer, so a truck that speeds whenever it can meets the police again and again.
TEST_F(CareerHazard, ThePoliceCatchATruckThatKeepsSpeedingAndTheThirdCatchLosesTheLevel) {
  constexpr int kLevel = 5;
  open("driving", kLevel);
  ASSERT_NE(gameControler::Instance.get(), nullptr);
  ASSERT_NE(gc().truckObject(), nullptr);
  Autopilot* ap = setAutopilot(*engine, true, true);
  ASSERT_NE(ap, nullptr);
  auto& contacts = gc().truckObject()->addComponent<PoliceContacts>();
  for (const auto& car : gc().playerData.PoliceCars) contacts.police.push_back(car.get());
  ASSERT_EQ(contacts.police.size(), 2u);
  const float limit = gc().playerData.LevelSpeedLimits[kLevel - 1];
  GameManager& gm = GameManager::Instance();
  ASSERT_EQ(gm.GameChances, 3);

  struct Catch {
    float at;
    int lives;
    bool lost, byPolice;
    int livesShown;
  };
  std::vector<Catch> catches;
  float topSpeed = 0, t = 0;
  int lives = gm.GameChances;
  auto livesShown = [&] {
    int n = 0;
    for (const auto& l : gc().playerData.lifes) n += l->activeSelf() ? 1 : 0;
    return n;
  };
  auto report = [&] {
    std::ostringstream s;
    s << "after " << t << " s, top speed " << topSpeed << " km/h (limit " << limit << "), autopilot " << ap->phase() << "; catches:";
    for (const Catch& c : catches) s << " [" << c.at << " s, lives " << c.lives << (c.lost ? ", lost" : "") << (c.byPolice ? "" : ", no police contact") << "]";
    s << "; " << where();
    if (VehicleController* p = gc().policCarScript.get()) {
      s << "; police car " << p->object().name() << (p->object().activeSelf() ? "" : " (off)") << " at "
        << distance(p->object().transform().position(), pose().position()) << " m";
    }
    return s.str();
  };

  for (; t < 240 && !gc().gameOver && !gc().gameWin; t += kDt) {
    const int before = contacts.count;
    engine->frame(kDt);
    topSpeed = std::max(topSpeed, truck().speedKmh());
    if (gm.GameChances != lives || gc().gameOver) {
      lives = gm.GameChances;
      catches.push_back({t, lives, gc().gameOver, contacts.count > before, livesShown()});
    }
  }
  ASSERT_TRUE(gc().gameOver) << "the police never took the third life: " << report();
  ASSERT_EQ(catches.size(), 3u) << report();
  EXPECT_GT(topSpeed, limit);
  const int livesAfter[] = {2, 1, 1};
  for (std::size_t i = 0; i < catches.size(); ++i) {
    SCOPED_TRACE("catch " + std::to_string(i + 1));
    EXPECT_TRUE(catches[i].byPolice) << report();
    EXPECT_EQ(catches[i].lives, livesAfter[i]);
    EXPECT_EQ(catches[i].lost, i == 2);
    EXPECT_EQ(catches[i].livesShown, livesAfter[i]);
    if (i > 0) {
      EXPECT_GE(catches[i].at - catches[i - 1].at, 10.0f) << "a catch inside the 10 s after the last one counted";
    }
  }
  EXPECT_FALSE(gc().gameWin);
  EXPECT_FALSE(truck().canControl());
  EXPECT_FALSE(gc().popUpActive(kLossPanel));
  frames(40, kDt);  // the loss panel comes a second after the catch
  EXPECT_TRUE(gc().popUpActive(kLossPanel)) << report();
  EXPECT_EQ(reasonShown(), "Caught three times");
  EXPECT_FALSE(gc().popUpActive(kTimeOverPanel));
}

}  // namespace
}  // namespace cc::test
