/*
 * Lets the player step through three boards, buy the locked ones and choose one. up() and down()
 * move rightCounter and set entry, which blocks further steps until onCompletelvlMove() runs half
 * a second later and updates the lock display. gun1 and gun2 in the Store hold 1 for locked and 2
 * for owned, while board 0 needs no purchase. A valid choice sets selected, which blocks stepping
 * and going back until loadScene() runs.
 */
#include "game/frontend/gun_selection.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/frontend/frontend_common.hpp"
#include "game/core/ui_access.hpp"

namespace cc {

namespace {
constexpr int kLast = 2;

// An index out of range gives null, which show() ignores, so a list with fewer entries than
// expected does no harm there.
Object* at(const std::vector<Ref<Object>>& v, int i) {
  return (i >= 0 && i < static_cast<int>(v.size())) ? v[static_cast<std::size_t>(i)].get() : nullptr;
}
}  // namespace

void gunSelection::showBalance() { ui::setText(coinsText.get(), frontend::coinsTextValue(engine()), "gunSelection"); }

void gunSelection::start() {
  Engine& e = engine();
  Store& s = e.store();
  // Checked on every start, so a coins value of 0 is raised to 100 again and not just the first
  // time. A gun entry of 0 becomes 1, the locked state that unLockBtnFunc() and unlockGun() test
  // for.
  if (s.getInt(gameConstants::coinsPreFix) == 0) s.setInt(gameConstants::coinsPreFix, 100);
  if (s.getInt(gameConstants::gun1) == 0) s.setInt(gameConstants::gun1, 1);
  if (s.getInt(gameConstants::gun2) == 0) s.setInt(gameConstants::gun2, 1);
  showBalance();
  selected = false;
  e.setTimeScale(1);
  frontend::unPauseListener(e);
  if (gameConstants::playBgSound) {
    if (AudioSource* a = frontend::musicSource(e)) a->volume = s.getFloat(gameConstants::bgVolume);
  }
  entry = false;
  btnLCheck = false;
  btnRCheck = false;
  ui::setInteractable(e.scene().findByName("rightBtn", true), false, "gunSelection");
  ui::show(unlockBtn.get(), false);
}

// From board 1 this hides board 1, shows board 2, disables "leftBtn" and sets btnRCheck, which
// refuses more steps up until down() clears it. "leftBtn" thus belongs to the upper end and
// "rightBtn" to the lower.
void gunSelection::up() {
  if (selected || rightCounter < 0 || entry || btnRCheck) return;
  frontend::buttonSound(engine());
  entry = true;
  rightCounter += 1;
  ui::show(at(hoverBoards, rightCounter - 1), false);
  ui::show(at(hoverBoards, rightCounter), true);
  Scene& sc = engine().scene();
  if (rightCounter == kLast) {
    ui::setInteractable(sc.findByName("leftBtn", true), false, "gunSelection");
    btnRCheck = true;
  }
  if (rightCounter > 0) {
    ui::setInteractable(sc.findByName("rightBtn", true), true, "gunSelection");
    btnLCheck = false;
  }
  invoke("onCompletelvlMove", 0.5f);
}

// Mirrors up(): from board 1 it reaches 0, disables "rightBtn" and sets btnLCheck. A step down
// from board 2 lands on 1, where "leftBtn" is enabled again.
void gunSelection::down() {
  if (selected || rightCounter > kLast || btnLCheck || entry) return;
  frontend::buttonSound(engine());
  entry = true;
  rightCounter -= 1;
  engine().log().debug(std::to_string(rightCounter));
  ui::show(at(hoverBoards, rightCounter), true);
  ui::show(at(hoverBoards, rightCounter + 1), false);
  Scene& sc = engine().scene();
  if (rightCounter == 0) {
    ui::setInteractable(sc.findByName("rightBtn", true), false, "gunSelection");
    btnLCheck = true;
  }
  if (rightCounter <= 1) {
    ui::setInteractable(sc.findByName("leftBtn", true), true, "gunSelection");
    btnRCheck = false;
  }
  invoke("onCompletelvlMove", 0.5f);
}

void gunSelection::onCompletelvlMove() {
  unLockBtnFunc();
  entry = false;
}

// Board 0 has no lock to show. A stored value other than 1 or 2 leaves the button and the lock as
// they were.
void gunSelection::unLockBtnFunc() {
  auto both = [this](bool on) {
    ui::show(unlockBtn.get(), on);
    ui::show(gunLock.get(), on);
  };
  if (rightCounter <= 0) {
    both(false);
    return;
  }
  if (rightCounter > kLast) return;
  int v = engine().store().getInt(rightCounter == 1 ? gameConstants::gun1 : gameConstants::gun2);
  if (v == 1) both(true);
  else if (v == 2) both(false);
}

// Acts only when the current board is still locked. Board 1 costs 500 and board 2 costs 1000, and
// a balance of exactly the price is enough. The purchase calls come before unLockBtnFunc() and
// showBalance(), which redraw from the state as it then stands.
void gunSelection::unlockGun() {
  Engine& e = engine();
  Store& s = e.store();
  if (rightCounter == 1 && s.getInt(gameConstants::gun1) == 1) {
    if (gameConstants::getMoney(e) < 500) {
      ui::show(at(warnings, 0), true);
      invoke("hideWarning", 2.0f);
      return;
    }
    // In spite of its name, hoverWarning[0] is shown here for a purchase that goes through.
    ui::show(at(hoverWarning, 0), true);
    gameConstants::buyProcess(e, 500);
    gameConstants::unlockGun1(e, 2);
    unLockBtnFunc();
    showBalance();
    invoke("hideHoverWarn", 2.0f);
  } else if (rightCounter == 2 && s.getInt(gameConstants::gun2) == 1) {
    if (gameConstants::getMoney(e) < 1000) {
      ui::show(at(warnings, 1), true);
      invoke("hideWarning", 2.0f);
      return;
    }
    ui::show(at(hoverWarning, 0), true);
    gameConstants::buyProcess(e, 1000);
    gameConstants::unlockGun2(e, 2);
    unLockBtnFunc();
    showBalance();
    ui::show(unlockBtn.get(), false);
    invoke("hideHoverWarn", 2.0f);
  }
}

void gunSelection::selectGun() {
  Engine& e = engine();
  bool choosable = rightCounter <= 0 ||
                   (rightCounter == 1 && e.store().getInt(gameConstants::gun1) == 2) ||
                   (rightCounter == 2 && e.store().getInt(gameConstants::gun2) == 2);
  if (choosable) {
    // gunNum counts from 1: board 0 gives 1 and board 2 gives 3.
    GameManager::Instance().gunNum = rightCounter + 1;
    selected = true;
    ui::callMethod(ui::findInChildren(at(hoverBoards, rightCounter), "Animator"), "setTrigger", "win", "gunSelection");
    if (Object* yeah = e.scene().findByName("yeah", true)) {
      if (auto* a = yeah->getComponent<AudioSource>()) a->play();
    }
    invoke("loadScene", 2.0f);
  }
  // Also played for a locked board, where the press has no other effect.
  frontend::buttonSound(e);
}

// The target is the next scene in build order and back() takes the previous one, so reordering the
// scene list changes where both lead.
void gunSelection::loadScene() { gameConstants::loadSpecificScene(engine(), object().scene().buildIndex() + 1); }

// Hides both warnings, so one delayed call serves either gun.
void gunSelection::hideWarning() {
  ui::show(at(warnings, 0), false);
  ui::show(at(warnings, 1), false);
}

void gunSelection::hideHoverWarn() {
  for (int i = 0; i < 3; ++i) ui::show(at(hoverWarning, i), false);
}

void gunSelection::back() {
  if (selected) return;
  frontend::buttonSound(engine());
  gameConstants::loadSpecificScene(engine(), object().scene().buildIndex() - 1);
}

}  // namespace cc
