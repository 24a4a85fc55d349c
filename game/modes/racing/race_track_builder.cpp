/*
 * On waking, turns the race table and the stored level number into a complete circuit with cars on
 * the grid. The route is built first, because the later steps place things by a distance along it
 * and an offset to its right. The objects are made in a holding scene, then adopted into the real
 * one: the circuit as one tree, the cars separately. Last, the director, display, camera and
 * controller are pointed at the adopted cars. A table that fails to load or a track that is too
 * short logs an error and builds nothing.
 */
#include "game/modes/racing/race_track_builder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mini_map.hpp"
#include "engine/render/render_service.hpp"
#include "engine/store/store.hpp"
#include "engine/vehicle/ai_driver.hpp"
#include "engine/vehicle/chase_camera.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/core/one_per_scene.hpp"
#include "game/fx/move_tween.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/racing/active_anim_paths.hpp"
#include "game/modes/racing/active_horse_ai.hpp"
#include "game/modes/racing/active_player_horse.hpp"
#include "game/modes/racing/active_start_and_finish.hpp"
#include "game/modes/racing/add_nos_value.hpp"
#include "game/modes/racing/change_racing_lights.hpp"
#include "game/modes/racing/g8_finish_line.hpp"
#include "game/modes/racing/nitro_boost.hpp"
#include "game/art/race_art.hpp"
#include "game/modes/racing/race_director.hpp"
#include "game/modes/racing/race_hud.hpp"
#include "game/modes/racing/race_line_sensor.hpp"
#include "game/modes/racing/save_time_and_ranks.hpp"
#include "game/core/asset_json.hpp"
#include "game/core/world_parts.hpp"

