/*
 * Stores one bit row per layer and writes both rows of a pair, keeping the table symmetric;
 * invalid layers collide with nothing.
 */
#include "engine/physics/layer_matrix.hpp"

namespace cc {

void LayerMatrix::set(int a, int b, bool collide) {
  if (!valid(a) || !valid(b)) return;
  if (collide) {
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

bool LayerMatrix::collides(int a, int b) const {
  return valid(a) && valid(b) && (rows_[a] >> b & 1u);
}

std::uint32_t LayerMatrix::mask(int a) const { return valid(a) ? rows_[a] : 0u; }

}  // namespace cc
