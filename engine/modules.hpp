#pragma once
// Builds an engine with every runtime module installed: component types registered, services
// added, the scene list read. The game adds its own types on top.
#include <memory>

#include "engine/core/engine.hpp"

namespace cc {

class Window;
class Automation;

// With a window the renderer draws through OpenGL into it; without one it is the null renderer.
std::unique_ptr<Engine> createEngine(EngineOptions options = {}, Window* window = nullptr);
// Registers the module types and services on an engine made by hand (tests).
void installModules(Engine& engine, Window* window = nullptr);
// The automation commands of the modules (drive, click, input, screenshot...).
void addModuleCommands(Automation& automation, Engine& engine);

}  // namespace cc
