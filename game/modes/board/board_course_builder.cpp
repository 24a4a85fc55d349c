/*
 * Turns the JSON level table into scene objects, once, when the builder wakes. awake loads and
 * checks the table, picks the played level, builds every level in a holding scene and then moves
 * them under levelsParent. Last come the level times for the controller and the ball's start
 * position. playedSpec and ferries both work from played_, which stays 0 until the table has
 * loaded, so they return null and an empty list before that.
 */
#include "game/modes/board/board_course_builder.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/one_per_scene.hpp"
#include "game/fx/destroy_self.hpp"
#include "game/level/count_points.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/board/board_ferry.hpp"
#include "game/modes/board/circle_draw.hpp"
#include "game/modes/board/kin_false.hpp"
#include "game/modes/board/make_child.hpp"
#include "game/modes/board/my_ball_script.hpp"
#include "game/core/asset_json.hpp"
#include "game/core/world_parts.hpp"

namespace cc {

namespace {

constexpr Color kDeckA{0.62f, 0.46f, 0.30f, 1};
constexpr Color kDeckB{0.55f, 0.40f, 0.26f, 1};
constexpr Color kDeckEdge{0.33f, 0.24f, 0.16f, 1};
constexpr Color kDrop{0.86f, 0.50f, 0.18f, 1};
constexpr Color kFerry{0.25f, 0.55f, 0.75f, 1};
constexpr Color kWall{0.62f, 0.64f, 0.68f, 1};
constexpr Color kPoint{1.0f, 0.82f, 0.15f, 1};
constexpr Color kRing{0.35f, 0.95f, 1.0f, 1};
constexpr Color kWater{0.12f, 0.38f, 0.62f, 1};

// A deck whose top face lies at the piece's height.
Object& deck(Scene& s, Object& parent, const std::string& name, const BoardPiece& p, Color c, bool isStatic) {
  // The object's origin is on the top face, so collider and look are shifted down by half the
  // height: a deck 1 thick fills -1 to 0. The rim, 0.3 high, hangs right under it.
  Object& o = parts::place(s, name, &parent, p.at, p.yaw);
  o.setTag("Ground");
  auto& box = o.addComponent<BoxCollider>();
  box.size = p.size;
  box.center = {0, -p.size.y * 0.5f, 0};
  box.friction = 0.2f;
  Object& look = parts::place(s, "Deck", &o, {0, -p.size.y * 0.5f, 0});
  parts::shape(look, "box", p.size, c, isStatic);
  Object& rim = parts::place(s, "Rim", &o, {0, -p.size.y - 0.15f, 0});
  parts::shape(rim, "box", {p.size.x * 0.9f, 0.3f, p.size.z * 0.9f}, kDeckEdge, isStatic);
  return o;
}

// Names count from 1 while index counts from 0, and only the first point starts active.
void point(Scene& s, Object& parent, int index, Vec3 at, bool last, float ringRadius) {
  Object& o = parts::place(s, "Point" + std::to_string(index + 1), &parent, at);
  o.setLayer(BoardCourseBuilder::kPickupLayer);
  o.setActive(index == 0);
  parts::trigger(o, {4.5f, 4, 4.5f});
  o.addComponent<countPoints>();
  // Child 0 is the collect effect left behind in the world.
  Object& effect = parts::place(s, "Effect", &o, {0, 1.2f, 0});
  // Placed before the gate, gem and ring to keep child index 0; anything placed under the point
  // ahead of it would take that index.
  effect.setActive(false);
  effect.addComponent<destroySelf>().waitingTimeToHide = 1.5f;
  auto& burst = parts::shape(effect, "sphere", {1.6f, 1.6f, 1.6f}, Color(1, 0.95f, 0.5f, 0.6f), false);
  burst.setEmissionColor(Color(1, 0.85f, 0.3f, 1));
  if (last) {
    Object& gate = parts::place(s, "Finish", &o, {});
    parts::art(gate, "gate:finish", false);
  } else {
    Object& gem = parts::place(s, "Gem", &o, {0, 1.3f, 0}, 45);
    auto& r = parts::shape(gem, "box", {0.6f, 0.6f, 0.6f}, kPoint, false);
    r.setEmissionColor(Color(0.6f, 0.45f, 0.05f, 1));
    // The centre is raised by the circle's own radius, so an upright ring just touches the point's
    // height: 2.6 gives 1.95 for both.
    Object& ring = parts::place(s, "Ring", &o, {0, ringRadius * 0.75f, 0});
    ring.transform().setLocalEulerAngles({90, 0, 0});
    auto& line = ring.addComponent<LineRenderer>();
    line.startWidth = line.endWidth = 0.18f;
    line.startColor = line.endColor = kPoint;
    auto& circle = ring.addComponent<circleDraw>();
    circle.segments = 36;
    circle.xradius = circle.yradius = ringRadius * 0.75f;
  }
}

}  // namespace

const BoardLevelSpec* BoardCourseBuilder::playedSpec() const {
  // played_ counts from 1 and the table from 0. The pointer leads into table_, so it holds only as
  // long as the table is not loaded again.
  if (played_ < 1 || static_cast<std::size_t>(played_) > table_.levels().size()) return nullptr;
  return &table_.levels()[static_cast<std::size_t>(played_ - 1)];
}

std::vector<BoardFerry*> BoardCourseBuilder::ferries() const {
  std::vector<BoardFerry*> out;
  if (played_ < 1 || static_cast<std::size_t>(played_) > levelObjects_.size()) return out;
  // A route stop's ferry number is used as an index into this list, so its order has to match the
  // order of the ferries in the level's pieces.
  if (Object* level = levelObjects_[static_cast<std::size_t>(played_ - 1)].get()) level->getComponentsInChildren(out, true);
  return out;
}

void BoardCourseBuilder::awake() {
  if (built_ || anotherHasBuilt(*this, "board course", "game")) return;
  Json doc;
  std::string err = readAssetJson(engine().options().assetDir.string(), levelTable, doc);
  if (err.empty()) {
    err = table_.load(doc);
    if (!err.empty()) err = levelTable + ": " + err;
  }
  // Each check runs only if the ones before passed, so the log shows the first cause.
  if (err.empty() && !levelsParent) err = "no levels parent";
  // Leaving here keeps played_ at 0 and built_ false, the state in which playedSpec() is null.
  if (!err.empty()) {
    engine().log().error("board course: " + err + "; the course is not built", "game");
    return;
  }
  const auto& levels = table_.levels();
  const int count = static_cast<int>(levels.size());
  const int wanted = engine().store().getInt("currentLevel");
  // A loaded table has at least one level, so the clamp range is valid. With 5 levels, a stored 0
  // plays level 1 and a stored 7 plays level 5.
  played_ = std::clamp(wanted, 1, count);
  if (wanted > count) {
    engine().log().debug("board course: level " + std::to_string(wanted) + " is beyond the " + std::to_string(count) +
                             " levels; playing level " + std::to_string(count),
                         "game");
  }

  // Built where nothing is live yet, so every component has its values before its first hook.
  Scene holding(engine(), "board-build", -1);
  std::vector<Object*> built;
  for (int i = 0; i < count; ++i) {
    Object& level = holding.createObject("Level" + std::to_string(i + 1));
    // Switched off before its pieces are added, and left off here even for the played level.
    level.setActive(false);
    buildLevel(holding, level, levels[static_cast<std::size_t>(i)]);
    built.push_back(&level);
  }
  for (Object* l : built) {
    // The holding scene ends with this method, so each level has to move out before then. Adopting
    // in table order makes levelObjects_[i] level i + 1, as ferries() expects.
    scene().adopt(holding, *l, levelsParent.get());
    levelObjects_.emplace_back(l);
  }

  if (gameControler* gc = controller.get()) {
    // Cleared first, so that entry i is the time of level i + 1 whatever the list held before.
    gc->levelTime.clear();
    for (const auto& l : levels) gc->levelTime.push_back(l.time);
  }
  const BoardLevelSpec& spec = levels[static_cast<std::size_t>(played_ - 1)];
  if (Object* b = ball.get()) {
    // The ball starts half a unit above the start, while the respawn position below is the start
    // itself.
    b->transform().setPosition(spec.start + Vec3{0, 0.5f, 0});
    b->transform().setEulerAngles({0, spec.heading, 0});
  }
  GameManager::Instance().hoverBoardRespawnPos = spec.start;
  built_ = true;
}

void BoardCourseBuilder::buildLevel(Scene& s, Object& level, const BoardLevelSpec& spec) {
  Object& pieces = parts::place(s, "Pieces", &level, {});
  int n = 0;
  for (const BoardPiece& p : spec.pieces) {
    // The number runs over all kinds of piece, so a wall in third place is Wall3 even if it is the
    // first wall.
    const std::string name = std::to_string(++n);
    switch (p.kind) {
      case BoardPieceKind::platform:
        // Colours alternate by piece number, not by platform: platforms at 1 and 3 look alike when
        // another kind sits between them.
        deck(s, pieces, "Platform" + name, p, n % 2 ? kDeckA : kDeckB, true);
        break;
      case BoardPieceKind::drop: {
        Object& o = deck(s, pieces, "Drop" + name, p, kDrop, false);
        auto& rb = o.addComponent<RigidBody>();
        rb.setKinematic(true);
        rb.setMass(20);
        // The piece's time goes to destroySelf, which is added disabled so that its countdown does
        // not start with the level; the delay goes to kinFalse.
        auto& timer = o.addComponent<destroySelf>();
        timer.waitingTimeToHide = p.time;
        timer.setEnabled(false);
        o.addComponent<kinFalse>().kinFalseTime = p.delay;
        break;
      }
      case BoardPieceKind::ferry: {
        Object& o = deck(s, pieces, "Ferry" + name, p, kFerry, false);
        o.setLayer(kPickupLayer);
        // Kinematic, because BoardFerry sets the position itself on each physics step and forces
        // must not move it.
        o.addComponent<RigidBody>().setKinematic(true);
        auto& ferry = o.addComponent<BoardFerry>();
        ferry.from = p.at;
        ferry.to = p.to;
        ferry.crossingTime = p.time;
        ferry.pause = p.delay;
        o.addComponent<makeChild>();
        Object& carry = parts::place(s, "Carry", &o, {});
        carry.setTag("Ground");
        // The carry volume is 0.4 narrower than the deck each way, so a deck 4 wide gets 3.6 and a
        // board at the very edge is not yet aboard.
        parts::trigger(carry, {p.size.x - 0.4f, 1.6f, p.size.z - 0.4f});
        break;
      }
      case BoardPieceKind::wall:
      case BoardPieceKind::obstacle: {
        const bool wall = p.kind == BoardPieceKind::wall;
        Object& o = parts::place(s, (wall ? "Wall" : "Obstacle") + name, &pieces, p.at, p.yaw);
        auto& box = o.addComponent<BoxCollider>();
        box.size = p.size;
        // Unlike decks, walls and obstacles stand on the piece's height, so the box is lifted by
        // half its height. An obstacle looks round but collides as this box.
        box.center = {0, p.size.y * 0.5f, 0};
        Object& look = parts::place(s, "Look", &o, {0, p.size.y * 0.5f, 0});
        if (wall) parts::shape(look, "box", p.size, kWall);
        else parts::shape(look, "cylinder", p.size, Color(0.85f, 0.2f, 0.15f, 1));
        break;
      }
      case BoardPieceKind::ring: {
        Object& o = parts::place(s, "Ring" + name, &pieces, p.at + Vec3{0, p.radius, 0}, p.yaw);
        // Sets the whole local rotation again, so the yaw has to be repeated beside the 90 degree
        // tilt.
        o.transform().setLocalEulerAngles({90, p.yaw, 0});
        auto& line = o.addComponent<LineRenderer>();
        line.startWidth = line.endWidth = 0.3f;
        line.startColor = line.endColor = kRing;
        auto& circle = o.addComponent<circleDraw>();
        circle.segments = 40;
        circle.xradius = circle.yradius = p.radius;
        break;
      }
    }
  }
  Object& points = parts::place(s, "Points", &level, {});
  // A level with a single point gets one that is both active from the start and the finish gate.
  for (std::size_t i = 0; i < spec.points.size(); ++i) point(s, points, static_cast<int>(i), spec.points[i], i + 1 == spec.points.size(), 2.6f);

  // The water under the course: a sheet to see and a volume that ends the ride.
  Object& water = parts::place(s, "Water", &level, {spec.start.x, -3.0f, spec.start.z + 150});
  parts::shape(water, "box", {700, 0.2f, 900}, kWater);
  Object& sink = parts::place(s, "Sink", &water, {0, -3.0f, 0});
  sink.setTag("water");
  auto& volume = sink.addComponent<BoxCollider>();
  // The volume's centre is 3 under the sheet, at -6, and it is 4 high, so its top lies at -4: the
  // ball sinks below the surface before it touches the volume.
  volume.size = {700, 4, 900};
  volume.isTrigger = true;
}

void BoardCourseBuilder::registerType(Registry& reg) {
  // levelsParent is required for a build; awake skips controller and ball when they are not set.
  reg.add<BoardCourseBuilder>("BoardCourseBuilder")
      .field("levelTable", &BoardCourseBuilder::levelTable)
      .field("levelsParent", &BoardCourseBuilder::levelsParent)
      .field("controller", &BoardCourseBuilder::controller)
      .field("ball", &BoardCourseBuilder::ball)
      .readOnly("playedLevel", [](const BoardCourseBuilder& b) { return b.playedLevel(); })
      .readOnly("built", [](const BoardCourseBuilder& b) { return b.built(); });
}

}  // namespace cc
