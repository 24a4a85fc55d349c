/*
 * Loads the level table, picks the stored level and then steers one run from countdown to outcome.
 * awake() settles level_ before start() hands its time to the controller. From then on update()
 * watches flags that the controller, the game manager and the ground set, and acts once on each
 * turn of events: descent_ marks the start of the way down, decided_ the win or loss. A continue
 * clears decided_ again, so a single run can pass through more than one outcome.
 */
#include "game/modes/climb/climb_course.hpp"

#include <fstream>
#include <sstream>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/text.hpp"
#include "game/character/rig_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/climb/climb_links.hpp"
#include "game/modes/climb/ground_script.hpp"
#include "game/modes/climb/sweep_hazard.hpp"
#include "game/core/table_reader.hpp"

namespace cc {

// Rows are checked in order and the first bad one ends the read. Each reported error leaves the
// output empty, so the caller gets the whole table or nothing.
std::string ClimbCourse::readTable(const std::string& text, std::vector<ClimbLevel>& out) {
  out.clear();
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) return "not valid JSON";
  try {
    const Json& levels = table::need(doc, "levels", "");
    if (!levels.is_array() || levels.empty()) table::fail("levels", "expected a list of at least one level");
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const std::string at = "levels[" + std::to_string(i) + "]";
      const Json& l = levels[i];
      ClimbLevel c;
      c.level = static_cast<int>(table::number(table::need(l, "level", at), at + ".level"));
      // Numbers must follow row order from 1, because awake() looks up level n at index n - 1. The
      // row at index 2, for example, has to say 3.
      if (c.level != static_cast<int>(i) + 1) table::fail(at + ".level", "expected " + std::to_string(i + 1));
      c.name = table::text(table::need(l, "name", at), at + ".name");
      c.climbTime = table::number(table::need(l, "climbTime", at), at + ".climbTime");
      // The negated comparison also turns away NaN, which a test for climbTime <= 0 would let
      // through.
      if (!(c.climbTime > 0)) table::fail(at + ".climbTime", "must be positive");
      // The key is optional: the value already in c, 3 by default, is passed as the fallback.
      c.hazardSpeed = table::number(l, "hazardSpeed", at, c.hazardSpeed);
      if (!(c.hazardSpeed > 0)) table::fail(at + ".hazardSpeed", "must be positive");
      out.push_back(c);
    }
  } catch (const table::TableError& e) {
    // Rows read before the bad one are already in the list, so they are dropped here.
    out.clear();
    return e.what();
  }
  return {};
}

void ClimbCourse::awake() {
  Instance = this;
  std::ifstream in(engine().options().assetDir / table, std::ios::binary);
  std::string error = "cannot open the file";
  if (in) {
    std::ostringstream ss;
    ss << in.rdbuf();
    error = readTable(ss.str(), levels_);
  }
  if (!error.empty()) {
    engine().log().error("assets/" + table + ": " + error, "data");
    // A failed load leaves one playable row: level 1, no name, 60 seconds. levels_ is therefore
    // not empty below, and after the clamping n - 1 is a valid index.
    levels_ = {ClimbLevel{}};
  }
  Store& store = engine().store();
  int n = store.getInt("currentLevel");
  if (n < 1) n = 1;
  if (n > levelCount()) {
    engine().log().error("climb course: level " + std::to_string(n) + " is beyond the " + std::to_string(levelCount()) +
                             " levels; playing the last one",
                         "game");
    n = levelCount();
  }
  // The column and the controller both read the stored level.
  if (n != store.getInt("currentLevel")) store.setInt("currentLevel", n);
  level_ = levels_[static_cast<std::size_t>(n - 1)];
}

// Sets both the full and the remaining time, so the countdown begins full, at 60 of 60 for a
// default level. The course's player is handed over only when the controller has none of its own.
void ClimbCourse::start() {
  if (gameControler* gc = gameControler::Instance.get()) {
    gc->countdown.setFull(level_.climbTime);
    gc->countdown.setLeft(level_.climbTime);
    if (!gc->gamePlayer.get()) gc->gamePlayer = player;
  }
  if (Text* t = levelText.get()) t->text = "Level " + std::to_string(level_.level) + " - " + level_.name;
}

