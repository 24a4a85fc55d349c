#pragma once
// Registers the driving course objects (checkpoints, hazards, pickups, finishes, the story
// typewriter) with their configured fields and the methods the scene calls by name.
namespace cc {

class Registry;

void registerCourseTypes(Registry& reg);

}  // namespace cc