namespace cc {

namespace {

// Also feeds the start arch, the cars' wait times and the director's clock; these must share one
// value, or cars could be let go at a different time from the clock's start.
constexpr float kGreenAt = 5;      // the lights turn green; the race clock starts
constexpr float kGridFirst = 12;   // metres behind the line to the front row
constexpr float kGridRow = 10;
constexpr float kGridHalfGap = 3.2f;
// Used for the walls, the width of the line triggers, and the clearance of bridges and trees, so
// these move together when it changes.
constexpr float kBarrierGap = 4;   // from the track's edge to the barrier
constexpr int kLevelTimeSeconds = 3600;  // a race has no countdown: the controller's clock never runs out
// Both names act as keys: awake registers the lamp materials under them, and buildStart looks up
// the red one and hands the green one to the light changer.
constexpr const char* kRedLamp = "race_lamp_red";
constexpr const char* kGreenLamp = "race_lamp_green";

// Takes the direction from the previous to the next point, so a corner gets the average of its two
// edges. Travel along +z gives +x as right. Height is ignored, which keeps the offset level.
Vec3 rightOf(const std::vector<Vec3>& pts, std::size_t i) {
  const std::size_t n = pts.size();
  const Vec3 d = (pts[(i + 1) % n] - pts[(i + n - 1) % n]);
  const Vec3 f = Vec3{d.x, 0, d.z}.normalized();
  return {f.z, 0, -f.x};
}

// A flat band between two offsets from the loop, at height y; colour per stretch of the loop.
template <class ColourOf>
Mesh band(const std::vector<Vec3>& pts, float from, float to, float y, ColourOf colourOf) {
  Mesh m;
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The far edge uses the next point's own right vector, the one the next quad starts from, so
    // neighbouring quads meet without gaps or overlaps in bends.
    const Vec3 r = rightOf(pts, i), r2 = rightOf(pts, (i + 1) % n);
    const Vec3 a = pts[i], b = pts[(i + 1) % n];
    // Corners are not shared between quads, since shared ones would blend the colours of
    // neighbouring stretches.
    const std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
    for (Vec3 p : {a + r * from, a + r * to, b + r2 * to, b + r2 * from}) m.positions.push_back({p.x, y, p.z});
    const Color c = colourOf(i);
    for (int k = 0; k < 4; ++k) {
      m.colors.push_back(c);
      m.normals.push_back(Vec3::up());
    }
    // Counter-clockwise seen from above, whichever side the band lies on.
    if (to > from) {
      m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    } else {
      // A band on the left, say from -7 to -8.2, has its corners mirrored, so the index order is
      // turned round to keep it facing up.
      m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  return m;
}

// A barrier wall along the loop at a side offset: both faces and the top, in alternating colours.
Mesh wall(const std::vector<Vec3>& pts, float offset, float height, float thick) {
  Mesh m;
  const std::size_t n = pts.size();
  auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color col) {
    const std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
    for (Vec3 p : {a, b, c, d}) {
      m.positions.push_back(p);
      m.colors.push_back(col);
    }
    // Both windings: seen from either side, and solid for the wheels and bodies alike.
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 r = rightOf(pts, i), r2 = rightOf(pts, (i + 1) % n);
    const Vec3 a = pts[i], b = pts[(i + 1) % n];
    // Integer division groups three stretches per colour: 0 to 2 are red, 3 to 5 white, then red
    // again.
    const Color c = (i / 3) % 2 ? Color(0.92f, 0.92f, 0.9f, 1) : Color(0.85f, 0.12f, 0.1f, 1);
    const Vec3 up{0, height, 0};
    // The offset is the middle of the wall: 11 m with a thickness of 0.6 puts the faces at 10.7
    // and 11.3 m.
    const Vec3 ai = a + r * (offset - thick * 0.5f), ao = a + r * (offset + thick * 0.5f);
    const Vec3 bi = b + r2 * (offset - thick * 0.5f), bo = b + r2 * (offset + thick * 0.5f);
    quad(ai, bi, bi + up, ai + up, c);
    quad(ao, bo, bo + up, ao + up, c);
    quad(ai + up, bi + up, bo + up, ao + up, c);
  }
  m.computeNormals();
  return m;
}

Object& drawn(Scene& s, const std::string& name, Object* parent, Vec3 at, float yaw, const Mesh& mesh, bool isStatic = true) {
  Object& o = parts::place(s, name, parent, at, yaw);
  auto& r = o.addComponent<MeshRenderer>();
  // The mesh is copied into shared ownership, so callers can pass a temporary and can still use
  // their own mesh afterwards, as the barriers do for their collider.
  r.setCustomMesh(std::make_shared<Mesh>(mesh));
  r.isStatic = isStatic;
  return o;
}

}  // namespace

// One waypoint per route point, shifted to the right by the offset (negative is left) and raised
// 0.1 m; the opponents drive along these.
std::vector<Vec3> RaceTrackBuilder::lane(float offset) const {
  std::vector<Vec3> out;
  const auto& pts = route_.points();
  for (std::size_t i = 0; i < pts.size(); ++i) out.push_back(pts[i] + rightOf(pts, i) * offset + Vec3{0, 0.1f, 0});
  return out;
}

Vec3 RaceTrackBuilder::gridPosition(int slot) const {
  // Two cars per row, the right one 3 m further back. Slot 0 stands 12 m behind the line on the
  // left, and slot 3 is 12 + 10 + 3 = 25 m behind it on the right. The negative distance wraps to
  // the end of the lap.
  const int row = slot / 2, col = slot % 2;
  const float s = -(kGridFirst + kGridRow * static_cast<float>(row) + (col ? 3.0f : 0.0f));
  return route_.pointAt(s) + route_.rightAt(s) * (col ? kGridHalfGap : -kGridHalfGap);
}

void RaceTrackBuilder::awake() {
  // built_ is set only at the very end, so after a failed build it still reads false.
  if (built_ || anotherHasBuilt(*this, "race track", "racing")) return;
  const std::string dir = engine().options().assetDir.string();
  Json doc;
  std::string err = readAssetJson(dir, table, doc);
  if (err.empty()) {
    err = table_.load(doc);
    if (!err.empty()) err = table + ": " + err;
  }
  if (!err.empty()) {
    engine().log().error("racing: " + err + "; the race is not built", "racing");
    return;
  }
  levelNumber_ = std::max(1, engine().store().getInt("currentLevel"));
  // The table would clamp the number by itself; doing it here as well logs the mismatch and keeps
  // levelNumber_ equal to the level really played.
  if (levelNumber_ > table_.levelCount()) {
    engine().log().error("racing: level " + std::to_string(levelNumber_) + " is beyond the " + std::to_string(table_.levelCount()) +
                             " racing levels; playing the last one",
                         "racing");
    levelNumber_ = table_.levelCount();
  }
  const RaceLevelSpec& l = table_.level(levelNumber_);
  const RaceTrackSpec& t = table_.track(l.track);
  route_.build(t.points, 4);
  // The start area reaches from the last grid slot, 42 m behind the line with seven cars, to the
  // third chevron at 66 m. The minimum length keeps its two ends well apart on the loop.
  if (route_.empty() || route_.length() < 400) {
    engine().log().error("racing: track \"" + t.name + "\" is shorter than 400 m; the race is not built", "racing");
    return;
  }
  // Has to run before buildStart, which looks the red lamp up by name.
  if (auto* render = engine().service<RenderService>()) {
    Material red(kRedLamp), green(kGreenLamp);
    red.setColor(Color(1, 0.1f, 0.08f, 1));
    red.setEmissionColor(Color(1, 0.1f, 0.08f, 1));
    red.enableKeyword("_EMISSION");
    green.setColor(Color(0.15f, 1, 0.3f, 1));
    green.setEmissionColor(Color(0.15f, 1, 0.3f, 1));
    green.enableKeyword("_EMISSION");
    render->sharedMaterial(kRedLamp, &red);
    render->sharedMaterial(kGreenLamp, &green);
  }

  // Nothing built in here belongs to the running scene until it is adopted below.
  Scene holding(engine(), "race-build", -1);
  Object& root = holding.createObject("Circuit");
  buildGround(holding, root, t);
  buildTrack(holding, root, t);
  buildStart(holding, root, t);
  buildLines(holding, root, t);
  buildPickups(holding, root, t);
  buildBridges(holding, root, t);
  if (scenery) buildScenery(holding, root, t);
  buildRacers(holding, root, l);
  // The cars are roots of their own and do not come along with the circuit. Each is adopted
  // separately, and its reference is replaced by the object that adopt returns.
  scene().adopt(holding, root, &object());
  if (Object* car = playerCar_.get()) playerCar_ = &scene().adopt(holding, *car);
  for (auto& ref : opponents_) {
    if (Object* car = ref.get()) ref = &scene().adopt(holding, *car);
  }
  // Must follow the adoption, because it hands the car references on to the director, camera and
  // controller.
  configureController();
  built_ = true;
}

void RaceTrackBuilder::buildGround(Scene& s, Object& root, const RaceTrackSpec& t) {
  // The bounds start inside out, so the first route point sets all four.
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  for (const Vec3& p : route_.points()) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
  }
  constexpr float kCell = 50, kMargin = 250;
  HeightGridDesc g;
  g.cellSize = kCell;
  // Cells are rounded up: a loop 320 m wide plus 250 m on both sides is 820 m, or 16.4 cells, so
  // 17 are laid. The origin is fixed at the low corner, so the extra 30 m falls on the far side.
  g.cellsX = static_cast<int>(std::ceil((maxX - minX + 2 * kMargin) / kCell));
  g.cellsZ = static_cast<int>(std::ceil((maxZ - minZ + 2 * kMargin) / kCell));
  g.origin = {minX - kMargin, 0, minZ - kMargin};
  auto mesh = std::make_shared<Mesh>(MeshBuilder::heightGrid(g));
  mesh->setColor(t.ground);
  Object& ground = parts::place(s, "Ground", &root, {});
  ground.setTag("Ground");
  auto& r = ground.addComponent<MeshRenderer>();
  r.setCustomMesh(mesh);
  r.setTextureName("builtin:grass");
  ground.addComponent<MeshCollider>().setMesh(parts::triangles(*mesh));
}

