#include "engine/render/art/art_library.hpp"

#include <charconv>
#include "engine/render/art/scenery_art.hpp"
#include "engine/render/art/vehicle_art.hpp"

namespace cc {
namespace {

// "kind:N[:body]" -> kind, N (or -1 when absent), body flag.
struct ArtName {
  std::string_view kind;
  int number = -1;
  bool body = false;
  bool ok = true;
};

ArtName parse(std::string_view name) {
  ArtName n;
  size_t c = name.find(':');
  n.kind = name.substr(0, c);
  if (c == std::string_view::npos) return n;
  std::string_view rest = name.substr(c + 1);
  size_t c2 = rest.find(':');
  std::string_view first = rest.substr(0, c2);
  if (first == "body" && c2 == std::string_view::npos) {
    n.body = true;
    return n;
  }
  int v = 0;
  auto r = std::from_chars(first.data(), first.data() + first.size(), v);
  if (r.ec != std::errc() || r.ptr != first.data() + first.size()) {
    n.number = -2;  // not a number: maybe a word form ("gate:finish", "wheel:truck")
  } else {
    n.number = v;
  }
  if (c2 != std::string_view::npos) {
    if (rest.substr(c2 + 1) != "body") n.ok = false;
    n.body = true;
  }
  return n;
}

}  // namespace

bool ArtLibrary::build(std::string_view name, ArtModel& out, std::string* error) {
  out = ArtModel{};
  out.name = std::string(name);
  const ArtName n = parse(name);
  auto fail = [&](const std::string& why) {
    if (error) *error = "art model \"" + std::string(name) + "\": " + why;
    out = ArtModel{};
    return false;
  };
  if (!n.ok) return fail("the only suffix is \":body\"");
  auto numbered = [&](int count, int fallback) -> int {
    if (n.number == -1) return fallback;
    if (n.number < 0 || n.number >= count) return -1;
    return n.number;
  };
  auto range = [&](int count) { return "number out of range (0.." + std::to_string(count - 1) + ")"; };
  const bool vehicle = n.kind == "truck" || n.kind == "police_car" || n.kind == "car" || n.kind == "trailer";
  if (n.body && !vehicle) return fail("\":body\" is for vehicles only");
  if (n.kind == "truck") {
    const int i = numbered(art::kTruckLooks, 0);
    if (i < 0) return fail(range(art::kTruckLooks));
    art::buildTruck(i, out);
  } else if (n.kind == "police_car") {
    if (n.number != -1) return fail("police_car has no number");
    art::buildPoliceCar(out);
  } else if (n.kind == "car") {
    const int i = numbered(art::kCarColours, 0);
    if (i < 0) return fail(range(art::kCarColours));
    art::buildCar(i, out);
  } else if (n.kind == "trailer") {
    const int i = numbered(art::kTrailerLooks, 0);
    if (i < 0) return fail(range(art::kTrailerLooks));
    art::buildTrailer(i, out);
  } else if (n.kind == "tree") {
    const int i = numbered(art::kTreeKinds, 0);
    if (i < 0) return fail(range(art::kTreeKinds));
    art::buildTree(i, out);
  } else if (n.kind == "building") {
    const int i = numbered(art::kBuildingKinds, 0);
    if (i < 0) return fail(range(art::kBuildingKinds));
    art::buildBuilding(i, out);
  } else if (n.kind == "gate") {
    if (name != "gate" && name != "gate:finish") return fail("use gate or gate:finish");
    art::buildGate(name == "gate:finish", out);
  } else if (n.kind == "board") {
    const int i = numbered(art::kBoardLooks, 0);
    if (i < 0) return fail(range(art::kBoardLooks));
    art::buildBoard(i, out);
  } else if (n.kind == "character") {
    const int i = numbered(art::kCharacterLooks, 0);
    if (i < 0) return fail(range(art::kCharacterLooks));
    art::buildCharacter(i, out);
  } else if (n.kind == "wheel") {
    if (name != "wheel:truck" && name != "wheel:car") return fail("use wheel:truck or wheel:car");
    art::buildWheel(name == "wheel:truck", out);
  } else if (n.number != -1) {
    return fail("this model has no number");
  } else if (n.kind == "arch") {
    art::buildArch(out);
  } else if (n.kind == "fuel_pump") {
    art::buildFuelPump(out);
  } else if (n.kind == "water") {
    art::buildWater(out);
  } else if (n.kind == "sign") {
    art::buildSign(out);
  } else if (n.kind == "cone") {
    art::buildCone(out);
  } else if (n.kind == "barrier") {
    art::buildBarrier(out);
  } else if (n.kind == "map_arrow") {
    art::buildMapArrow(out);
  } else {
    return fail("unknown model");
  }
  out.name = std::string(name);
  if (n.body) {
    std::erase_if(out.parts, [](const ArtPart& p) { return p.role == ArtRole::Wheel; });
  }
  return true;
}

std::vector<std::string> ArtLibrary::names() {
  std::vector<std::string> out;
  for (int i = 0; i < art::kTruckLooks; ++i) out.push_back("truck:" + std::to_string(i));
  out.push_back("police_car");
  for (int i = 0; i < art::kCarColours; ++i) out.push_back("car:" + std::to_string(i));
  for (int i = 0; i < art::kTrailerLooks; ++i) out.push_back("trailer:" + std::to_string(i));
  for (int i = 0; i < art::kTreeKinds; ++i) out.push_back("tree:" + std::to_string(i));
  for (int i = 0; i < art::kBuildingKinds; ++i) out.push_back("building:" + std::to_string(i));
  for (const char* s : {"gate", "gate:finish", "arch", "fuel_pump", "water", "sign", "cone", "barrier", "map_arrow",
                        "wheel:truck", "wheel:car"})
    out.push_back(s);
  for (int i = 0; i < art::kBoardLooks; ++i) out.push_back("board:" + std::to_string(i));
  for (int i = 0; i < art::kCharacterLooks; ++i) out.push_back("character:" + std::to_string(i));
  return out;
}

}  // namespace cc
