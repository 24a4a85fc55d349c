// The level tables: every input is read as a world table, as a career table over the real
// world, as a truck table and as a mode's table (racing). A load either fails with its error text or yields values that
// every later use can take (the routes between the stops are walked as the level builder does).
#include <cstdint>

#include "engine/data/json_text.hpp"
#include "game/modes/racing/race_table.hpp"
#include "game/world/career_table.hpp"
#include "tests/fuzz/fuzz_engine.hpp"

namespace {

const cc::WorldLayout& realWorld() {
  static const cc::WorldLayout w = [] {
    cc::WorldLayout layout;
    cc::Json doc;
    if (!cc::readAssetJson(CC_ASSET_DIR, "levels/world.json", doc).empty() || !layout.load(doc).empty()) std::abort();
    return layout;
  }();
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cc::Json doc;
  if (!cc::parseJsonText(cc::fuzz::text(data, size), doc).empty()) return 0;
  cc::WorldLayout layout;
  if (layout.load(doc).empty()) {
    for (const auto& r : layout.roads()) (void)layout.routeLength(r.nodes);
  }
  cc::CareerTable career;
  if (career.load(doc, realWorld()).empty()) {
    for (const auto& l : career.levels()) {
      (void)cc::CareerTable::drivenChain(l, realWorld());
      (void)cc::CareerTable::legsBetweenPumps(l, realWorld());
    }
  }
  std::vector<cc::TruckSpec> trucks;
  (void)cc::loadTrucks(doc, trucks);
  cc::RaceTable race;
  (void)race.load(doc);
  return 0;
}