void RaceTrackBuilder::buildTrack(Scene& s, Object& root, const RaceTrackSpec& t) {
  const auto& pts = route_.points();
  // Flat layers are stacked a few millimetres to centimetres apart so that they do not flicker
  // through each other: road 0.03, run-off 0.035, finish paint 0.045, kerbs 0.05.
  std::vector<Vec3> lifted = pts;
  for (auto& p : lifted) p.y = 0.03f;
  {
    // The road, kerbs and run-off are only drawn; the collider that carries the wheels is the one
    // on the ground.
    Object& o = parts::place(s, "Track", &root, {});
    auto& r = o.addComponent<MeshRenderer>();
    r.setCustomMesh(std::make_shared<Mesh>(MeshBuilder::roadStrip(lifted, t.width, 12, true)));
    r.setTextureName("builtin:road");
    r.isStatic = true;
  }
  const float half = t.width * 0.5f;
  auto kerbColour = [](std::size_t i) { return (i % 2) ? Color(0.95f, 0.95f, 0.93f, 1) : Color(0.86f, 0.1f, 0.08f, 1); };
  // A track 14 m wide has kerbs from 7 to 8.2 m off the centre line, run-off from there to 11 m,
  // and the barrier centred at 11 m. The bands share their edge values, so no strip of grass shows
  // between them.
  Mesh kerbs = band(pts, half, half + 1.2f, 0.05f, kerbColour);
  kerbs.append(band(pts, -half, -half - 1.2f, 0.05f, kerbColour));
  drawn(s, "Kerbs", &root, {}, 0, kerbs);
  // Run-off verge between the kerbs and the barriers.
  auto verge = [](std::size_t) { return Color(0.55f, 0.52f, 0.45f, 1); };
  Mesh runOff = band(pts, half + 1.2f, half + kBarrierGap, 0.035f, verge);
  runOff.append(band(pts, -half - 1.2f, -half - kBarrierGap, 0.035f, verge));
  drawn(s, "RunOff", &root, {}, 0, runOff);

  Object& barriers = parts::place(s, "Barriers", &root, {});
  for (float side : {-1.0f, 1.0f}) {
    const Mesh w = wall(pts, side * (half + kBarrierGap), 1.0f, 0.6f);
    Object& o = drawn(s, side < 0 ? "Inner" : "Outer", &barriers, {}, 0, w);
    // The collider is made from the same mesh that is drawn, so a change to the wall's shape
    // changes both.
    o.addComponent<MeshCollider>().setMesh(parts::triangles(w));
  }
}

