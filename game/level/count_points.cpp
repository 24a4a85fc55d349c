/*
 * Runs a chain of collectable points that are siblings under one parent, in child order.
 * checkPointCounter in GameManager is shared by them all: it is the number collected and also the
 * index of the next point. Collecting raises it, then updates the text and shows the next point,
 * or wins the level at the last one.
 */
#include "game/level/count_points.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

int countPoints::pointCount() const {
  Object* parent = object().parent();
  // Counts this point too; 0 without a parent.
  return parent ? static_cast<int>(parent->childCount()) : 0;
}

void countPoints::start() {
  GameControler = engine().findObjectOfType<gameControler>();
  once = false;
  if (gameControler* gc = GameControler.get()) {
    setText(gc->targetText.get(), std::to_string(pointCount() - GameManager::Instance().checkPointCounter));
  }
}

void countPoints::onTriggerEnter(const Contact& contact) {
  GameManager& gm = GameManager::Instance();
  const int n = pointCount();
  // Without a parent n is 0 and this returns, which is why parent needs no null check below.
  if (!isPlayer(contact.other) || once || gm.checkPointCounter >= n) return;
  if (!GameControler) GameControler = engine().findObjectOfType<gameControler>();
  gameControler* gc = GameControler.get();
  playSoundOf(engine(), "collectSound");
  gm.checkPointCounter += 1;
  if (gc) setText(gc->targetText.get(), std::to_string(n - gm.checkPointCounter));
  gm.hoverBoardRespawnPos = transform().position();
  Object* parent = object().parent();
  // With five points, collecting the second makes the counter 2 and shows child 2, the third
  // point; at the fifth, 5 >= 6 fails.
  if (n >= gm.checkPointCounter + 1) parent->child(static_cast<std::size_t>(gm.checkPointCounter))->setActive(true);
  if (gm.checkPointCounter == n && gc && !gc->gameOver && !gc->timeOver) {
    // Stopped before the 9 s wait, so the countdown does not run on after the win.
    gc->countdown.stop();
    playSoundOf(engine(), "cheerSound");
    gc->gameWin = true;
    gc->hideControls();
    invoke("levelComp", 9);
  }
  // The collected point's effect stays in the world after the point goes.
  if (Object* collected = parent->child(static_cast<std::size_t>(gm.checkPointCounter - 1))) {
    if (Object* effect = collected->child(0)) {
      effect->setActive(true);
      // Has to happen before the point is switched off, since an inactive parent would hide the
      // effect with it.
      effect->transform().setParent(nullptr, true);
    }
    collected->setActive(false);
  }
  once = true;
}

void countPoints::levelComp() {
  if (gameControler* gc = GameControler.get()) gc->gameWinFunc();
}

void countPoints::playNewHeliAnim() {
  Store& store = engine().store();
  // Only a 0 is raised to 1; other stored values stay as they are.
  if (store.getInt("hover2") == 0) store.setInt("hover2", 1);
  if (store.getInt("hover3") == 0) store.setInt("hover3", 1);
}

}  // namespace cc
