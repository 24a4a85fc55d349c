#pragma once
// 4x4 float matrix, column-major (m[col * 4 + row]) as OpenGL takes it. Left-handed world:
// x right, y up, z forward; view space looks along +z.
#include "engine/core/math.hpp"

namespace cc {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 identity() { return {}; }
  static Mat4 translation(Vec3 t);
  static Mat4 scaling(Vec3 s);
  static Mat4 rotation(Quat q);
  // Translation * rotation * scale.
  static Mat4 trs(Vec3 position, Quat rotation, Vec3 scale = Vec3::one());
  // Perspective projection of view space (+z forward) into GL clip space.
  static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  // Orthographic projection of a box of view space, half sizes halfW x halfH.
  static Mat4 orthographic(float halfW, float halfH, float nearZ, float farZ);
  // View matrix of a camera at position with rotation (the inverse of its rigid transform).
  static Mat4 view(Vec3 position, Quat rotation);

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
  Mat4 operator*(const Mat4& o) const;
  // this * o for two matrices whose last rows are 0 0 0 1 (rotations, scales and moves): the
  // product a hierarchy of parts is made of, in fewer than half the multiplies.
  Mat4 affineTimes(const Mat4& o) const;
  Vec3 transformPoint(Vec3 p) const;
  Vec3 transformDirection(Vec3 d) const;
  // Point through the full 4x4 with the divide by w.
  Vec3 project(Vec3 p) const;
  Vec3 translationPart() const { return {m[12], m[13], m[14]}; }
  Mat4 inverse() const;
  Mat4 transposed() const;
  // Mirror or not: a negative determinant of the 3x3 part flips triangle winding.
  float determinant3() const;
};

}  // namespace cc
