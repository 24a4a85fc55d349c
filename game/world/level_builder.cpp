// The career levels: each level object holds its checkpoints (or point chain), pumps, hazards,
// trailer and finish, built from its row of the career table.
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/vehicle/trailer_hitch.hpp"
#include "game/world/component_maker.hpp"
#include "game/world/world_builder.hpp"
#include "game/core/world_parts.hpp"

namespace cc {

namespace {

// The gate size serves both the checkpoints and the delivery finish of a trailer level.
constexpr Vec3 kGateVolume{18, 7, 18};
constexpr Vec3 kPointVolume{12, 6, 12};
constexpr Vec3 kPumpVolume{16, 6, 16};

// A marker on the minimap, on a child so it goes when the owner's children are hidden (a passed
// checkpoint) or the owner is inactive (a checkpoint not yet due).
void mapIcon(Scene& s, Object& owner, ComponentMaker& make, Color color, const char* shape, float size = 8) {
  Object& icon = parts::place(s, "MapIcon", &owner, {});
  make.add(icon, "MiniMapIcon", {{"color", {color.r, color.g, color.b, color.a}}, {"shape", shape}, {"size", size}});
}

constexpr Color kCheckpointIcon{0.1f, 1, 0.35f, 1};

// A lamp that blinks to draw the driver's eye (a finish gate, a fuel pump).
void beacon(Scene& s, Object& owner, Vec3 at, float size, Color glow, ComponentMaker& make) {
  Object& lamp = parts::place(s, "Beacon", &owner, at);
  auto& mr = parts::shape(lamp, "sphere", {size, size, size}, glow, false);
  mr.setEmissionColor(glow);
  make.add(lamp, "emissionHandler");
}

// Heading of the road arriving at `to` from `from` (its last leg over the road graph).
float arrivalHeading(const WorldLayout& w, const std::string& from, const std::string& to) {
  // Only the last two nodes of the route count: for A, B, C, D the heading is that from C to D, so
  // a gate faces the road the truck really arrives on. With no leg to measure the heading is 0.
  auto chain = w.route(from, to);
  if (chain.size() < 2) return 0;
  return parts::heading(w.node(chain[chain.size() - 2]), w.node(chain.back()));
}

// Places CP1, CP2 and so on at the stops in driving order. start gets no checkpoint; it only
// supplies the direction from which the first one is reached. With finalGate the last checkpoint
// gets the Final tag, the finish art, a beacon and a larger map icon.
void checkpointChain(Scene& s, Object& level, const WorldLayout& w, const std::string& start, const std::vector<std::string>& stops,
                     bool finalGate, ComponentMaker& make) {
  Object& parent = parts::place(s, "CheckPoints", &level, {});
  std::string prev = start;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const bool last = i + 1 == stops.size();
    Object& cp = parts::place(s, "CP" + std::to_string(i + 1), &parent, w.node(stops[i]), arrivalHeading(w, prev, stops[i]));
    if (last && finalGate) cp.setTag("Final");
    // Only the first checkpoint begins active; the later ones wait for their turn.
    cp.setActive(i == 0);
    parts::trigger(cp, kGateVolume);
    make.add(cp, "CheckPointHandler");
    Object& gate = parts::place(s, "Gate", &cp, {});
    parts::art(gate, last && finalGate ? "gate:finish" : "gate", false);
    if (last && finalGate) beacon(s, gate, {0, 8.0f, 0}, 0.9f, Color(1, 0.9f, 0.2f, 1), make);
    mapIcon(s, cp, make, kCheckpointIcon, "Dot", last && finalGate ? 14 : 10);
    // The next gate is turned towards the road coming from this stop.
    prev = stops[i];
  }
}

}  // namespace

// Builds the levels in the holding scene, each switched off before its parts are added, and moves
// them under levelsParent only when all are complete. With repeatFirstLevel at 5, Level1 to Level5
// are all made from the first row; at 0 or below each row makes one level.
void WorldBuilder::buildLevels(Scene& holding, ComponentMaker& make) {
  Object* parent = levelsParent.get();
  if (!parent) {
    engine().log().error("world: no levels parent; the levels are not built", "world");
    return;
  }
  std::vector<Object*> levels;
  const std::size_t count = repeatFirstLevel > 0 ? static_cast<std::size_t>(repeatFirstLevel) : career_.levels().size();
  // The empty test protects the access to row 0 when repeatFirstLevel asks for levels but the
  // table has none.
  for (std::size_t i = 0; i < count && !career_.levels().empty(); ++i) {
    const LevelSpec& spec = career_.levels()[repeatFirstLevel > 0 ? 0 : i];
    Object& level = holding.createObject("Level" + std::to_string(i + 1));
    level.setActive(false);
    if (freeMode) buildFreeLevel(level, spec, make);
    else buildLevel(level, spec, make);
    levels.push_back(&level);
  }
  for (Object* l : levels) scene().adopt(holding, *l, parent);
}