// The order matters in the outcome part: the test for a continue has to come before the early
// return on decided_, or a decided run could not be reopened.
void ClimbCourse::update() {
  if (Object* p = player.get(); p && heightText.get()) {
    // The cast drops the fraction, so 12.9 reads "12 m". The text is rebuilt only when the whole
    // metre changes, and heights below zero show as 0.
    const int h = static_cast<int>(p->transform().position().y);
    if (h != shownHeight_) {
      shownHeight_ = h;
      heightText->text = std::to_string(h < 0 ? 0 : h) + " m";
    }
  }
  GameManager& gm = GameManager::Instance();
  // descent_ makes this a one-time step. Clearing the two flags again on later frames would wipe
  // out a mark or a landing earned on the way down.
  if (gm.IsMountainClimbed && !descent_) {
    // The lower mark was passed on the way up; only a pass on the way down counts.
    descent_ = true;
    gm.downTriggerPassed = false;
    gm.safelanding = false;
    for (auto& o : climbOnly)
      if (Object* obj = o.get(); obj && obj->activeSelf()) obj->setActive(false);
    // The rolling stones belong to the way up; the way down has its logs and blades.
    for (SweepHazard* h : engine().scene().findObjectsOfType<SweepHazard>())
      if (h->object().tag() == "loinhit") h->object().setActive(false);
  }
  gameControler* gc = gameControler::Instance.get();
  if (!gc) return;
  if (decided_ && !gc->gameOver && !gc->gameWin) {
    // Continued at height: the next outcome counts again, and the character left the ground.
    decided_ = false;
    // The loss check below takes a set gamePlayer as the sign that the ground decided. A value
    // left from before the continue would make a later countdown loss be announced from here too.
    if (GroundScript* g = GroundScript::Instance.get()) g->gamePlayer = nullptr;
    crumple(false);
  }
  if (decided_) return;
  if (gc->gameWin) {
    decided_ = true;
    // invoke() takes the method by name, so this string has to match the one given in
    // registerType(). decided_ is set first, which keeps the call from being queued again each
    // frame.
    invoke("announceWin", winDelay);
    return;
  }
  if (gc->gameOver && !gc->restartBool) {
    decided_ = true;
    // A knock-off and the countdown announce their own loss; the ground only sets the flag.
    GroundScript* g = GroundScript::Instance.get();
    if (GameManager::Instance().unStableState || (g && g->gamePlayer.get())) gc->setGameOver();
    if (GameManager::Instance().unStableState) crumple(true);
  }
}

void ClimbCourse::crumple(bool on) {
  if (on == crumpled_) return;
  gameControler* gc = gameControler::Instance.get();
  Animator* animator = gc ? gc->playerAnimator.get() : nullptr;
  rigControl* rig = animator ? animator->object().getComponent<rigControl>() : nullptr;
  // Leaving before crumpled_ changes means that a call made without a controller, animator or rig
  // is not counted as done, and a later one tries again.
  if (!rig) return;
  crumpled_ = on;
  if (Object* p = player.get()) {
    // The climber's own body stays put and out of the limbs' way while they fall.
    if (on) climb::freeze(p->getComponent<RigidBody>());
    if (auto* c = p->getComponent<Collider>()) c->setEnabled(!on);
  }
  animator->setEnabled(!on);
  rig->DisableRagdoll(on);
}

void ClimbCourse::lateUpdate() {
  // Before the follow camera of this frame, so a scripted camera move glides around the climber.
  Object* rig = cameraRig.get();
  Object* p = player.get();
  if (rig && p) rig->transform().setPosition(p->transform().position());
}

void ClimbCourse::announceWin() {
  if (gameControler* gc = gameControler::Instance.get()) gc->gameWinFunc();
}

void ClimbCourse::registerType(Registry& reg) {
  using C = ClimbCourse;
  reg.add<C>("ClimbCourse")
      .field("table", &C::table)
      .field("player", &C::player)
      .field("heightText", &C::heightText)
      .field("levelText", &C::levelText)
      .field("winDelay", &C::winDelay)
      .field("climbOnly", &C::climbOnly)
      .field("cameraRig", &C::cameraRig)
      .readOnly("levelCount", &C::levelCount)
      .readOnly("levelName", [](const C& c) { return c.level().name; })
      .readOnly("hazardSpeed", [](const C& c) { return c.level().hazardSpeed; })
      .method("announceWin", &C::announceWin);
}

}  // namespace cc
