/*
 * Builds trees, buildings, track props and street furniture out of coloured primitives added to
 * the caller's ArtModel. The builders share no mutable state and can run in any order; variants
 * are picked by a switch, a flag or a colour table. Boxes and upright cylinders are placed by
 * their centre, so a part standing on the ground has a y of half its height. Details such as
 * windows and signs are pushed a few centimetres out of the surface behind them, because faces
 * lying in the same plane would flicker.
 */
#include "game/art/scenery_art.hpp"

#include "engine/render/art/art_kit.hpp"

namespace cc::art {
namespace {
constexpr Color kTrunk{0.42f, 0.28f, 0.16f, 1};
constexpr Color kLeaf{0.18f, 0.50f, 0.20f, 1};
constexpr Color kLeafDark{0.12f, 0.38f, 0.18f, 1};
constexpr Color kLeafLight{0.40f, 0.66f, 0.22f, 1};
constexpr Color kWindow{0.22f, 0.34f, 0.48f, 1};
constexpr Color kWhite{0.95f, 0.95f, 0.93f, 1};
}  // namespace

// Kind 2 is handled by the default branch, so any number other than 0 or 1 also gives a birch.
void buildTree(int kind, ArtModel& m) {
  switch (kind) {
    case 0:  // pine: stacked cones
      cylinderY(m, "trunk", {0, 1.0f, 0}, 0.25f, 2.0f, kTrunk, 6);
      // The tiers step up by 1.8 and 1.6, less than the 3.2 and 2.8 heights of the cones below, so
      // they overlap and leave no gap.
      cone(m, "crown low", {0, 1.4f, 0}, 2.4f, 3.2f, kLeafDark, 7);
      cone(m, "crown mid", {0, 3.2f, 0}, 1.9f, 2.8f, kLeafDark, 7);
      cone(m, "crown top", {0, 4.8f, 0}, 1.3f, 2.6f, kLeaf, 7);
      break;
    case 1:  // broadleaf: a faceted ball on a trunk
      cylinderY(m, "trunk", {0, 1.3f, 0}, 0.3f, 2.6f, kTrunk, 6);
      // Blob sizes are radii: the crown's underside is at 4.0 - 2.1 = 1.9, and the trunk's top at
      // 2.6 is buried 0.7 m inside it.
      blob(m, "crown", {0, 4.0f, 0}, {2.4f, 2.1f, 2.4f}, kLeaf, 8, 6);
      blob(m, "crown side", {0.9f, 3.2f, 0.6f}, {1.4f, 1.2f, 1.4f}, kLeafLight, 7, 5);
      break;
    default:  // birch: white trunk, light small crowns
      cylinderY(m, "trunk", {0, 2.2f, 0}, 0.18f, 4.4f, Color(0.92f, 0.92f, 0.88f, 1), 6);
      // The marks are 0.38 wide around a trunk 0.36 thick, so they show as thin bands.
      for (float y : {1.2f, 2.4f, 3.4f}) box(m, "bark mark", {0, y, 0}, {0.38f, 0.08f, 0.38f}, Color(0.15f, 0.15f, 0.15f, 1));
      blob(m, "crown", {0, 4.9f, 0}, {1.5f, 1.7f, 1.5f}, kLeafLight, 7, 5);
      blob(m, "crown low", {-0.5f, 3.9f, 0.3f}, {1.0f, 1.0f, 1.0f}, kLeafLight, 6, 4);
      break;
  }
}

// Kind 4 has no case of its own: it reaches the default branch, as does any number outside 0..7. A
// new building therefore needs its own case as well as a higher kBuildingKinds.
void buildBuilding(int kind, ArtModel& m) {
  auto windowsRow = [&](float y, float w, float d, int across, float size) {
    // Windows on the front (+z) and back faces, evenly spaced.
    for (int i = 0; i < across; ++i) {
      // The wall is cut into equal cells with a window in the middle of each. For w = 12 and
      // across = 5 the centres are -4.8, -2.4, 0, 2.4 and 4.8, leaving half a cell at both
      // corners.
      const float x = -w * 0.5f + w * (static_cast<float>(i) + 0.5f) / static_cast<float>(across);
      // The pane is 0.06 thick and centred 0.02 outside the wall, so 1 cm is sunk in and 5 cm
      // stands out. The d passed in must match the wall's depth for this to hold.
      box(m, "window", {x, y, d * 0.5f + 0.02f}, {size, size * 1.1f, 0.06f}, kWindow);
      box(m, "window", {x, y, -d * 0.5f - 0.02f}, {size, size * 1.1f, 0.06f}, kWindow);
    }
  };
  switch (kind) {
    case 0: {  // house with a gable roof
      box(m, "walls", {0, 1.6f, 0}, {8, 3.2f, 6}, Color(0.93f, 0.86f, 0.70f, 1));
      // A top depth of 0 closes the taper into a ridge along x. The roof runs from 3.2, the top of
      // the walls, to 5.4, and its wider base gives 0.4 m eaves.
      tapered(m, "roof", {0, 4.3f, 0}, {8.8f, 6.8f}, {8.8f, 0}, 2.2f, 0, Color(0.70f, 0.22f, 0.16f, 1));
      box(m, "door", {0, 1.05f, 3.02f}, {1.1f, 2.1f, 0.06f}, Color(0.45f, 0.28f, 0.15f, 1));
      for (float x : {-2.6f, 2.6f}) box(m, "window", {x, 1.8f, 3.02f}, {1.3f, 1.1f, 0.06f}, kWindow);
      // The chimney starts at 4.1, inside the roof slope, and ends at 5.9, half a metre above the
      // ridge.
      box(m, "chimney", {2.4f, 5.0f, -1.0f}, {0.7f, 1.8f, 0.7f}, Color(0.55f, 0.35f, 0.3f, 1));
      break;
    }
    case 1: {  // shop with a striped awning
      box(m, "walls", {0, 2.0f, 0}, {10, 4, 8}, Color(0.62f, 0.78f, 0.86f, 1));
      box(m, "roof edge", {0, 4.1f, 0}, {10.4f, 0.3f, 8.4f}, Color(0.3f, 0.3f, 0.32f, 1));
      box(m, "shop window", {0, 1.4f, 4.02f}, {7, 1.8f, 0.06f}, kWindow);
      // Six panels set 1.68 apart and 1.68 wide meet edge to edge, covering 10.08 m, just over the
      // 10 m wall. The 22 degree turn about x lowers their outer edge.
      for (int i = 0; i < 6; ++i)
        boxR(m, "awning", {-4.2f + static_cast<float>(i) * 1.68f, 2.9f, 4.6f}, {1.68f, 0.08f, 1.4f}, {22, 0, 0},
             i % 2 ? kWhite : Color(0.85f, 0.16f, 0.14f, 1));
      box(m, "sign", {0, 3.6f, 4.05f}, {5, 0.6f, 0.08f}, Color(0.98f, 0.82f, 0.2f, 1));
      break;
    }
    case 2: {  // office tower with window bands
      box(m, "tower", {0, 11, 0}, {9, 22, 9}, Color(0.72f, 0.72f, 0.76f, 1));
      for (int f = 0; f < 6; ++f) {
        // Bands are centred from 2.5 to 19.5, so the highest ends at 20.2 and leaves plain wall
        // below the 22 m top.
        const float y = 2.5f + static_cast<float>(f) * 3.4f;
        for (float side : {-1.0f, 1.0f}) {
          box(m, "band", {0, y, side * 4.52f}, {8.2f, 1.4f, 0.06f}, kWindow);
          box(m, "band", {side * 4.52f, y, 0}, {0.06f, 1.4f, 8.2f}, kWindow);
        }
      }
      box(m, "roof box", {1.5f, 22.8f, -1}, {3, 1.6f, 3}, Color(0.5f, 0.5f, 0.52f, 1));
      break;
    }
    case 3: {  // warehouse with a big door
      box(m, "hall", {0, 3.5f, 0}, {16, 7, 12}, Color(0.55f, 0.60f, 0.52f, 1));
      tapered(m, "roof", {0, 7.6f, 0}, {16.4f, 12.4f}, {16.4f, 3}, 1.2f, 0, Color(0.4f, 0.42f, 0.44f, 1));
      box(m, "door", {0, 2.5f, 6.02f}, {6, 5, 0.08f}, Color(0.78f, 0.62f, 0.2f, 1));
      // Slats are centred at 0.5 to 4.5 on the 5 m door. Its face is at 6.06 and theirs at 6.09,
      // so they stand 3 cm proud.
      for (int i = 0; i < 5; ++i) box(m, "door slat", {0, 0.5f + static_cast<float>(i), 6.07f}, {6, 0.08f, 0.04f}, Color(0.55f, 0.42f, 0.12f, 1));
      // At 5.8 the windows' lower edge is 5.25, which clears the top of the door at 5.
      windowsRow(5.8f, 16, 12, 6, 1.0f);
      break;
    }
    case 5: {  // barn with a white-trimmed door and a hay loft
      const Color red{0.62f, 0.16f, 0.12f, 1};
      box(m, "barn", {0, 2.75f, 0}, {10, 5.5f, 14}, red);
      // Here the width narrows and the length stays, so the ridge runs along z and the gable end
      // faces front, above the door and loft.
      tapered(m, "roof", {0, 6.9f, 0}, {10.8f, 14.6f}, {1.2f, 14.6f}, 2.8f, 0, Color(0.28f, 0.26f, 0.25f, 1));
      box(m, "door", {0, 1.9f, 7.02f}, {4, 3.8f, 0.06f}, Color(0.45f, 0.1f, 0.08f, 1));
      // The door's diagonal rises at atan(3.8 / 4), about 43 degrees. At 5.2 long the boards stop
      // just short of the corners; a different door size needs a new angle and length.
      boxR(m, "door cross", {0, 1.9f, 7.07f}, {5.2f, 0.25f, 0.04f}, {0, 0, 43}, kWhite);
      boxR(m, "door cross", {0, 1.9f, 7.07f}, {5.2f, 0.25f, 0.04f}, {0, 0, -43}, kWhite);
      box(m, "loft", {0, 5.0f, 7.02f}, {1.6f, 1.4f, 0.06f}, kWhite);
      // With its centre at 7.2 and a radius of 2.2, the silo just touches the barn wall at x = 5.
      cylinderY(m, "silo", {7.2f, 5, -3}, 2.2f, 10, Color(0.78f, 0.78f, 0.74f, 1), 10);
      // The cap is a whole sphere centred on the silo's top and squashed to 0.6 in height. Its
      // lower half hides inside the silo, and the dome rises 1.32 m.
      m.add("silo cap", MeshBuilder::sphere(2.2f, 10, 5).flatShaded(), Color(0.55f, 0.55f, 0.58f, 1), at({7.2f, 10, -3}, {}, {1, 0.6f, 1}));
      break;
    }
    case 6: {  // town hall with a clock tower
      const Color stone{0.82f, 0.78f, 0.68f, 1};
      box(m, "hall", {0, 3.5f, 0}, {14, 7, 9}, stone);
      tapered(m, "roof", {0, 8.0f, 0}, {14.6f, 9.6f}, {14.6f, 0}, 2.4f, 0, Color(0.30f, 0.38f, 0.48f, 1));
      box(m, "tower", {0, 9, 2.5f}, {3.4f, 18, 3.4f}, stone);
      // A four-sided frustum serves as a pyramid. The 45 degree turn lines its flat sides up with
      // the tower's, and it spans 18 to 22.5, starting exactly on the tower's top.
      m.add("spire", MeshBuilder::frustum(2.2f, 0.1f, 4.5f, 4, true, false).flatShaded(), Color(0.30f, 0.38f, 0.48f, 1),
            at({0, 20.25f, 2.5f}, {0, 45, 0}));
      // The tower's front is at 2.5 + 1.7 = 4.2. The disc's face reaches 4.26, and the hand begins
      // there, so moving the tower means moving both.
      cylinderZ(m, "clock", {0, 14.5f, 4.22f}, 1.0f, 0.08f, kWhite, 12);
      box(m, "hand", {0, 14.8f, 4.28f}, {0.12f, 0.7f, 0.04f}, Color(0.1f, 0.1f, 0.1f, 1));
      for (int i = 0; i < 4; ++i) box(m, "column", {-5.4f + static_cast<float>(i) * 3.6f, 2.6f, 4.7f}, {0.6f, 5.2f, 0.6f}, kWhite);
      box(m, "steps", {0, 0.2f, 5.4f}, {12, 0.4f, 1.6f}, Color(0.65f, 0.63f, 0.6f, 1));
      windowsRow(4.6f, 14, 9, 5, 1.2f);
      break;
    }
    case 7: {  // a row of three narrow town houses in different colours
      static const Color kFronts[3] = {{0.78f, 0.48f, 0.36f, 1}, {0.93f, 0.88f, 0.62f, 1}, {0.52f, 0.66f, 0.72f, 1}};
      for (int i = 0; i < 3; ++i) {
        // The middle house gets the extra 1.5 m: heights are 7.5, 9 and 7.5. Centres 5 m apart
        // match the 5 m width, so the houses stand wall to wall.
        const float x = -5 + static_cast<float>(i) * 5, hgt = 7.5f + static_cast<float>(i % 2) * 1.5f;
        box(m, "house", {x, hgt * 0.5f, 0}, {5, hgt, 8}, kFronts[i]);
        tapered(m, "roof", {x, hgt + 1.1f, 0}, {5.2f, 8.4f}, {5.2f, 0}, 2.2f, 0, Color(0.36f, 0.22f, 0.18f, 1));
        box(m, "door", {x - 1.2f, 1.05f, 4.02f}, {1.0f, 2.1f, 0.06f}, Color(0.2f, 0.25f, 0.35f, 1));
        for (float y : {2.0f, 5.0f}) box(m, "window", {x + 0.9f, y, 4.02f}, {1.3f, 1.3f, 0.06f}, kWindow);
        box(m, "window", {x - 1.2f, 5.0f, 4.02f}, {1.0f, 1.3f, 0.06f}, kWindow);
      }
      break;
    }
    default: {  // block of flats
      box(m, "block", {0, 7.5f, 0}, {12, 15, 8}, Color(0.86f, 0.62f, 0.48f, 1));
      // Four rows at 2.2, 5.7, 9.2 and 12.7, all under the roof slab that starts at 15.
      for (int f = 0; f < 4; ++f) windowsRow(2.2f + static_cast<float>(f) * 3.5f, 12, 8, 5, 1.3f);
      box(m, "roof", {0, 15.15f, 0}, {12.3f, 0.3f, 8.3f}, Color(0.45f, 0.4f, 0.38f, 1));
      box(m, "entrance", {0, 1.2f, 4.05f}, {2.2f, 2.4f, 0.1f}, Color(0.35f, 0.25f, 0.2f, 1));
      break;
    }
  }
}

void buildGate(bool finish, ArtModel& m) {
  // 12 m wide checkpoint gate: two posts and a banner; the finish banner is chequered.
  const Color post = finish ? Color(0.15f, 0.15f, 0.15f, 1) : Color(0.1f, 0.55f, 0.2f, 1);
  // Posts at 6.2 with a width of 0.7 leave 11.7 m clear between them, and the 12 m banner ends
  // inside the posts, hiding its edges.
  for (float side : {-1.0f, 1.0f}) {
    box(m, "post", {side * 6.2f, 3.5f, 0}, {0.7f, 7, 0.7f}, post);
    box(m, "foot", {side * 6.2f, 0.2f, 0}, {1.3f, 0.4f, 1.3f}, Color(0.5f, 0.5f, 0.5f, 1));
    box(m, "lamp", {side * 6.2f, 7.15f, 0}, {0.5f, 0.3f, 0.5f}, Color(1, 0.85f, 0.3f, 1), Glow::Always);
  }
  if (finish) {
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 2; ++j)
        box(m, "banner square", {-5.5f + static_cast<float>(i), 6.1f + static_cast<float>(j) * 0.8f, 0}, {1, 0.8f, 0.2f},
            (i + j) % 2 ? Color(0.05f, 0.05f, 0.05f, 1) : kWhite);
  } else {
    box(m, "banner", {0, 6.5f, 0}, {12, 1.5f, 0.2f}, Color(0.98f, 0.78f, 0.1f, 1));
    // Slightly longer and thicker than the banner, so the stripe shows on both sides and at the
    // ends.
    box(m, "banner stripe", {0, 6.5f, 0}, {12.02f, 0.4f, 0.24f}, Color(0.1f, 0.55f, 0.2f, 1));
  }
}

