#pragma once
// Registers the board course's behaviours, with the swipe gesture and the destroy timer they use.
namespace cc {

class Registry;

void registerBoardTypes(Registry& reg);

}  // namespace cc
