#pragma once
// What the climb course's behaviours reach on the level controller's camera object: the follow
// camera and the scripted camera move (found by type name, so the move can come from its own
// module), and the shared form of "make this body still".
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Behaviour;
class CameraFollowScript;
class Object;
class RigidBody;

namespace climb {

CameraFollowScript* followCamera(Object* cam);
// The camera object's scripted move, or nullptr when the build has none.
Behaviour* cameraMove(Object* cam);
// Sets a configured field of the camera move by name; false when there is no such move or field.
bool setCameraMove(Object* cam, const char* field, const Json& value);
void enable(Behaviour* b, bool on);
void setActive(const Ref<Object>& o, bool on);
// Kinematic, no velocity, no spin.
void freeze(RigidBody* rb);
// The camera object of the level controller, or nullptr.
Object* levelCamera();

}  // namespace climb
}  // namespace cc