void buildArch(ArtModel& m) {
  // A half ring of blocks, 12 m across.
  const int n = 9;
  const float radius = 6, thick = 0.9f;
  for (int i = 0; i < n; ++i) {
    // The half step centres the blocks at 10, 30 and so on to 170 degrees, with the middle one at
    // 90. An odd n makes both end blocks red.
    const float a = kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const Vec3 p{std::cos(a) * radius, std::sin(a) * radius + 1.0f, 0};
    boxR(m, "arch block", p, {thick, 2.2f, 1.2f}, {0, 0, a * kRad2Deg - 90}, i % 2 ? kWhite : Color(0.85f, 0.15f, 0.12f, 1));
  }
  // The pillars are 1 m high to match the 1.0 added to the blocks' height, which lifts the ring's
  // centre to their top.
  for (float side : {-1.0f, 1.0f}) box(m, "pillar", {side * radius, 0.5f, 0}, {1.1f, 1.0f, 1.3f}, Color(0.5f, 0.5f, 0.5f, 1));
}

void buildFuelPump(ArtModel& m) {
  box(m, "island", {0, 0.1f, 0}, {1.6f, 0.2f, 1.0f}, Color(0.7f, 0.7f, 0.68f, 1));
  box(m, "body", {0, 1.05f, 0}, {0.9f, 1.7f, 0.6f}, Color(0.85f, 0.12f, 0.1f, 1));
  box(m, "top", {0, 2.05f, 0}, {1.0f, 0.3f, 0.7f}, kWhite);
  box(m, "display", {0, 1.45f, 0.31f}, {0.6f, 0.35f, 0.04f}, Color(0.5f, 0.95f, 0.6f, 1), Glow::Always);
  box(m, "panel", {0, 0.85f, 0.31f}, {0.5f, 0.5f, 0.03f}, Color(0.2f, 0.2f, 0.22f, 1));
  box(m, "holster", {0.5f, 1.0f, 0}, {0.12f, 0.35f, 0.2f}, Color(0.15f, 0.15f, 0.15f, 1));
  cylinderY(m, "hose", {0.58f, 0.6f, 0.05f}, 0.04f, 0.9f, Color(0.1f, 0.1f, 0.1f, 1), 6);
  box(m, "nozzle", {0.6f, 1.15f, 0.1f}, {0.08f, 0.2f, 0.25f}, Color(0.2f, 0.6f, 0.2f, 1));
}

