/*
 * Turns the career JSON into checked level records and reads the garage trucks the same way.
 * Values are read key by key through the table helpers; a failed check ends the whole read as a
 * TableError, which load and loadTrucks catch and return as text, an empty string meaning success.
 * Node names are checked before a route is searched between them. LevelSpec::stops gives the
 * driving order that the pump check, the road check, drivenChain and legsBetweenPumps all build
 * on.
 */
#include "game/world/career_table.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/table_reader.hpp"

namespace cc {

namespace {

// The truck must start on the level's first leg, facing along it: the route (and the autopilot)
// begin there, and a start off the road or facing away would hand the player a wrong first turn.
void checkStart(const LevelSpec& s, const WorldLayout& world, const std::string& at) {
  using table::fail;
  // The range is negated as a whole so that NaN, which fails both comparisons, is refused too.
  if (!(s.startHeading >= 0 && s.startHeading < 360)) fail(at + ".startHeading", "expected 0 up to 360 degrees");
  const auto leg = world.route(s.start, s.route.front());
  if (leg.size() < 2) fail(at + ".startAt", "the start node is the first stop: no first leg to stand on");
  const Vec3 a = world.node(leg[0]), b = world.node(leg[1]);
  const Vec3 p{s.startAt->x, 0, s.startAt->y};
  const Vec3 ab = b - a;
  // Projects the truck onto the leg and clamps to its ends, so a start behind the first node is
  // measured from that node. For a leg from (0, 0) to (0, 100) in x and z and a truck at (3, 20),
  // t is 2000 / 10000 = 0.2, the nearest point is (0, 20) and the truck is 3 m off the centre
  // line.
  const float t = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0f, 1.0f);
  if (distance(p, a + ab * t) > world.roadWidth * 0.5f) fail(at + ".startAt", "not on the road from " + leg[0] + " to " + leg[1]);
  const float legHeading = std::atan2(ab.x, ab.z) * kRad2Deg;
  // remainder takes the short way round the circle: a start heading of 350 on a leg heading 10
  // differs by 340, which becomes -20, so off is 20 and the start passes.
  const float off = std::fabs(std::remainder(s.startHeading - legHeading, 360.0f));
  if (off > 30) fail(at + ".startHeading", "faces " + std::to_string(static_cast<int>(off)) + " degrees away from the road to " + leg[1]);
}

}  // namespace

// Start A, route B, C and delivery D, E give A, B, C, D, E. Neighbours in this list are the legs
// driven, so the way from the last route stop to the first delivery node counts as a leg too.
std::vector<std::string> LevelSpec::stops() const {
  std::vector<std::string> s{start};
  s.insert(s.end(), route.begin(), route.end());
  if (trailer) s.insert(s.end(), trailer->deliver.begin(), trailer->deliver.end());
  return s;
}

