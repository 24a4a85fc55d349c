// The game executable: reads the command line, opens the window where there is a display, builds
// the engine with its modules and the game, and runs the frame loop, the headless demo or the
// automation protocol.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/game_loop.hpp"
#include "app/options.hpp"
#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/automation/automation.hpp"
#include "engine/modules.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/window.hpp"
#include "game/core/game_automation.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/frontend/modes_hub.hpp"
#include "game/game_types.hpp"

namespace {

bool haveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// Shows each finished frame; runs after the renderer's end-of-frame captures.
class Present : public cc::Service {
 public:
  explicit Present(cc::Window& w) : window_(w) {}
  void endOfFrame() override { window_.swap(); }

 private:
  cc::Window& window_;
};

}  // namespace

int main(int argc, char** argv) {
  cc::AppOptions opts;
  if (auto err = cc::parseOptions(argc, argv, opts); !err.empty()) {
    std::fprintf(stderr, "cargochase: %s\n", err.c_str());
    return 2;
  }
  if (opts.help) {
    std::fputs(cc::usageText(), stdout);
    return 0;
  }

  const bool wantWindow = opts.windowed || opts.fullscreen || (!opts.headless && !opts.automation && haveDisplay());
  std::unique_ptr<cc::Window> window;
  if (wantWindow) {
    cc::WindowOptions wo;
    wo.width = opts.width;
    wo.height = opts.height;
    wo.fullscreen = opts.fullscreen;
    std::string err;
    window = cc::Window::create(wo, &err);
    if (!window) std::fprintf(stderr, "cargochase: no window (%s); running headless\n", err.c_str());
  }

  cc::EngineOptions eo;
  if (opts.dataDir) eo.dataDir = *opts.dataDir;
  eo.persistentStore = true;
  eo.seed = opts.seedGiven ? opts.seed : std::random_device{}();
  eo.offline = opts.offline;
  eo.headless = window == nullptr;
  eo.echoLog = true;
  auto engine = cc::createEngine(eo, window.get());
  if (window) engine->addService(std::make_unique<Present>(*window));
  cc::registerGameTypes(engine->registry());
  cc::MobileControls::install(*engine);
  if (opts.adTestPanel) engine->addService(std::make_unique<cc::AdTestPanelOption>());

  if (opts.automation) {
    cc::Automation automation(*engine);
    cc::addModuleCommands(automation, *engine);
    // Under automation the test decides every advertising event.
    engine->service<cc::AdsService>()->setSdk(std::make_unique<cc::ScriptedAdSdk>());
    cc::addGameAutomation(automation, *engine);
    automation.run(std::cin, std::cout);
    return 0;
  }

  if (auto err = engine->scenes().loadNow(opts.scene); !err.empty()) {
    std::fprintf(stderr, "cargochase: %s\n", err.c_str());
    return 1;
  }
  if (window) {
    cc::runWindowed(*engine, *window);
    return 0;
  }
  const int frames = opts.frames >= 0 ? opts.frames : 600;
  double secs = cc::runHeadless(*engine, frames);
  std::printf("{\"frames\":%d,\"seconds\":%.3f,\"scene\":\"%s\"}\n", frames, secs, engine->scenes().activeName().c_str());
  return 0;
}