void buildWater(ArtModel& m) {
  // 10 x 10 m surface; a slightly lighter, raised rim of ripples breaks the flat colour.
  m.add("water", MeshBuilder::plane(10, 10, 4, 4), Color(0.18f, 0.48f, 0.78f, 1), Mat4::identity());
  // The ripples lie on a diagonal through the centre, with undersides 1 cm above the water plane.
  for (int i = 0; i < 3; ++i)
    box(m, "ripple", {-2.5f + static_cast<float>(i) * 2.5f, 0.02f, 1.5f - static_cast<float>(i) * 1.5f}, {1.6f, 0.02f, 0.12f},
        Color(0.5f, 0.75f, 0.95f, 1));
}

void buildBoard(int look, ArtModel& m) {
  // look indexes this table unchecked and must be 0..5.
  static const Color kDeck[kBoardLooks] = {{0.9f, 0.2f, 0.15f, 1}, {0.15f, 0.45f, 0.9f, 1}, {0.98f, 0.8f, 0.15f, 1},
                                           {0.2f, 0.75f, 0.35f, 1}, {0.6f, 0.25f, 0.8f, 1}, {0.12f, 0.12f, 0.12f, 1}};
  // 0.25 m wide, 0.85 m long deck with raised tips and four small wheels.
  m.add("deck", MeshBuilder::capsule(0.5f, 3.4f, 10, 3).flatShaded(), kDeck[look], at({0, 0.14f, 0}, {90, 0, 0}, {0.25f, 0.25f, 0.04f}));
  // The grip rests on the deck at 0.16, and the stripe's top at 0.177 is 7 mm above the grip's.
  box(m, "grip", {0, 0.165f, 0}, {0.2f, 0.01f, 0.6f}, Color(0.1f, 0.1f, 0.1f, 1));
  box(m, "stripe", {0, 0.172f, 0}, {0.05f, 0.01f, 0.6f}, kWhite);
  for (float z : {0.28f, -0.28f}) {
    box(m, "truck", {0, 0.1f, z}, {0.18f, 0.04f, 0.05f}, Color(0.7f, 0.7f, 0.72f, 1));
    for (float side : {-1.0f, 1.0f}) wheel(m, {side * 0.1f, 0.035f, z}, 0.035f, 0.035f, side);
  }
}

