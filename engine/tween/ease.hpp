#pragma once
// Easing curves: map normalised time 0..1 to progress (0 at t=0, 1 at t=1; back and elastic
// overshoot in between).
#include <optional>
#include <span>
#include <string_view>

namespace cc {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Progress for normalised time t (clamped to 0..1).
float evaluateEase(Ease ease, float t);

// Names as written in scene data: "linear", "outSine", "inOutBack"... (case-insensitive).
std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);
// For configured fields in scene data (the names above, in enum order).
std::span<const std::string_view> enumNames(Ease);

}  // namespace cc
