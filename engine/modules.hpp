#pragma once
// The one way to build an engine with its runtime modules: component types registered, services
// added in a fixed order (which is also the order of their per-frame hooks), the scene list read.
// The game and the tests both build through here; a test may leave a module out or hand in a
// backend, but never reorders them. The game adds its own part with installGame.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_sdk.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/render_device.hpp"

namespace cc {

class Window;
class Automation;

// In service order.
enum class Module { Render, Input, Ui, Anim, Physics, Vehicles, Nav, Audio, Tweens, Ads };

struct ModuleOptions {
  // With a window the renderer draws through OpenGL into it; without one it is the null renderer.
  Window* window = nullptr;
  // Services not added. Their component types are still registered, so scene files load.
  std::vector<Module> leaveOut;
  // Backends to use instead of those chosen from the window and EngineOptions::headless.
  std::unique_ptr<RenderDevice> renderDevice;
  std::unique_ptr<AudioDevice> audioDevice;
  std::unique_ptr<AdSdk> adSdk;
  // Changes the scene list after it is read (tests stand samples in for scenes they do not need).
  std::function<void(std::vector<std::string>&)> editSceneList;

  bool has(Module m) const;
  ModuleOptions&& without(std::initializer_list<Module> modules) &&;
};

std::unique_ptr<Engine> createEngine(EngineOptions options = {}, ModuleOptions modules = {});
// The same on an engine made by hand (one with its own store, say).
void installModules(Engine& engine, ModuleOptions modules = {});
// The automation commands of the modules (drive, click, input, screenshot...).
void addModuleCommands(Automation& automation, Engine& engine);

}  // namespace cc
