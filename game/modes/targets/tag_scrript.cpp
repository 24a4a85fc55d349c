/*
 * Scales the tag labels up and down with tweens. update waits for showtag, set by TargetDirector
 * when level 1 starts, and fires once; each finished growth then calls hidetags by name.
 */
#include "game/modes/targets/tag_scrript.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tween_service.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"

namespace cc {

void tagScrript::update() {
  GameManager& gm = GameManager::Instance();
  if (!gm.firsttimetag || !gm.showtag || engine().store().getInt(gameConstants::currentLevel) != 1) return;
  scaleTags(Vec3::one(), 0.5f, true);
  // Cleared at once, or the next frame would start the tweens again.
  gm.firsttimetag = false;
}

void tagScrript::hidetags() { scaleTags(Vec3::zero(), 4, false); }

void tagScrript::scaleTags(Vec3 to, float delay, bool thenHide) {
  auto* tweens = engine().service<TweenService>();
  for (int i = 1; i <= kTags; ++i) {
    const std::string name = "tag" + std::to_string(i);
    Object* tag = engine().findByName(name);
    if (!tag) {
      engine().log().error("tagScrript: the scene has no object \"" + name + "\"", "game");
      continue;
    }
    if (!tweens) continue;
    Tween& t = tweens->scaleTo(*tag, to).time(1).delay(delay).ease(Ease::Linear);
    // Only growing asks for the hiding; if shrinking did too, hidetags would keep calling itself.
    if (thenHide) t.onComplete("hidetags", TweenService::target(object()));
  }
}

}  // namespace cc
