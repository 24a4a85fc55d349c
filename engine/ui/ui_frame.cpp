/*
 * Collects rectangles into one flat node list and answers hit and handler queries on it. The
 * expected order is clear, then beginCanvas, add and endCanvas for each canvas, then layout, and
 * only then raycast, which reads the placements and canvas order that layout leaves behind. open_
 * holds the index of the canvas being filled, or -1 between canvases.
 */
#include "engine/ui/ui_frame.hpp"

#include <algorithm>
#include <cassert>

namespace cc {

void UiFrame::clear() {
  nodes_.clear();
  canvases_.clear();
  order_.clear();
  open_ = -1;
}

int UiFrame::beginCanvas(std::uint64_t key, int sortingOrder, float scaleFactor, Vec2 screenSize, UiNode root) {
  if (open_ >= 0) endCanvas();
  UiCanvasEntry c;
  c.key = key;
  c.user = root.user;
  c.sortingOrder = sortingOrder;
  // Zero, negative and NaN factors all fail the test and become 1.
  c.scaleFactor = scaleFactor > 0 ? scaleFactor : 1.0f;
  c.screenSize = screenSize;
  c.root = static_cast<int>(nodes_.size());
  c.end = c.root + 1;
  open_ = static_cast<int>(canvases_.size());
  canvases_.push_back(c);
  root.parent = -1;
  root.canvas = open_;
  nodes_.push_back(root);
  return c.root;
}

int UiFrame::add(int parent, UiNode node) {
  assert(open_ >= 0 && "UiFrame::add outside a canvas");
  assert(parent >= canvases_[static_cast<std::size_t>(open_)].root && parent < static_cast<int>(nodes_.size()) &&
         "UiFrame::add with a parent outside the open canvas");
  node.parent = parent;
  node.canvas = open_;
  nodes_.push_back(node);
  canvases_[static_cast<std::size_t>(open_)].end = static_cast<int>(nodes_.size());
  return static_cast<int>(nodes_.size()) - 1;
}

void UiFrame::endCanvas() { open_ = -1; }

void UiFrame::layout() {
  // One forward pass is enough because a parent precedes its children, so its results are final
  // when a child reads them.
  for (UiNode& n : nodes_) {
    if (n.parent < 0) {
      const UiCanvasEntry& c = canvases_[static_cast<std::size_t>(n.canvas)];
      n.place = canvasPlacement(c.screenSize, c.scaleFactor);
      n.alpha = 1;
      n.interactable = true;
      n.blocksRaycasts = true;
    } else {
      const UiNode& p = nodes_[static_cast<std::size_t>(n.parent)];
      n.place = placeChild(p.place, n.rect, n.rotation, n.scale);
      n.alpha = p.alpha;
      n.interactable = p.interactable;
      n.blocksRaycasts = p.blocksRaycasts;
    }
    if (n.hasGroup) {
      // Groups multiply down the tree: 0.5 inside 0.5 leaves 0.25. The two flags can only be
      // switched off on the way down, never back on.
      n.alpha *= clamp01(n.groupAlpha);
      n.interactable = n.interactable && n.groupInteractable;
      n.blocksRaycasts = n.blocksRaycasts && n.groupBlocksRaycasts;
    }
  }
  order_.resize(canvases_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    int sa = canvases_[static_cast<std::size_t>(a)].sortingOrder, sb = canvases_[static_cast<std::size_t>(b)].sortingOrder;
    // Sorting orders 0, 5, 5 give canvas indices 2, 1, 0.
    return sa != sb ? sa > sb : a > b;
  });
}

int UiFrame::raycast(Vec2 p) const {
  for (int ci : order_) {
    const UiCanvasEntry& c = canvases_[static_cast<std::size_t>(ci)];
    // Later nodes lie on top, so the scan runs backwards and the first match is the topmost.
    for (int i = c.end - 1; i >= c.root; --i) {
      const UiNode& n = nodes_[static_cast<std::size_t>(i)];
      if (n.raycastTarget && n.blocksRaycasts && n.place.contains(p)) return i;
    }
  }
  return -1;
}

int UiFrame::handlerFor(int node, std::uint8_t bits) const {
  // A node of -1 skips the loop, so a raycast miss can be passed straight in.
  for (int i = node; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent)
    if (nodes_[static_cast<std::size_t>(i)].handlers & bits) return i;
  return -1;
}

int UiFrame::find(std::uint64_t key) const {
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].key == key) return static_cast<int>(i);
  return -1;
}

}  // namespace cc
