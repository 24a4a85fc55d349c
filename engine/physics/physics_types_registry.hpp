#pragma once
// Registers RigidBody, the colliders and PhysicsSettings for scene files and automation.
namespace cc {

class Registry;
void registerPhysicsTypes(Registry& reg);

}  // namespace cc