void RaceTrackBuilder::buildStart(Scene& s, Object& root, const RaceTrackSpec& t) {
  // Passing the origin and a direction gives that direction's yaw; the same call turns the other
  // objects along the route.
  const float yaw0 = parts::heading({}, route_.directionAt(0));
  // The arch over the finish line: "start" until the lights go green, then the finish arch.
  Object& finishGate = drawn(s, "FinishGate", &root, route_.pointAt(0), yaw0, raceart::arch(t.width, true));
  // Both arches stand on the same spot, so only one may be active at a time; this one is handed to
  // the start arch as its target.
  finishGate.setActive(false);
  Object& startGate = drawn(s, "StartGate", &root, route_.pointAt(0), yaw0, raceart::arch(t.width, false));
  auto& gate = startGate.addComponent<activeStartAndFinish>();
  gate.waitTime = kGreenAt;
  gate.Target = &finishGate;

  // The gantry with the start lights, just past the line where the grid sees it.
  const float sg = 14;
  Object& gantry = drawn(s, "Gantry", &root, route_.pointAt(sg), parts::heading({}, route_.directionAt(sg)), raceart::gantry(t.width));
  Object& lights = parts::place(s, "StartLights", &gantry, {0, 6.85f, 0});
  auto& lr = lights.addComponent<MeshRenderer>();
  lr.art = "race_lights";  // a named model: its lamps are a second material slot
  std::vector<std::shared_ptr<Material>> mats;
  auto housing = std::make_shared<Material>("race_lights_housing");
  housing->setColor(Color::white());  // the model's own colours show through
  mats.push_back(housing);
  auto* render = engine().service<RenderService>();
  // Without a render service, or if the name is not found, a fresh material of the same name takes
  // the slot, so the list still has its second entry for the lamps.
  std::shared_ptr<Material> red = render ? render->findMaterial(kRedLamp) : nullptr;
  mats.push_back(red ? red : std::make_shared<Material>(kRedLamp));
  lr.setSharedMaterials(std::move(mats));
  lights.addComponent<changeRacingLights>().greenMat = kGreenLamp;

  // Route chevrons ahead of the grid, lit one by one during the countdown.
  Object& markers = parts::place(s, "RouteMarkers", &root, {});
  auto& paths = markers.addComponent<activeAnimPaths>();
  // The chevrons hang at 30, 48 and 66 m and are listed nearest first. They start switched off,
  // leaving activeAnimPaths to light them.
  for (int i = 0; i < 3; ++i) {
    const float at = 30 + 18 * static_cast<float>(i);
    Object& c = drawn(s, "Marker" + std::to_string(i), &markers, route_.pointAt(at) + Vec3{0, 3.2f, 0},
                      parts::heading({}, route_.directionAt(at)), raceart::chevron(), false);
    c.setActive(false);
    paths.paths.emplace_back(&c);
  }
}

