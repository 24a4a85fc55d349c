// Tween costs: one frame's step of many running tweens on scene objects.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tween_service.hpp"

namespace {

// 1000 endless tweens (moves, local spins, ping-pong scales) stepped one frame at a time.
void BM_TweenStep1000(benchmark::State& state) {
  cc::Engine engine;
  cc::TweenService tweens(engine);
  for (int i = 0; i < 1000; ++i) {
    cc::Object& o = engine.scene().createObject("t");
    switch (i % 3) {
      case 0: tweens.moveTo(o, {1, 2, 3}).time(0.7f).ease(cc::Ease::OutSine).loop(cc::LoopType::PingPong); break;
      case 1: tweens.rotateTo(o, {0, 0, -1080}).axes(cc::TweenAxis::Z).speed(45).local().loop(cc::LoopType::Restart); break;
      default: tweens.scaleTo(o, {1.1f, 1.1f, 1}).time(0.8f).loop(cc::LoopType::PingPong); break;
    }
  }
  for (auto _ : state) tweens.tweener().step(1.0f / 60.0f, 1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TweenStep1000)->Unit(benchmark::kMicrosecond);

}  // namespace
