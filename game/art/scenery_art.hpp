#pragma once
// Scenery and prop models: origin on the ground at the foot of the model, +z is the front.
#include "engine/render/art/art_model.hpp"

namespace cc::art {

constexpr int kTreeKinds = 3;
constexpr int kBuildingKinds = 8;
constexpr int kBoardLooks = 6;
constexpr int kCharacterLooks = 4;

void buildTree(int kind, ArtModel& m);
void buildBuilding(int kind, ArtModel& m);
void buildGate(bool finish, ArtModel& m);
void buildArch(ArtModel& m);
void buildFuelPump(ArtModel& m);
void buildWater(ArtModel& m);
void buildBoard(int look, ArtModel& m);
void buildSign(ArtModel& m);
void buildCharacter(int look, ArtModel& m);
void buildCone(ArtModel& m);
void buildBarrier(ArtModel& m);
void buildWheel(bool truck, ArtModel& m);
// Street furniture and the world's edge.
void buildFence(ArtModel& m);
void buildStreetLamp(ArtModel& m);
void buildBench(ArtModel& m);
void buildBin(ArtModel& m);
void buildBusStop(ArtModel& m);
void buildRock(int kind, ArtModel& m);
constexpr int kRockKinds = 2;

}  // namespace cc::art
