/*
 * Turns the object towards the player each frame until the level is won, lost or out of time,
 * after which it keeps its last heading.
 */
#include "game/modes/stealth/public_detect.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void publicDetect::start() {
  chAnim = object().getComponent<Animator>();
  GameControler = engine().findObjectOfType<gameControler>();
}

void publicDetect::update() {
  gameControler* gc = GameControler.get();
  if (!gc || gc->gameWin || gc->gameOver || gc->timeOver) return;
  Object* player = gc->gamePlayer.get();
  if (!player) return;
  const Vec3 p = player->transform().position();
  const Vec3 own = transform().position();
  if (std::abs(p.x - own.x) < 1e-4f && std::abs(p.z - own.z) < 1e-4f) return;  // straight above: no heading
  // Aiming at the object's own height keeps the turn level, so a player standing higher or lower
  // does not tilt it.
  transform().lookAt({p.x, own.y, p.z});
}

}  // namespace cc