std::string CareerTable::load(const Json& doc, const WorldLayout& world) {
  using namespace table;
  std::vector<LevelSpec> fresh;
  try {
    const Json& levels = list(need(doc, "levels", ""), "levels", kMaxLevels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const Json& j = levels[i];
      const std::string at = "levels[" + std::to_string(i) + "]";
      LevelSpec s;
      s.level = integer(need(j, "level", at), at + ".level", 1, static_cast<int>(kMaxLevels));
      // The number must match the position because level() finds a row by index, number - 1.
      if (s.level != static_cast<int>(i) + 1) fail(at + ".level", "levels must be numbered 1, 2, 3... in order");
      s.name = text(need(j, "name", at), at + ".name");
      s.story = text(need(j, "story", at), at + ".story");
      if (s.story.empty()) fail(at + ".story", "empty");
      s.time = number(need(j, "time", at), at + ".time");
      if (!(s.time > 0)) fail(at + ".time", "must be positive");
      s.speedLimit = number(need(j, "speedLimit", at), at + ".speedLimit");
      if (!(s.speedLimit > 0)) fail(at + ".speedLimit", "must be positive");
      s.traffic = j.contains("traffic") ? integer(j["traffic"], at + ".traffic", 0, 3) : 0;
      auto checkNode = [&](const std::string& n, const std::string& key) {
        if (!world.hasNode(n)) fail(key, "unknown road node \"" + n + "\"");
      };
      s.start = text(need(j, "start", at), at + ".start");
      checkNode(s.start, at + ".start");
      s.route = texts(list(need(j, "route", at), at + ".route", kMaxRouteStops), at + ".route");
      // checkStart takes route.front() and the level builder takes route.back(), so neither may
      // meet an empty route.
      if (s.route.empty()) fail(at + ".route", "a level needs one stop or more");
      for (std::size_t k = 0; k < s.route.size(); ++k) checkNode(s.route[k], at + ".route[" + std::to_string(k) + "]");
      // Comparing the two flags refuses either key on its own; both or neither may be given.
      if (j.contains("startAt") != j.contains("startHeading")) fail(at + ".startAt", "startAt and startHeading go together");
      if (j.contains("startAt")) {
        s.startAt = vec2(j["startAt"], at + ".startAt");
        s.startHeading = number(j["startHeading"], at + ".startHeading");
        // Has to follow the node checks above, since it searches the road from the start to the
        // first stop.
        checkStart(s, world, at);
      }
      const std::string end = text(need(j, "end", at), at + ".end");
      if (end == "final") s.end = LevelEnd::Final;
      else if (end == "points") s.end = LevelEnd::Points;
      else if (end == "trailer") s.end = LevelEnd::Trailer;
      else fail(at + ".end", "expected final, points or trailer");
      if (j.contains("pumps")) s.pumps = texts(list(j["pumps"], at + ".pumps", kMaxRouteStops), at + ".pumps");
      if (j.contains("hazards")) {
        const Json& hz = list(j["hazards"], at + ".hazards", kMaxRouteStops);
        for (std::size_t k = 0; k < hz.size(); ++k) {
          const std::string hat = at + ".hazards[" + std::to_string(k) + "]";
          LevelHazard h;
          h.kind = text(need(hz[k], "kind", hat), hat + ".kind");
          // The level builder treats a kind it does not recognise as a fall, so a misspelt one has
          // to be stopped here.
          if (h.kind != "danger" && h.kind != "top" && h.kind != "ground" && h.kind != "fall") fail(hat + ".kind", "expected danger, top, ground or fall");
          h.at = vec2(need(hz[k], "at", hat), hat + ".at");
          // Without a size the hazard keeps the 10 x 6 x 10 default of LevelHazard.
          if (hz[k].contains("size")) h.size = vec3(hz[k]["size"], hat + ".size");
          s.hazards.push_back(h);
        }
      }
      if (j.contains("trailer")) {
        const Json& t = j["trailer"];
        const std::string tat = at + ".trailer";
        LevelTrailer tr;
        tr.at = vec2(need(t, "at", tat), tat + ".at");
        tr.heading = number(t, "heading", tat, 0);
        tr.kind = t.contains("kind") ? integer(t["kind"], tat + ".kind", 0, 2) : 0;
        tr.deliver = texts(list(need(t, "deliver", tat), tat + ".deliver", kMaxRouteStops), tat + ".deliver");
        if (tr.deliver.empty()) fail(tat + ".deliver", "a delivery needs one node or more");
        for (std::size_t k = 0; k < tr.deliver.size(); ++k) checkNode(tr.deliver[k], tat + ".deliver[" + std::to_string(k) + "]");
        s.trailer = tr;
      }
      if ((s.end == LevelEnd::Trailer) != s.trailer.has_value()) fail(at + ".trailer", "a trailer level (and only one) has a trailer");
      // Taken only once the trailer is read, so that the delivery nodes are included: a pump may
      // stand on one of them, and the road between them is checked below.
      const auto stops = s.stops();
      for (std::size_t k = 0; k < s.pumps.size(); ++k) {
        if (std::find(stops.begin(), stops.end(), s.pumps[k]) == stops.end()) fail(at + ".pumps[" + std::to_string(k) + "]", "a pump must stand on a stop of the level");
      }
      for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
        if (world.route(stops[k], stops[k + 1]).empty()) fail(at + ".route", "no road from " + stops[k] + " to " + stops[k + 1]);
      }
      fresh.push_back(std::move(s));
    }
  } catch (const TableError& e) {
    return e.what();
  }
  // Replaces the old table only after every row has passed; a failed load leaves the previous
  // levels in place. Pointers handed out earlier by level() do not survive this.
  levels_ = std::move(fresh);
  return {};
}

