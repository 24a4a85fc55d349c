#pragma once
// The stealth mode's own rules beside the escape gate, the patrols and the onlookers: sets the
// level up from its table (the prisoner's route and pace, the companion, how many guards walk
// and cars cross, where the player starts), wins when the player's board reaches the prisoner
// before the gate does, and rides the board by itself when the autopilot is on.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/value_codec.hpp"

namespace cc {

class Text;
class fleeRoute;
class gameControler;

class StealthDirector : public Behaviour {
 public:
  static inline Ref<StealthDirector> Instance;

  // Configured.
  std::string levelFile = "levels/stealth.json";
  Ref<gameControler> GameControler;
  Ref<Object> prisoner;
  Ref<Object> companion;
  Ref<Object> playerStart;             // where the rider is put
  std::vector<Ref<Object>> guards;     // the first `guards` of the level walk their rounds
  std::vector<Ref<Object>> onlookers;
  std::vector<Ref<Object>> cars;       // crossing cars (their moveTween paths)
  Ref<Text> distanceText;
  float catchDistance = 1.4f;          // board to prisoner, on the ground plane
  float yardHalf = 26;                 // extra onlookers stand within |x|, |z| < yardHalf

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void winLevel();
  int levelNumber() const { return level_; }
  bool caught() const { return caught_; }
  // Ground distance from the player to the prisoner (a large number without either).
  float prisonerDistance() const;
  // The autopilot's riding toward the prisoner: turn -1..1 (right positive), throttle -1..1.
  void chase(float& turn, float& throttle) const;

 private:
  void catchPrisoner();
  void addOnlookers(int count);
  void autoplay();
  std::vector<Vec3> routePoints(const Json& level, const std::string& at, const char* key);
  Object* player() const;

  int level_ = 1;
  bool caught_ = false;
  int shownMetres_ = -1;
  bool steering_ = false;
  Vec3 lastPrisoner_{}, prisonerVelocity_{};
  bool hasLastPrisoner_ = false;
};

}  // namespace cc
