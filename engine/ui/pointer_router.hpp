#pragma once
// Turns the frame's touches (the mouse is the first one) into pointer events on UI rectangles,
// or, where no UI rectangle takes the press, on scene objects found by a pick callback (a ray
// from the camera). UI events carry the rectangle hit at the press and the handler that took it
// (0 when none did, so the owner can still tell scripts on the rectangle): down at the press, drag
// while the pointer moves, up at the release and click when the release is over the same handler
// (or the same rectangle without one). Scene objects: down, drag in every frame the pointer stays
// down, up on release, click when released over the same object.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/input/touch.hpp"
#include "engine/ui/ui_frame.hpp"

namespace cc {

enum class PointerEventKind : std::uint8_t { Down, Up, Click, Drag, WorldDown, WorldUp, WorldClick, WorldDrag };

struct UiPointerEvent {
  PointerEventKind kind = PointerEventKind::Down;
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;
  std::uint64_t target = 0;  // key of the handler rectangle (0: none), or of the scene object
  std::uint64_t hit = 0;     // key of the rectangle hit at the press (UI events)
};

class PointerRouter {
 public:
  // Returns the key of the scene object under a window point, or 0.
  using WorldPick = std::function<std::uint64_t(Vec2)>;

  void process(const UiFrame& frame, std::span<const Touch> touches, const WorldPick& pick,
               std::vector<UiPointerEvent>& out);
  // True while this pointer's press went to the UI (also when no handler took it).
  bool pressedOnUi(int pointerId) const;
  // Is any UI rectangle under this point in the frame?
  static bool overUi(const UiFrame& frame, Vec2 point) { return frame.raycast(point) >= 0; }
  // The handler the pointer holds pressed, or 0.
  std::uint64_t pressedTarget(int pointerId) const;
  void reset() { presses_.clear(); }

 private:
  struct Press {
    int id;
    bool ui;
    std::uint64_t pressTarget, dragTarget, hit;
    Vec2 last;
  };
  Press* find(int id);
  std::vector<Press> presses_;
};

}  // namespace cc
