#pragma once
// Slides a UI panel in from one screen edge each time it is enabled, covering the constant
// fraction `smooth` of the remaining way per frame (so the motion depends on the frame rate).
// The In variant eases with a smooth step, the Out variant steps linearly and logs each frame.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class RectTransform;
class Registry;

enum class SlideType : std::int32_t { FromBottom = 0, FromTop = 1, FromLeft = 2, FromRight = 3 };
enum class Movement : std::int32_t { In = 0, Out = 1 };
std::span<const std::string_view> enumNames(SlideType);
std::span<const std::string_view> enumNames(Movement);

class UI_SlideIn : public Behaviour {
 public:
  SlideType slideType = SlideType::FromBottom;
  Movement move = Movement::In;
  Ref<RectTransform> rectObject;
  Vec2 anchoredPosition{0, 0};
  Vec2 startingPosition{0, 0};
  Vec2 endPosition{0, 0};
  float smooth = 0.2f;
  Vec2 tempPosition{0, 0};
  float a = 700;

  void awake() override;
  void onEnable() override;
  void update() override;

  void OpenWindow();
  void OpenWindow2();
  void CloseWindow();

  static void registerType(Registry& reg);

 private:
  Vec2 screen() const;
  Vec2 offScreen(Vec2 p) const;
  void place(Vec2 p);
};

}  // namespace cc
