/*
 * Builds the racing mode's geometry in two ways. The car and the light panel fill an ArtModel
 * handed in by the caller, keeping parts, roles and material slots apart, while the track pieces
 * assemble a local ArtModel and return it flattened into one Mesh. Car colours come from one
 * livery table, which also serves the colour lookup, so both wrap a look number in the same way.
 */
#include "game/art/race_art.hpp"

#include "engine/render/art/art_kit.hpp"

namespace cc::raceart {

using namespace cc::art;

namespace {

constexpr Color kWhite{0.95f, 0.95f, 0.93f, 1};
constexpr Color kBlack{0.06f, 0.06f, 0.07f, 1};

struct Livery {
  Color body, stripe;
};

// The array bound is kCarLooks, so an extra row fails to compile until that constant is raised.
constexpr Livery kLiveries[kCarLooks] = {
    {{0.90f, 0.12f, 0.10f, 1}, {0.98f, 0.98f, 0.96f, 1}},  // the player's red
    {{0.10f, 0.35f, 0.85f, 1}, {0.98f, 0.80f, 0.10f, 1}},
    {{0.98f, 0.78f, 0.08f, 1}, {0.08f, 0.08f, 0.09f, 1}},
    {{0.10f, 0.62f, 0.30f, 1}, {0.98f, 0.98f, 0.96f, 1}},
    {{0.55f, 0.18f, 0.70f, 1}, {0.98f, 0.60f, 0.85f, 1}},
    {{0.96f, 0.50f, 0.08f, 1}, {0.10f, 0.20f, 0.45f, 1}},
    {{0.88f, 0.88f, 0.86f, 1}, {0.85f, 0.10f, 0.10f, 1}},
};

Mesh merged(const ArtModel& m) { return m.merged(); }

}  // namespace

// The double modulo keeps negative looks in range, since % keeps the sign in C++: -1 gives -1 + 7
// = 6, and 9 gives 2. buildRaceCar uses the same formula, and the two must agree or an icon would
// differ from its car.
Color paint(int look) { return kLiveries[static_cast<std::size_t>(((look % kCarLooks) + kCarLooks) % kCarLooks)].body; }

void buildRaceCar(int look, ArtModel& m) {
  const Livery& l = kLiveries[static_cast<std::size_t>(((look % kCarLooks) + kCarLooks) % kCarLooks)];
  m.name = "race_car";
  // Low wedge body, cockpit set back, wings front and rear.
  tapered(m, "body", {0, 0.30f, 0}, {1.85f, 4.3f}, {1.7f, 3.9f}, 0.45f, 0.0f, l.body);
  tapered(m, "nose", {0, 0.62f, 1.2f}, {1.6f, 1.8f}, {1.1f, 1.2f}, 0.18f, 0.2f, l.body);
  tapered(m, "cabin", {0, 0.74f, -0.35f}, {1.45f, 1.9f}, {1.1f, 1.1f}, 0.5f, -0.2f, kGlass, ArtRole::Glass);
  box(m, "stripe", {0, 0.54f, 0.1f}, {0.36f, 0.04f, 4.2f}, l.stripe);
  box(m, "stripe roof", {0, 1.0f, -0.45f}, {0.36f, 0.03f, 1.05f}, l.stripe);
  box(m, "splitter", {0, 0.16f, 2.2f}, {1.9f, 0.08f, 0.35f}, kBlack);
  box(m, "wing", {0, 1.12f, -2.0f}, {1.8f, 0.06f, 0.45f}, l.stripe);
  for (float side : {-1.0f, 1.0f}) {
    box(m, "wing post", {side * 0.55f, 0.85f, -1.95f}, {0.08f, 0.5f, 0.2f}, kBlack);
    box(m, "headlight", {side * 0.62f, 0.42f, 2.16f}, {0.38f, 0.12f, 0.04f}, kHeadlight, Glow::Always, ArtRole::Light);
    box(m, "taillight", {side * 0.62f, 0.45f, -2.16f}, {0.42f, 0.1f, 0.04f}, kTaillight, Glow::Always, ArtRole::Light);
    box(m, "side pod", {side * 0.9f, 0.32f, -0.2f}, {0.1f, 0.2f, 2.2f}, kBlack);
  }
  const float r = 0.33f;
  // Axle height equals the wheel radius, so the tyres just touch the ground at y = 0.
  for (float z : {1.35f, -1.3f}) {
    for (float side : {-1.0f, 1.0f}) wheel(m, {side * 0.82f, r, z}, r, 0.26f, side);
  }
}

void buildStartLights(ArtModel& m) {
  m.name = "race_lights";
  box(m, "housing", {0, 0, 0}, {3.6f, 0.9f, 0.35f}, kBlack);
  // Lamps sit at x = -1.2, -0.4, 0.4 and 1.2. At z = -0.2 they break through the housing's face at
  // -0.175, on the side seen by someone looking along +z.
  for (int i = 0; i < 4; ++i) {
    ArtPart& lamp = m.add("lamp", MeshBuilder::cylinder(0.27f, 0.08f, 10, true, false), kWhite,
                          at({-1.2f + 0.8f * static_cast<float>(i), 0, -0.2f}, {90, 0, 0}), Glow::Always, ArtRole::Light);
    lamp.slot = 1;
  }
}

Mesh arch(float width, bool finish) {
  ArtModel m;
  // The extra metre puts the posts outside the track: for width 12 they stand at 7 and their inner
  // faces at 6.6.
  const float half = width * 0.5f + 1.0f;
  const Color post = finish ? Color(0.12f, 0.12f, 0.13f, 1) : Color(0.10f, 0.50f, 0.85f, 1);
  for (float side : {-1.0f, 1.0f}) {
    box(m, "post", {side * half, 3.6f, 0}, {0.8f, 7.2f, 0.8f}, post);
    box(m, "foot", {side * half, 0.2f, 0}, {1.4f, 0.4f, 1.4f}, Color(0.5f, 0.5f, 0.5f, 1));
  }
  if (finish) {
    // Squares come out about a metre wide. For width 12, n is 14, and centres run from -6.5 to 6.5
    // in steps of 1. From width 0 up n is at least 2, which keeps the division by n - 1 valid.
    const int n = static_cast<int>(width) + 2;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < 2; ++j)
        box(m, "banner square", {-half + 0.5f + static_cast<float>(i) * (2 * half - 1) / static_cast<float>(n - 1), 6.4f + static_cast<float>(j) * 0.7f, 0},
            {(2 * half) / static_cast<float>(n), 0.7f, 0.2f}, (i + j) % 2 ? kBlack : kWhite);
  } else {
    box(m, "banner", {0, 6.75f, 0}, {2 * half, 1.4f, 0.22f}, Color(0.10f, 0.50f, 0.85f, 1));
    box(m, "banner stripe", {0, 6.75f, 0}, {2 * half + 0.02f, 0.35f, 0.26f}, kWhite);
  }
  return merged(m);
}

