#pragma once
// Registration of the climb course's behaviours, and the reset of their scene instances.
namespace cc {

class Registry;
void registerClimbTypes(Registry& reg);
void resetClimbStatics();

}  // namespace cc
