// Runtime core costs: per-frame dispatch against a plain virtual loop, an idle scheduler with
// many pending timers, and loading a large scene file.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/data/scene_loader.hpp"

namespace {

constexpr int kCount = 10000;

struct Spinner : cc::Behaviour {
  float angle = 0;
  void update() override { angle += 0.5f; }
};

// 10,000 spinners in an engine, shared by the two dispatch benchmarks so both walk the same
// objects in memory.
struct SpinnerWorld {
  cc::Engine engine;
  // Non-owning: the objects live in the engine's scene, and keeping both in one struct gives them
  // the same lifetime.
  std::vector<cc::Behaviour*> plain;
  SpinnerWorld() {
    engine.registry().add<Spinner>("Spinner");
    for (int i = 0; i < kCount; ++i) plain.push_back(&engine.scene().createObject("s").addComponent<Spinner>());
    engine.frame(1.0f / 60.0f);  // runs the starts
  }
};

// Built on the first call, which both benchmarks make before their timed loop, so the set-up is
// not measured. The angles carry over from one benchmark to the next.
SpinnerWorld& spinners() {
  static SpinnerWorld world;
  return world;
}

void BM_PlainVirtualLoop(benchmark::State& state) {
  auto& items = spinners().plain;
  for (auto _ : state) {
    for (cc::Behaviour* b : items) b->update();
    // Makes the compiler assume memory is read here, so it cannot drop or merge the writes to the
    // angles.
    benchmark::ClobberMemory();
  }
  // The rate flag scales by iterations and divides by time, and the invert flag turns that into
  // seconds per update: a pass of 20 us over 10,000 items gives 2e-9, or 2 ns.
  state.counters["ns_per_update"] = benchmark::Counter(static_cast<double>(kCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop);

// A whole engine frame: the update pass plus the frame's fixed costs.
void BM_FrameDispatch(benchmark::State& state) {
  cc::Engine& engine = spinners().engine;
  for (auto _ : state) {
    engine.frame(1.0f / 60.0f);
    benchmark::ClobberMemory();
  }
  // Divided by the same count as the plain loop, so the difference between the two figures is the
  // engine's overhead per update, with the frame's fixed costs spread over it.
  state.counters["ns_per_update"] = benchmark::Counter(static_cast<double>(kCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch);

struct Waiter : cc::Behaviour {
  void later() {}
  cc::Routine wait() { co_await cc::waitSeconds(1e9); }
};

void BM_SchedulerIdle(benchmark::State& state) {
  cc::Engine engine;
  engine.registry().add<Waiter>("Waiter").method("later", &Waiter::later);
  for (int i = 0; i < kCount; ++i) {
    auto& w = engine.scene().createObject("w").addComponent<Waiter>();
    // Each object leaves one timed call and one suspended routine, both a billion seconds away, so
    // none falls due while the loop is timed.
    w.invoke("later", 1e9f);
    w.startRoutine(w.wait());
  }
  for (auto _ : state) {
    engine.scheduler().runDue();
    engine.scheduler().runEndOfFrame();
  }
  const double pendingThousands = (engine.scheduler().pendingInvokes() + engine.scheduler().pendingRoutines()) / 1000.0;
  state.counters["pending"] = static_cast<double>(engine.scheduler().pendingInvokes() + engine.scheduler().pendingRoutines());
  state.counters["us_per_1000_pending"] =
      benchmark::Counter(pendingThousands * 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SchedulerIdle);

struct Marker : cc::Behaviour {
  int value = 0;
  cc::Vec3 offset;
  cc::Ref<cc::Object> link;
};

// Builds blocks of one root and up to nine parts, counting both, so the total is exactly
// `objects`. 2000 gives 200 full blocks; 15 gives one full block, then a root with four parts.
std::string bigScene(int objects) {
  cc::Json roots = cc::Json::array();
  int made = 0;
  for (int r = 0; made < objects; ++r) {
    cc::Json root = {{"name", "Block" + std::to_string(r)}, {"position", {r * 3.0, 0, 0}}};
    cc::Json kids = cc::Json::array();
    ++made;
    for (int k = 0; k < 9 && made < objects; ++k, ++made) {
      // Each part names its own block as the link, so the text holds a reference by name for every
      // Marker.
      kids.push_back({{"name", "Part" + std::to_string(k)},
                      {"position", {0, k * 1.0, 0}},
                      {"components", {{{"type", "Marker"}, {"value", k}, {"offset", {1, 2, 3}}, {"link", "Block" + std::to_string(r)}}}}});
    }
    root["children"] = kids;
    roots.push_back(root);
  }
  return cc::Json{{"objects", roots}}.dump();
}

void BM_SceneLoad2000(benchmark::State& state) {
  cc::Engine engine;
  engine.registry().add<Marker>("Marker").field("value", &Marker::value).field("offset", &Marker::offset).field("link", &Marker::link);
  // Generated once outside the timed loop, so writing the JSON is not part of the figure.
  const std::string text = bigScene(2000);
  cc::SceneLoader loader(CC_ASSET_DIR);
  for (auto _ : state) {
    std::string error;
    auto scene = loader.build(engine, "bench", 0, text, error);
    if (!scene) state.SkipWithError(error.c_str());
    // Inside the timed loop, so the figure covers the switch to the new scene as well as building
    // it.
    engine.scenes().switchTo(std::move(scene));
  }
  state.counters["objects"] = 2000;
}
BENCHMARK(BM_SceneLoad2000)->Unit(benchmark::kMillisecond);

}  // namespace
