/*
 * Plays the stealth mode: awake lays the level out from its table, and update then measures the
 * gap to the prisoner each frame and decides between winning, riding and standing by. The
 * prisoner's velocity is sampled before anything else, because chase aims with it when autoplay
 * steers. A catch sets caught_ and the controller's gameWin at once, which stops later updates
 * early, and winLevel follows three seconds later. The virtual axes are shared with the input
 * service, so steering_ remembers when they must be let go.
 */
#include "game/modes/stealth/stealth_director.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/input/input_service.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/text.hpp"
#include "game/modes/mode_pilot.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/mode_levels.hpp"
#include "game/modes/stealth/flee_route.hpp"
#include "game/modes/stealth/prisoner_patroling.hpp"
#include "game/core/table_reader.hpp"

namespace cc {

namespace {

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Switches on the first count objects and switches the rest off: with count 2 and five objects, 0
// and 1 stay on. A count of zero or less hides them all, and one beyond the list shows them all.
void show(const std::vector<Ref<Object>>& list, int count) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (Object* o = list[i].get()) o->setActive(static_cast<int>(i) < count);
  }
}

}  // namespace

// Reads a list of pairs as ground points, the second number going to z and y staying 0. The path
// in at is extended per entry, such as levels[2].route[0], so an error names the exact spot in the
// table.
std::vector<Vec3> StealthDirector::routePoints(const Json& level, const std::string& at, const char* key) {
  std::vector<Vec3> out;
  const Json& list = table::array(table::need(level, key, at), at + "." + key);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Vec2 p = table::vec2(list[i], at + "." + key + "[" + std::to_string(i) + "]");
    out.push_back({p.x, 0, p.y});
  }
  if (out.empty()) table::fail(at + "." + key, "needs at least one point");
  return out;
}

void StealthDirector::awake() {
  Instance = this;
  const ModeLevel pick = openModeLevel(engine(), levelFile, GameControler);
  level_ = pick.number;
  // Without a level entry the scene keeps its own placing and pace.
  if (pick.entry.is_null()) return;
  try {
    const Json& e = pick.entry;
    // Level numbers start at 1 and table indexes at 0, so level 3 reports as levels[2].
    const std::string at = "levels[" + std::to_string(level_ - 1) + "]";
    // Route, start and prisoner are all read before anything moves, so an error in one of them
    // leaves the scene untouched. Later errors keep whatever was already applied.
    const std::vector<Vec3> route = routePoints(e, at, "route");
    const Vec2 start = table::vec2(table::need(e, "start", at), at + ".start");
    const Vec2 from = table::vec2(table::need(e, "prisoner", at), at + ".prisoner");
    // Only x and z come from the table; the marker keeps its own height, which start then hands to
    // the rider.
    if (Object* p = playerStart.get()) p->transform().setPosition({start.x, p->transform().position().y, start.y});
    if (Object* p = prisoner.get()) {
      p->transform().setPosition({from.x, 0, from.y});
      if (auto* f = p->getComponent<fleeRoute>()) {
        f->route = route;
        f->speed = table::number(e, "prisonerSpeed", at, 2.5f);
        f->delay = table::number(e, "prisonerDelay", at, 1.0f);
      }
    }
    const bool withCompanion = e.value("companion", false);
    if (Object* c = companion.get()) {
      c->setActive(withCompanion);
      // The companion stands beside the prisoner: with the prisoner at x 3, z 5 it starts at x
      // 4.2, z 4. It gets the same route with its own speed and delay.
      c->transform().setPosition({from.x + 1.2f, 0, from.y - 1.0f});
      if (auto* f = c->getComponent<fleeRoute>()) {
        f->route = route;
        f->speed = table::number(e, "companionSpeed", at, 2.3f);
        f->delay = table::number(e, "companionDelay", at, 2.5f);
      }
    }
    show(guards, static_cast<int>(table::number(e, "guards", at, static_cast<float>(guards.size()))));
    const int watching = static_cast<int>(table::number(e, "onlookers", at, static_cast<float>(onlookers.size())));
    // The limit is tested before addOnlookers runs, so a wrong number cannot fill the scene with
    // copies.
    if (watching > 200) table::fail(at + ".onlookers", "at most 200");
    // Copies must be in the list before show counts through it.
    addOnlookers(watching);
    show(onlookers, watching);
    show(cars, static_cast<int>(table::number(e, "cars", at, static_cast<float>(cars.size()))));
  } catch (const table::TableError& err) {
    engine().log().error(levelFile + ": " + err.what(), "game");
  }
}

