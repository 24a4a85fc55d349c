#pragma once
// Small helpers shared by the art builders: parts placed by centre and size, faceted so the flat
// shading of the sun reads every face.
#include "engine/render/art/art_model.hpp"
#include "engine/render/mesh_builder.hpp"

namespace cc::art {

inline Mat4 at(Vec3 p, Vec3 euler = {}, Vec3 scale = Vec3::one()) { return Mat4::trs(p, Quat::euler(euler), scale); }

inline void box(ArtModel& m, const char* name, Vec3 centre, Vec3 size, Color c, Glow g = Glow::None,
                ArtRole role = ArtRole::Body) {
  m.add(name, MeshBuilder::box(size), c, at(centre), g, role);
}

inline void boxR(ArtModel& m, const char* name, Vec3 centre, Vec3 size, Vec3 euler, Color c) {
  m.add(name, MeshBuilder::box(size), c, at(centre, euler));
}

// Tapered box standing on its centre's height: bottom size (x, z), top size (x, z), top shift in z.
inline void tapered(ArtModel& m, const char* name, Vec3 centre, Vec2 bottom, Vec2 top, float h, float shiftZ,
                    Color c, ArtRole role = ArtRole::Body) {
  m.add(name, MeshBuilder::taperedBox(bottom, top, h, shiftZ), c, at(centre), Glow::None, role);
}

// Faceted cylinder along x (axles, tanks, pipes lying sideways) or along z.
inline void cylinderX(ArtModel& m, const char* name, Vec3 centre, float r, float length, Color c, int seg = 10) {
  m.add(name, MeshBuilder::cylinder(r, length, seg, true, false), c, at(centre, {0, 0, 90}));
}
inline void cylinderZ(ArtModel& m, const char* name, Vec3 centre, float r, float length, Color c, int seg = 10) {
  m.add(name, MeshBuilder::cylinder(r, length, seg, true, false), c, at(centre, {90, 0, 0}));
}
inline void cylinderY(ArtModel& m, const char* name, Vec3 centre, float r, float h, Color c, int seg = 8,
                      Glow g = Glow::None) {
  m.add(name, MeshBuilder::cylinder(r, h, seg, true, false), c, at(centre), g);
}
inline void cone(ArtModel& m, const char* name, Vec3 base, float r, float h, Color c, int seg = 8) {
  m.add(name, MeshBuilder::frustum(r, 0, h, seg, true, false), c, at(base + Vec3{0, h * 0.5f, 0}));
}
inline void blob(ArtModel& m, const char* name, Vec3 centre, Vec3 radii, Color c, int seg = 7, int rings = 5) {
  m.add(name, MeshBuilder::sphere(1, seg, rings).flatShaded(), c, at(centre, {}, radii));
}

constexpr Color kTyre{0.09f, 0.09f, 0.10f, 1};
constexpr Color kHub{0.72f, 0.73f, 0.76f, 1};
constexpr Color kChrome{0.78f, 0.80f, 0.84f, 1};
constexpr Color kChassis{0.16f, 0.16f, 0.18f, 1};
constexpr Color kGlass{0.16f, 0.24f, 0.34f, 1};
constexpr Color kHeadlight{1.0f, 0.96f, 0.75f, 1};
constexpr Color kTaillight{0.85f, 0.08f, 0.06f, 1};

// A wheel on the x axis: tyre plus hub cap on the outer side (side = -1 left, +1 right).
inline void wheel(ArtModel& m, Vec3 centre, float r, float width, float side) {
  m.add("tyre", MeshBuilder::cylinder(r, width, 12, true, false), kTyre, at(centre, {0, 0, 90}), Glow::None, ArtRole::Wheel);
  m.add("hub", MeshBuilder::cylinder(r * 0.55f, 0.04f, 8, true, false), kHub,
        at(centre + Vec3{side * (width * 0.5f + 0.01f), 0, 0}, {0, 0, 90}), Glow::None, ArtRole::Wheel);
  m.wheelPositions.push_back(centre);
  m.wheelRadius = r;
}

}  // namespace cc::art
