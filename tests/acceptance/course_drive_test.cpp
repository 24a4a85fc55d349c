// The course sample driven through the real executable as a player drives it: throttle, brake and
// steering chosen from what the game answers about the truck, never a teleport. On the way the
// truck speeds and the police come and ram it, the pump refills the tank, and the final
// checkpoint wins; the finish photo is stored as a 1600 x 960 PNG.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/game_process.hpp"

namespace cc::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Pose {
  double x = 0, z = 0, yawDeg = 0, kmh = 0;
};

// Width and height from a PNG's header, {0,0} when the file is not a PNG.
std::pair<int, int> pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G' || h[12] != 'I' || h[13] != 'H') return {0, 0};
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return {be(16), be(20)};
}

class CourseDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("cc-course-drive-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    game_ = std::make_unique<GameProcess>(std::vector<std::string>{"--headless", "--data-dir", (dir_ / "data").string()},
                                          (dir_ / "stderr.txt").string());
    ASSERT_TRUE(game_->running());
  }
  void TearDown() override {
    if (HasFailure() || std::getenv("CC_TRACE_DRIVE")) std::printf("%s", trace_.str().c_str());
    game_.reset();
    fs::remove_all(dir_);
  }

  Json send(const Json& request) {
    Json answer = game_->send(request);
    EXPECT_TRUE(answer.value("ok", false)) << request.dump() << " -> " << answer.dump();
    return answer;
  }
  Json get(const std::string& path, const std::string& component, const std::string& field) {
    return send({{"cmd", "get"}, {"path", path}, {"component", component}, {"field", field}})["value"];
  }
  Json level(const std::string& field) { return get("GameController", "gameControler", field); }
  Json manager() { return send({{"cmd", "state"}})["GameManager"]; }
  bool active(const std::string& path) { return send({{"cmd", "object"}, {"path", path}}).value("active", false); }
  bool policeOut() { return active("Police/PoliceCar1") || active("Police/PoliceCar2"); }

  Pose pose() {
    const Json o = send({{"cmd", "object"}, {"path", "Vehicles/Truck"}});
    Pose p;
    if (!o.contains("position")) return p;
    p.x = o["position"][0];
    p.z = o["position"][2];
    p.yawDeg = o["euler"][1];
    p.kmh = kmh_;
    return p;
  }

  // One tenth of a second of driving toward (x, z) at about `kmh`, steering as a driver would:
  // the more the target lies to one side, the harder the lock. Returns the distance left.
  double tick(double x, double z, double kmh) {
    const Pose p = pose();
    const double dx = x - p.x, dz = z - p.z;
    const double heading = std::atan2(dx, dz) * 180 / M_PI;
    double off = heading - p.yawDeg;
    while (off > 180) off -= 360;
    while (off < -180) off += 360;
    const double steer = std::clamp(off / 25.0, -1.0, 1.0);
    // Slow down for sharp turns, as a driver does.
    const double want = std::abs(off) > 45 ? std::min(kmh, 20.0) : kmh;
    const double throttle = std::clamp((want - p.kmh) / 8.0, 0.0, 1.0);
    const double brake = p.kmh > want + 4 ? 0.6 : 0.0;
    const Json d = send({{"cmd", "drive"}, {"throttle", throttle}, {"steer", steer}, {"brake", brake}});
    kmh_ = d.value("speedKmh", 0.0);
    send({{"cmd", "step"}, {"frames", 6}});
    seconds_ += 0.1;
    if (++ticks_ % 10 == 0) {
      trace_ << "t=" << seconds_ << " at (" << p.x << ", " << p.z << ") yaw " << p.yawDeg << " " << kmh_ << " km/h -> (" << x << ", "
             << z << ")\n";
    }
    return std::hypot(dx, dz);
  }
  // Drives to within `near` metres of (x, z); false when `seconds` pass first or `stop` holds.
  template <class Stop>
  bool driveTo(double x, double z, double kmh, double seconds, Stop stop, double near = 4) {
    for (double t = 0; t < seconds; t += 0.1) {
      if (tick(x, z, kmh) < near) return true;
      if (stop()) return false;
    }
    return false;
  }
  bool driveTo(double x, double z, double kmh, double seconds = 30) {
    return driveTo(x, z, kmh, seconds, [] { return false; });
  }
  void halt(double seconds) {
    send({{"cmd", "drive"}, {"throttle", 0}, {"steer", 0}, {"brake", 1}});
    send({{"cmd", "advance"}, {"seconds", seconds}});
    seconds_ += seconds;
  }

  fs::path dir_;
  std::unique_ptr<GameProcess> game_;
  double kmh_ = 0, seconds_ = 0;
  int ticks_ = 0;
  std::ostringstream trace_;
};

