#pragma once
// Controller navigation between selectable widgets: from the current one, the candidate that
// lies most nearly in the pressed direction and closest wins (score = along / distance^2).
#include <span>

#include "engine/core/math.hpp"

namespace cc {

// Index of the next selection among the candidates' centres (window pixels), or `current`
// when nothing lies that way. With no current selection (-1) the top-left candidate is chosen.
int navigateSelection(std::span<const Vec2> centres, int current, Vec2 direction);

}  // namespace cc
