/*
 * Shows the stored desktop settings, driving keys and volumes and lets the player change them. The
 * button and slider methods, reached by their registered names, change DesktopSettings through the
 * DesktopOptions service or a volume through the Store, then call refresh() to redraw the rows
 * from the stored values. update() covers what arrives outside those calls: volumes changed
 * elsewhere and the key press that rebindKey() waits for.
 */
#include "game/frontend/desktop_options_panel.hpp"

#include <SDL_keyboard.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/input/input_service.hpp"
#include "engine/desktop_options.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/slider.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/ui_access.hpp"

namespace cc {

namespace {

constexpr std::array<std::pair<int, int>, 7> kResolutions{
    {{1024, 768}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1080}, {2560, 1440}}};
constexpr std::array<float, 6> kUiScales{1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};

// Matches exactly and wraps: 1920 x 1080 at index 4 gives 5, and the last of the 7 sizes gives (6
// + 1) % 7 = 0. A value that is not listed gives 0, so a custom window size moves to 1024 x 768.
template <class List, class T>
std::size_t nextIndex(const List& list, const T& current) {
  auto it = std::find(list.begin(), list.end(), current);
  return it == list.end() ? 0 : (static_cast<std::size_t>(it - list.begin()) + 1) % list.size();
}

}  // namespace

void DesktopOptionsPanel::start() { refresh(); }

// A row or label that the scene lacks is skipped without an error.
void DesktopOptionsPanel::label(const char* child, const std::string& text) {
  if (Object* o = object().findChild(std::string(child) + "/Label")) ui::setText(o, text, "DesktopOptionsPanel");
}

// Without the DesktopOptions service the nine rows are disabled and keep their old label text,
// while the volume sliders still follow the Store.
void DesktopOptionsPanel::refresh() {
  auto* opts = engine().service<DesktopOptions>();
  const bool desktop = opts != nullptr;
  for (const char* row : {"DisplayBtn", "ResolutionBtn", "VsyncBtn", "FrameCapBtn", "UiScaleBtn", "GasKey", "BrakeKey", "LeftKey", "RightKey"}) {
    if (Object* o = object().findChild(row)) ui::setInteractable(o, desktop, "DesktopOptionsPanel");
  }
  if (opts) {
    const DesktopSettings& s = opts->settings();
    label("DisplayBtn", s.fullscreen ? "Full screen" : "Window");
    label("ResolutionBtn", std::to_string(s.width) + " x " + std::to_string(s.height));
    label("VsyncBtn", s.vsync ? "On" : "Off");
    label("FrameCapBtn", s.frameCap > 0 ? std::to_string(s.frameCap) + " fps" : "No cap");
    label("UiScaleBtn", std::to_string(static_cast<int>(std::lround(s.uiScale * 100))) + " %");
    const char* rows[] = {"GasKey", "BrakeKey", "LeftKey", "RightKey"};
    const char* names[] = {"Gas", "Brake", "Left", "Right"};
    // rows and names follow the order of s.keys, the same index that rebindKey() takes.
    for (int i = 0; i < 4; ++i)
      label(rows[i], std::string(names[i]) + ": " + (waitingFor_ == i ? "press a key" : DesktopOptions::keyLabel(s.keys[static_cast<std::size_t>(i)])));
  }
  Store& store = engine().store();
  // Remembered so that update() can tell an outside change; if these were not renewed here, one
  // changed volume would cause a refresh every frame.
  shownMusic_ = store.getFloat(gameConstants::bgVolume);
  shownEffects_ = store.getFloat(gameConstants::gameVolume);
  if (Object* o = object().findChild("MusicSlider")) {
    // Set without notifying, because a slider wired to setMusicVolume() would otherwise call
    // refresh() again from inside refresh().
    if (auto* sl = o->getComponent<Slider>()) sl->setValueWithoutNotify(shownMusic_);
  }
  if (Object* o = object().findChild("EffectsSlider")) {
    if (auto* sl = o->getComponent<Slider>()) sl->setValueWithoutNotify(shownEffects_);
  }
}

