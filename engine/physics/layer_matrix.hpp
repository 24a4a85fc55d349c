#pragma once
// Which of the 32 layers collide with which; symmetric, everything collides by default.
#include <array>
#include <cstdint>

namespace cc {

class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(0xffffffffu); }
  void set(int a, int b, bool collide);
  bool collides(int a, int b) const;
  // Bit set of the layers that layer a collides with.
  std::uint32_t mask(int a) const;
  static bool valid(int layer) { return layer >= 0 && layer < 32; }

 private:
  std::array<std::uint32_t, 32> rows_{};
};

}  // namespace cc
