#pragma once
// Vehicle models: origin at the ground under the middle, +z forward, wheels on the ground.
#include "engine/render/art/art_model.hpp"

namespace cc::art {

constexpr int kTruckLooks = 7;
constexpr int kCarColours = 8;
constexpr int kTrailerLooks = 3;

void buildTruck(int look, ArtModel& m);
void buildPoliceCar(ArtModel& m);
void buildCar(int colour, ArtModel& m);
void buildTrailer(int look, ArtModel& m);

}  // namespace cc::art
