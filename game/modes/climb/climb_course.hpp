#pragma once
// The climb course's own rules around the level controller: reads the level table (a level
// beyond it plays the last one), gives the climb its countdown, turns a landing decided by the
// ground into the controller's win or loss, and shows the height reached.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;
class Text;

struct ClimbLevel {
  int level = 1;
  std::string name;
  float climbTime = 60;
  float hazardSpeed = 3;
};

class ClimbCourse : public Behaviour {
 public:
  static inline Ref<ClimbCourse> Instance;
  static void resetStatics() { Instance = nullptr; }

  std::string table = "levels/climb.json";
  Ref<Object> player;     // the climbing character
  Ref<Text> heightText;   // "12 m"
  Ref<Text> levelText;    // "Level 3 - Goat track"
  float winDelay = 1.5f;  // the camera glides before the panel
  std::vector<Ref<Object>> climbOnly;
  Ref<Object> cameraRig;  // the camera's parent, kept at the climber's place (not its turn)  // switched off once the descent begins (the swipe hint)

  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;

  const ClimbLevel& level() const { return level_; }
  int levelCount() const { return static_cast<int>(levels_.size()); }
  // Reads a level table; empty on success, else one line naming the bad key.
  static std::string readTable(const std::string& text, std::vector<ClimbLevel>& out);

  void announceWin();
  // After a fall off the face the climber lies where it landed: the animation lets go of the
  // limbs and they fall as a ragdoll. Off again for a continue.
  void crumple(bool on);
  bool crumpled() const { return crumpled_; }

  static void registerType(Registry& reg);

 private:
  std::vector<ClimbLevel> levels_;
  ClimbLevel level_;
  bool decided_ = false;
  bool descent_ = false;
  bool crumpled_ = false;
  int shownHeight_ = -1;
};

}  // namespace cc
