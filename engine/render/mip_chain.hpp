#pragma once
// Mipmap levels made on the CPU: a software GL (llvmpipe) compiles a shader for its first
// glGenerateMipmap, which cost the first menu frame a few hundred milliseconds. Each level
// averages the texels of the level above it (a box filter on straight RGBA, as the driver's own
// mipmaps do); odd rows and columns fold into the last texel so every texel counts.
#include <cstdint>
#include <vector>

namespace cc {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// The levels below a w x h RGBA image, down to 1 x 1 (none for a 1 x 1 image).
std::vector<MipLevel> mipChain(int w, int h, const std::uint8_t* rgba);

}  // namespace cc
