#pragma once
// Registration of the shared humanoid's behaviours (rig control, limb IK, looks).
namespace cc {

class Registry;
void registerCharacterTypes(Registry& reg);

}  // namespace cc
