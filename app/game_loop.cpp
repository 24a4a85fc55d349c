/*
 * Drives the engine frame by frame, either from SDL events and the clock or with a fixed step. The
 * windowed loop drains the event queue first, so a frame sees the latest input and size, then runs
 * the frame and sleeps off the rest of its time. Both loops test for a quit before a frame starts,
 * so a quit found among the events still lets that frame run.
 */
#include "app/game_loop.hpp"

#include <SDL.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/engine.hpp"
#include "engine/input/input_service.hpp"
#include "engine/desktop_options.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/window.hpp"

namespace cc {

namespace {

void resized(Engine& engine, Window& window) {
  const int w = window.drawableWidth(), h = window.drawableHeight();
  if (auto* r = engine.service<RenderService>()) r->setScreenSize(w, h);
  if (auto* in = engine.service<InputService>()) in->input().setScreenSize(w, h);
}

}  // namespace

void runWindowed(Engine& engine, Window& window, int frames, const std::function<void()>& firstFrameShown) {
  using Clock = std::chrono::steady_clock;
  resized(engine, window);
  auto last = Clock::now();
  InputService* input = engine.service<InputService>();
  for (int frame = 0; !engine.platform().quitRequested() && (frames < 0 || frame < frames); ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) engine.platform().requestQuit();
      if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
        resized(engine, window);
      }
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.platform().notifyFocus(false);
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.platform().notifyFocus(true);
      if (input) input->input().handleSdlEvent(e);
    }
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    engine.frame(dt);  // presents through the window's end-of-frame service
    if (frame == 0 && firstFrameShown) firstFrameShown();
    // Hold the player's frame cap (else the rate the game asked for); vsync may hold it lower.
    const auto* desktop = engine.service<DesktopOptions>();
    // Read again on each pass, so a changed cap takes effect without restarting the loop; zero or
    // less means no sleep.
    const int fps = desktop ? desktop->settings().frameCap : engine.platform().targetFrameRate();
    if (fps > 0) {
      auto budget = std::chrono::duration<double>(1.0 / fps);
      auto spent = Clock::now() - now;
      // Wakes half a millisecond early, since sleep_for may overrun. At 60 fps with 4 ms spent it
      // sleeps 16.67 - 4 - 0.5 = 12.17 ms.
      if (spent < budget) std::this_thread::sleep_for(budget - spent - std::chrono::microseconds(500));
    }
  }
}

double runHeadless(Engine& engine, int frames) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames && !engine.platform().quitRequested(); ++i) engine.frame(1.0f / 60.0f);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double msSinceProcessStart() {
  // Field 22 of /proc/self/stat is the start time in clock ticks after boot; the command name
  // (field 2) may hold spaces, so count from its closing parenthesis.
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  // Skips the parenthesis and the space after it, so the stream starts at field 3.
  std::istringstream rest(text.substr(close + 2));
  std::string field;
  // Discards fields 3 to 21, leaving field 22 next.
  for (int i = 3; i < 22 && rest >> field; ++i) {
  }
  unsigned long long startTicks = 0;
  if (!(rest >> startTicks)) return -1;
  timespec now{};
  // Boot time includes time spent suspended, as the start ticks do; CLOCK_MONOTONIC would fall
  // short after a suspend.
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  // With 100 ticks a second, a start at tick 50000 is 500 s after boot; at 500.25 s the result is
  // 250 ms.
  return (static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - static_cast<double>(startTicks) / ticks) * 1000.0;
}

}  // namespace cc
