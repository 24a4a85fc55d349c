/*
 * Reads the level table from JSON into checked level specs. BoardTable::load runs readLevel for
 * each level, which runs readPiece for each piece, and each passes down a path such as
 * levels[0].pieces[2] so that an error names its place. The first error stops the load through an
 * exception, which load turns into its returned text.
 */
#include "game/modes/board/board_table.hpp"

#include "game/core/table_reader.hpp"

namespace cc {

namespace {

BoardPieceKind kindOf(const std::string& s, const std::string& at) {
  if (s == "platform") return BoardPieceKind::platform;
  if (s == "drop") return BoardPieceKind::drop;
  if (s == "ferry") return BoardPieceKind::ferry;
  if (s == "wall") return BoardPieceKind::wall;
  if (s == "obstacle") return BoardPieceKind::obstacle;
  if (s == "ring") return BoardPieceKind::ring;
  // No return follows, so table::fail must never come back to the caller.
  table::fail(at, "unknown kind \"" + s + "\" (platform, drop, ferry, wall, obstacle, ring)");
}

void positive(float v, const std::string& at) {
  // The negated test also refuses NaN, which a plain v <= 0 would let through.
  if (!(v > 0) || v > 1000) table::fail(at, "must lie in (0, 1000]");
}

BoardPiece readPiece(const Json& j, const std::string& at) {
  BoardPiece p;
  p.kind = kindOf(table::text(table::need(j, "kind", at), at + ".kind"), at + ".kind");
  p.at = table::vec3(table::need(j, "at", at), at + ".at");
  // Defaults by kind come first, so that a size in the table replaces them; the check below then
  // covers both.
  if (p.kind == BoardPieceKind::wall) p.size = {6, 2, 0.6f};
  if (p.kind == BoardPieceKind::obstacle) p.size = {1.2f, 1.4f, 1.2f};
  if (j.contains("size")) p.size = table::vec3(j["size"], at + ".size");
  positive(p.size.x, at + ".size");
  positive(p.size.y, at + ".size");
  positive(p.size.z, at + ".size");
  p.yaw = table::number(j, "yaw", at, 0);
  p.delay = table::number(j, "delay", at, p.kind == BoardPieceKind::ferry ? 1.5f : 0.8f);
  p.time = table::number(j, "time", at, 4);
  p.radius = table::number(j, "radius", at, 3);
  // Zero is allowed here, unlike for time and radius: a ferry may turn round without a pause.
  if (!(p.delay >= 0) || p.delay > 60) table::fail(at + ".delay", "must lie in [0, 60]");
  positive(p.time, at + ".time");
  positive(p.radius, at + ".radius");
  if (p.kind == BoardPieceKind::ferry) p.to = table::vec3(table::need(j, "to", at), at + ".to");
  return p;
}

BoardLevelSpec readLevel(const Json& j, const std::string& at) {
  BoardLevelSpec l;
  l.name = j.contains("name") ? table::text(j["name"], at + ".name") : std::string();
  l.time = table::number(j, "time", at, 120);
  positive(l.time, at + ".time");
  l.start = table::vec3(table::need(j, "start", at), at + ".start");
  l.heading = table::number(j, "heading", at, 0);
  const Json& pieces = table::need(j, "pieces", at);
  if (!pieces.is_array()) table::fail(at + ".pieces", "expected an array");
  // Counted while the pieces are read, so the route, which refers to ferries by number, has to be
  // read after them.
  int ferries = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    l.pieces.push_back(readPiece(pieces[i], at + ".pieces[" + std::to_string(i) + "]"));
    if (l.pieces.back().kind == BoardPieceKind::ferry) ++ferries;
  }
  const Json& points = table::need(j, "points", at);
  // At least one point is required; the autopilot steers to the last one when its route is done.
  if (!points.is_array() || points.empty()) table::fail(at + ".points", "expected a non-empty array of [x, y, z]");
  for (std::size_t i = 0; i < points.size(); ++i) l.points.push_back(table::vec3(points[i], at + ".points[" + std::to_string(i) + "]"));
  const Json& route = table::need(j, "route", at);
  if (!route.is_array()) table::fail(at + ".route", "expected an array");
  for (std::size_t i = 0; i < route.size(); ++i) {
    const std::string key = at + ".route[" + std::to_string(i) + "]";
    BoardRouteStop s;
    if (route[i].is_object()) {
      s.at = table::vec3(table::need(route[i], "at", key), key + ".at");
      const float f = table::number(route[i], "ferry", key, -1);
      // With 2 ferries, 0 and 1 are valid, and -1, the default, means the stop has none.
      if (f < -1 || f >= static_cast<float>(ferries)) table::fail(key + ".ferry", "no such ferry in this level");
      s.ferry = static_cast<int>(f);
    } else {
      s.at = table::vec3(route[i], key);
    }
    l.route.push_back(s);
  }
  return l;
}

}  // namespace

std::string BoardTable::load(const Json& doc) {
  levels_.clear();
  try {
    const Json& levels = table::need(doc, "levels", "");
    if (!levels.is_array() || levels.empty()) table::fail("levels", "expected a non-empty array");
    for (std::size_t i = 0; i < levels.size(); ++i) levels_.push_back(readLevel(levels[i], "levels[" + std::to_string(i) + "]"));
  } catch (const table::TableError& e) {
    // Levels read before the error are dropped too, so a failed load leaves an empty table and not
    // a partial one.
    levels_.clear();
    return e.what();
  }
  return {};
}

}  // namespace cc