void StealthDirector::addOnlookers(int count) {
  // More onlookers than the scene places: copies of the last one stand about the yard (their
  // agents keep them off walls and buildings).
  if (onlookers.empty() || !onlookers.back().get()) return;
  // This refers to the object and not to the list's slot, so it stays good when emplace_back moves
  // the list's storage.
  Object& model = *onlookers.back().get();
  Random& r = engine().random();
  // Only the shortfall is made: with 6 placed and 8 wanted, i runs over 6 and 7 and the copies are
  // named Inmate7 and Inmate8.
  for (int i = static_cast<int>(onlookers.size()); i < count; ++i) {
    const Vec3 at{r.range(-yardHalf, yardHalf), 0, r.range(-yardHalf, yardHalf)};
    Object& copy = scene().instantiate(model, at, Quat::euler({0, r.range(0.0f, 360.0f), 0}), model.parent());
    copy.setName("Inmate" + std::to_string(i + 1));
    onlookers.emplace_back(&copy);
  }
}

void StealthDirector::start() {
  if (gameControler* gc = GameControler.get()) {
    // The rider starts where the level says, and a crash puts it back there (not wherever another
    // mode last left the respawn point).
    if (Object* p = gc->gamePlayer.get(); p && playerStart.get()) {
      p->transform().setPosition(playerStart->transform().position());
      GameManager::Instance().hoverBoardRespawnPos = playerStart->transform().position();
    }
  }
}

void StealthDirector::onDestroy() {
  // Another director may have taken Instance in its awake; only the current holder clears it.
  if (Instance.get() == this) Instance = nullptr;
}

Object* StealthDirector::player() const {
  const gameControler* gc = GameControler.get();
  return gc ? gc->gamePlayer.get() : nullptr;
}

float StealthDirector::prisonerDistance() const {
  const Object* p = player();
  const Object* q = prisoner.get();
  // The huge value can never count as a catch, and it still fits an int when update turns it into
  // metres, where the label stops at 999.
  if (!p || !q) return 1e9f;
  return flatDistance(p->transform().position(), q->transform().position());
}

void StealthDirector::update() {
  gameControler* gc = GameControler.get();
  if (!gc) return;
  if (const Object* q = prisoner.get()) {
    const Vec3 now = q->transform().position();
    const float dt = engine().clock().deltaTime;
    // Velocity is the step since the last frame over its time: 0.05 along x in 0.02 s gives 2.5.
    // The first frame has no earlier position, and a zero time step would divide by zero, so both
    // keep the old value.
    if (hasLastPrisoner_ && dt > 0) prisonerVelocity_ = (now - lastPrisoner_) * (1.0f / dt);
    lastPrisoner_ = now;
    hasLastPrisoner_ = true;
  }
  const float d = prisonerDistance();
  if (Text* t = distanceText.get()) {
    const int m = std::min(999, static_cast<int>(d));
    // The label is rebuilt only when the whole metre changes; shownMetres_ starts at -1, so the
    // first frame writes it.
    if (m != shownMetres_) {
      shownMetres_ = m;
      t->text = "PRISONER " + std::to_string(m) + " m";
    }
  }
  if (caught_ || gc->gameWin || gc->gameOver || gc->timeOver || !gc->countdown.running()) {
    // The axes are zeroed once after the autopilot last wrote them, so the board is not left with
    // its final turn and throttle.
    if (steering_) {
      steering_ = false;
      if (auto* inputs = engine().service<InputService>()) {
        inputs->input().setVirtualAxis("Horizontal", 0);
        inputs->input().setVirtualAxis("Vertical", 0);
      }
    }
    return;
  }
  if (d <= catchDistance) {
    catchPrisoner();
    return;
  }
  if (ModePilot::find(engine())) autoplay();
}

