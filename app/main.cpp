// The game executable: reads the command line, builds the engine with its modules and the game,
// and runs the frame loop headless, under automation or in a window.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>

#include "app/options.hpp"
#include "engine/automation/automation.hpp"
#include "engine/modules.hpp"
#include "engine/platform/platform.hpp"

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
  cc::EngineOptions eo;
  if (opts.dataDir) eo.dataDir = *opts.dataDir;
  eo.persistentStore = true;
  eo.seed = opts.seedGiven ? opts.seed : std::random_device{}();
  eo.offline = opts.offline;
  eo.headless = opts.headless || opts.automation;
  eo.echoLog = true;
  auto engine = cc::createEngine(eo);

  if (opts.automation) {
    cc::Automation automation(*engine);
    automation.run(std::cin, std::cout);
    return 0;
  }

  if (auto err = engine->scenes().loadNow(opts.scene); !err.empty()) {
    std::fprintf(stderr, "cargochase: %s\n", err.c_str());
    return 1;
  }
  const int frames = opts.frames >= 0 ? opts.frames : 600;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames && !engine->platform().quitRequested(); ++i) engine->frame(1.0f / 60.0f);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("{\"frames\":%d,\"seconds\":%.3f,\"scene\":\"%s\"}\n", frames, secs, engine->scenes().activeName().c_str());
  return 0;
}
