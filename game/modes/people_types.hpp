#pragma once
// Registers the behaviours of the stealth and target modes (people on the navigation mesh) and
// the scripts their animation controllers attach to states.
namespace cc {

class Engine;
class Registry;

void registerPeopleTypes(Registry& reg);
// The state scripts, on the engine's animation service (when it has one).
void installPeopleStates(Engine& engine);
// Forgets the modes' instances (tests start each case fresh).
void resetPeopleStatics();

}  // namespace cc
