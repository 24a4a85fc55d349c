#pragma once
// Registers the career world's behaviours (the world builder, the autopilot).
namespace cc {

class Registry;

void registerWorldTypes(Registry& reg);

}  // namespace cc
