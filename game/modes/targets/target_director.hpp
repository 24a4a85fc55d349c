#pragma once
// The target mode's own rules beside the killers and targets: builds the level's crowd from the
// table, walks the crowd about the plaza, sends each killer to its target and halts it there
// (killTarget) within haltDistance, stops the person the player taps, clicks or aims at (a
// threat goes down and the chain brings the next; an innocent costs time), wins when no threat
// is left, and plays the level by itself when the autopilot is on.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Animator;
class NavAgent;
class Text;
class gameControler;

class TargetDirector : public Behaviour {
 public:
  static inline Ref<TargetDirector> Instance;

  // Configured.
  std::string levelFile = "levels/targets.json";
  Ref<gameControler> GameControler;
  Ref<Object> personTemplate, killerTemplate, tigerTemplate;  // inactive templates
  Ref<Object> crowdParent;
  Ref<Object> crosshair;  // the aim marker, also the level controller's player
  Ref<Object> knife;
  Ref<Text> targetsText;
  Ref<Text> messageText;
  float plazaHalf = 18;       // people walk within |x|, |z| < plazaHalf
  float haltDistance = 3;
  float innocentPenalty = 10;  // seconds off the countdown
  float aimSpeed = 14;         // crosshair, metres per second
  float aimRadius = 1.6f;      // a shot at the crosshair hits the nearest person this close

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // Stops that person: a threat goes down, an innocent costs innocentPenalty. False when the
  // level is not running, the person is already down or is none of the level's people.
  bool shoot(Object& person);
  // A shot at a ground point (controller aim): the nearest person within aimRadius.
  bool shootAt(Vec3 point);
  // Automation and controls: a shot at the person of that scene path.
  bool shootAtPath(std::string path);
  void winLevel();
  void hideMessage();

  int levelNumber() const { return level_; }
  int threatsLeft() const;
  // The person with the highest threat that is still up (the autopilot's pick), or nullptr.
  Object* highestThreat(float* value = nullptr) const;

 private:
  struct Person {
    Ref<Object> object;
    Ref<NavAgent> agent;
    Ref<Animator> anim;
    bool threat = false;
    bool down = false;
    bool halted = false;
    bool lunged = false;
    Ref<Object> target;
    float wait = 0;  // crowd: seconds of idling left
  };
  void buildCrowd(int count, float walkSpeed);
  void buildThreats(int killers, int runners, bool predator, float stalkSpeed);
  Object* spawn(Object* templ, Vec3 at, const std::string& name);
  Routine clearAway(Ref<Object> body);
  Vec3 randomPoint();
  void walkCrowd(Person& p, float dt);
  void stalk(Person& p);
  void takeDown(Person& p);
  void aim(float dt);
  void autoplay(float dt);
  void showTargets();
  void say(const std::string& text);
  Person* find(const Object& o);
  bool running() const;

  std::vector<Person> people_;
  int level_ = 1;
  int shownLeft_ = -1;
  float autoClock_ = 0;
  bool padFire_ = false;
  bool levelStarted_ = false;
};

}  // namespace cc
