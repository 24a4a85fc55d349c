#pragma once
// The exact world matrix of a transform: local position, rotation and scale composed up the
// parent chain (lossy scale is not enough under rotated, non-uniformly scaled parents).
#include "engine/core/object.hpp"
#include "engine/render/mat4.hpp"

namespace cc {

inline Mat4 worldMatrix(const Transform& t) {
  Mat4 m = Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
  for (const Object* p = t.object().parent(); p; p = p->parent()) {
    const Transform& pt = p->transform();
    m = Mat4::trs(pt.localPosition(), pt.localRotation(), pt.localScale()) * m;
  }
  return m;
}

}  // namespace cc
