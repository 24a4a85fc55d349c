/*
 * Moves this object onto the ball in each update and takes over its yaw alone, keeping its own
 * pitch and roll; without a ball it stays put.
 */
#include "game/modes/board/follow_ball_pos.hpp"

#include "engine/core/registry.hpp"

namespace cc {

void followBallPos::update() {
  Object* ball = Ball.get();
  if (!ball) return;
  Transform& t = transform();
  t.setPosition(ball->transform().position());
  const Vec3 own = t.eulerAngles();
  t.setEulerAngles({own.x, ball->transform().eulerAngles().y, own.z});
}

void followBallPos::registerType(Registry& reg) { reg.add<followBallPos>("followBallPos").field("Ball", &followBallPos::Ball); }

}  // namespace cc
