/*
 * Builds an engine on a store held by the fixture and drives it as a player or the automation
 * would. Requests go through the automation object, taps through the UI service and ad events
 * through the scripted SDK; frames must then run for delayed effects to show. The query helpers
 * read scene objects, the log, the audio device's record and the SDK's call list, all of which
 * start afresh on a restart while the stored values stay.
 */
#include "tests/game/frontend/frontend_fixture.hpp"

#include "engine/ads/ads_service.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/input/input_service.hpp"
#include "engine/platform/platform.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/ui_access.hpp"
#include "game/frontend/frontend_types.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/frontend/modes_hub.hpp"
#include "game/fx/fx_types.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc::test {

FrontendFixture::FrontendFixture() { restart(); }

FrontendFixture::~FrontendFixture() {
  // Automation was built on the engine, so it goes first; the statics are cleared once the engine
  // is gone, ready for the next test.
  automation.reset();
  engine.reset();
  GameManager::reset();
  MobAdsNetwork::reset();
  resetFrontendStatics();
}

// The memory store is left alone here, which is what lets saved values survive. A test that wants
// an empty store replaces it before calling this.
void FrontendFixture::restart(FrontendOptions options) {
  automation.reset();
  engine.reset();
  GameManager::reset();
  GameManager2::reset();
  MobAdsNetwork::reset();
  resetFrontendStatics();

  GameSetup setup;
  setup.engine.assetDir = options.assetDir;
  // The levels and modes the screens lead to stand in as an empty sample: these tests follow
  // the screens up to the scene change.
  setup.modules.editSceneList = [](std::vector<std::string>& list) {
    for (std::size_t i = 0; i < list.size() && i < 14; ++i) {
      // Scenes 0, 1, 2, 5, 6 and 7 stay real; 3, 4 and 8 to 13 become the sample, and entries from
      // 14 on are untouched.
      if (i != 0 && i != 1 && i != 2 && i != 5 && i != 6 && i != 7) list[i] = "samples/core_min";
    }
  };
  engine = makeGameEngine(std::move(setup));
  Engine& e = *engine;
  // The engine owns just this wrapper, so destroying the engine does not destroy the values.
  e.setStore(std::make_unique<FrontendSharedStore>(memory));
  e.platform().setReachability(options.reachability);
  if (options.adTestPanel) e.addService(std::make_unique<AdTestPanelOption>());
  automation = std::make_unique<Automation>(e);
}

void FrontendFixture::backKey(bool down) { engine->service<InputService>()->input().injectKey(static_cast<KeyCode>(SDLK_ESCAPE), down); }

void FrontendFixture::adEvent(const std::string& event, const std::string& message) {
  // A refused event fails the test but does not stop it; the frame still runs.
  EXPECT_EQ(sdk().next(event, message), "") << event;
  frames(1);
}

void FrontendFixture::menuWithAds() {
  // The answers are stored before the scene opens, so it finds them at its start.
  store().setInt("Privacy", 2);
  store().setInt("ConsentSet", 1);
  open(0);
  adEvent("init");
  adEvent("interstitial.loaded");
  adEvent("rewarded.loaded");
}

void FrontendFixture::open(int scene) {
  cmd({{"cmd", "load"}, {"scene", scene}});
  frames(1);
}

void FrontendFixture::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine->frame(dt);
}

void FrontendFixture::seconds(float s, float dt) {
  // Rounds to the nearest whole frame: 0.12 s at 60 frames a second is 7.2, so 7 frames run.
  int n = static_cast<int>(s / dt + 0.5f);
  frames(n, dt);
}

Json FrontendFixture::cmd(const Json& request) {
  // An answer without "ok" counts as refused. The answer is returned even then, so callers go on
  // with what it holds.
  Json answer = automation->handle(request);
  EXPECT_TRUE(answer.value("ok", false)) << request.dump() << " -> " << answer.dump();
  return answer;
}

Json FrontendFixture::call(const std::string& path, const std::string& component, const std::string& method, Json arg) {
  Json req = {{"cmd", "call"}, {"path", path}, {"component", component}, {"method", method}};
  // The single argument is wrapped in an array, 3 becoming [3]. Null means no argument, so null
  // itself cannot be passed.
  if (!arg.is_null()) req["args"] = Json::array({arg});
  return cmd(req).value("result", Json());
}

Json FrontendFixture::get(const std::string& path, const std::string& component, const std::string& field) {
  return cmd({{"cmd", "get"}, {"path", path}, {"component", component}, {"field", field}}).value("value", Json());
}

bool FrontendFixture::click(const std::string& path) {
  Object* o = engine->find(path);
  EXPECT_NE(o, nullptr) << path;
  // A missing object fails the test, while a refused tap just returns false for the caller to
  // judge.
  if (!o) return false;
  std::string why;
  return engine->service<UiService>()->click(*o, why);
}

bool FrontendFixture::active(const std::string& path) {
  Object* o = engine->find(path);
  EXPECT_NE(o, nullptr) << path;
  // Counts as active only if its parents are active too.
  return o && o->activeInHierarchy();
}

std::string FrontendFixture::text(const std::string& path) { return ui::text(engine->find(path)); }

std::string FrontendFixture::sprite(const std::string& path) {
  Json j = ui::getField(engine->find(path), "Image", "sprite");
  // A field that is not a string, such as an unset sprite, gives a fixed marker that tests can
  // compare.
  return j.is_string() ? j.get<std::string>() : std::string("<none>");
}

bool FrontendFixture::interactable(const std::string& path) { return ui::interactable(engine->find(path)); }

bool FrontendFixture::logged(const std::string& line) const { return countLogged(line) > 0; }

int FrontendFixture::countLogged(const std::string& line) const {
  int n = 0;
  // The whole line must match; loggedError is the one that accepts a part.
  for (const auto& l : engine->log().entries()) n += l.text == line ? 1 : 0;
  return n;
}

bool FrontendFixture::loggedError(const std::string& part) const {
  for (const auto& l : engine->log().entries()) {
    if (l.level == LogLevel::Error && l.text.find(part) != std::string::npos) return true;
  }
  return false;
}

std::size_t FrontendFixture::starts(const std::string& clip) {
  auto* dev = dynamic_cast<NullAudioDevice*>(&engine->service<AudioService>()->system().device());
  // Starts are recorded by the null device alone; with another device the count is 0.
  if (!dev) return 0;
  std::size_t n = 0;
  for (const auto& s : dev->starts()) n += s.clip == clip ? 1 : 0;
  return n;
}

ScriptedAdSdk& FrontendFixture::sdk() { return *engine->service<AdsService>()->scripted(); }

std::size_t FrontendFixture::adCalls(const std::string& name, const std::string& format) {
  std::size_t n = 0;
  // Without a format, calls for all ad formats are counted.
  for (const auto& c : sdk().calls()) n += (c.call == name && (format.empty() || c.format == format)) ? 1 : 0;
  return n;
}

}  // namespace cc::test
