#pragma once
// Registers every game behaviour with its configured fields and the methods that scene data,
// delayed calls, controls and automation call by name.
namespace cc {

class Engine;
class Registry;

void registerGameTypes(Registry& reg);
// The game on an engine that has its modules (createEngine): the game's types and the on-screen
// controls' shared state.
void installGame(Engine& engine);
// Forgets the game's statics: the shared records, the controller and ad manager instances, the
// ad objects (tests start each case fresh).
void resetGameStatics();

}  // namespace cc
