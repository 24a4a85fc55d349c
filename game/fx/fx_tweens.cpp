/*
 * Looks up the tween service through the behaviour's engine; callers must test the result, which
 * is null after the error is logged.
 */
#include "game/fx/fx_tweens.hpp"

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace cc {

TweenService* effectTweens(Behaviour& b, const char* type) {
  auto* tweens = b.engine().service<TweenService>();
  if (!tweens) b.engine().log().error(std::string(type) + " on \"" + b.object().path() + "\": no tween service", "fx");
  return tweens;
}

}  // namespace cc