void DesktopOptionsPanel::update() {
  Store& store = engine().store();
  // The on/off buttons beside the sliders change the same keys.
  if (store.getFloat(gameConstants::bgVolume) != shownMusic_ || store.getFloat(gameConstants::gameVolume) != shownEffects_) refresh();
  if (waitingFor_ < 0) return;
  auto* in = engine().service<InputService>();
  auto* opts = engine().service<DesktopOptions>();
  // 0 stands for no key press, and the wait then carries on into the next frame.
  const KeyCode key = in ? in->input().keyDownNow() : 0;
  if (key == 0 || !opts) return;
  const int action = waitingFor_;
  // Cleared before refresh() so that the row shows a key name again and not "press a key"; action
  // keeps the index for the write below.
  waitingFor_ = -1;
  // The scancode's name is what gets stored, and a scancode stands for the key's position, not the
  // character the layout puts on it. Escape or a key without a scancode ends the wait and keeps
  // the old binding.
  const SDL_Scancode code = DesktopOptions::scancodeFromKey(static_cast<SDL_Keycode>(key));
  if (key != SDLK_ESCAPE && code != SDL_SCANCODE_UNKNOWN) {
    opts->change([&](DesktopSettings& s) { s.keys[static_cast<std::size_t>(action)] = SDL_GetScancodeName(code); });
  }
  refresh();
}

void DesktopOptionsPanel::toggleFullscreen() {
  if (auto* o = engine().service<DesktopOptions>()) o->change([](DesktopSettings& s) { s.fullscreen = !s.fullscreen; });
  refresh();
}

void DesktopOptionsPanel::nextResolution() {
  if (auto* o = engine().service<DesktopOptions>()) {
    o->change([](DesktopSettings& s) {
      const auto next = kResolutions[nextIndex(kResolutions, std::pair{s.width, s.height})];
      s.width = next.first;
      s.height = next.second;
    });
  }
  refresh();
}

void DesktopOptionsPanel::toggleVsync() {
  if (auto* o = engine().service<DesktopOptions>()) o->change([](DesktopSettings& s) { s.vsync = !s.vsync; });
  refresh();
}

// A stored cap that is not in kFrameCaps moves to the first entry.
void DesktopOptionsPanel::nextFrameCap() {
  if (auto* o = engine().service<DesktopOptions>()) {
    o->change([](DesktopSettings& s) { s.frameCap = DesktopSettings::kFrameCaps[nextIndex(DesktopSettings::kFrameCaps, s.frameCap)]; });
  }
  refresh();
}

// The nearest match is used since a stored float need not equal a listed one. With 0.84 stored,
// 0.8 is nearer than 0.9, so i is 2 and the scale becomes 0.7; from 0.5 it wraps to 1.0.
void DesktopOptionsPanel::nextUiScale() {
  if (auto* o = engine().service<DesktopOptions>()) {
    o->change([](DesktopSettings& s) {
      std::size_t i = 0;  // the listed scale nearest to the stored one, then the one after it
      for (std::size_t k = 1; k < kUiScales.size(); ++k)
        if (std::fabs(kUiScales[k] - s.uiScale) < std::fabs(kUiScales[i] - s.uiScale)) i = k;
      s.uiScale = kUiScales[(i + 1) % kUiScales.size()];
    });
  }
  refresh();
}

// Only records the action; update() does the binding once a key goes down. A second call before
// that moves the wait to the new action, and an index outside 0..3 is logged and leaves a pending
// wait as it was.
void DesktopOptionsPanel::rebindKey(int action) {
  if (action < 0 || action >= 4) {
    engine().log().error("DesktopOptionsPanel: no driving action " + std::to_string(action), "frontend");
    return;
  }
  waitingFor_ = action;
  refresh();
}

// refresh() records the clamped volume as shown, so update() does not take it for an outside
// change.
void DesktopOptionsPanel::setMusicVolume(float v) {
  engine().store().setFloat(gameConstants::bgVolume, std::clamp(v, 0.0f, 1.0f));
  refresh();
}

void DesktopOptionsPanel::setEffectsVolume(float v) {
  engine().store().setFloat(gameConstants::gameVolume, std::clamp(v, 0.0f, 1.0f));
  refresh();
}

void DesktopOptionsPanel::registerType(Registry& reg) {
  reg.add<DesktopOptionsPanel>("DesktopOptionsPanel")
      .method("toggleFullscreen", &DesktopOptionsPanel::toggleFullscreen)
      .method("nextResolution", &DesktopOptionsPanel::nextResolution)
      .method("toggleVsync", &DesktopOptionsPanel::toggleVsync)
      .method("nextFrameCap", &DesktopOptionsPanel::nextFrameCap)
      .method("nextUiScale", &DesktopOptionsPanel::nextUiScale)
      .method("rebindKey", &DesktopOptionsPanel::rebindKey)
      .method("setMusicVolume", &DesktopOptionsPanel::setMusicVolume)
      .method("setEffectsVolume", &DesktopOptionsPanel::setEffectsVolume);
}

}  // namespace cc
