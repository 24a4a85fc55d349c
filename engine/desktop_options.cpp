/*
 * Keeps the desktop settings of the run and turns the stored key places into input bindings. Edits
 * come in through change, which saves, calls the display hook and then applyInput, and that hands
 * the UI scale and two driving axes to their services. The constructor only loads, so applyInput
 * has to be called once at start.
 */
#include "engine/desktop_options.hpp"

#include <SDL_keyboard.h>

#include "engine/core/engine.hpp"
#include "engine/input/input_service.hpp"
#include "engine/ui/ui_service.hpp"

namespace cc {

namespace {

KeyCode keyOf(const std::string& scancodeName) {
  return static_cast<KeyCode>(DesktopOptions::keyFromScancode(SDL_GetScancodeFromName(scancodeName.c_str())));
}

}  // namespace

// Before SDL's video starts (headless runs) it has no layout: US places then.
SDL_Keycode DesktopOptions::keyFromScancode(SDL_Scancode code) {
  if (code == SDL_SCANCODE_UNKNOWN) return SDLK_UNKNOWN;
  if (const SDL_Keycode k = SDL_GetKeyFromScancode(code); k != SDLK_UNKNOWN) return k;
  // Scancodes and key codes both run a to z and 1 to 9 in order, so an offset is enough:
  // SDL_SCANCODE_D is A + 3, which gives SDLK_d. Zero stands apart because its scancode follows 9
  // while its key code precedes 1.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return SDLK_a + (code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return SDLK_1 + (code - SDL_SCANCODE_1);
  if (code == SDL_SCANCODE_0) return SDLK_0;
  return SDL_SCANCODE_TO_KEYCODE(code);
}

SDL_Scancode DesktopOptions::scancodeFromKey(SDL_Keycode key) {
  if (const SDL_Scancode c = SDL_GetScancodeFromKey(key); c != SDL_SCANCODE_UNKNOWN) return c;
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (key - SDLK_a));
  if (key >= SDLK_1 && key <= SDLK_9) return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (key - SDLK_1));
  if (key == SDLK_0) return SDL_SCANCODE_0;
  // Undoes SDL_SCANCODE_TO_KEYCODE, which marks a scancode with this mask bit.
  if (key & SDLK_SCANCODE_MASK) return static_cast<SDL_Scancode>(key & ~SDLK_SCANCODE_MASK);
  return SDL_SCANCODE_UNKNOWN;
}

DesktopOptions::DesktopOptions(Engine& engine, std::filesystem::path file) : engine_(engine), file_(std::move(file)) {
  std::string error;
  settings_ = DesktopSettings::load(file_, &error);
  if (!error.empty()) engine_.log().error(error, "settings");
}

// An edit that changes nothing writes no file. A failed save is only logged, and the new settings
// still apply to this run.
void DesktopOptions::change(const std::function<void(DesktopSettings&)>& edit) {
  DesktopSettings next = settings_;
  edit(next);
  if (next == settings_) return;
  settings_ = next;
  std::string error;
  if (!settings_.save(file_, &error)) engine_.log().error(error, "settings");
  if (display_) display_(settings_);
  applyInput();
}

void DesktopOptions::applyInput() {
  if (auto* ui = engine_.service<UiService>()) ui->setUiScale(settings_.uiScale);
  auto* in = engine_.service<InputService>();
  if (!in) return;
  Input& input = in->input();
  // The arrow keys always drive too; the bound keys sit beside them.
  auto rebind = [&](const char* name, const std::string& positive, SDL_Keycode arrowPos, const std::string& negative,
                    SDL_Keycode arrowNeg, AxisStick stick) {
    AxisConfig c{.name = name, .positive = {keyOf(positive), static_cast<KeyCode>(arrowPos)},
                 .negative = {keyOf(negative), static_cast<KeyCode>(arrowNeg)}};
    c.stick = stick;
    // addAxis replaces the axis of the same name, so repeated calls do not pile up bindings.
    input.addAxis(c);
  };
  const auto& k = settings_.keys;
  rebind("Vertical", k[0], SDLK_UP, k[1], SDLK_DOWN, AxisStick::LeftY);
  // The keys are stored as up, down, left, right, so the positive side here is k[3].
  rebind("Horizontal", k[3], SDLK_RIGHT, k[2], SDLK_LEFT, AxisStick::LeftX);
}

std::string DesktopOptions::keyLabel(const std::string& scancodeName) {
  const char* name = SDL_GetKeyName(keyOf(scancodeName));
  return name && *name ? name : scancodeName;
}

}  // namespace cc
