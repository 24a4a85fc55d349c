#pragma once
// One frame of UI as a flat list of rectangles in tree order (each parent before its children,
// siblings in order), grouped by canvas. The UI service fills it from the scene each frame;
// layout, canvas-group rules and hit testing work on the list alone, so they are cheap and can be
// tested without a scene.
#include <cstdint>
#include <vector>

#include "engine/ui/rect_layout.hpp"

namespace cc {

// Which pointer events a rectangle handles itself (a button: down, up, click; a slider: down,
// drag). Events go to the nearest handler at or above the rectangle that was hit.
enum PointerHandlerBits : std::uint8_t {
  kHandlesDown = 1,
  kHandlesUp = 2,
  kHandlesClick = 4,
  kHandlesDrag = 8,
};

struct UiNode {
  std::uint64_t key = 0;     // stable identity across frames (the owner's choice)
  void* user = nullptr;      // the owner's data for this rectangle
  int parent = -1;           // index in the frame; -1 for a canvas root
  int canvas = 0;
  RectSpec rect;
  float rotation = 0;        // degrees, counter-clockwise
  Vec2 scale{1, 1};
  bool raycastTarget = false;  // an enabled graphic that takes pointer hits
  std::uint8_t handlers = 0;
  // Canvas group on this rectangle, if any.
  bool hasGroup = false;
  float groupAlpha = 1;
  bool groupInteractable = true;
  bool groupBlocksRaycasts = true;

  // Results of layout().
  UiPlacement place;
  float alpha = 1;            // product of the group alphas from the canvas down
  bool interactable = true;   // every group from the canvas down is interactable
  bool blocksRaycasts = true; // every group from the canvas down blocks raycasts
};

struct UiCanvasEntry {
  std::uint64_t key = 0;
  void* user = nullptr;
  int sortingOrder = 0;
  float scaleFactor = 1;
  Vec2 screenSize;
  int root = 0;  // node index of the canvas rectangle
  int end = 0;   // one past its last node
};

class UiFrame {
 public:
  void clear();
  // Starts a canvas covering the screen; returns the index of its root rectangle, which is
  // filled from `root` (its rect spec is ignored: a canvas covers the screen).
  int beginCanvas(std::uint64_t key, int sortingOrder, float scaleFactor, Vec2 screenSize, UiNode root = {});
  // Adds a rectangle under `parent` (an index returned earlier within the open canvas).
  int add(int parent, UiNode node);
  void endCanvas();

  // Places every rectangle and applies the canvas-group rules.
  void layout();
  // The topmost rectangle that takes pointer hits at a window point, or -1: higher canvas
  // sorting order first (later canvas on ties), then later rectangles over earlier ones.
  int raycast(Vec2 screenPoint) const;
  // The nearest rectangle at or above `node` that handles any of `bits`, or -1.
  int handlerFor(int node, std::uint8_t bits) const;
  int find(std::uint64_t key) const;

  const std::vector<UiNode>& nodes() const { return nodes_; }
  std::vector<UiNode>& nodes() { return nodes_; }
  const UiNode& node(int i) const { return nodes_[static_cast<std::size_t>(i)]; }
  const std::vector<UiCanvasEntry>& canvases() const { return canvases_; }
  // Canvas indices from the topmost to the bottom one (valid after layout()).
  const std::vector<int>& canvasOrder() const { return order_; }
  int size() const { return static_cast<int>(nodes_.size()); }

 private:
  std::vector<UiNode> nodes_;
  std::vector<UiCanvasEntry> canvases_;
  std::vector<int> order_;
  int open_ = -1;
};

}  // namespace cc
