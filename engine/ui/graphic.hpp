#pragma once
// Base of what the UI draws (images, texts): a colour, whether it takes pointer hits, and the
// renderer tint that cross-fades and selectable tints animate.
#include "engine/core/component.hpp"
#include "engine/ui/renderer_tint.hpp"

namespace cc {

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // Fades the drawn alpha (on top of color.a) to `alpha` over `duration` seconds, starting from
  // the alpha reached so far; scaled time unless ignoreTimeScale.
  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) { tint_.crossFadeAlpha(alpha, duration, ignoreTimeScale); }
  void crossFadeColor(Color c, float duration, bool ignoreTimeScale, bool useAlpha) {
    tint_.crossFadeColor(c, duration, ignoreTimeScale, useAlpha);
  }
  RendererTint& tint() { return tint_; }
  const RendererTint& tint() const { return tint_; }
  // The colour it is drawn with before canvas-group alpha.
  Color drawColor() const {
    Color t = tint_.color();
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
  }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  RendererTint tint_;
};

}  // namespace cc
