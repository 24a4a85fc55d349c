/*
 * Computes small pictures pixel by pixel from the coordinates and fixed seeds. Each known name
 * sizes the picture, fills it and returns true; an unknown name returns false and leaves the
 * picture untouched. The pattern steps divide the picture size evenly, which is what lets the
 * tiles repeat without a seam.
 */
#include "engine/render/builtin_textures.hpp"

#include <cstdint>

namespace cc {
namespace {
// Repeatable value noise from a small integer hash, so textures look the same on every run.
float hashNoise(int x, int y, int seed) {
  // Unsigned arithmetic, so the large products wrap around instead of overflowing.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Keeps the low 16 bits, giving a value from 0 to 1 with both ends possible.
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}
Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
}  // namespace

bool BuiltinTextures::make(std::string_view name, Picture& out) {
  if (name == "checker") {
    out.reset(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) out.setPixel(x, y, ((x / 8 + y / 8) % 2) ? Color(0.85f, 0.85f, 0.85f) : Color(0.35f, 0.35f, 0.38f));
    return true;
  }
  if (name == "road") {
    // u across the road (0..1), v along it: one dash and one gap per repeat.
    out.reset(128, 128);
    const Color asphalt(0.23f, 0.23f, 0.25f);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        Color c = shade(asphalt, 0.9f + 0.2f * hashNoise(x, y, 1));
        // The edge lines mirror each other: five asphalt pixels lie outside each, x 0..4 and
        // 123..127.
        const bool edge = (x >= 5 && x < 9) || (x >= 119 && x < 123);
        const bool centre = x >= 62 && x < 66 && y < 64;
        if (edge) c = Color(0.92f, 0.92f, 0.88f);
        if (centre) c = Color(0.95f, 0.80f, 0.20f);
        out.setPixel(x, y, c);
      }
    return true;
  }
  if (name == "stripes") {
    // Diagonal bands 16 pixels wide; a dark and yellow pair takes 32 pixels, so two pairs fit the
    // 64 pixel side.
    out.reset(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) out.setPixel(x, y, ((x + y) / 16) % 2 ? Color(0.95f, 0.78f, 0.1f) : Color(0.12f, 0.12f, 0.12f));
    return true;
  }
  struct Noisy { std::string_view name; Color base; float amount; int seed; };
  const Noisy noisy[] = {{"grass", {0.36f, 0.62f, 0.28f}, 0.18f, 2},
                         {"water", {0.20f, 0.50f, 0.78f}, 0.12f, 3},
                         {"dirt", {0.55f, 0.42f, 0.28f}, 0.3f, 4},
                         {"concrete", {0.62f, 0.62f, 0.60f}, 0.15f, 5}};
  for (const Noisy& n : noisy) {
    if (name != n.name) continue;
    out.reset(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // Smooth blotches (value noise on an 8 px lattice, wrapped so the tile repeats) plus grain.
        const int gx = x / 8, gy = y / 8;
        const float fx = static_cast<float>(x % 8) / 8.0f, fy = static_cast<float>(y % 8) / 8.0f;
        // The modulo joins opposite sides: at x = 63 the cell is 7 and its right neighbour 8
        // becomes 0, the value used at the left edge.
        auto lattice = [&](int i, int j) { return hashNoise(i % 8, j % 8, n.seed); };
        // Eases the blend so its slope is zero at the lattice lines, which hides the cell grid;
        // 0.25 becomes about 0.16.
        const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        const float coarse = lerp(lerp(lattice(gx, gy), lattice(gx + 1, gy), sx), lerp(lattice(gx, gy + 1), lattice(gx + 1, gy + 1), sx), sy);
        const float fine = hashNoise(x, y, n.seed + 10);
        // The two weights add up to 1, so brightness stays within half of amount either side of 1:
        // grass, at 0.18, runs from 0.91 to 1.09.
        out.setPixel(x, y, shade(n.base, 1 - n.amount * 0.5f + n.amount * (0.75f * coarse + 0.25f * fine)));
      }
    return true;
  }
  return false;
}

}  // namespace cc
