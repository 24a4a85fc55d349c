#pragma once
// The game's icon, drawn from shapes at any size: the menu entry's hicolor icons are made from
// it at build time and the window shows it.
#include "engine/render/picture.hpp"

namespace cc {

// A square RGBA picture of `size` pixels (16 to 1024): a red truck with a cargo box on a road
// under an evening sky, in a rounded square.
Picture drawAppIcon(int size);

}  // namespace cc