void buildSign(ArtModel& m) {
  for (float side : {-1.0f, 1.0f}) cylinderY(m, "post", {side * 1.6f, 1.6f, 0}, 0.08f, 3.2f, Color(0.6f, 0.6f, 0.62f, 1), 6);
  box(m, "board", {0, 2.6f, 0}, {4, 1.6f, 0.12f}, Color(0.1f, 0.45f, 0.2f, 1));
  // Layers step forward: board face at 0.06, frame at 0.08, arrow at 0.11. The frame is smaller
  // than the board, which leaves a 0.15 m green rim.
  box(m, "frame", {0, 2.6f, 0.04f}, {3.7f, 1.3f, 0.08f}, kWhite);
  box(m, "arrow", {0.3f, 2.6f, 0.09f}, {2.2f, 0.35f, 0.04f}, Color(0.1f, 0.45f, 0.2f, 1));
}

void buildCharacter(int look, ArtModel& m) {
  // Shirt and skin share the look index, which must be 0..3 as neither lookup checks it.
  static const Color kShirt[kCharacterLooks] = {{0.85f, 0.2f, 0.15f, 1}, {0.2f, 0.45f, 0.85f, 1}, {0.95f, 0.75f, 0.15f, 1}, {0.25f, 0.6f, 0.3f, 1}};
  static const Color kSkin[kCharacterLooks] = {{0.96f, 0.80f, 0.66f, 1}, {0.75f, 0.55f, 0.40f, 1}, {0.55f, 0.38f, 0.26f, 1}, {0.9f, 0.72f, 0.58f, 1}};
  const Color trousers{0.2f, 0.22f, 0.3f, 1};
  for (float side : {-1.0f, 1.0f}) {
    box(m, "leg", {side * 0.13f, 0.45f, 0}, {0.2f, 0.9f, 0.24f}, trousers);
    box(m, "shoe", {side * 0.13f, 0.05f, 0.05f}, {0.22f, 0.1f, 0.32f}, Color(0.12f, 0.1f, 0.08f, 1));
    box(m, "arm", {side * 0.36f, 1.2f, 0}, {0.14f, 0.62f, 0.16f}, kShirt[look]);
    box(m, "hand", {side * 0.36f, 0.84f, 0}, {0.12f, 0.12f, 0.12f}, kSkin[look]);
  }
  box(m, "torso", {0, 1.22f, 0}, {0.56f, 0.66f, 0.3f}, kShirt[look]);
  // Neck, head and hair overlap their neighbours or meet them exactly: the torso ends at 1.55, the
  // neck at 1.65, the head at 1.93 and the hair at 1.99. Resizing one means shifting those above
  // it.
  box(m, "neck", {0, 1.6f, 0}, {0.14f, 0.1f, 0.14f}, kSkin[look]);
  box(m, "head", {0, 1.78f, 0}, {0.3f, 0.3f, 0.3f}, kSkin[look]);
  box(m, "hair", {0, 1.95f, -0.02f}, {0.32f, 0.08f, 0.32f}, Color(0.2f, 0.14f, 0.08f, 1));
  for (float side : {-1.0f, 1.0f}) box(m, "eye", {side * 0.07f, 1.8f, 0.151f}, {0.05f, 0.05f, 0.01f}, Color(0.05f, 0.05f, 0.05f, 1));
}

