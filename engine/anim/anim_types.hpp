#pragma once
// Registration of the animation components (Animator).
namespace cc {

class Registry;
void registerAnimTypes(Registry& reg);

}  // namespace cc
