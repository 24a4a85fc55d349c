/*
 * Builds the transforms that place objects and cameras, and combines, applies and inverts them.
 * Builders start from the identity that a default Mat4 holds, or from rotation, and write the
 * elements that differ. Vectors are columns, so a product applies its right operand first:
 * projection * view * model.
 */
#include "engine/render/mat4.hpp"

#include <cmath>

namespace cc {

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z;
  return r;
}

Mat4 Mat4::scaling(Vec3 s) {
  Mat4 r;
  r.m[0] = s.x; r.m[5] = s.y; r.m[10] = s.z;
  return r;
}

Mat4 Mat4::rotation(Quat q) {
  // The unit quaternion's matrix; scaling by 2 / |q|^2 normalises on the way (a zero
  // quaternion gives the identity, as normalising it does).
  const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  Mat4 r;
  if (n <= 1e-24f) return r;
  const float s = 2.0f / n;
  const float xs = q.x * s, ys = q.y * s, zs = q.z * s;
  const float xx = q.x * xs, yy = q.y * ys, zz = q.z * zs;
  const float xy = q.x * ys, xz = q.x * zs, yz = q.y * zs;
  const float wx = q.w * xs, wy = q.w * ys, wz = q.w * zs;
  // A quarter turn about y, (0, 0.7071, 0, 0.7071), gives yy = wy = 1, so elements 8 to 10 become
  // (1, 0, 0): forward z turns to x.
  r.m[0] = 1 - (yy + zz); r.m[1] = xy + wz;       r.m[2] = xz - wy;
  r.m[4] = xy - wz;       r.m[5] = 1 - (xx + zz); r.m[6] = yz + wx;
  r.m[8] = xz + wy;       r.m[9] = yz - wx;       r.m[10] = 1 - (xx + yy);
  return r;
}

Mat4 Mat4::trs(Vec3 p, Quat q, Vec3 s) {
  Mat4 r = rotation(q);
  // Scaling whole columns equals a scale matrix on the right, so scale acts before rotation
  // without a full product.
  for (int i = 0; i < 3; ++i) { r.m[i] *= s.x; r.m[4 + i] *= s.y; r.m[8 + i] *= s.z; }
  r.m[12] = p.x; r.m[13] = p.y; r.m[14] = p.z;
  return r;
}

// Depth maps near to -1 and far to 1 after the divide by w. With n = 1 and f = 3, elements 10 and
// 14 are 2 and -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3. The two distances must differ and the
// angle must not be 0.
Mat4 Mat4::perspective(float fovY, float aspect, float n, float f) {
  Mat4 r;
  const float t = 1.0f / std::tan(fovY * kDeg2Rad * 0.5f);
  // An aspect of 0, as from a window without width, falls back to 1 instead of dividing by zero.
  r.m[0] = t / (aspect > 1e-6f ? aspect : 1.0f);
  r.m[5] = t;
  r.m[10] = (f + n) / (f - n);
  // Clip w becomes view z, positive in front of the camera; element 15 is cleared below because
  // the identity left a 1 there.
  r.m[11] = 1;
  r.m[14] = -2 * f * n / (f - n);
  r.m[15] = 0;
  return r;
}

// Here w stays 1, so depth is linear: n = 1 and f = 3 give z - 2, again -1 to 1. The half sizes
// must not be 0.
Mat4 Mat4::orthographic(float hw, float hh, float n, float f) {
  Mat4 r;
  r.m[0] = 1.0f / hw;
  r.m[5] = 1.0f / hh;
  r.m[10] = 2.0f / (f - n);
  r.m[14] = -(f + n) / (f - n);
  return r;
}

Mat4 Mat4::view(Vec3 p, Quat q) {
  // Inverse of T * R = R^T * T^-1.
  Mat4 r = rotation(q).transposed();
  // The camera's own position has to land on the origin, so the offset is that position negated
  // and turned by the inverse rotation.
  Vec3 t = r.transformDirection(-p);
  r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z;
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int rr = 0; rr < 4; ++rr) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[k * 4 + rr] * o.m[c * 4 + k];
      r.m[c * 4 + rr] = s;
    }
  return r;
}

Mat4 Mat4::affineTimes(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    const float x = o.m[c * 4], y = o.m[c * 4 + 1], z = o.m[c * 4 + 2];
    // Row 3 is not computed; it keeps the identity's 0 0 0 1.
    for (int rr = 0; rr < 3; ++rr) r.m[c * 4 + rr] = m[rr] * x + m[4 + rr] * y + m[8 + rr] * z;
  }
  // The loop treated o's translation column as a direction, without its w of 1, so this matrix's
  // translation is added here.
  for (int rr = 0; rr < 3; ++rr) r.m[12 + rr] += m[12 + rr];
  return r;
}

// Ignores row 3, so a point going through a perspective matrix needs project instead.
Vec3 Mat4::transformPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::transformDirection(Vec3 d) const {
  return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
          m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

Vec3 Mat4::project(Vec3 p) const {
  Vec3 v = transformPoint(p);
  float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // With w near 0 the point lies in the camera's plane and comes back undivided. Behind a
  // perspective camera w is negative, which mirrors x and y rather than rejecting the point.
  return std::fabs(w) > 1e-12f ? v / w : v;
}

Mat4 Mat4::transposed() const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int rr = 0; rr < 4; ++rr) r.m[rr * 4 + c] = m[c * 4 + rr];
  return r;
}

float Mat4::determinant3() const {
  return m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
         m[8] * (m[1] * m[6] - m[5] * m[2]);
}

// Divides the matrix of cofactors by the determinant, which is expanded from four cofactors
// already computed.
Mat4 Mat4::inverse() const {
  const float* a = m;
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Mat4 r;
  // A matrix without an inverse yields the identity. The limit is absolute: a uniform scale of
  // 1e-7 has determinant 1e-21 and already counts as singular.
  if (std::fabs(det) < 1e-20f) return r;
  det = 1.0f / det;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
  return r;
}

}  // namespace cc