void RaceTrackBuilder::buildLines(Scene& s, Object& root, const RaceTrackSpec& t) {
  struct Line {
    const char* name;
    float at;
    finishType type;
  };
  // The midline sits exactly half a lap from the finish, so a car that turns back at the start
  // cannot reach both lines without driving a good part of the lap.
  for (const Line& line : {Line{"FinishLine", 0.0f, finishType::finishLine}, Line{"MidLine", route_.length() * 0.5f, finishType::midline}}) {
    Object& o = parts::place(s, line.name, &root, route_.pointAt(line.at), parts::heading({}, route_.directionAt(line.at)));
    if (line.type == finishType::finishLine) o.setTag("Finish");
    // The trigger spans the track and both run-offs, 14 + 8 = 22 m at the default width, so a car
    // cannot slip past between the road and the barrier.
    parts::trigger(o, {t.width + 2 * kBarrierGap, 5, 2.5f});
    o.addComponent<G8_FinishLine>().colType = line.type;
    // The reference is copied at build time, so the director has to be assigned before this
    // builder wakes.
    o.addComponent<RaceLineSensor>().director = director;
    if (line.type == finishType::finishLine) {
      Object& paint = parts::place(s, "Chequers", &o, {0, 0.045f, 0});
      auto& r = parts::shape(paint, "plane", {t.width, 1, 2.5f}, Color::white());
      r.setTextureName("builtin:checker");
      // One repeat of the texture covers 2.5 by 2.5 m, 5.6 repeats across a 14 m track, so the
      // squares keep their shape at other widths.
      r.setTextureScale({t.width / 2.5f, 1});
    }
  }
}

void RaceTrackBuilder::buildPickups(Scene& s, Object& root, const RaceTrackSpec& t) {
  Object& holder = parts::place(s, "Nitro", &root, {});
  int k = 0;
  for (float f : t.nitro) {
    const float at = f * route_.length();
    // Pickups alternate sides in table order: the first lies 3 m left of the centre line, the
    // second 3 m right.
    const float side = k % 2 ? 3.0f : -3.0f;
    Object& o = drawn(s, "Nitro" + std::to_string(k), &holder, route_.pointAt(at) + route_.rightAt(at) * side, 0, raceart::nitroCanister(), false);
    parts::trigger(o, {3.5f, 2.5f, 3.5f});
    o.addComponent<AddNosValue>().nosvalue = t.nosvalue;
    auto& icon = o.addComponent<MiniMapIcon>();
    icon.color = Color(0.2f, 0.6f, 1, 1);
    icon.size = 5;
    ++k;
  }
}

