#pragma once
// The game's models in the engine's art catalogue. To add a model: write its builder (in
// game/art or beside the mode that uses it) and add one entry to registerGameArt; installGame
// calls it on every engine with a renderer.
//   truck:N (garage vehicles 0..6)   police_car   car:N (traffic colours 0..7)   trailer:N (0..2)
//   tree:N (0 pine, 1 round, 2 birch)   building:N (0..4)   gate, gate:finish, arch   fuel_pump
//   water   board:N (ride boards 0..5)   sign   character:N (0..3)   cone   barrier
//   wheel:truck, wheel:car   race_car:N (liveries 0..6)   race_lights (lamps in material slot 1)
namespace cc {

class ArtLibrary;

void registerGameArt(ArtLibrary& art);

}  // namespace cc
