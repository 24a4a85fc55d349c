/*
 * Describes TweenPlayer and AutoRotate to the registry, pairing each exposed field or method with
 * the name it is known by. These strings stand apart from the C++ identifiers, so renaming a
 * member leaves the registered name as it was.
 */
#include "engine/tween/tween_types.hpp"

#include "engine/core/registry.hpp"
#include "engine/tween/auto_rotate.hpp"
#include "engine/tween/tween_player.hpp"

namespace cc {

void registerTweenTypes(Registry& reg) {
  // isPlaying is registered as read-only since it is computed from the running tween. The validate
  // hook passes on the text of check(), the same test that play() repeats before it creates a
  // tween.
  reg.add<TweenPlayer>("TweenPlayer")
      .field("kind", &TweenPlayer::kind)
      .field("target", &TweenPlayer::target)
      .field("axes", &TweenPlayer::axes)
      .field("space", &TweenPlayer::space)
      .field("time", &TweenPlayer::time)
      .field("speed", &TweenPlayer::speed)
      .field("delay", &TweenPlayer::delay)
      .field("ease", &TweenPlayer::ease)
      .field("loop", &TweenPlayer::loop)
      .field("loops", &TweenPlayer::loops)
      .field("ignoreTimeScale", &TweenPlayer::ignoreTimeScale)
      .field("relative", &TweenPlayer::relative)
      .field("jumpPower", &TweenPlayer::jumpPower)
      .field("jumps", &TweenPlayer::jumps)
      .field("playOnStart", &TweenPlayer::playOnStart)
      .field("onComplete", &TweenPlayer::onComplete)
      .readOnly("isPlaying", &TweenPlayer::isPlaying)
      .method("play", &TweenPlayer::play)
      .method("stop", &TweenPlayer::stop)
      .validate([](const TweenPlayer& p) { return p.check(); });
  reg.add<AutoRotate>("AutoRotate")
      .field("degreesPerSecond", &AutoRotate::degreesPerSecond)
      .field("worldSpace", &AutoRotate::worldSpace)
      .field("ignoreTimeScale", &AutoRotate::ignoreTimeScale);
}

}  // namespace cc