// Called only from update, which has already checked the controller. Setting gameWin here, ahead
// of the delayed winLevel, closes the round to other outcomes that test it.
void StealthDirector::catchPrisoner() {
  gameControler* gc = GameControler.get();
  caught_ = true;
  gc->gameWin = true;
  gc->hideControls();
  for (Object* o : {prisoner.get(), companion.get()}) {
    if (!o) continue;
    if (auto* f = o->getComponent<fleeRoute>()) f->stopFleeing();
  }
  if (Object* p = prisoner.get()) {
    if (auto* a = p->getComponent<Animator>()) a->setTrigger("death");  // tackled
  }
  invoke("winLevel", 3);
}

void StealthDirector::winLevel() {
  // The reference is looked up again because three seconds have passed since the catch.
  if (gameControler* gc = GameControler.get()) gc->gameWinFunc();
}

// Both outputs start at zero, so every early return means hands off. The steering comes from the
// angle to the predicted point, the throttle from the gap between wanted and actual forward speed.
void StealthDirector::chase(float& turn, float& throttle) const {
  turn = 0;
  throttle = 0;
  const Object* p = player();
  const Object* q = prisoner.get();
  if (!p || !q) return;
  const Vec3 at = p->transform().position();
  const auto* body = p->getComponent<RigidBody>();
  const Vec3 v = body ? body->velocity() : Vec3{};
  const float speed = std::hypot(v.x, v.z);
  // Aim where the prisoner will be when the board gets there (a second and a half at most).
  const float d = flatDistance(at, q->transform().position());
  // The floor of 3 avoids dividing by zero at a standstill. At distance 6 and speed 6 the lead is
  // 1 s; at speed 2 it would be 6 / 3 = 2 s and is cut to 1.5.
  const float lead = std::min(1.5f, d / std::max(speed, 3.0f));
  Vec3 to = q->transform().position() + prisonerVelocity_ * lead - at;
  to.y = 0;
  // On top of the aim point there is no direction to steer by.
  if (to.length() < 1e-3f) return;
  Vec3 f = p->transform().forward();
  f.y = 0;
  if (f.length() < 1e-3f) f = {0, 0, 1};
  // Signed angle from the heading to the aim point, right positive (y up, left-handed).
  const float cross = f.z * to.x - f.x * to.z;
  // Heading along +z with the aim point at x 1, z 1 ahead gives cross 1 and dot 1, so 45 degrees:
  // full right turn, and the speed cap for sharp turns applies.
  const float dot = f.x * to.x + f.z * to.z;
  const float angle = std::atan2(cross, dot) * 57.29578f;
  // The board turns at one rate whatever the stick says: hold the line within a few degrees.
  turn = angle > 3 ? 1.0f : angle < -3 ? -1.0f : 0.0f;
  // The faster it goes the wider it turns: slow down for a sharp turn and near the prisoner, so
  // it does not circle him.
  float want = std::clamp(1.3f * d, 4.0f, 9.0f);
  // At distance 10 the wanted speed is 13 cut to 9, and a sharp turn lowers that to 3.
  if (std::abs(angle) > 35) want = std::min(want, 3.0f);
  // Flattening may have shortened f, so the projection is divided by its length to give a true
  // speed.
  const float forward = (v.x * f.x + v.z * f.z) / f.length();
  // Wanting 9 at a forward speed of 8.5 gives 0.4; a gap of 1.25 or more gives full throttle, and
  // going too fast gives a negative value that brakes.
  throttle = std::clamp((want - forward) * 0.8f, -1.0f, 1.0f);
}

void StealthDirector::autoplay() {
  auto* inputs = engine().service<InputService>();
  if (!inputs) return;
  float turn = 0, throttle = 0;
  chase(turn, throttle);
  // Tells update that the axes hold the autopilot's values and need zeroing when the round stops.
  steering_ = true;
  inputs->input().setVirtualAxis("Horizontal", turn);
  inputs->input().setVirtualAxis("Vertical", throttle);
}

}  // namespace cc
