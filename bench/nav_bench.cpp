// Navigation figures: building the mesh of a city-sized road grid, and stepping a crowd.
#include <benchmark/benchmark.h>

#include "engine/nav/nav_crowd.hpp"
#include "engine/nav/nav_mesh.hpp"

namespace {

using cc::NavBox;
using cc::NavGeometry;
using cc::Vec3;

// Roads 12 m wide every 100 m over 2 x 2 km, with a few hundred parked boxes on them.
NavGeometry roadGrid2km() {
  NavGeometry g;
  // Roads sit at 0, 100, up to 2000 m, so 20 gaps need 21 roads in each direction.
  constexpr int kRoads = 21;
  for (int i = 0; i < kRoads; ++i) {
    const float c = static_cast<float>(i) * 100.0f;
    // Each box is a centre and half extents: 6 gives the 12 m width, and the slab's top lies at y
    // = 0. The half length of 1006 carries a road to -6 and 2006, the outer edges of the border
    // roads.
    g.addBox({{1000, -0.25f, c}, {1006, 0.25f, 6}, {}});
    g.addBox({{c, -0.25f, 1000}, {6, 0.25f, 1006}, {}});
  }
  for (int i = 0; i < 400; ++i) {
    const float along = 25.0f + static_cast<float>(i % 20) * 100.0f;
    const float road = static_cast<float>((i / 20) % kRoads) * 100.0f;
    // Odd boxes stand on roads along x, even ones on roads along z, 3 m off the centre line. For i
    // = 21, along is 125 and road is 100, which gives {125, 1, 103} with a yaw of 777 % 90 = 57
    // degrees. The 25 m offset keeps boxes away from the crossings.
    const Vec3 c = (i % 2) ? Vec3{along, 1, road + 3} : Vec3{road - 3, 1, along};
    g.addObstacle({c, {2, 1, 1}, cc::Quat::euler(0, static_cast<float>(i * 37 % 90), 0)});
  }
  return g;
}

void BM_NavBuild2km(benchmark::State& state) {
  const NavGeometry g = roadGrid2km();
  cc::NavBuildSettings s;
  // The argument is in tenths, since benchmark arguments are integers: 5 means 0.5 and 10 means
  // 1.0.
  s.cellSize = static_cast<float>(state.range(0)) / 10.0f;
  cc::NavMesh mesh;
  for (auto _ : state) {
    if (!mesh.build(g, s)) state.SkipWithError(mesh.lastError().c_str());
    benchmark::DoNotOptimize(mesh.polyCount());
  }
  state.counters["tiles"] = mesh.tileCount();
  state.counters["polys"] = mesh.polyCount();
  state.counters["cellSize"] = s.cellSize;
}
BENCHMARK(BM_NavBuild2km)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NavCrowd30(benchmark::State& state) {
  cc::NavMesh mesh;
  if (!mesh.build(roadGrid2km())) {
    state.SkipWithError(mesh.lastError().c_str());
    return;
  }
  cc::NavCrowd crowd(mesh);
  cc::NavAgentParams p;
  p.radius = 1.0f;
  p.speed = 14.0f;
  p.acceleration = 6.0f;
  std::vector<int> ids;
  // Goals lie on road crossings in a grid of 6 by 5. For i = 2 and round = 1, k is 27, so the goal
  // is x = 1000, z = 1700. As 7 and 30 share no factor, the 30 agents get different goals within
  // one round.
  auto goalFor = [](int i, int round) {
    const int k = (i * 7 + round * 13) % 30;
    return Vec3{static_cast<float>(k % 6) * 300.0f + 100.0f, 0, static_cast<float>(k / 6) * 400.0f + 100.0f};
  };
  for (int i = 0; i < 30; ++i) {
    ids.push_back(crowd.addAgent({static_cast<float>(i % 6) * 300.0f + 200.0f, 0, static_cast<float>(i / 6) * 400.0f}, p));
    crowd.setDestination(ids.back(), goalFor(i, 0));
  }
  // One counter serves the whole crowd and rises with each arrival, so agents drift onto different
  // rounds.
  int round = 0;
  for (auto _ : state) {
    crowd.step(1.0f / 60.0f);
    // Arrival checks and new destinations are kept out of the measured time, which covers the
    // crowd step.
    state.PauseTiming();
    for (int i = 0; i < 30; ++i)
      if (crowd.hasArrived(ids[static_cast<size_t>(i)])) crowd.setDestination(ids[static_cast<size_t>(i)], goalFor(i, ++round));
    state.ResumeTiming();
  }
  state.counters["agents"] = crowd.agentCount();
}
BENCHMARK(BM_NavCrowd30)->Unit(benchmark::kMicrosecond);

}  // namespace
