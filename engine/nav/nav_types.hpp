#pragma once
// Registers the navigation components (NavSurface, NavObstacle, NavAgent) by name.
namespace cc {

class Registry;

void registerNavTypes(Registry& reg);

}  // namespace cc
