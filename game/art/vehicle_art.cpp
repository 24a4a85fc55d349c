/*
 * Builds trucks, cars and trailers from coloured primitives, with +z forward and the ground at y =
 * 0. A truck takes its colours and wheel radius from one table row; the radius sets the frame
 * height, and the bodywork is stacked from there, so bigger wheels lift the whole vehicle. Shared
 * helpers add the cab, the axles and the tail lights, while traffic and police cars dress the same
 * sedan body. Builders only add to the model they are given, so the caller supplies a fresh one.
 */
#include "game/art/vehicle_art.hpp"

#include "engine/render/art/art_kit.hpp"

namespace cc::art {
namespace {

// wheelR does more than size the tyres: buildTruck derives every body height from it, while
// positions along z stay fixed.
struct TruckLook {
  Color body, accent;
  float wheelR;
};

// One colour scheme per garage vehicle; the cab shape follows the index too.
const TruckLook kLooks[kTruckLooks] = {
    {{0.82f, 0.12f, 0.10f, 1}, {0.95f, 0.95f, 0.93f, 1}, 0.5f},   // 0 red delivery cabover
    {{0.13f, 0.33f, 0.78f, 1}, {0.85f, 0.85f, 0.88f, 1}, 0.52f},  // 1 blue long-nose tractor
    {{0.98f, 0.78f, 0.10f, 1}, {0.20f, 0.20f, 0.22f, 1}, 0.48f},  // 2 yellow pickup
    {{0.95f, 0.48f, 0.08f, 1}, {0.45f, 0.45f, 0.47f, 1}, 0.6f},   // 3 orange dump truck
    {{0.16f, 0.58f, 0.30f, 1}, {0.80f, 0.82f, 0.86f, 1}, 0.52f},  // 4 green tanker
    {{0.52f, 0.20f, 0.70f, 1}, {0.12f, 0.12f, 0.12f, 1}, 0.85f},  // 5 purple off-roader
    {{0.12f, 0.12f, 0.14f, 1}, {0.85f, 0.14f, 0.12f, 1}, 0.55f},  // 6 black heavy hauler
};

// Cab with windscreen, side windows, lights and bumper; front face at frontZ.
void cab(ArtModel& m, const TruckLook& l, float frontZ, float depth, float bottom, float height, float width,
         float slope) {
  // The box is centred half a depth behind the front. The top is shortened by slope and shifted
  // back by half of it, so the rear wall stays upright and only the front leans. With front 3.3,
  // depth 1.9 and slope 0.25, the rear is at 1.4 throughout and the front goes from 3.3 to 3.05.
  const float cz = frontZ - depth * 0.5f;
  tapered(m, "cab", {0, bottom + height * 0.5f, cz}, {width, depth}, {width * 0.96f, depth - slope}, height, -slope * 0.5f, l.body);
  // Windscreen on the upper front, leaning with the slope.
  const float wy = bottom + height * 0.68f;
  // The glass must lean as the front does: slope 0.25 over height 2.0 is about 7 degrees, negated
  // to tip the top backward. At 68% of the height the front has receded by slope * 0.68, to 3.13
  // in that example, and 0.02 brings the glass out of the panel.
  const float lean = std::atan2(slope, height) * kRad2Deg;
  boxR(m, "windscreen", {0, wy, frontZ - slope * 0.68f + 0.02f}, {width * 0.84f, height * 0.42f, 0.06f}, {-lean, 0, 0}, kGlass);
  for (float side : {-1.0f, 1.0f})
    box(m, "side window", {side * (width * 0.49f), wy, cz + 0.1f}, {0.06f, height * 0.36f, depth * 0.5f}, kGlass);
  box(m, "bumper", {0, bottom + 0.05f, frontZ + 0.06f}, {width * 1.02f, 0.3f, 0.2f}, kChrome);
  for (float side : {-1.0f, 1.0f})
    box(m, "headlight", {side * width * 0.36f, bottom + 0.4f, frontZ + 0.02f}, {0.34f, 0.2f, 0.06f}, kHeadlight, Glow::Always);
  box(m, "grille", {0, bottom + 0.45f, frontZ + 0.01f}, {width * 0.4f, 0.4f, 0.05f}, kChassis);
}

// track is the distance between left and right wheel centres, so 2.05 puts them at 1.025 either
// side. Hubs sit at height r, which rests the tyres on the ground.
void wheels(ArtModel& m, const std::vector<float>& axles, float r, float track) {
  for (float z : axles)
    for (float side : {-1.0f, 1.0f}) wheel(m, {side * track * 0.5f, r, z}, r, 0.42f, side);
}

// backZ is the rear face of the body. The lamps are centred 0.02 behind it, which leaves 1 cm sunk
// in and 5 cm showing.
void tailLights(ArtModel& m, float backZ, float y, float width) {
  for (float side : {-1.0f, 1.0f})
    box(m, "taillight", {side * width * 0.42f, y, backZ - 0.02f}, {0.26f, 0.16f, 0.06f}, kTaillight, Glow::Always);
}

}  // namespace

// look indexes kLooks unchecked and must be 0..6. Looks 1 and 6 share a branch, and 5 is the
// default.
void buildTruck(int look, ArtModel& m) {
  const TruckLook& l = kLooks[look];
  const float r = l.wheelR;
  // Radius 0.5 gives 0.95 and radius 0.85 gives 1.65. The heights below are offsets from this
  // value.
  const float frame = r * 2 - 0.05f;  // top of the frame
  switch (look) {
    case 0: {  // cabover with a box body
      box(m, "frame", {0, frame - 0.2f, -0.3f}, {1.8f, 0.3f, 6.6f}, kChassis);
      cab(m, l, 3.3f, 1.9f, frame - 0.1f, 2.0f, 2.3f, 0.25f);
      box(m, "cargo box", {0, frame + 1.25f, -1.25f}, {2.45f, 2.5f, 4.5f}, l.accent);
      // 2 cm larger than the cargo box in width and length, so the stripe shows as a ring 1 cm
      // proud.
      box(m, "cargo stripe", {0, frame + 0.5f, -1.25f}, {2.47f, 0.25f, 4.52f}, l.body);
      tailLights(m, -3.5f, frame + 0.1f, 2.4f);
      wheels(m, {2.2f, -2.3f}, r, 2.05f);
      break;
    }
    case 1:
    case 6: {  // long-nose tractor with a sleeper and stacks (6 is the heavier one)
      // The heavy version differs by a third axle, roof lights and its table row, whose larger
      // wheels raise the frame from 0.99 to 1.05.
      const bool heavy = look == 6;
      box(m, "frame", {0, frame - 0.2f, -0.4f}, {1.7f, 0.3f, 7.0f}, kChassis);
      // The hood spans z = 1.9 to 3.6, so its rear meets the cab's front, passed below as 1.9.
      // Move the two together.
      tapered(m, "hood", {0, frame + 0.45f, 2.75f}, {2.0f, 1.7f}, {1.7f, 1.5f}, 0.9f, 0.05f, l.body);
      box(m, "grille", {0, frame + 0.45f, 3.62f}, {1.3f, 0.8f, 0.06f}, kChrome);
      for (float side : {-1.0f, 1.0f})
        box(m, "headlight", {side * 0.82f, frame + 0.25f, 3.62f}, {0.3f, 0.2f, 0.06f}, kHeadlight, Glow::Always);
      box(m, "bumper", {0, frame - 0.05f, 3.72f}, {2.3f, 0.3f, 0.22f}, kChrome);
      cab(m, l, 1.9f, 1.6f, frame - 0.05f, 2.1f, 2.35f, 0.35f);
      box(m, "sleeper", {0, frame + 1.15f, -0.3f}, {2.35f, 2.4f, 1.2f}, l.body);
      // The stripe runs from -1.0 to 1.9, along both sleeper and cab, and is 2 cm wider than
      // either.
      box(m, "stripe", {0, frame + 0.55f, 0.45f}, {2.37f, 0.18f, 2.9f}, l.accent);
      for (float side : {-1.0f, 1.0f}) {
        cylinderY(m, "stack", {side * 1.25f, frame + 1.6f, 0.1f}, 0.1f, 3.0f, kChrome);
        box(m, "tank", {side * 1.05f, frame - 0.1f, 0.9f}, {0.35f, 0.55f, 1.2f}, kChrome);
      }
      box(m, "fifth wheel", {0, frame + 0.02f, -2.3f}, {1.3f, 0.12f, 1.3f}, kChassis);
      tailLights(m, -3.9f, frame - 0.2f, 1.8f);
      // The rear pair is 1.1 m apart, exactly the diameter of look 6's 0.55 tyres; a larger wheelR
      // would make them overlap.
      wheels(m, heavy ? std::vector<float>{2.55f, -1.9f, -3.0f} : std::vector<float>{2.55f, -2.4f}, r, 2.05f);
      if (heavy) box(m, "roof lights", {0, frame + 2.5f, 1.2f}, {1.6f, 0.12f, 0.2f}, Color(1, 0.7f, 0.2f), Glow::Always);
      break;
    }
    case 2: {  // pickup with an open bed
      box(m, "frame", {0, frame - 0.15f, 0}, {1.7f, 0.3f, 5.4f}, kChassis);
      // The nose covers z = 1.1 to 2.7 and so begins at the cab's front, 1.1.
      tapered(m, "nose", {0, frame + 0.35f, 1.9f}, {2.1f, 1.6f}, {2.0f, 1.5f}, 0.8f, -0.05f, l.body);
      cab(m, l, 1.1f, 1.7f, frame - 0.05f, 1.55f, 2.1f, 0.5f);
      box(m, "bed floor", {0, frame + 0.12f, -1.6f}, {2.1f, 0.2f, 2.4f}, l.accent);
      for (float side : {-1.0f, 1.0f}) box(m, "bed side", {side * 1.0f, frame + 0.55f, -1.6f}, {0.12f, 0.7f, 2.4f}, l.body);
      box(m, "tailgate", {0, frame + 0.55f, -2.75f}, {2.1f, 0.7f, 0.12f}, l.body);
      box(m, "front bumper", {0, frame - 0.05f, 2.75f}, {2.15f, 0.28f, 0.2f}, kChrome);
      for (float side : {-1.0f, 1.0f})
        box(m, "headlight", {side * 0.72f, frame + 0.45f, 2.71f}, {0.34f, 0.2f, 0.06f}, kHeadlight, Glow::Always);
      tailLights(m, -2.8f, frame + 0.55f, 2.1f);
      wheels(m, {1.75f, -1.75f}, r, 2.0f);
      break;
    }
    case 3: {  // dump truck: cab, tipper bed
      box(m, "frame", {0, frame - 0.2f, -0.3f}, {1.8f, 0.35f, 6.8f}, kChassis);
      cab(m, l, 3.4f, 1.8f, frame - 0.1f, 2.0f, 2.4f, 0.2f);
      // The top is larger than the bottom, so the bed's sides flare outward. The rim below is 4 cm
      // larger than that top and caps its edge.
      tapered(m, "tipper", {0, frame + 0.85f, -1.35f}, {2.2f, 4.4f}, {2.6f, 4.6f}, 1.5f, 0, l.accent);
      box(m, "tipper rim", {0, frame + 1.62f, -1.35f}, {2.64f, 0.12f, 4.64f}, l.body);
      box(m, "canopy", {0, frame + 1.8f, 1.3f}, {2.5f, 0.1f, 0.9f}, l.accent);
      tailLights(m, -3.65f, frame + 0.1f, 2.2f);
      // The rear axles are 1.2 m apart, just one tyre diameter at radius 0.6.
      wheels(m, {2.3f, -1.7f, -2.9f}, r, 2.15f);
      break;
    }
    case 4: {  // tanker
      box(m, "frame", {0, frame - 0.2f, -0.3f}, {1.8f, 0.3f, 7.0f}, kChassis);
      cab(m, l, 3.5f, 1.8f, frame - 0.1f, 2.0f, 2.35f, 0.3f);
      // Centre height and radius are both 1.05, so the underside lies exactly at frame. The bands
      // are 4 cm larger in radius and stand out as hoops.
      cylinderZ(m, "tank", {0, frame + 1.05f, -1.3f}, 1.05f, 4.4f, l.accent, 12);
      for (float z : {-3.0f, -1.3f, 0.4f}) cylinderZ(m, "tank band", {0, frame + 1.05f, z}, 1.09f, 0.14f, l.body, 12);
      box(m, "walkway", {0, frame + 2.12f, -1.3f}, {0.5f, 0.08f, 3.6f}, kChassis);
      tailLights(m, -3.8f, frame + 0.05f, 2.0f);
      wheels(m, {2.35f, -1.9f, -3.0f}, r, 2.05f);
      break;
    }
    default: {  // 5: off-roader on big wheels
      // Another 10 cm of clearance on top of the wheel height: with radius 0.85 the body starts at
      // 1.75. Its top is at lift + 0.8, which is the bottom passed to cab.
      const float lift = frame + 0.1f;
      box(m, "frame", {0, lift - 0.25f, 0}, {1.6f, 0.35f, 4.6f}, kChassis);
      tapered(m, "body", {0, lift + 0.4f, 0.2f}, {2.3f, 4.6f}, {2.2f, 4.2f}, 0.8f, 0.1f, l.body);
      cab(m, l, 0.9f, 2.0f, lift + 0.8f, 1.2f, 2.1f, 0.45f);
      box(m, "roll bar", {0, lift + 2.1f, -0.6f}, {2.0f, 0.12f, 0.12f}, l.accent);
      for (float side : {-1.0f, 1.0f}) {
        box(m, "roof light", {side * 0.5f, lift + 2.22f, -0.6f}, {0.3f, 0.18f, 0.12f}, kHeadlight, Glow::Always);
        // A fender is 0.16 thick and centred 0.08 above 2 * r, so its underside is level with the
        // tyre's top. Its z of 1.55 repeats the axle position used below.
        box(m, "fender", {side * 1.2f, 2 * r + 0.08f, 1.55f}, {0.5f, 0.16f, 1.5f}, l.accent);
        box(m, "fender", {side * 1.2f, 2 * r + 0.08f, -1.55f}, {0.5f, 0.16f, 1.5f}, l.accent);
      }
      box(m, "bull bar", {0, lift + 0.2f, 2.45f}, {2.1f, 0.5f, 0.15f}, l.accent);
      for (float side : {-1.0f, 1.0f})
        box(m, "headlight", {side * 0.75f, lift + 0.55f, 2.32f}, {0.3f, 0.2f, 0.06f}, kHeadlight, Glow::Always);
      tailLights(m, -2.32f, lift + 0.5f, 2.2f);
      wheels(m, {1.55f, -1.55f}, r, 2.5f);
      break;
    }
  }
}

namespace {
// Sedan body shared by traffic and police cars.
void sedan(ArtModel& m, Color body, Color lower) {
  // The same radius as the loose car wheel from buildWheel, so the two match.
  const float r = 0.34f;
  box(m, "lower body", {0, 0.45f, 0}, {1.82f, 0.4f, 4.3f}, lower);
  tapered(m, "upper body", {0, 0.82f, 0}, {1.82f, 4.3f}, {1.78f, 4.1f}, 0.34f, 0, body);
  // The pane angles below come from this taper. The front edge moves back from 0.9 to 0.325 over a
  // height of 0.56, about 46 degrees; the rear moves 0.375, about 34; the sides move 0.13, about
  // 13. Changing the cabin's sizes means recomputing all of them.
  tapered(m, "cabin", {0, 1.27f, -0.25f}, {1.66f, 2.3f}, {1.4f, 1.35f}, 0.56f, -0.1f, body);
  // Windows inset on the cabin's faces.
  boxR(m, "windscreen", {0, 1.27f, 0.64f}, {1.4f, 0.72f, 0.05f}, {-46, 0, 0}, kGlass);
  boxR(m, "rear window", {0, 1.27f, -1.23f}, {1.36f, 0.6f, 0.05f}, {34, 0, 0}, kGlass);
  for (float side : {-1.0f, 1.0f}) {
    boxR(m, "side window", {side * 0.77f, 1.28f, -0.28f}, {0.05f, 0.4f, 1.55f}, {0, 0, side * 13.0f}, kGlass);
    box(m, "headlight", {side * 0.62f, 0.72f, 2.15f}, {0.36f, 0.14f, 0.05f}, kHeadlight, Glow::Always);
    box(m, "taillight", {side * 0.66f, 0.72f, -2.15f}, {0.3f, 0.14f, 0.05f}, kTaillight, Glow::Always);
  }
  box(m, "front bumper", {0, 0.35f, 2.18f}, {1.86f, 0.22f, 0.12f}, kChassis);
  box(m, "rear bumper", {0, 0.35f, -2.18f}, {1.86f, 0.22f, 0.12f}, kChassis);
  wheels(m, {1.35f, -1.35f}, r, 1.62f);
}
}  // namespace

void buildPoliceCar(ArtModel& m) {
  // A separate lower colour gives the two-tone livery; ordinary cars pass one colour twice.
  sedan(m, Color(0.96f, 0.96f, 0.96f, 1), Color(0.08f, 0.09f, 0.12f, 1));
  box(m, "light bar base", {0, 1.6f, -0.3f}, {1.2f, 0.08f, 0.32f}, kChassis);
  // Red and blue halves flash in turn (the shader alternates the two blink groups).
  box(m, "light red", {-0.32f, 1.72f, -0.3f}, {0.52f, 0.18f, 0.28f}, Color(1, 0.08f, 0.06f, 1), Glow::BlinkA, ArtRole::Light);
  // The halves need different blink groups, or they would flash together. They leave a 12 cm gap
  // in the middle.
  box(m, "light blue", {0.32f, 1.72f, -0.3f}, {0.52f, 0.18f, 0.28f}, Color(0.1f, 0.3f, 1, 1), Glow::BlinkB, ArtRole::Light);
  box(m, "push bar", {0, 0.5f, 2.3f}, {1.1f, 0.45f, 0.1f}, kChassis);
  for (float side : {-1.0f, 1.0f}) box(m, "door panel", {side * 0.915f, 0.82f, -0.1f}, {0.02f, 0.28f, 1.7f}, Color(0.08f, 0.09f, 0.12f, 1));
}

void buildCar(int colour, ArtModel& m) {
  static const Color kPaint[kCarColours] = {
      {0.85f, 0.15f, 0.12f, 1}, {0.15f, 0.40f, 0.82f, 1}, {0.95f, 0.80f, 0.15f, 1}, {0.20f, 0.62f, 0.32f, 1},
      {0.92f, 0.92f, 0.90f, 1}, {0.25f, 0.26f, 0.30f, 1}, {0.95f, 0.52f, 0.12f, 1}, {0.45f, 0.75f, 0.85f, 1}};
  // colour is used unchecked as an index and must be 0..7.
  const Color c = kPaint[colour];
  sedan(m, c, c);
}

void buildTrailer(int look, ArtModel& m) {
  // Coupling pin at the front; 10 m long, two rear axles.
  const float r = 0.5f, deck = 1.35f;
  box(m, "frame", {0, deck - 0.2f, 0}, {1.6f, 0.3f, 9.6f}, kChassis);
  box(m, "kingpin plate", {0, deck - 0.05f, 3.9f}, {1.4f, 0.1f, 1.4f}, kChassis);
  // The legs end 5 cm above the ground, and their tops at 1.25 are buried in the frame.
  for (float side : {-1.0f, 1.0f}) box(m, "landing leg", {side * 0.7f, 0.65f, 2.8f}, {0.14f, 1.2f, 0.14f}, kChrome);
  switch (look) {
    case 0:
      box(m, "box", {0, deck + 1.35f, 0}, {2.5f, 2.6f, 10.0f}, Color(0.94f, 0.94f, 0.92f, 1));
      box(m, "stripe", {0, deck + 0.35f, 0}, {2.52f, 0.3f, 10.02f}, Color(0.85f, 0.14f, 0.12f, 1));
      box(m, "doors", {0, deck + 1.35f, -5.01f}, {2.3f, 2.4f, 0.04f}, Color(0.8f, 0.8f, 0.78f, 1));
      break;
    case 1:
      box(m, "flatbed", {0, deck + 0.1f, 0}, {2.5f, 0.2f, 10.0f}, Color(0.45f, 0.32f, 0.2f, 1));
      for (int i = 0; i < 4; ++i) {
        // Crates are centred at 3.5, 1.2, -1.1 and -3.4. At 1.9 long they leave 0.4 m gaps and
        // stay within the 10 m bed.
        const float z = 3.5f - static_cast<float>(i) * 2.3f;
        box(m, "crate", {0, deck + 0.95f, z}, {2.1f, 1.5f, 1.9f}, i % 2 ? Color(0.72f, 0.52f, 0.3f, 1) : Color(0.62f, 0.44f, 0.26f, 1));
      }
      break;
    default:
      // Look 2 and any unlisted number give the tank. Its underside, deck - 0.05, rests on the
      // frame's top.
      cylinderZ(m, "tank", {0, deck + 1.1f, 0}, 1.15f, 9.6f, Color(0.82f, 0.84f, 0.88f, 1), 12);
      for (float z : {-3.5f, 0.0f, 3.5f}) cylinderZ(m, "band", {0, deck + 1.1f, z}, 1.19f, 0.15f, Color(0.2f, 0.45f, 0.8f, 1), 12);
      break;
  }
  tailLights(m, -5.05f, deck - 0.1f, 2.3f);
  // Tyres 1.0 m high just reach the frame's underside at deck - 0.35 = 1.0, and axles 1.1 m apart
  // leave 10 cm between them.
  wheels(m, {-3.2f, -4.3f}, r, 2.05f);
}

}  // namespace cc::art
