// The game executable: reads the command line, opens the window where there is a display, builds
// the engine with its modules and the game, and runs the frame loop, the headless demo or the
// automation protocol.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>

#include "app/asset_dir.hpp"
#include "app/game_loop.hpp"
#include "app/headless_events.hpp"
#include "app/options.hpp"
#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/automation/automation.hpp"
#include "engine/core/log_file.hpp"
#include "engine/input/game_controllers.hpp"
#include "engine/modules.hpp"
#include "engine/desktop_options.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/window.hpp"
#include "game/art/app_icon.hpp"
#include "game/audio/game_clips.hpp"
#include "game/core/game_automation.hpp"
#include "game/core/game_constants.hpp"
#include "game/frontend/modes_hub.hpp"
#include "game/frontend/quality_setting.hpp"
#include "game/game_types.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/game_controler.hpp"
#include "game/world/autopilot.hpp"
#include "game/world/handling_check.hpp"
#include "engine/store/store.hpp"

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

// Without a display: a career level driven by the autopilot, then its outcome and figures.
int runDemo(cc::Engine& engine, const cc::AppOptions& opts) {
  const int level = opts.level > 0 ? opts.level : 1;
  const int driving = 3;
  const int scene = opts.scene > 0 ? opts.scene : driving;
  cc::Store& store = engine.store();
  if (store.getInt("Level") < level) store.setInt("Level", level);
  store.setInt("currentLevel", level);
  if (auto err = engine.scenes().loadNow(scene); !err.empty()) {
    std::fprintf(stderr, "cargochase: %s\n", err.c_str());
    return 1;
  }
  if (scene != driving) {
    const int frames = opts.frames >= 0 ? opts.frames : 600;
    double secs = cc::runHeadless(engine, frames);
    std::printf("{\"scene\":\"%s\",\"frames\":%d,\"seconds\":%.3f}\n", engine.scenes().activeName().c_str(), frames, secs);
    return 0;
  }
  cc::gameControler* gc = cc::gameControler::Instance.get();
  if (!gc) {
    std::fprintf(stderr, "cargochase: the driving scene has no level controller\n");
    return 1;
  }
  engine.frame(1.0f / 60.0f);  // the first frame shows the story panel
  gc->hidegamestory();          // which waits for a tap a headless run cannot give
  cc::setAutopilot(engine, true, opts.speeding);
  const int limit = opts.frames >= 0 ? opts.frames : 60 * 600;
  int frames = 0;
  auto t0 = std::chrono::steady_clock::now();
  while (frames < limit && !gc->gameWin && !gc->gameOver && !engine.platform().quitRequested()) {
    engine.frame(1.0f / 60.0f);
    ++frames;
    gc = cc::gameControler::Instance.get();
    if (!gc) break;
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  for (int i = 0; i < 6 * 60 && gc && gc->gameWin; ++i) engine.frame(1.0f / 60.0f);  // the win panel pays out
  gc = cc::gameControler::Instance.get();
  const char* outcome = !gc ? "left" : gc->gameWin ? "won" : gc->gameOver ? "lost" : "unfinished";
  std::printf("{\"level\":%d,\"outcome\":\"%s\",\"frames\":%d,\"game_seconds\":%.1f,\"time_left\":%.1f,\"points\":%d,"
              "\"coins\":%d,\"run_seconds\":%.3f,\"fps\":%.0f}\n",
              level, outcome, frames, frames / 60.0, gc ? gc->countdown.left() : 0.0f, gc ? cc::GameManager::Instance().totalLevelPointScore : 0,
              store.getInt("coinsCounter"), secs, secs > 0 ? frames / secs : 0.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Where start-up time goes, logged with the first frame: the loader before main, the window
  // and its GL context, the engine with the game, the first scene, the first frame.
  const double atMain = cc::msSinceProcessStart();
  cc::AppOptions opts;
  if (auto err = cc::parseOptions(argc, argv, opts); !err.empty()) {
    std::fprintf(stderr, "cargochase: %s\n", err.c_str());
    return 2;
  }
  if (opts.help) {
    std::fputs(cc::usageText(), stdout);
    return 0;
  }
  if (opts.version) {
    std::printf("%s\n", cc::versionText().c_str());
    return 0;
  }
  const char* assetEnv = std::getenv("CARGOCHASE_ASSET_DIR");
  const cc::AssetDirChoice assets = cc::chooseAssetDir(
      {opts.assetDir, assetEnv ? std::optional<std::string>(assetEnv) : std::nullopt, cc::executablePath(), CC_ASSET_DIR});
  if (!assets.error.empty()) {
    std::fprintf(stderr, "cargochase: %s\n", assets.error.c_str());
    return opts.assetDir ? 2 : 1;
  }

  // The stored desktop settings; the command line wins over them for this run.
  const std::filesystem::path settingsFile = cc::Platform(opts.dataDir).configFolder() / "settings.json";
  const cc::DesktopSettings stored = cc::DesktopSettings::load(settingsFile, nullptr);
  const bool wantWindow = opts.windowed || opts.fullscreen || (!opts.headless && !opts.automation && haveDisplay());
  std::unique_ptr<cc::Window> window;
  std::string windowError;
  if (wantWindow) {
    cc::WindowOptions wo;
    wo.width = opts.sizeGiven ? opts.width : stored.width;
    wo.height = opts.sizeGiven ? opts.height : stored.height;
    wo.fullscreen = opts.fullscreen || (!opts.windowed && stored.fullscreen);
    wo.vsync = opts.vsync.value_or(stored.vsync);
    window = cc::Window::create(wo, &windowError);
    if (window) window->setIcon(cc::drawAppIcon(64));
  }

  const double atWindow = cc::msSinceProcessStart();
  cc::EngineOptions eo;
  eo.assetDir = assets.dir;
  if (opts.dataDir) eo.dataDir = *opts.dataDir;
  eo.persistentStore = true;
  eo.seed = opts.seedGiven ? opts.seed : std::random_device{}();
  eo.offline = opts.offline;
  eo.headless = window == nullptr;
  eo.launchUrls = opts.openUrls;
  eo.echoLog = true;
  std::unique_ptr<cc::LogFile> logFile;  // outlives the engine, whose teardown may still log
  cc::ModuleOptions mo;
  mo.window = window.get();
  // Under automation the test decides every advertising event.
  if (opts.automation) mo.adSdk = std::make_unique<cc::ScriptedAdSdk>();
  // A profile run stands for the windowed game's frames: its sounds are made off the main
  // thread as a window's are, not each on first use.
  cc::GameOptions go;
  if (opts.profileFrames > 0) go.clips = std::make_shared<const cc::ClipLibrary>(cc::gameClips(cc::ClipLibrary::Synthesis::Background));
  auto engine = cc::createGameEngine(eo, std::move(mo), std::move(go));
  const double atEngine = cc::msSinceProcessStart();
  // The chosen quality holds from the first frame, also when a run skips the menu.
  cc::QualitySetting::applyStored(*engine);

  // The log file of this run, besides stderr; the last few runs are kept. Lines about the run
  // itself go to the file and stderr only, so the captured log stays the game's own.
  std::string logError;
  logFile = cc::LogFile::open(engine->platform().stateFolder(), 5, &logError);
  if (logFile) engine->log().setSink([f = logFile.get()](const cc::LogEntry& e) { f->write(e); });
  else engine->log().error(logError, "app");
  auto note = [&logFile](const std::string& text, const char* category) {
    std::fprintf(stderr, "[%s] %s\n", category, text.c_str());
    if (logFile) logFile->write({0, cc::LogLevel::Debug, category, text});
  };
  note(cc::versionText() + ", assets in " + assets.dir.string(), "app");
  if (wantWindow && !window) note("no window (" + windowError + "); running headless", "app");
  for (const std::string& line : cc::GameControllers::startSubsystem(engine->platform().configFolder() / "gamecontrollerdb.txt"))
    note(line, "input");
  if (window) engine->addService(std::make_unique<Present>(*window));
  else engine->addService(std::make_unique<cc::HeadlessEvents>(*engine));
  auto& desktop = engine->addService(std::make_unique<cc::DesktopOptions>(*engine, settingsFile));
  if (window) {
    desktop.setDisplayHook([w = window.get()](const cc::DesktopSettings& s) {
      w->setFullscreen(s.fullscreen);
      if (!s.fullscreen) w->setSize(s.width, s.height);
      w->setVsync(s.vsync);
    });
  }
  desktop.applyInput();
  if (window) engine->platform().setCursorHook([w = window.get()](bool visible) { w->setCursorVisible(visible); });
  if (opts.adTestPanel) engine->addService(std::make_unique<cc::AdTestPanelOption>());
  // A first start's defaults (level 1 and the rest) belong to the game, not to the menu scene:
  // automation and the --scene runs open a level scene without passing the menu.
  cc::gameConstants::writeFirstStartDefaults(*engine);

  if (opts.automation) {
    cc::Automation automation(*engine);
    cc::addModuleCommands(automation, *engine);
    cc::addGameAutomation(automation, *engine);
    automation.addCommand("autopilot", [&e = *engine](const cc::Json& r) {
      cc::Json a = cc::autopilotCommand(e, r);
      if (!a.value("ok", false)) throw cc::AutomationError(a.value("error", std::string("autopilot failed")));
      a.erase("ok");
      return a;
    });
    automation.run(std::cin, std::cout);
    return 0;
  }

  if (opts.profileHandling) {
    // One line per garage truck, the first one telling how many there are.
    int count = 1;
    for (int truck = 0; truck < count; ++truck) {
      const cc::HandlingFigures f = cc::runHandlingCheck(*engine, truck, 35, 0.3f, opts.level > 0 ? opts.level : 1);
      if (!f.error.empty()) {
        std::fprintf(stderr, "cargochase: %s\n", f.error.c_str());
        return 1;
      }
      count = f.truckCount;
      std::printf("%s\n", f.toJson().dump().c_str());
      std::fflush(stdout);
    }
    return 0;
  }
  if (opts.profileFrames > 0) {
    // Scene 0 (the default) means the career scene here: the menu has nothing to profile.
    auto r = cc::runProfile(*engine, opts.profileFrames, opts.level > 0 ? opts.level : 1, opts.speeding, 0, opts.scene > 0 ? opts.scene : 3);
    if (!r.error.empty()) {
      std::fprintf(stderr, "cargochase: %s\n", r.error.c_str());
      return 1;
    }
    std::printf("%s\n", r.toJson().dump().c_str());
    return 0;
  }
  if (!window) return runDemo(*engine, opts);
  if (opts.level > 0) engine->store().setInt("currentLevel", opts.level);
  if (auto err = engine->scenes().loadNow(opts.startScene()); !err.empty()) {
    std::fprintf(stderr, "cargochase: %s\n", err.c_str());
    return 1;
  }
  const double atScene = cc::msSinceProcessStart();
  if (opts.autopilot) cc::setAutopilot(*engine, true, opts.speeding);
  cc::runWindowed(*engine, *window, opts.frames, [&] {
    const double shown = cc::msSinceProcessStart();
    char line[160];
    std::snprintf(line, sizeof line, "first frame shown %.0f ms after start", shown);
    note(line, "app");
    std::snprintf(line, sizeof line, "start-up: before main %.0f ms, window %.0f ms, engine %.0f ms, first scene %.0f ms, first frame %.0f ms",
                  atMain, atWindow - atMain, atEngine - atWindow, atScene - atEngine, shown - atScene);
    note(line, "app");
  });
  return 0;
}
