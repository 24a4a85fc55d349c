#pragma once
// The racing mode's low-poly models: race cars in the opponents' liveries, the start-light
// panel (housing in material slot 0, lamps in slot 1, so the lights can change their material),
// the start and finish arches, route chevrons and nitro canisters.
#include "engine/render/art/art_model.hpp"
#include "engine/render/mesh.hpp"

namespace cc::raceart {

constexpr int kCarLooks = 7;

// A race car on the car preset's wheelbase (origin on the ground, +z forward).
void buildRaceCar(int look, ArtModel& m);
// The light panel under the gantry's beam, width metres wide, centred on its origin.
void buildStartLights(ArtModel& m);
// An arch spanning a track this wide; the finish arch has a chequered banner.
Mesh arch(float width, bool finish);
Mesh gantry(float width);
Mesh chevron();
Mesh nitroCanister();
// Body colour of a look, for the mini-map icons.
Color paint(int look);

}  // namespace cc::raceart