void buildCone(ArtModel& m) {
  box(m, "base", {0, 0.03f, 0}, {0.5f, 0.06f, 0.5f}, Color(0.95f, 0.45f, 0.08f, 1));
  m.add("cone", MeshBuilder::frustum(0.2f, 0.04f, 0.7f, 8, true, false), Color(0.95f, 0.45f, 0.08f, 1), at({0, 0.41f, 0}));
  // The band follows the cone's taper. Between 0.40 and 0.52 the cone narrows from about 0.12 to
  // 0.09, and the band, widened by 1.06, from about 0.15 to 0.12, so it stays 3 cm clear all
  // round.
  m.add("band", MeshBuilder::frustum(0.145f, 0.115f, 0.12f, 8, false, false), kWhite, at({0, 0.46f, 0}, {}, {1.06f, 1, 1.06f}));
}

void buildBarrier(ArtModel& m) {
  for (float side : {-1.0f, 1.0f}) box(m, "leg", {side * 1.3f, 0.5f, 0}, {0.1f, 1.0f, 0.5f}, Color(0.55f, 0.55f, 0.55f, 1));
  // Six 0.5 m planks join into a 3 m board, from -1.5 to 1.5, that overhangs the legs.
  for (int i = 0; i < 6; ++i)
    box(m, "plank", {-1.25f + static_cast<float>(i) * 0.5f, 0.85f, 0}, {0.5f, 0.3f, 0.08f},
        i % 2 ? kWhite : Color(0.88f, 0.12f, 0.1f, 1));
}