void RaceTrackBuilder::buildBridges(Scene& s, Object& root, const RaceTrackSpec& t) {
  Object& holder = parts::place(s, "Bridges", &root, {});
  // Distance from the centre line to the pillars, 6 m beyond the barrier: 7 + 4 + 6 = 17 m at the
  // default width.
  const float span = t.width * 0.5f + kBarrierGap + 6;
  int k = 0;
  for (float f : t.bridges) {
    const float at = f * route_.length();
    // Local z runs along the crossing road, across the track.
    Object& b = parts::place(s, "Bridge" + std::to_string(k), &holder, route_.pointAt(at), parts::heading({}, route_.rightAt(at)));
    ArtModel m;
    const Color concrete{0.62f, 0.62f, 0.6f, 1};
    // The deck is centred at 7 m and 0.8 m thick, which leaves 6.6 m of headroom over the track.
    // It is 2 * 17 + 20 = 54 m long at the default width, so it ends 27 m out, where the 40 m
    // ramps centred at 47 m begin.
    m.add("deck", MeshBuilder::box({9, 0.8f, 2 * span + 20}), concrete, Mat4::trs({0, 7.0f, 0}, Quat{}, Vec3::one()));
    m.add("road", MeshBuilder::box({7, 0.05f, 2 * span + 20}), Color(0.25f, 0.25f, 0.27f, 1), Mat4::trs({0, 7.42f, 0}, Quat{}, Vec3::one()));
    for (float side : {-1.0f, 1.0f}) {
      m.add("rail", MeshBuilder::box({0.3f, 0.9f, 2 * span + 20}), Color(0.85f, 0.85f, 0.82f, 1),
            Mat4::trs({side * 4.4f, 7.85f, 0}, Quat{}, Vec3::one()));
      for (float x : {-3.0f, 3.0f}) {
        m.add("pillar", MeshBuilder::box({1.2f, 7, 1.2f}), concrete, Mat4::trs({x, 3.5f, side * span}, Quat{}, Vec3::one()));
      }
      // Embankments where the road comes down to the fields.
      m.add("ramp", MeshBuilder::taperedBox({9, 40}, {9, 0.5f}, 7.4f, side * 19.0f), Color(0.45f, 0.5f, 0.35f, 1),
            Mat4::trs({0, 3.7f, side * (span + 10 + 20)}, Quat{}, Vec3::one()));
    }
    Object& deck = drawn(s, "Deck", &b, {}, 0, m.merged());
    for (float side : {-1.0f, 1.0f}) {
      for (float x : {-3.0f, 3.0f}) {
        // The merged drawing brings no collider, so the pillars get boxes at the same offsets;
        // move one and the other must follow. The centre is raised by half the height because the
        // object stands on the ground.
        Object& p = parts::place(s, "Pillar", &deck, {x, 0, side * span});
        auto& c = p.addComponent<BoxCollider>();
        c.size = {1.2f, 7, 1.2f};
        c.center = {0, 3.5f, 0};
      }
    }
    // Crossing traffic: vans shuttling over the bridge on their tweens.
    Object& lanes = parts::place(s, "Traffic", &b, {0, 7.45f, 0});
    for (int c = 0; c < 2; ++c) {
      const float laneX = c == 0 ? -1.8f : 1.8f;
      // The vans start 8 m beyond the pillars, still 2 m short of the deck's end, from opposite
      // sides and facing each other's end.
      const float from = c == 0 ? -(span + 8) : span + 8;
      Object& car = parts::place(s, "CrossCar" + std::to_string(c), &lanes, {laneX, 0, from}, c == 0 ? 0.0f : 180.0f);
      parts::art(car, "car:" + std::to_string((k * 2 + c) % 8), false);
      // Switched off while the tween is filled in and on again afterwards, so that it cannot begin
      // with default values.
      car.setActive(false);
      auto& mt = car.addComponent<moveTween>();
      mt.direction = moveTween::movingType::z;
      mt.pos = {0, 0, -from};
      mt.timeTaken = 6.0f + 1.5f * static_cast<float>(c);
      // Delay and travel time differ between the two vans, and the delay also grows with the
      // bridge number, so the traffic does not move in step.
      mt.delay = 0.7f * static_cast<float>(c + k);
      mt.movement = moveTween::movementType::pinpong;
      mt.permissionType = moveTween::permission::withOut;
      car.setActive(true);
    }
    ++k;
  }
}

void RaceTrackBuilder::buildScenery(Scene& s, Object& root, const RaceTrackSpec& t) {
  Object& trees = parts::place(s, "Trees", &root, {});
  const float clear = t.width * 0.5f + kBarrierGap + 6;
  // One attempt per 18 m or so, but at least 40: a 900 m lap tries 50 places, and the skips below
  // leave fewer trees.
  const int n = std::max(40, static_cast<int>(route_.length() / 18));
  int placed = 0;
  for (int i = 0; i < n; ++i) {
    const float at = route_.length() * static_cast<float>(i) / static_cast<float>(n);
    bool nearBridge = false;
    // Skips 60 m on both sides of a bridge. Adding 60 before wrapping turns that stretch into one
    // range from 0 to 120, even across the finish line: on a 900 m lap with a bridge at 100 m, 50
    // gives 10 and is skipped, while 30 gives 890 and is kept.
    for (float f : t.bridges) nearBridge = nearBridge || std::fabs(route_.wrap(at - f * route_.length() + 60)) < 120;
    if (nearBridge || at < 70 || at > route_.length() - 90) continue;  // the start straight stays open
    const float side = parts::hash01(i, 3) < 0.5f ? -1.0f : 1.0f;
    // At the default width a tree stands 21 to 51 m from the centre line here. That can still land
    // on a neighbouring stretch, so the test below projects the spot on the whole loop, without a
    // hint.
    const Vec3 p = route_.pointAt(at) + route_.rightAt(at) * (side * (clear + 4 + 30 * parts::hash01(i, 7)));
    // Not on another part of the circuit.
    if (distance(route_.pointAt(route_.project(p)), p) < clear) continue;
    Object& o = parts::place(s, "Tree" + std::to_string(placed++), &trees, p, 360 * parts::hash01(i, 11));
    parts::art(o, "tree:" + std::to_string(i % 3));
  }
  // A grandstand along the start straight, outside the barrier.
  ArtModel stand;
  for (int row = 0; row < 5; ++row) {
    stand.add("step", MeshBuilder::box({60, 0.8f, 2}), row % 2 ? Color(0.3f, 0.45f, 0.75f, 1) : Color(0.85f, 0.85f, 0.82f, 1),
              Mat4::trs({0, 0.4f + 0.8f * static_cast<float>(row), 2.0f * static_cast<float>(row)}, Quat{}, Vec3::one()));
  }
  stand.add("roof", MeshBuilder::box({62, 0.3f, 12}), Color(0.75f, 0.2f, 0.15f, 1), Mat4::trs({0, 7.5f, 4}, Quat{}, Vec3::one()));
  for (float x : {-30.0f, 0.0f, 30.0f}) stand.add("post", MeshBuilder::box({0.4f, 7.5f, 0.4f}), Color(0.5f, 0.5f, 0.5f, 1), Mat4::trs({x, 3.75f, 9}, Quat{}, Vec3::one()));
  const float at = -20;
  const Vec3 right = route_.rightAt(at);
  // The stand's local z points away from the track and its steps rise with z, from 0.4 to 3.6 m,
  // so the back rows look over the front ones.
  drawn(s, "Grandstand", &root, route_.pointAt(at) - right * (clear + 3), parts::heading({}, right * -1.0f), stand.merged());
}

