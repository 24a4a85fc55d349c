/*
 * Runs wholly from onEnable(), keeping the rest scale and the tween's id between enablings.
 */
#include "game/fx/scale_btn_effect.hpp"

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "game/fx/fx_tweens.hpp"

namespace cc {

void ScaleBtnEffect::onEnable() {
  auto* tweens = effectTweens(*this, "ScaleBtnEffect");
  if (!tweens) return;
  // Captured on the first enabling only, since a later one may find the object partway through a
  // breath.
  if (!restScale_) restScale_ = transform().localScale();
  // The old tween goes before the scale is reset, or it could go on writing over the new one.
  if (tween_) tweens->kill(tween_);
  transform().setLocalScale(*restScale_);
  tween_ = tweens->scaleTo(object(), {1.1f, 1.1f, restScale_->z})
               .axes(TweenAxis::XY)
               .time(0.8f)
               .ease(Ease::Linear)
               .loop(LoopType::PingPong)
               .id();
}

void ScaleBtnEffect::registerType(Registry& reg) { reg.add<ScaleBtnEffect>("ScaleBtnEffect"); }

}  // namespace cc