// The origin is the hub, not the ground, so half the wheel lies below y = 0.
void buildWheel(bool truck, ArtModel& m) {
  const float r = truck ? 0.5f : 0.34f;
  wheel(m, {0, 0, 0}, r, truck ? 0.42f : 0.26f, 1);
  // A loose wheel is not mounted on anything, so the model must not list a wheel position.
  m.wheelPositions.clear();
}

}  // namespace cc::art

namespace cc::art {

void buildFence(ArtModel& m) {
  // One 10 m span along +z from its post at the origin: a farm fence of two rails.
  const Color wood{0.55f, 0.40f, 0.26f, 1};
  box(m, "post", {0, 0.7f, 0}, {0.22f, 1.4f, 0.22f}, wood);
  box(m, "post", {0, 0.6f, 5}, {0.16f, 1.2f, 0.16f}, wood);
  // The rails reach z = 10, where there is no post: spans laid 10 m apart supply it with the next
  // one's first post.
  for (float y : {0.55f, 1.15f}) box(m, "rail", {0, y, 5}, {0.08f, 0.16f, 10}, Color(0.62f, 0.47f, 0.30f, 1));
}

void buildStreetLamp(ArtModel& m) {
  // Arm over the road toward +x; the lamp glows so the streets read at dusk too.
  const Color metal{0.25f, 0.27f, 0.30f, 1};
  box(m, "foot", {0, 0.25f, 0}, {0.45f, 0.5f, 0.45f}, metal);
  // The pole's top at 6.4 is level with the arm's upper side.
  cylinderY(m, "pole", {0, 3.2f, 0}, 0.09f, 6.4f, metal, 6);
  box(m, "arm", {0.8f, 6.35f, 0}, {1.6f, 0.1f, 0.1f}, metal);
  box(m, "lamp", {1.5f, 6.2f, 0}, {0.7f, 0.18f, 0.35f}, Color(1, 0.92f, 0.65f, 1), Glow::Always);
}

void buildBench(ArtModel& m) {
  const Color wood{0.62f, 0.42f, 0.24f, 1}, iron{0.18f, 0.18f, 0.2f, 1};
  for (float x : {-0.8f, 0.8f}) box(m, "leg", {x, 0.25f, 0}, {0.08f, 0.5f, 0.5f}, iron);
  box(m, "seat", {0, 0.5f, 0}, {1.9f, 0.07f, 0.5f}, wood);
  // The negative turn about x tips the top toward -z, so the sitter faces +z.
  boxR(m, "back", {0, 0.85f, -0.25f}, {1.9f, 0.4f, 0.06f}, {-12, 0, 0}, wood);
}

void buildBin(ArtModel& m) {
  cylinderY(m, "bin", {0, 0.45f, 0}, 0.28f, 0.9f, Color(0.16f, 0.42f, 0.22f, 1), 8);
  // The lid is 3 cm wider than the bin all round and sinks 5 mm into it, closing the joint.
  cylinderY(m, "lid", {0, 0.93f, 0}, 0.31f, 0.07f, Color(0.12f, 0.3f, 0.16f, 1), 8);
}

void buildBusStop(ArtModel& m) {
  const Color frame{0.3f, 0.32f, 0.36f, 1};
  for (float x : {-1.6f, 1.6f}) box(m, "post", {x, 1.2f, -0.6f}, {0.1f, 2.4f, 0.1f}, frame);
  // The roof rests on the 2.4 m posts and reaches from -0.9 to 0.5, covering the seat; the open
  // side is +z.
  box(m, "roof", {0, 2.45f, -0.2f}, {3.6f, 0.1f, 1.4f}, Color(0.85f, 0.2f, 0.15f, 1));
  box(m, "back", {0, 1.3f, -0.62f}, {3.2f, 1.8f, 0.04f}, Color(0.55f, 0.7f, 0.8f, 1));
  box(m, "seat", {0, 0.5f, -0.4f}, {2.4f, 0.06f, 0.35f}, Color(0.6f, 0.42f, 0.24f, 1));
  box(m, "sign", {2.0f, 2.3f, 0.2f}, {0.5f, 0.5f, 0.05f}, Color(0.98f, 0.8f, 0.1f, 1));
  cylinderY(m, "sign pole", {2.0f, 1.0f, 0.2f}, 0.05f, 2.0f, frame, 6);
}

void buildRock(int kind, ArtModel& m) {
  const Color grey{0.55f, 0.53f, 0.50f, 1};
  // Blob centres sit at their vertical radius (1.1, 0.6 and 1.8), so the stones just touch the
  // ground. Any kind but 0 gives the boulder.
  if (kind == 0) {
    blob(m, "rock", {0, 1.1f, 0}, {1.6f, 1.1f, 1.3f}, grey, 6, 4);
    blob(m, "rock", {1.3f, 0.6f, 0.6f}, {0.8f, 0.6f, 0.7f}, Color(0.48f, 0.47f, 0.45f, 1), 5, 3);
  } else {
    blob(m, "boulder", {0, 1.8f, 0}, {2.2f, 1.8f, 2.0f}, Color(0.6f, 0.57f, 0.52f, 1), 7, 4);
  }
}

}  // namespace cc::art
