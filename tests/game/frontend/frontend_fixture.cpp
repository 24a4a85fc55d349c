#include "tests/game/frontend/frontend_fixture.hpp"


#include "engine/ads/ads_service.hpp"
#include "engine/anim/anim_service.hpp"
#include "engine/anim/anim_types.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/input/input_types.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/tween/tween_types.hpp"
#include "engine/ui/ui_render_link.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_manager.hpp"
#include "game/frontend/frontend_types.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/frontend/modes_hub.hpp"
#include "game/frontend/ui_access.hpp"

namespace cc::test {

FrontendFixture::FrontendFixture() { restart(); }

FrontendFixture::~FrontendFixture() {
  automation.reset();
  engine.reset();
  GameManager::reset();
  MobAdsNetwork::reset();
  resetFrontendStatics();
}

void FrontendFixture::restart(FrontendOptions options) {
  automation.reset();
  engine.reset();
  GameManager::reset();
  GameManager2::reset();
  MobAdsNetwork::reset();
  resetFrontendStatics();

  EngineOptions engineOptions;
  engineOptions.assetDir = options.assetDir;
  engine = std::make_unique<Engine>(engineOptions);
  Engine& e = *engine;
  e.setStore(std::make_unique<FrontendSharedStore>(memory));
  e.platform().setLaunchUrls(false);
  e.platform().setReachability(options.reachability);
  // The modules as installModules puts them, except that the synthesised clips are made once
  // for the whole test run and shared by every engine (making the music takes most of a second).
  Registry& reg = e.registry();
  registerRenderTypes(reg);
  installRenderService(e);
  registerInputTypes(reg);
  e.addService(std::make_unique<InputService>(e));
  registerUiTypes(reg);
  auto& ui = e.addService(std::make_unique<UiService>(e));
  connectUiToRender(ui, *e.service<RenderService>());
  registerAnimTypes(reg);
  e.addService(std::make_unique<AnimService>(e));
  registerAudioTypes(reg);
  static const auto clips = std::make_shared<const ClipLibrary>(ClipLibrary::builtin(ClipLibrary::Synthesis::Lazy));
  e.addService(std::make_unique<AudioService>(e, openAudioDevice(AudioBackend::Null, {}), clips));
  registerTweenTypes(reg);
  e.addService(std::make_unique<TweenService>(e));
  auto loader = std::make_unique<SceneLoader>(e.options().assetDir);
  std::vector<std::string> list;
  if (auto err = loader->readSceneList(list); !err.empty()) ADD_FAILURE() << err;
  // The levels and modes the screens lead to stand in as an empty sample: these tests follow
  // the screens up to the scene change, and the level scenes need modules of their own.
  for (std::size_t i = 0; i < list.size() && i < 14; ++i) {
    if (i != 0 && i != 1 && i != 2 && i != 5 && i != 6 && i != 7) list[i] = "samples/core_min";
  }
  e.scenes().setSceneList(std::move(list));
  e.scenes().setSource(std::move(loader));
  MobAdsNetwork::registerType(reg);
  registerFrontendTypes(reg);
  e.addService(std::make_unique<AdsService>(e, std::make_unique<ScriptedAdSdk>()));
  MobileControls::install(e);
  if (options.adTestPanel) e.addService(std::make_unique<AdTestPanelOption>());
  automation = std::make_unique<Automation>(e);
}

void FrontendFixture::backKey(bool down) { engine->service<InputService>()->input().injectKey(static_cast<KeyCode>(SDLK_ESCAPE), down); }

void FrontendFixture::adEvent(const std::string& event, const std::string& message) {
  EXPECT_EQ(sdk().next(event, message), "") << event;
  frames(1);
}

void FrontendFixture::menuWithAds() {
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
  int n = static_cast<int>(s / dt + 0.5f);
  frames(n, dt);
}

Json FrontendFixture::cmd(const Json& request) {
  Json answer = automation->handle(request);
  EXPECT_TRUE(answer.value("ok", false)) << request.dump() << " -> " << answer.dump();
  return answer;
}

Json FrontendFixture::call(const std::string& path, const std::string& component, const std::string& method, Json arg) {
  Json req = {{"cmd", "call"}, {"path", path}, {"component", component}, {"method", method}};
  if (!arg.is_null()) req["args"] = Json::array({arg});
  return cmd(req).value("result", Json());
}

Json FrontendFixture::get(const std::string& path, const std::string& component, const std::string& field) {
  return cmd({{"cmd", "get"}, {"path", path}, {"component", component}, {"field", field}}).value("value", Json());
}

bool FrontendFixture::click(const std::string& path) {
  Object* o = engine->find(path);
  EXPECT_NE(o, nullptr) << path;
  if (!o) return false;
  std::string why;
  return engine->service<UiService>()->click(*o, why);
}

bool FrontendFixture::active(const std::string& path) {
  Object* o = engine->find(path);
  EXPECT_NE(o, nullptr) << path;
  return o && o->activeInHierarchy();
}

std::string FrontendFixture::text(const std::string& path) { return ui::text(engine->find(path)); }

std::string FrontendFixture::sprite(const std::string& path) {
  Json j = ui::getField(engine->find(path), "Image", "sprite");
  return j.is_string() ? j.get<std::string>() : std::string("<none>");
}

bool FrontendFixture::interactable(const std::string& path) { return ui::interactable(engine->find(path)); }

bool FrontendFixture::logged(const std::string& line) const { return countLogged(line) > 0; }

int FrontendFixture::countLogged(const std::string& line) const {
  int n = 0;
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
  if (!dev) return 0;
  std::size_t n = 0;
  for (const auto& s : dev->starts()) n += s.clip == clip ? 1 : 0;
  return n;
}

ScriptedAdSdk& FrontendFixture::sdk() { return *engine->service<AdsService>()->scripted(); }

std::size_t FrontendFixture::adCalls(const std::string& name, const std::string& format) {
  std::size_t n = 0;
  for (const auto& c : sdk().calls()) n += (c.call == name && (format.empty() || c.format == format)) ? 1 : 0;
  return n;
}

}  // namespace cc::test
