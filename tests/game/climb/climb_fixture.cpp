#include "tests/game/climb/climb_fixture.hpp"

#include <cmath>
#include <cstdio>

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/modules.hpp"
#include "engine/platform/platform.hpp"
#include "game/game_types.hpp"

namespace cc::test {

ClimbFixture::ClimbFixture() {
  resetGameStatics();
  engine = createEngine();
  installGame(*engine);
  engine->platform().setLaunchUrls(false);
  engine->service<AdsService>()->setSdk(std::make_unique<ScriptedAdSdk>());
}

ClimbFixture::~ClimbFixture() {
  engine.reset();
  resetGameStatics();
}

void ClimbFixture::open(int level, bool replay) {
  store().setInt("currentLevel", level);
  store().setInt("levelRestarted", replay ? 2 : 1);
  if (!replay) {
    store().setInt("hurdleRegenerated", 1);
    store().setString("CaveAndBreakablePatches", "");
    store().setString("patchNo", "");
  }
  ASSERT_EQ(engine->scenes().loadNow(9), "");
  frames(1);
}

void ClimbFixture::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine->frame(dt);
}

Object& ClimbFixture::at(const std::string& path) {
  Object* o = engine->find(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

gameControler& ClimbFixture::gc() { return *gameControler::Instance.get(); }

std::vector<std::string> ClimbFixture::column() {
  std::vector<std::string> out;
  for (const auto& c : at("Column").children()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "@%.2f", c->transform().position().y);
    out.push_back(c->name() + buf);
  }
  return out;
}

}  // namespace cc::test