void RaceTrackBuilder::buildRacers(Scene& s, Object& root, const RaceLevelSpec& l) {
  // Each car is a root of the scene: pickups and lines know a racer by the root of what touched them.
  (void)root;
  const int count = l.opponents + 1;
  // The player starts fourth, or last in a smaller field: one opponent makes two cars and puts the
  // player in slot 1.
  const int playerSlot = std::min(3, count - 1);
  auto placeOnGrid = [&](Object& o, int slot) {
    const Vec3 p = gridPosition(slot);
    // The car is turned to the route at its own place rather than at the line, so it points along
    // the road even if the grid reaches into a bend.
    const float s0 = route_.project(p);
    o.transform().setLocalPosition(p);
    o.transform().setLocalEulerAngles({0, parts::heading({}, route_.directionAt(s0)), 0});
  };
  auto carArt = [&](Object& o, int look) {
    ArtModel m;
    raceart::buildRaceCar(look, m);
    auto& r = o.addComponent<MeshRenderer>();
    r.setCustomMesh(std::make_shared<Mesh>(m.merged()));
  };
  {
    Object& car = parts::place(s, "RaceCar", nullptr, {});
    car.setTag("Player");
    placeOnGrid(car, playerSlot);
    carArt(car, 0);
    car.addComponent<RigidBody>().setMass(1150);
    auto& vc = car.addComponent<VehicleController>();
    vc.preset = "car";
    vc.mass = 1150;
    vc.topSpeedKmh = 175;
    vc.enginePower = 1.55f;
    vc.isPlayer = true;
    // The car cannot be driven until the start; its wait is 4.5 s, half a second before green.
    vc.setCanControl(false);
    car.addComponent<activePlayerHorse>().waitTime = kGreenAt - 0.5f;
    car.addComponent<saveTimeAndRanks>().playerName = table_.playerName;
    car.addComponent<NitroBoost>();
    auto& icon = car.addComponent<MiniMapIcon>();
    icon.shape = MiniMapIconShape::Arrow;
    icon.size = 14;
    playerCar_ = &car;
  }
  opponents_.clear();
  for (int i = 0; i < l.opponents; ++i) {
    const RaceOpponentSpec& spec = table_.opponents[static_cast<std::size_t>(i)];
    Object& car = parts::place(s, "Opponent" + std::to_string(i), nullptr, {});
    car.setTag("Enemy");
    // Closes the gap around the player: with the player in slot 3, opponents 0 to 2 take slots 0
    // to 2, and opponent 3 takes slot 4.
    const int slot = i < playerSlot ? i : i + 1;
    placeOnGrid(car, slot);
    // Look 0 is the player's, so a listed look of 0 or more is folded into the range from 1
    // upwards.
    const int look = 1 + (spec.look % (raceart::kCarLooks - 1));
    carArt(car, look);
    car.addComponent<RigidBody>().setMass(1150);
    auto& vc = car.addComponent<VehicleController>();
    vc.preset = "car";
    vc.mass = 1150;
    // Skill sets the pace on the straights; a little spread so the pack strings out.
    const float pace = 92 + 62 * l.skill + 3.0f * static_cast<float>((i * 7) % 5) - 6;
    vc.topSpeedKmh = pace + 12;
    vc.enginePower = 1.15f + 0.4f * l.skill;
    vc.setCanControl(false);
    auto& ai = car.addComponent<AiDriver>();
    // Opponents take the left, middle and right lane in turn, at -2.6, 0 and 2.6 m, which keeps
    // them from all following one line.
    ai.waypoints = lane(static_cast<float>((i % 3) - 1) * 2.6f);
    ai.loop = true;
    ai.targetSpeed = pace;
    // The driver stays off during the countdown. The waits grow by 0.12 s per car, so the third is
    // given 5.24 s and the pack does not set off as one.
    ai.setEnabled(false);
    car.addComponent<activeHorseAI>().waitTime = kGreenAt + 0.12f * static_cast<float>(i);
    car.addComponent<saveTimeAndRanks>().playerName = spec.name;
    auto& icon = car.addComponent<MiniMapIcon>();
    icon.color = raceart::paint(look);
    icon.size = 10;
    opponents_.emplace_back(&car);
  }
}

