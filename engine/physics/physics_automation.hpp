#pragma once
// Automation handlers of the physics layer.
#include "engine/core/value_codec.hpp"

namespace cc {

class Engine;

// trigger / collide {path, other, event}: when both objects have colliders in the simulation the
// contact is built as physics builds it (collider components, body objects, velocities) and goes
// to the object and its body's object; otherwise it goes to the object alone, with what the two
// objects offer. `trigger` picks trigger or collision hooks. Throws AutomationError on a bad
// request.
Json physicsContactCommand(Engine& engine, const Json& request, bool trigger);

}  // namespace cc