Mesh gantry(float width) {
  ArtModel m;
  const float half = width * 0.5f + 1.5f;
  for (float side : {-1.0f, 1.0f}) box(m, "post", {side * half, 3.9f, 0}, {0.5f, 7.8f, 0.5f}, Color(0.55f, 0.56f, 0.6f, 1));
  // The added 0.5 is one post width, so the beam ends flush with the posts' outer faces.
  box(m, "beam", {0, 7.6f, 0}, {2 * half + 0.5f, 0.5f, 0.6f}, Color(0.55f, 0.56f, 0.6f, 1));
  return merged(m);
}

Mesh chevron() {
  ArtModel m;
  const Color c{0.2f, 0.95f, 0.35f, 1};
  boxR(m, "left", {-0.55f, 0, 0}, {0.35f, 0.1f, 1.6f}, {0, 35, 0}, c);
  boxR(m, "right", {0.55f, 0, 0}, {0.35f, 0.1f, 1.6f}, {0, -35, 0}, c);
  Mesh mesh = merged(m);
  // Glow is set after merging because it needs one entry per vertex of the finished mesh.
  mesh.glow.assign(mesh.positions.size(), static_cast<std::uint8_t>(Glow::Always));
  return mesh;
}

Mesh nitroCanister() {
  ArtModel m;
  cylinderY(m, "can", {0, 0.9f, 0}, 0.45f, 1.2f, Color(0.15f, 0.55f, 1.0f, 1), 10, Glow::Always);
  cylinderY(m, "cap", {0, 1.6f, 0}, 0.25f, 0.2f, kWhite, 8);
  // The square label is 0.94 across against the can's 0.9 diameter, so its faces show 2 cm outside
  // the can.
  box(m, "label", {0, 0.9f, 0}, {0.94f, 0.3f, 0.94f}, kWhite);
  return merged(m);
}

}  // namespace cc::raceart
