/*
 * Reads the racing data from JSON, checks its ranges as it goes, and reports the first problem as
 * text that names the key. Tracks and opponents are read before the levels, because each level
 * refers to a track by index and may not ask for more opponents than are listed. The result
 * replaces the table's contents only once the whole document has passed.
 */
#include "game/modes/racing/race_table.hpp"

#include <algorithm>

#include "game/core/table_reader.hpp"

namespace cc {

namespace {

std::vector<float> fractions(const Json& o, const std::string& key, const std::string& at) {
  std::vector<float> out;
  // A missing key means none, so a track without bridges or nitro is valid.
  if (!o.contains(key)) return out;
  const Json& a = o[key];
  if (!a.is_array()) table::fail(at + "." + key, "expected an array of numbers");
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string k = at + "." + key + "[" + std::to_string(i) + "]";
    const float f = table::number(a[i], k);
    // 1 is refused because it is the same place as 0, the finish line.
    if (f < 0 || f >= 1) table::fail(k, "a fraction of the lap lies in [0, 1)");
    out.push_back(f);
  }
  return out;
}

}  // namespace

std::string RaceTable::load(const Json& doc) {
  // Filled on the side and moved into this table at the end, so a failed load leaves the earlier
  // contents as they were.
  RaceTable t;
  try {
    const Json& tracks = table::need(doc, "tracks", "");
    if (!tracks.is_array() || tracks.empty()) table::fail("tracks", "expected a non-empty array");
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      const std::string at = "tracks[" + std::to_string(i) + "]";
      const Json& j = tracks[i];
      RaceTrackSpec s;
      s.name = table::text(table::need(j, "name", at), at + ".name");
      s.width = table::number(j, "width", at, s.width);
      if (s.width < 8 || s.width > 40) table::fail(at + ".width", "between 8 and 40 metres");
      const Json& pts = table::need(j, "points", at);
      if (!pts.is_array() || pts.size() < 4) table::fail(at + ".points", "at least four [x, z] points");
      for (std::size_t k = 0; k < pts.size(); ++k) s.points.push_back(table::vec2(pts[k], at + ".points[" + std::to_string(k) + "]"));
      s.bridges = fractions(j, "bridges", at);
      s.nitro = fractions(j, "nitro", at);
      s.nosvalue = table::number(j, "nosvalue", at, s.nosvalue);
      // Written as a negated comparison so that NaN is refused as well as zero; exactly 30 passes.
      if (!(s.nosvalue > 0) || s.nosvalue > 30) table::fail(at + ".nosvalue", "between 0 and 30 seconds");
      if (j.contains("ground")) {
        const Vec3 c = table::vec3(j["ground"], at + ".ground");
        s.ground = {c.x, c.y, c.z, 1};
      }
      t.tracks.push_back(std::move(s));
    }
    const Json& opp = table::need(doc, "opponents", "");
    if (!opp.is_array() || opp.empty()) table::fail("opponents", "expected a non-empty array");
    for (std::size_t i = 0; i < opp.size(); ++i) {
      const std::string at = "opponents[" + std::to_string(i) + "]";
      RaceOpponentSpec o;
      o.name = table::text(table::need(opp[i], "name", at), at + ".name");
      // Without a look, an opponent takes its position in the list, so neighbours in the list get
      // different numbers.
      o.look = static_cast<int>(table::number(opp[i], "look", at, static_cast<float>(i)));
      t.opponents.push_back(std::move(o));
    }
    if (doc.contains("player")) t.playerName = table::text(doc["player"], "player");
    const Json& levels = table::need(doc, "levels", "");
    if (!levels.is_array() || levels.empty()) table::fail("levels", "expected a non-empty array");
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const std::string at = "levels[" + std::to_string(i) + "]";
      const Json& j = levels[i];
      RaceLevelSpec l;
      l.track = static_cast<int>(table::number(table::need(j, "track", at), at + ".track"));
      // The negative test comes first, since a negative index cast to an unsigned size would turn
      // into a huge number.
      if (l.track < 0 || static_cast<std::size_t>(l.track) >= t.tracks.size()) table::fail(at + ".track", "no such track");
      // The cast cuts off fractions before the range test: 2.9 laps becomes 2, and 0.9 becomes 0
      // and is refused.
      l.laps = static_cast<int>(table::number(table::need(j, "laps", at), at + ".laps"));
      if (l.laps < 1 || l.laps > 20) table::fail(at + ".laps", "between 1 and 20");
      l.opponents = static_cast<int>(table::number(table::need(j, "opponents", at), at + ".opponents"));
      // The builder indexes the opponent list up to this count without a test of its own, so this
      // upper limit keeps it in range.
      if (l.opponents < 1 || static_cast<std::size_t>(l.opponents) > t.opponents.size() || l.opponents > 6) {
        table::fail(at + ".opponents", "between 1 and the number of opponents (at most 6)");
      }
      l.skill = table::number(table::need(j, "skill", at), at + ".skill");
      if (l.skill < 0 || l.skill > 1) table::fail(at + ".skill", "between 0 and 1");
      t.levels.push_back(l);
    }
  } catch (const table::TableError& e) {
    return e.what();
  }
  *this = std::move(t);
  return {};
}

const RaceLevelSpec& RaceTable::level(int n) const {
  // Needs at least one level, which a successful load guarantees; with 9 levels, 0 gives index 0
  // and 12 gives index 8.
  const int i = std::clamp(n, 1, levelCount()) - 1;
  return levels[static_cast<std::size_t>(i)];
}

}  // namespace cc
