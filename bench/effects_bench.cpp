// The presentation effects' game logic per frame on each front-end screen and in a driving level,
// with every effect object of the screen switched on: the effects' own frame hooks plus the tween
// steps they leave to the engine. Rendering is not counted.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tween_service.hpp"
#include "game/game_types.hpp"
#include "game/level/game_controler.hpp"

namespace {

const std::set<std::string> kEffects = {
    "ArrowEffect",    "ScaleBtnEffect", "ButtonEffect",     "DownArrowEffect",  "LeftArrowEffect", "LoopRotate",
    "Rotation",       "ScrollScript",   "bgScrollling",     "UI_SlideIn",       "UIopacityHandler", "fadingProcess",
    "fadingProcess2", "SlideEffect",    "emissionHandler",  "repeattex",        "particleController", "particleControler2",
    "FollowRotation", "assignRotation", "rotateTweenHandler", "CameraShake",    "CameraFollowScript", "nofog",
    "IntroCamera",    "BillboardBar",   "hideSelf",         "destroySelf",      "BatParticlePlayer"};

const char* const kScreens[] = {"main_menu", "garage", "level_selection", "driving"};

void BM_ScreenEffects(benchmark::State& state) {
  const std::string screen = kScreens[state.range(0)];
  cc::resetGameStatics();
  auto engine = cc::createGameEngine({});
  cc::Engine& e = *engine;
  e.platform().setLaunchUrls(false);
  e.store().setInt("currentLevel", 1);
  e.store().setInt("Level", 20);
  if (auto err = e.scenes().loadNow(e.scenes().indexOf(screen)); !err.empty()) {
    state.SkipWithError(err.c_str());
    return;
  }
  e.frame(1.0f / 60);
  if (screen == "driving" && cc::gameControler::Instance) cc::gameControler::Instance->hidegamestory();
  // Switch on every object that carries an effect, so the screen shows all of them at once.
  std::vector<cc::Behaviour*> effects;
  e.scene().forEachObject([&](cc::Object& o) {
    for (const auto& c : o.components()) {
      if (auto* b = dynamic_cast<cc::Behaviour*>(c.get()); b && kEffects.count(c->typeName())) effects.push_back(b);
    }
  });
  for (cc::Behaviour* b : effects) {
    for (cc::Object* p = &b->object(); p; p = p->parent()) {
      if (!p->activeSelf()) p->setActive(true);
    }
  }
  for (int i = 0; i < 60; ++i) e.frame(1.0f / 60);
  auto* tweens = e.service<cc::TweenService>();
  e.log().setCapacity(256);
  for (auto _ : state) {
    for (cc::Behaviour* b : effects) {
      if (!b->isActiveAndEnabled()) continue;
      b->update();
      b->lateUpdate();
    }
    if (tweens) tweens->update(1.0f / 60);
  }
  state.counters["effects"] = static_cast<double>(effects.size());
  state.counters["tweens"] = tweens ? static_cast<double>(tweens->count()) : 0.0;
  state.SetLabel(screen);
  engine.reset();
  cc::resetGameStatics();
}
BENCHMARK(BM_ScreenEffects)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
