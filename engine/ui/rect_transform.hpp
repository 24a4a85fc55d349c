#pragma once
// The UI rectangle of an object, next to its Transform (whose local scale and z rotation still
// apply). The UI service lays it out every frame; the last placement can be read back.
#include "engine/core/component.hpp"
#include "engine/ui/rect_layout.hpp"

namespace cc {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  RectSpec spec() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
  // Size in canvas units and placement on the screen from the last layout.
  Vec2 rectSize() const { return placement_.size; }
  const UiPlacement& placement() const { return placement_; }
  bool laidOut() const { return laidOut_; }
  // Window pixels, origin bottom-left.
  Vec2 screenCenter() const { return placement_.center(); }
  // Anchors set to one point with this size (what a picture's native size does).
  void setSize(Vec2 size);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class UiService;
  UiPlacement placement_;
  bool laidOut_ = false;
};

}  // namespace cc
