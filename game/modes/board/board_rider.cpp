/*
 * Builds the board and rider models once on waking, then leans the rider each frame by how fast
 * the object's yaw changes. Look and board are read at that point, so later changes do not alter
 * the models.
 */
#include "game/modes/board/board_rider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/core/game_manager.hpp"

namespace cc {

int BoardRider::boardLook() const {
  // A set board is capped at 2; otherwise gunNum counts from 1, so 2 gives look 1.
  if (board >= 0) return std::min(board, 2);
  return std::clamp(GameManager::Instance().gunNum - 1, 0, 2);
}

void BoardRider::awake() {
  Scene& s = object().scene();
  Object& deck = s.createObject("BoardModel", &object());
  deck.transform().setLocalPosition({0, footHeight, 0});
  deck.transform().setLocalScale({1.6f, 1.6f, 1.6f});
  deck.addComponent<MeshRenderer>().art = "board:" + std::to_string(boardLook());
  Object& figure = s.createObject("RiderModel", &object());
  figure.transform().setLocalPosition({0, footHeight + 0.28f, 0});
  figure.transform().setLocalScale({0.8f, 0.8f, 0.8f});
  figure.addComponent<MeshRenderer>().art = "character:" + std::to_string(std::clamp(look, 0, 3));
  figure_ = &figure;
  lastYaw_ = transform().eulerAngles().y;
}

void BoardRider::lateUpdate() {
  Object* figure = figure_.get();
  const float dt = engine().clock().deltaTime;
  // No time passed means no turn rate to divide by; lastYaw_ stays, so the turn counts in the next
  // frame.
  if (!figure || dt <= 0) return;
  const float yaw = transform().eulerAngles().y;
  float turn = yaw - lastYaw_;
  // Crossing north from 359 to 1 reads as -358 and becomes 2.
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  lastYaw_ = yaw;
  // Leans into the turn, a few degrees per unit of turn rate, eased.
  const float target = std::clamp(-turn / dt * 0.12f, -18.0f, 18.0f);
  // The cap of 1 keeps a long frame from overshooting the target.
  lean_ += (target - lean_) * std::min(1.0f, dt * 6);
  figure->transform().setLocalEulerAngles({0, 0, lean_});
}

void BoardRider::registerType(Registry& reg) {
  reg.add<BoardRider>("BoardRider")
      .field("look", &BoardRider::look)
      .field("board", &BoardRider::board)
      .field("footHeight", &BoardRider::footHeight)
      .readOnly("boardLook", [](const BoardRider& r) { return r.boardLook(); });
}

}  // namespace cc