// Takes a row that CareerTable::load has checked and relies on it: route is not empty, a trailer
// has a delivery node and node names exist. Points levels get a chain of points, the others a
// chain of checkpoints; trailer, pumps and hazards are added when the row has them.
void WorldBuilder::buildLevel(Object& level, const LevelSpec& spec, ComponentMaker& make) {
  Scene& s = level.scene();
  const WorldLayout& w = layout_;

  if (spec.end == LevelEnd::Points) {
    Object& parent = parts::place(s, "Points", &level, {});
    for (std::size_t i = 0; i < spec.route.size(); ++i) {
      Object& p = parts::place(s, "Point" + std::to_string(i + 1), &parent, w.node(spec.route[i]));
      p.setActive(i == 0);
      parts::trigger(p, kPointVolume);
      make.add(p, "countPoints");
      // The first child is the collect effect, left behind in the world when collected.
      Object& fx = parts::place(s, "Effect", &p, {0, 1.5f, 0});
      // Stays off until the point is collected.
      fx.setActive(false);
      parts::shape(fx, "sphere", {3, 3, 3}, Color(1, 0.85f, 0.2f, 0.6f), false).setEmission(true);
      Object& marker = parts::place(s, "Marker", &p, {0, 1.2f, 0});
      auto& m = parts::shape(marker, "cylinder", {2.2f, 0.5f, 2.2f}, Color(0.95f, 0.75f, 0.1f, 1), false);
      m.setEmission(true);
      m.setEmissionColor(Color(0.9f, 0.7f, 0.1f, 1));
      mapIcon(s, p, make, Color(1, 0.8f, 0.1f, 1), "Dot", 10);
    }
  } else {
    // A trailer level gets no final gate here, because its finish is the Delivery object built
    // below.
    checkpointChain(s, level, w, spec.start, spec.route, spec.end == LevelEnd::Final, make);
  }

  if (spec.trailer) {
    const LevelTrailer& t = *spec.trailer;
    // The table's positions are ground coordinates, so the second number, y, becomes z in the
    // world.
    Object& trailer = parts::place(s, "Trailer", &level, {t.at.x, 0, t.at.y}, t.heading);
    parts::art(trailer, "trailer:" + std::to_string(t.kind), false);
    trailer.addComponent<RigidBody>().setMass(4000);
    trailer.addComponent<TrailerHitch>();
    make.add(trailer, "TrailerCouplingWatch");
    mapIcon(s, trailer, make, Color(0.95f, 0.95f, 0.95f, 1), "Square", 9);
    const std::string& end = t.deliver.back();
    // The node before the finish gives the gate its direction. Delivery D, E uses D; a delivery of
    // E alone is reached from the last stop of the route.
    const std::string& before = t.deliver.size() > 1 ? t.deliver[t.deliver.size() - 2] : spec.route.back();
    Object& finish = parts::place(s, "Delivery", &level, w.node(end), arrivalHeading(w, before, end));
    parts::trigger(finish, kGateVolume);
    make.add(finish, "finalPoint");
    Object& gate = parts::place(s, "Gate", &finish, {});
    parts::art(gate, "gate:finish", false);
    beacon(s, gate, {0, 8.0f, 0}, 0.9f, Color(1, 0.9f, 0.2f, 1), make);
    mapIcon(s, finish, make, kCheckpointIcon, "Square", 14);
  }

  if (!spec.pumps.empty()) {
    Object& pumps = parts::place(s, "Pumps", &level, {});
    int i = 0;
    for (const std::string& node : spec.pumps) {
      Object& p = parts::place(s, "Pump" + std::to_string(++i), &pumps, w.node(node));
      parts::trigger(p, kPumpVolume);
      make.add(p, "pumpRefillSysystem");
      // The trigger stays centred on the road node while the station stands beside the road: with
      // a road 10 m wide it is 5 + 4 = 9 m to the side.
      Object& station = parts::place(s, "Station", &p, {w.roadWidth * 0.5f + 4, 0, 4}, 270);
      parts::art(station, "fuel_pump", false);
      beacon(s, station, {0, 2.5f, 0}, 0.45f, Color(1, 0.45f, 0.1f, 1), make);
      mapIcon(s, p, make, Color(1, 0.5f, 0.1f, 1), "Square", 8);
    }
  }

  if (!spec.hazards.empty()) {
    Object& hazards = parts::place(s, "Hazards", &level, {});
    int n = 0;
    for (const LevelHazard& h : spec.hazards) {
      // Everything else falls through to Fall, which is right only because the table admits just
      // the four kinds.
      const std::string name = h.kind == "danger" ? "Danger" : h.kind == "top" ? "Top" : h.kind == "ground" ? "Ground" : "Fall";
      // One counter runs across the kinds, so danger, top, danger become Danger1, Top2, Danger3.
      Object& o = parts::place(s, name + std::to_string(++n), &hazards, {h.at.x, 0, h.at.y});
      parts::trigger(o, h.size);
      if (h.kind == "danger") {
        make.add(o, "redZoneAlert");
        auto& mr = parts::shape(o, "plane", {h.size.x, 1, h.size.z}, Color(0.9f, 0.15f, 0.1f, 0.35f), false);
        mr.setTransparent(true);
        mr.setTextureName("builtin:stripes");
        // Lifts the striped plane 6 cm so that it does not share a plane with ground at height 0
        // and flicker. The trigger is on the same object and rises with it.
        o.transform().setLocalPosition(o.transform().localPosition() + Vec3{0, 0.06f, 0});
      } else if (h.kind == "fall") {
        make.add(o, "FallController");
      } else {
        // Both kinds use the same component, so the tag is what tells them apart.
        o.setTag(h.kind == "top" ? "Top" : "Ground");
        make.add(o, "changePlayerCam");
      }
    }
  }
}

// Uses only the route of the row; pumps, hazards and trailer are not built. The last stop is
// passed as the start, so the first gate faces the road that closes the loop: for A, B, C it is
// turned along the way from C to A.
void WorldBuilder::buildFreeLevel(Object& level, const LevelSpec& spec, ComponentMaker& make) {
  const auto& loop = spec.route;
  // No final gate: every checkpoint pays and comes back 15 s after it was passed.
  checkpointChain(level.scene(), level, layout_, loop.back(), loop, false, make);
}

}  // namespace cc