void RaceTrackBuilder::configureController() {
  Object* car = playerCar_.get();
  // The targets from here on are optional: one that is not assigned is skipped, and the rest are
  // still set up.
  if (RaceDirector* d = director.get()) {
    d->player = car;
    d->opponents = opponents_;
    d->names = {table_.playerName};
    // Opponent i was built from table entry i, so this order matches the director's car list;
    // reordering one alone would put names on the wrong cars.
    for (std::size_t i = 0; i < opponents_.size(); ++i) d->names.push_back(table_.opponents[i].name);
    d->laps = level().laps;
    d->greenAt = kGreenAt;
    d->setRoute(route_);
  }
  if (RaceHud* h = hud.get()) h->nitro = car ? car->getComponent<NitroBoost>() : nullptr;
  if (Object* cam = playerCam.get()) {
    if (auto* chase = cam->getComponent<ChaseCamera>()) chase->target = car;
  }
  // Puts the marker on the car's grid place, with the same rotation, so whatever reads it gets the
  // race start and not its place in the scene.
  if (Object* pos = truckPos.get(); pos && car) {
    pos->transform().setPosition(car->transform().position());
    pos->transform().setRotation(car->transform().rotation());
  }
  const int levels = table_.levelCount();
  // Adds one inactive placeholder per level, but only under an empty parent, so children already
  // there are neither doubled nor replaced.
  if (Object* parent = levelsParent.get(); parent && parent->childCount() == 0) {
    for (int i = 1; i <= levels; ++i) scene().createObject("Level" + std::to_string(i), parent).setActive(false);
  }
  if (gameControler* gc = controller.get()) {
    // Sized to the whole table rather than to the level played, so an index for any racing level
    // finds an entry.
    gc->levelTime.assign(static_cast<std::size_t>(levels), static_cast<float>(kLevelTimeSeconds));
    gc->playerData.LevelSpeedLimits.assign(static_cast<std::size_t>(levels), 999.0f);
    // Whichever truck the garage chose, the race car is the player's vehicle.
    gc->playerData.PlayerCars.assign(7, Ref<Object>(car));
    gc->gamePlayer = car;
  }
}

void RaceTrackBuilder::registerType(Registry& reg) {
  // The read-only value called level gives the index of the track in use, not the level number,
  // and -1 if the level has no laps.
  reg.add<RaceTrackBuilder>("RaceTrackBuilder")
      .field("table", &RaceTrackBuilder::table)
      .field("controller", &RaceTrackBuilder::controller)
      .field("director", &RaceTrackBuilder::director)
      .field("hud", &RaceTrackBuilder::hud)
      .field("levelsParent", &RaceTrackBuilder::levelsParent)
      .field("truckPos", &RaceTrackBuilder::truckPos)
      .field("playerCam", &RaceTrackBuilder::playerCam)
      .field("scenery", &RaceTrackBuilder::scenery)
      .readOnly("built", [](const RaceTrackBuilder& b) { return b.built(); })
      .readOnly("level", [](const RaceTrackBuilder& b) { return b.level().laps > 0 ? b.level().track : -1; })
      .readOnly("lapLength", [](const RaceTrackBuilder& b) { return b.route().length(); });
}

}  // namespace cc