// Levels count from 1; a number outside the table gives nullptr. The pointer refers into the
// table, so it holds only until the next successful load.
const LevelSpec* CareerTable::level(int number) const {
  if (number < 1 || number > static_cast<int>(levels_.size())) return nullptr;
  return &levels_[static_cast<std::size_t>(number - 1)];
}

// Entry 0 belongs to level 1, as in speedLimits().
std::vector<float> CareerTable::times() const {
  std::vector<float> t;
  for (const auto& l : levels_) t.push_back(l.time);
  return t;
}

std::vector<float> CareerTable::speedLimits() const {
  std::vector<float> t;
  for (const auto& l : levels_) t.push_back(l.speedLimit);
  return t;
}

// Each leg starts with the node the previous one ended on, so its first node is left out: legs
// A-X-B and B-Y-C give A, X, B, Y, C. An empty or single-node leg adds nothing.
std::vector<std::string> CareerTable::drivenChain(const LevelSpec& spec, const WorldLayout& world) {
  const auto stops = spec.stops();
  std::vector<std::string> chain{stops.front()};
  for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
    auto leg = world.route(stops[k], stops[k + 1]);
    if (leg.size() > 1) chain.insert(chain.end(), leg.begin() + 1, leg.end());
  }
  return chain;
}

// Adds up road length until a pump is reached, then opens a new sum. Stops A, B, C, D with legs of
// 100, 200 and 300 m and a pump at B give {100, 500}. A pump at the last stop opens no sum, which
// would stay at 0, and one at the start splits nothing.
std::vector<float> CareerTable::legsBetweenPumps(const LevelSpec& spec, const WorldLayout& world) {
  const auto stops = spec.stops();
  std::vector<float> legs{0};
  for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
    legs.back() += world.routeLength(world.route(stops[k], stops[k + 1]));
    if (k + 2 < stops.size() && std::find(spec.pumps.begin(), spec.pumps.end(), stops[k + 1]) != spec.pumps.end()) legs.push_back(0);
  }
  return legs;
}

// Fills a fresh list and assigns it to out only when every truck has passed, so the caller's list
// is unchanged on an error.
std::string loadTrucks(const Json& doc, std::vector<TruckSpec>& out) {
  using namespace table;
  std::vector<TruckSpec> fresh;
  try {
    const Json& trucks = list(need(doc, "trucks", ""), "trucks", 64);
    for (std::size_t i = 0; i < trucks.size(); ++i) {
      const Json& j = trucks[i];
      const std::string at = "trucks[" + std::to_string(i) + "]";
      TruckSpec t;
      t.name = text(need(j, "name", at), at + ".name");
      t.art = text(need(j, "art", at), at + ".art");
      t.mass = number(need(j, "mass", at), at + ".mass");
      t.topSpeedKmh = number(need(j, "topSpeedKmh", at), at + ".topSpeedKmh");
      t.enginePower = number(need(j, "enginePower", at), at + ".enginePower");
      t.brakeForce = number(need(j, "brakeForce", at), at + ".brakeForce");
      t.maxSteerDeg = number(need(j, "maxSteerDeg", at), at + ".maxSteerDeg");
      t.power = integer(need(j, "power", at), at + ".power", 0, 2000);
      t.handling = integer(need(j, "handling", at), at + ".handling", 1, 5);
      if (t.mass < 1000 || t.mass > 60000) fail(at + ".mass", "expected 1000 to 60000 kg");
      if (t.topSpeedKmh < 40 || t.topSpeedKmh > 200) fail(at + ".topSpeedKmh", "expected 40 to 200 km/h");
      if (t.enginePower <= 0 || t.brakeForce <= 0 || t.maxSteerDeg <= 0) fail(at, "engine power, brake force and steering lock must be positive");
      if (t.handling < 1 || t.handling > 5) fail(at + ".handling", "expected 1 to 5");
      fresh.push_back(t);
    }
  } catch (const TableError& e) {
    return e.what();
  }
  out = std::move(fresh);
  return {};
}

}  // namespace cc
