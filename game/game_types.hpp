#pragma once
// Registers every game behaviour with its configured fields and the methods that scene data,
// delayed calls, controls and automation call by name.
#include <memory>

#include "engine/modules.hpp"

namespace cc {

class Registry;
class ClipLibrary;

struct GameOptions {
  // The game's sounds; none: made now (or, headless, each on first use). Tests share one.
  std::shared_ptr<const ClipLibrary> clips;
};

void registerGameTypes(Registry& reg);
// The game on an engine that has its modules (createEngine): the game's types, its models,
// vehicles and sounds in the engine's catalogues, and the on-screen controls' shared state.
void installGame(Engine& engine, GameOptions options = {});
// The game's engine: createEngine with the modules given, then installGame. The executable and
// the tests' game fixture build through here.
std::unique_ptr<Engine> createGameEngine(EngineOptions engineOptions, ModuleOptions modules = {}, GameOptions game = {});
// Forgets the game's statics: the shared records, the controller and ad manager instances, the
// ad objects (tests start each case fresh).
void resetGameStatics();

}  // namespace cc
