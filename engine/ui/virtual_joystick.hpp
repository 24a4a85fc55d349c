#pragma once
// An on-screen stick on a UI rectangle: pressing and dragging inside it writes virtual axes
// (by default "Horizontal" and "Vertical"), -1..1 over `radius` canvas units from its centre;
// letting go (or disabling it) returns them to 0. An optional handle follows the finger.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"

namespace cc {

class VirtualJoystick : public Behaviour {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float radius = 100;
  float deadZone = 0.05f;
  Ref<RectTransform> handle;

  Vec2 value() const { return value_; }
  bool held() const { return pointer_ >= 0; }

  void onPointerDown(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onDisable() override;

 private:
  void moveTo(Vec2 windowPoint);
  void apply(Vec2 v);
  int pointer_ = -1;
  Vec2 value_;
};

}  // namespace cc
