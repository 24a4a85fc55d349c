/*
 * Registers the game's models under string names, pairing a name with a callable that fills an
 * ArtModel. The callable takes a look number and a form word, and two small adapters turn plain
 * builder functions into that shape by dropping the inputs a builder does not use.
 */
#include "game/art/game_art.hpp"

#include "engine/render/art/art_library.hpp"
#include "game/art/race_art.hpp"
#include "game/art/scenery_art.hpp"
#include "game/art/vehicle_art.hpp"

namespace cc {

namespace {

using Kind = ArtLibrary::Kind;

// A kind with numbered looks built by `f(look, model)`.
Kind looks(int count, void (*f)(int, ArtModel&), bool vehicle = false) {
  // The function pointer is captured by value because the callable outlives this call; a reference
  // would dangle.
  return Kind{[f](int look, std::string_view, ArtModel& m) { f(look, m); }, count, {}, true, vehicle};
}
// A kind with one form built by `f(model)`.
Kind single(void (*f)(ArtModel&), bool vehicle = false) {
  return Kind{[f](int, std::string_view, ArtModel& m) { f(m); }, 0, {}, true, vehicle};
}

}  // namespace

// The counts passed here also size the builders' colour tables. Truck, car, board and character
// builders index those tables unchecked, so a look must stay in 0..count-1.
void registerGameArt(ArtLibrary& lib) {
  lib.add("truck", looks(art::kTruckLooks, art::buildTruck, true));
  lib.add("police_car", single(art::buildPoliceCar, true));
  lib.add("car", looks(art::kCarColours, art::buildCar, true));
  lib.add("trailer", looks(art::kTrailerLooks, art::buildTrailer, true));
  lib.add("tree", looks(art::kTreeKinds, art::buildTree));
  lib.add("building", looks(art::kBuildingKinds, art::buildBuilding));
  // Any word other than "finish" builds the plain gate.
  lib.add("gate", Kind{[](int, std::string_view w, ArtModel& m) { art::buildGate(w == "finish", m); }, 0, {"finish"}});
  lib.add("arch", single(art::buildArch));
  lib.add("fuel_pump", single(art::buildFuelPump));
  lib.add("water", single(art::buildWater));
  lib.add("sign", single(art::buildSign));
  lib.add("cone", single(art::buildCone));
  lib.add("barrier", single(art::buildBarrier));
  lib.add("wheel", Kind{[](int, std::string_view w, ArtModel& m) { art::buildWheel(w == "truck", m); }, 0, {"truck", "car"}, false});
  lib.add("board", looks(art::kBoardLooks, art::buildBoard));
  lib.add("character", looks(art::kCharacterLooks, art::buildCharacter));
  lib.add("race_car", looks(raceart::kCarLooks, raceart::buildRaceCar, true));
  lib.add("race_lights", single(raceart::buildStartLights));
}

}  // namespace cc
