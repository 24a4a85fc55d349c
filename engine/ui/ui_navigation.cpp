/*
 * Picks the next widget by scoring each centre against the current one, or the top-left widget
 * when current is out of range.
 */
#include "engine/ui/ui_navigation.hpp"

namespace cc {

int navigateSelection(std::span<const Vec2> centres, int current, Vec2 direction) {
  int n = static_cast<int>(centres.size());
  if (n == 0) return -1;
  if (current < 0 || current >= n) {
    int best = 0;
    for (int i = 1; i < n; ++i) {
      const Vec2& c = centres[static_cast<std::size_t>(i)];
      const Vec2& b = centres[static_cast<std::size_t>(best)];
      // Here y grows upwards, and centres within half a pixel count as one row, where the smaller
      // x wins.
      if (c.y > b.y + 0.5f || (c.y > b.y - 0.5f && c.x < b.x)) best = i;
    }
    return best;
  }
  float len = direction.length();
  if (len <= 0) return current;
  Vec2 d = direction * (1.0f / len);
  Vec2 from = centres[static_cast<std::size_t>(current)];
  int best = current;
  float bestScore = 0;
  for (int i = 0; i < n; ++i) {
    if (i == current) continue;
    Vec2 v = centres[static_cast<std::size_t>(i)] - from;
    float along = v.x * d.x + v.y * d.y;
    float sq = v.x * v.x + v.y * v.y;
    if (along <= 0 || sq <= 0) continue;
    float score = along / sq;
    // Going right, offsets (100, 0) and (50, 50) both score 0.01; on such ties the earlier index
    // stays.
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

}  // namespace cc
