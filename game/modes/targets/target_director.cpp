/*
 * Runs a round in which threats hunt chosen members of a crowd and the player has to pick the
 * threats out. awake fills people_ with the crowd first and the threats after it, since threats
 * draw their targets from the crowd. update moves everyone, then handles aiming and the autopilot
 * while the round is live. Taps, the crosshair and the autopilot all end in shoot, which leads to
 * takeDown or to a time penalty. A person's wait doubles as a state: above zero it stands, and a
 * huge value marks a target held by its threat.
 */
#include "game/modes/targets/target_director.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/input/input_service.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/modes/mode_pilot.hpp"
#include "game/character/character_look.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/level/book_reading_script.hpp"
#include "game/modes/mode_levels.hpp"
#include "game/modes/targets/enemy_ai.hpp"
#include "game/modes/targets/health_bars.hpp"
#include "game/modes/targets/next_enemy.hpp"
#include "game/modes/targets/run_ai.hpp"
#include "game/modes/targets/target_handler.hpp"
#include "game/modes/targets/threat_bar_handler.hpp"
#include "game/modes/targets/tiger_attack.hpp"
#include "game/core/table_reader.hpp"

namespace cc {

namespace {

constexpr int kPadA = 0;  // SDL_CONTROLLER_BUTTON_A

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

void TargetDirector::awake() {
  Instance = this;
  const ModeLevel pick = openModeLevel(engine(), levelFile, GameControler);
  level_ = pick.number;
  if (pick.entry.is_null()) return;
  try {
    const Json& e = pick.entry;
    const std::string at = "levels[" + std::to_string(level_ - 1) + "]";
    const int crowd = static_cast<int>(table::number(e, "crowd", at, 12));
    const int killers = static_cast<int>(table::number(e, "killers", at, 1));
    const int runners = static_cast<int>(table::number(e, "runners", at, 0));
    const bool predator = e.value("predator", false);
    const float walk = table::number(e, "walkSpeed", at, 1.2f);
    const float stalkSpeed = table::number(e, "killerSpeed", at, 1.1f);
    // Each threat uses up one crowd member as its target: 1 killer, 2 runners and a predator need
    // a crowd of at least 4.
    if (crowd < killers + runners + (predator ? 1 : 0) || crowd > 120 || killers < 0 || runners < 0)
      table::fail(at, "needs a crowd of at least one target per threat (and at most 120 people)");
    buildCrowd(crowd, walk);
    buildThreats(killers, runners, predator, stalkSpeed);
  } catch (const table::TableError& err) {
    engine().log().error(levelFile + ": " + err.what(), "game");
  }
}

void TargetDirector::buildCrowd(int count, float walkSpeed) {
  for (int i = 0; i < count; ++i) {
    Object* o = spawn(personTemplate.get(), randomPoint(), "Person" + std::to_string(i + 1));
    if (!o) return;
    Person p;
    p.object = o;
    p.agent = o->getComponent<NavAgent>();
    p.anim = o->getComponent<Animator>();
    // The spread keeps the crowd from moving in step: a walk speed of 1.2 gives 0.96 to 1.5.
    if (NavAgent* a = p.agent.get()) a->speed = walkSpeed * engine().random().range(0.8f, 1.25f);
    // Staggered first waits keep people from all setting off together.
    p.wait = engine().random().range(0.0f, 3.0f);
    if (auto* look = o->getComponent<CharacterLook>()) {
      // Passers-by in everyday clothes: not the guard's, the prisoner's or the killer's hood.
      static constexpr int kEveryday[] = {0, 3, 4};
      look->setLook(kEveryday[engine().random().rangeExclusive(0, 3)]);
    }
    o->setActive(true);
    people_.push_back(p);
  }
}

void TargetDirector::buildThreats(int killers, int runners, bool predator, float stalkSpeed) {
  // Each threat has its own target among the crowd.
  std::vector<std::size_t> free;
  // Indexes are gathered before any threat joins people_, so a threat can never be drawn as a
  // target. They also stay valid when the vector grows, which pointers to its entries would not.
  for (std::size_t i = 0; i < people_.size(); ++i) free.push_back(i);
  // Draws without putting back: from 0, 1, 2, 3 with k = 1 it takes person 1 and leaves 0, 2, 3,
  // so no two threats share a target.
  auto takeTarget = [&]() -> Object* {
    const int k = engine().random().rangeExclusive(0, static_cast<int>(free.size()));
    Object* t = people_[free[static_cast<std::size_t>(k)]].object.get();
    free.erase(free.begin() + k);
    t->setTag("target");
    t->addComponent<targetHandler>();
    return t;
  };
  const float edge = plazaHalf + 1;
  // Picks a random spot one unit outside the plaza, on a side chosen by i: 0 is -z, 1 is +x, 2 is
  // +z and 3 is -x. Killers and runners thus go round the sides in turn.
  auto edgePoint = [&](int i) {
    const float s = engine().random().range(-plazaHalf, plazaHalf);
    switch (i % 4) {
      case 0: return Vec3{s, 0, -edge};
      case 1: return Vec3{edge, 0, s};
      case 2: return Vec3{s, 0, edge};
      default: return Vec3{-edge, 0, s};
    }
  };
  Object* previous = nullptr;
  for (int i = 0; i < killers; ++i) {
    Object* o = spawn(killerTemplate.get(), edgePoint(i), "Killer" + std::to_string(i + 1));
    if (!o) break;
    Person p;
    p.object = o;
    p.threat = true;
    p.target = takeTarget();
    p.agent = o->getComponent<NavAgent>();
    p.anim = o->getComponent<Animator>();
    if (NavAgent* a = p.agent.get()) a->speed = stalkSpeed;
    // The chain: only the first killer is out; each one down brings the next.
    if (previous) {
      // Nothing here switches a later killer off, so the chain counts on spawned copies starting
      // inactive until nextEnemy::onDisable wakes them.
      if (auto* link = previous->getComponent<nextEnemy>()) link->nextObject = o;
    } else {
      o->setActive(true);
    }
    previous = o;
    people_.push_back(p);
  }
  for (int i = 0; i < runners; ++i) {
    Object* o = spawn(personTemplate.get(), edgePoint(i + 1), "Runner" + std::to_string(i + 1));
    if (!o) break;
    o->setTag("run");
    Person p;
    p.object = o;
    p.threat = true;
    p.target = takeTarget();
    o->addComponent<enemyRun>();
    o->addComponent<enemyAI>();
    auto& chase = o->addComponent<runAI>();
    // Set before the object is switched on, so the runner has something to chase from its first
    // step.
    chase.targetToFollew = p.target;
    p.agent = o->getComponent<NavAgent>();
    p.anim = o->getComponent<Animator>();
    o->setActive(true);
    if (Animator* a = p.anim.get()) a->setBool("run", true);
    people_.push_back(p);
  }
  if (predator) {
    if (Object* o = spawn(tigerTemplate.get(), edgePoint(2), "Tiger")) {
      Person p;
      p.object = o;
      p.threat = true;
      p.target = takeTarget();
      p.agent = o->getComponent<NavAgent>();
      p.anim = o->getComponent<Animator>();
      if (auto* chase = o->getComponent<runAI>()) chase->targetToFollew = p.target;
      o->setActive(true);
      people_.push_back(p);
    }
  }
  GameManager::Instance().remainingTarget = threatsLeft();
}

Object* TargetDirector::spawn(Object* templ, Vec3 at, const std::string& name) {
  if (!templ) {
    engine().log().error("TargetDirector: a person template is not configured", "game");
    // A null result tells the callers to stop building that group; the tiger is simply left out.
    return nullptr;
  }
  const float yaw = engine().random().range(0.0f, 360.0f);
  Object& o = scene().instantiate(*templ, at, Quat::euler({0, yaw, 0}), crowdParent.get());
  o.setName(name);
  return &o;
}

Vec3 TargetDirector::randomPoint() {
  Random& r = engine().random();
  return {r.range(-plazaHalf, plazaHalf), 0, r.range(-plazaHalf, plazaHalf)};
}

void TargetDirector::start() {
  GameManager& gm = GameManager::Instance();
  gm.remainingTarget = threatsLeft();
  GameManager2::Instance().deadTargets = 0;
  // enemyAI drops its attack when targetDead is true, so the round has to begin with it false.
  gm.targetDead = false;
  if (Object* k = knife.get()) {
    if (auto* r = k->getComponent<MeshRenderer>()) r->setEnabled(false);
  }
  say("");
  showTargets();
}

void TargetDirector::onDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// True only while the countdown runs and nothing has ended or paused the round. A player object
// that is switched off, as enemyAI does for its attack, also counts as stopped; a missing one does
// not.
bool TargetDirector::running() const {
  const gameControler* gc = GameControler.get();
  if (!gc || !gc->countdown.running() || gc->gameWin || gc->gameOver || gc->timeOver || gc->gamePause) return false;
  const Object* player = gc->gamePlayer.get();
  return !player || player->activeInHierarchy();
}

int TargetDirector::threatsLeft() const {
  int n = 0;
  // Killers still waiting in the chain count although they are inactive, so with three killers and
  // one down the answer is 2 and the win has to wait.
  for (const Person& p : people_) n += p.threat && !p.down;
  return n;
}

void TargetDirector::update() {
  const float dt = engine().clock().deltaTime;
  const bool live = running();
  if (live && !levelStarted_) {
    // The level starts when the story panel closes; the controller has cleared the counters.
    levelStarted_ = true;
    GameManager& gm = GameManager::Instance();
    gm.remainingTarget = threatsLeft();
    // The tag labels explain the people on the first level.
    gm.showtag = level_ == 1;
  }
  for (Person& p : people_) {
    Object* o = p.object.get();
    // Skips bodies and killers whose turn has not come. The innocents keep strolling even when the
    // round is not live.
    if (!o || p.down || !o->activeInHierarchy()) continue;
    if (p.threat) {
      if (live) stalk(p);
    } else {
      walkCrowd(p, dt);
    }
  }
  if (live) {
    aim(dt);
    if (ModePilot::find(engine())) autoplay(dt);
  }
  showTargets();
}

// A positive wait means standing, and the frame on which it runs out picks a new goal. At or below
// zero the person is on the way, and only arrival is checked.
void TargetDirector::walkCrowd(Person& p, float dt) {
  NavAgent* a = p.agent.get();
  Animator* anim = p.anim.get();
  if (!a) return;
  if (p.wait > 0) {
    // For a held target this changes nothing: floats near 1e9 are 64 apart, so taking off a
    // frame's time rounds back to the same value.
    p.wait -= dt;
    if (p.wait > 0) return;
    // Off again: most walk, a few run.
    const bool run = engine().random().value() < 0.15f;
    if (anim) {
      anim->setBool("run", run);
      anim->setBool("walk", !run);
    }
    a->setStopped(false);
    a->setDestination(randomPoint());
    return;
  }
  // While a path is still being worked out, the remaining distance does not yet describe it and
  // must not pass for an arrival.
  if (!a->pathPending() && a->remainingDistance() < 0.6f) {
    if (anim) {
      anim->setBool("walk", false);
      anim->setBool("run", false);
    }
    p.wait = engine().random().range(2.0f, 6.0f);
  }
}

// Works in two stages: approach until within reach, then stay halted, with one lunge for a killer
// whose attack has begun. The halting block runs once per threat, guarded by p.halted.
void TargetDirector::stalk(Person& p) {
  Object* o = p.object.get();
  Object* target = p.target.get();
  NavAgent* a = p.agent.get();
  if (!target || !a) return;
  const float d = flatDistance(o->transform().position(), target->transform().position());
  auto* killer = o->getComponent<enemyAI>();
  auto* chase = o->getComponent<runAI>();
  if (!p.halted) {
    // Threats with runAI set their own destination. The others ask for a new path only when they
    // have none or the target has moved more than 1 from the old goal, which spares replanning
    // every frame.
    if (!chase && (!a->hasPath() || flatDistance(a->destination(), target->transform().position()) > 1)) {
      a->setDestination(target->transform().position());
      if (Animator* anim = p.anim.get()) anim->setBool("walk", true);
    }
    const float reach = o->getComponent<TigerAttack>() ? 1.2f : haltDistance;
    if (d > reach) return;
    p.halted = true;
    a->setStopped(true);
    // Otherwise its fixedUpdate could go on giving the stopped agent new destinations.
    if (chase) chase->setEnabled(false);
    if (Animator* anim = p.anim.get()) {
      anim->setBool("walk", false);
      if (!o->getComponent<TigerAttack>()) anim->setBool("run", false);
    }
    if (killer) {
      // enemyAI sees this at its next check, up to a second later, and begins its attack wait.
      killer->killTarget = true;
      if (Object* k = knife.get()) {
        Object* hand = o->findChild("Hips/Spine/UpperArm.R/LowerArm.R/Hand.R");
        k->transform().setParent(&(hand ? *hand : *o).transform(), false);
        // Without a hand bone the knife hangs from the body itself, so it needs a different
        // offset.
        k->transform().setLocalPosition(hand ? Vec3{0, -0.1f, 0.15f} : Vec3{0.3f, 1.0f, 0.4f});
      }
    }
    // The target freezes where it stands, as people do.
    for (Person& t : people_) {
      if (t.object.get() != target) continue;
      if (NavAgent* ta = t.agent.get()) ta->setStopped(true);
      // Far beyond any real wait, this holds the target until takeDown finds it by the value and
      // frees it.
      t.wait = 1e9f;
      if (Animator* ta = t.anim.get()) {
        ta->setBool("walk", false);
        ta->setBool("run", false);
      }
    }
    return;
  }
  // The run state's script lets an agent move again; a halted threat stays where it stopped.
  if (!p.lunged && !a->isStopped()) a->setStopped(true);
  // The stab: the killer closes in so the knife reaches the target.
  if (killer && !p.lunged && p.anim.get() && p.anim->getBool("attack")) {
    // The attack flag stays set over many frames, so this makes the warp happen once.
    p.lunged = true;
    const Vec3 t = target->transform().position();
    Vec3 dir = o->transform().position() - t;
    dir.y = 0;
    const float len = dir.length();
    // Points from the target back to the killer; when both stand on one spot there is no
    // direction, and -z is used.
    dir = len > 1e-3f ? dir * (1 / len) : Vec3{0, 0, -1};
    // The killer stays on its own side: a target at the origin and a killer at x 2 put it at x
    // 0.55.
    a->warp(t + dir * 0.55f);
    // Looking at the target's x and z but at its own height keeps the killer upright.
    o->transform().lookAt({t.x, o->transform().position().y, t.z});
  }
}

// Returns true when the shot hit someone still standing, innocent or not, and false when the round
// is not live or the object is no known person.
bool TargetDirector::shoot(Object& person) {
  if (!running()) return false;
  Person* p = find(person);
  if (!p || p->down) return false;
  if (p->threat) {
    takeDown(*p);
    return true;
  }
  // An innocent: it costs time, and they run off.
  if (gameControler* gc = GameControler.get()) gc->countdown.setLeft(std::max(0.0f, gc->countdown.left() - innocentPenalty));
  say("INNOCENT! -" + std::to_string(static_cast<int>(innocentPenalty)) + " s");
  // A target held by a threat does not run off, since that would undo the hold while the threat
  // still stands over it.
  if (p->wait < 1e8f) {
    if (Animator* a = p->anim.get()) a->setBool("run", true);
    if (NavAgent* a = p->agent.get()) {
      a->setStopped(false);
      a->setDestination(randomPoint());
    }
    // With the wait at zero, walkCrowd goes straight to its arrival check and lets the run finish;
    // a leftover wait would later replace the destination.
    p->wait = 0;
  }
  return true;
}

// Picks the nearest active person within aimRadius, innocents included. bestD shrinks with each
// find: people at 0.8 and 0.5, both in range, leave the one at 0.5.
bool TargetDirector::shootAt(Vec3 point) {
  Object* best = nullptr;
  float bestD = aimRadius;
  for (const Person& p : people_) {
    Object* o = p.object.get();
    if (!o || p.down || !o->activeInHierarchy()) continue;
    const float d = flatDistance(o->transform().position(), point);
    if (d <= bestD) {
      bestD = d;
      best = o;
    }
  }
  return best && shoot(*best);
}

bool TargetDirector::shootAtPath(std::string path) {
  Object* o = engine().find(path);
  return o && shoot(*o);
}

// Holds a Ref and not a pointer, because the body may be gone when the wait ends.
Routine TargetDirector::clearAway(Ref<Object> body) {
  co_await waitSeconds(2.5);
  // Switching it off lets the enemy chain bring the next one.
  if (Object* o = body.get()) o->setActive(false);
}

void TargetDirector::takeDown(Person& p) {
  Object* o = p.object.get();
  // Set first: threatsLeft below must leave this one out, and a second shot at the body is
  // refused.
  p.down = true;
  if (auto* e = o->getComponent<enemyAI>()) {
    // An attack already under way waits inside a routine and would still end the level after its
    // killer fell.
    e->stopAllRoutines();
    e->setEnabled(false);
  }
  if (auto* r = o->getComponent<runAI>()) r->setEnabled(false);
  if (auto* t = o->getComponent<TigerAttack>()) {
    t->stopAllRoutines();
    if (Object* c = t->attackCollider.get()) c->setActive(false);
  }
  if (NavAgent* a = p.agent.get()) a->setStopped(true);
  if (Animator* a = p.anim.get()) a->setTrigger("death");
  // The knife has to leave the body before clearAway switches that off, or it would go with it. It
  // is parked below the ground and hidden until an attack shows it again.
  if (Object* k = knife.get(); k && k->isChildOf(*o)) {
    k->transform().setParent(nullptr, true);
    k->transform().setPosition({0, -10, 0});
    if (auto* r = k->getComponent<MeshRenderer>()) r->setEnabled(false);
  }
  // Its target walks on.
  for (Person& t : people_) {
    // Only a held target has so large a wait. Setting it to 1 lets walkCrowd count it down and
    // send the person off a second later; a target not yet reached is left alone.
    if (t.object.get() == p.target.get() && t.wait > 1e8f) t.wait = 1;
  }
  GameManager& gm = GameManager::Instance();
  gm.remainingTarget = threatsLeft();
  GameManager2::Instance().deadTargets += 1;
  say("TARGET DOWN");
  startRoutine(clearAway(p.object));
  if (gm.remainingTarget > 0) return;
  if (gameControler* gc = GameControler.get()) {
    // Makes running false at once, so nothing more can be shot in the two seconds before winLevel.
    gc->gameWin = true;
    gc->hideControls();
    invoke("winLevel", 2);
  }
}

void TargetDirector::winLevel() {
  if (gameControler* gc = GameControler.get()) gc->gameWinFunc();
}

void TargetDirector::aim(float dt) {
  Object* cross = crosshair.get();
  auto* inputs = engine().service<InputService>();
  if (!cross || !inputs) return;
  Input& in = inputs->input();
  const float h = in.getAxis("Horizontal"), v = in.getAxis("Vertical");
  if (h != 0 || v != 0) {
    Vec3 p = cross->transform().position();
    // The limit reaches 2 past the plaza, beyond the spots 1 outside it where threats appear, so
    // they can be aimed at from the start.
    p.x = std::clamp(p.x + h * aimSpeed * dt, -plazaHalf - 2, plazaHalf + 2);
    p.z = std::clamp(p.z + v * aimSpeed * dt, -plazaHalf - 2, plazaHalf + 2);
    cross->transform().setPosition(p);
  }
  const bool pad = in.getPadButton(kPadA);
  // The pad button is compared with its last state, so holding it fires once: released, pressed,
  // pressed gives a shot on the second frame only.
  const bool fire = in.getKeyDown("space") || in.getKeyDown("enter") || (pad && !padFire_);
  padFire_ = pad;
  if (fire) shootAt(cross->transform().position());
}

Object* TargetDirector::highestThreat(float* value) const {
  Object* best = nullptr;
  // Starting below zero lets even an empty bar win; value comes back as -1 when nobody qualifies.
  float bestV = -1;
  for (const Person& p : people_) {
    Object* o = p.object.get();
    if (!o || p.down || !o->activeInHierarchy()) continue;
    const auto* t = o->getComponent<threatBarHandler>();
    if (t && t->threat > bestV) {
      bestV = t->threat;
      best = o;
    }
  }
  if (value) *value = bestV;
  return best;
}

void TargetDirector::autoplay(float dt) {
  autoClock_ += dt;
  // Decides at most four times a second.
  if (autoClock_ < 0.25f) return;
  autoClock_ = 0;
  // The highest bar, once it stands clear of what an ordinary person can reach.
  float v = 0;
  Object* pick = highestThreat(&v);
  // With a limit of 0.6 the bar would have to reach 0.65 before the autopilot shoots.
  if (!pick || v < GameManager::Instance().threatBarLimit + 0.05f) return;
  // Moved only for the eye: shoot below goes by the object, not by the crosshair's place.
  if (Object* cross = crosshair.get()) cross->transform().setPosition(pick->transform().position());
  shoot(*pick);
}

void TargetDirector::showTargets() {
  const int left = threatsLeft();
  // update calls this every frame, so the label is rewritten only when the count changes.
  if (left == shownLeft_) return;
  shownLeft_ = left;
  if (Text* t = targetsText.get()) t->text = "TARGETS LEFT " + std::to_string(left);
}

void TargetDirector::say(const std::string& text) {
  if (Text* t = messageText.get()) t->text = text;
  // Drops the older message's timer; otherwise a message shown 1 s after another would vanish
  // after 0.8 s. An empty text clears the label and needs no timer.
  cancelInvoke("hideMessage");
  if (!text.empty()) invoke("hideMessage", 1.8f);
}

void TargetDirector::hideMessage() {
  if (Text* t = messageText.get()) t->text.clear();
}

// The pointer leads into people_, which grows only during awake, so it stays valid through a shot.
TargetDirector::Person* TargetDirector::find(const Object& o) {
  for (Person& p : people_) {
    if (p.object.get() == &o) return &p;
  }
  return nullptr;
}

}  // namespace cc