TEST_F(CourseDrive, SpeedingPoliceHitPumpAndFinalCheckpointAsAPlayerDrivesThem) {
  send({{"cmd", "prefs.set"}, {"key", "tutorialWatched"}, {"int", 2}});
  send({{"cmd", "prefs.set"}, {"key", "currentLevel"}, {"int", 1}});
  send({{"cmd", "load"}, {"scene", "samples/driving_course"}});
  send({{"cmd", "step"}, {"frames", 1}});
  send({{"cmd", "call"}, {"path", "GameController"}, {"component", "gameControler"}, {"method", "hidegamestory"}});
  const double limit = level("playerData")["LevelSpeedLimits"][0];
  const double totalTime = level("totalTime");
  ASSERT_EQ(manager()["GameChances"], 3);

  // The first checkpoint lies straight ahead.
  ASSERT_TRUE(driveTo(0, 24, 35));
  EXPECT_EQ(manager()["pointsCounter"], 1);

  // Round to the open road south of the start, then floor it.
  ASSERT_TRUE(driveTo(14, 40, 25));
  ASSERT_TRUE(driveTo(22, 20, 25));
  ASSERT_TRUE(driveTo(22, -10, 35));
  EXPECT_FALSE(policeOut()) << "no chase while within the limit";
  bool sawPolice = false;
  auto hit = [&] {
    sawPolice = sawPolice || policeOut();
    return manager()["isTruckHit"].get<bool>();
  };
  driveTo(22, -260, limit + 35, 40, hit);
  EXPECT_TRUE(sawPolice) << "the police come for a speeding truck";
  // A driver who gives up waits for them.
  for (int i = 0; i < 40 && !hit(); ++i) halt(0.5);
  ASSERT_TRUE(hit()) << "the police rammed the truck";
  EXPECT_EQ(manager()["GameChances"], 2) << "a hit costs a life";
  EXPECT_FALSE(level("gameOver"));

  // Back north to the pump, within the limit from now on.
  const double before = level("Timer");
  ASSERT_LT(before, totalTime - 1) << "some fuel was used";
  const Pose p = pose();
  ASSERT_TRUE(driveTo(p.x + 22, p.z - 12, 20));
  ASSERT_TRUE(driveTo(40, p.z + 10, 40));
  bool filling = false;
  driveTo(40, 4, 25, 60, [&] { return filling = !level("starttime").get<bool>(); });
  ASSERT_TRUE(filling) << "the pump holds the truck and fills it";
  for (int i = 0; i < 60 && !level("starttime").get<bool>(); ++i) halt(0.5);
  EXPECT_GE(level("Timer").get<double>(), totalTime - 1.05) << "full again, from " << before;
  EXPECT_TRUE(level("starttime"));

  // Up to the second checkpoint and on through the rest of the course to the final one.
  ASSERT_TRUE(driveTo(40, 24, 30));
  ASSERT_TRUE(driveTo(4, 46, 30));
  ASSERT_TRUE(driveTo(0, 64, 30));
  EXPECT_EQ(manager()["pointsCounter"], 2);
  ASSERT_TRUE(driveTo(0, 104, 40));
  EXPECT_EQ(manager()["pointsCounter"], 3);
  auto won = [&] { return level("gameWin").get<bool>(); };
  driveTo(0, 160, 40, 20, won);
  ASSERT_TRUE(won()) << "the final checkpoint wins";
  EXPECT_EQ(manager()["totalLevelPointScore"], 20);
  EXPECT_LE(kmh_, limit);
  send({{"cmd", "advance"}, {"seconds", 5.5}});
  EXPECT_TRUE(active("Canvas/PopUps/LevelComplete"));
  EXPECT_EQ(manager()["GameChances"], 2);

  const fs::path photo = get("Levels/Level1/Checkpoints/CP4", "CheckPointHandler", "photoFile").get<std::string>();
  EXPECT_EQ(photo.parent_path(), dir_ / "data");
  ASSERT_TRUE(fs::exists(photo)) << photo;
  EXPECT_EQ(pngSize(photo), std::make_pair(1600, 960));
  send({{"cmd", "quit"}});
  EXPECT_EQ(game_->finish(), 0);
}

}  // namespace
}  // namespace cc::test
