/*
 * Runs the garage around rightCounter, the index of the vehicle on show, which selects the car,
 * stats, price and store key. A stored 2 means owned, and 1 means locked with its price shown. up
 * and down swap the display at once, then moveUp refreshes the lock 0.1 s later and accepts the
 * next press. Buying and the rewarded unlock both finish by storing 2, and loadScene lets only
 * such a vehicle through.
 */
#include "game/frontend/vehicle_selection.hpp"

#include <cctype>
#include <limits>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/game_constants.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/screen_notice.hpp"
#include "game/frontend/frontend_common.hpp"
#include "game/core/ui_access.hpp"

namespace cc {

namespace {
// Index of the last vehicle, where up stops.
constexpr int kLast = 6;
constexpr const char* kLockedNotice = "This truck is locked: buy it or watch a video to unlock it";

// Gives null for an index outside the list, so the scene's lists may differ in length without a
// read past the end.
template <class T>
T* at(const std::vector<Ref<T>>& v, int i) {
  return (i >= 0 && i < static_cast<int>(v.size())) ? v[static_cast<std::size_t>(i)].get() : nullptr;
}

std::string carKeyName(int index) {
  return (index >= 0 && index < static_cast<int>(gameConstants::cars.size())) ? std::string(gameConstants::cars[static_cast<std::size_t>(index)]) : std::string();
}
}  // namespace

// Returns nothing rather than 0 for unreadable text, so a caller can tell a bad price from a free
// one. " 1500 " gives 1500, while "1,500", "+" and an empty text give nothing.
std::optional<int> vehicleSelection::parsePrice(const std::string& text) {
  std::size_t i = 0, n = text.size();
  while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  while (n > i && std::isspace(static_cast<unsigned char>(text[n - 1]))) --n;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= n) return std::nullopt;
  long long value = 0;
  for (; i < n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // One more than the int maximum is let through here because it is the magnitude of the int
    // minimum; the check after the sign is applied refuses it when positive. Stopping this early
    // also keeps value itself from overflowing on long digit strings.
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return std::nullopt;
  return static_cast<int>(value);
}

int vehicleSelection::carKey(int index) const {
  std::string key = carKeyName(index);
  return key.empty() ? 0 : engine().store().getInt(key);
}

// The panel is the grandparent of the price text, so the scene must keep that nesting; a missing
// level gives null.
Object* vehicleSelection::pricePanel(int index) const {
  Object* text = at(carPurchaseCoinsText, index);
  Object* parent = text ? text->parent() : nullptr;
  return parent ? parent->parent() : nullptr;
}

void vehicleSelection::showBalance() { ui::setText(coinsText.get(), frontend::coinsTextValue(engine()), "vehicleSelection"); }

void vehicleSelection::start() {
  Engine& e = engine();
  Store& s = e.store();
  if (gameConstants::showAds) {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->showBanner();
  }
  // Turns a stored 0 into 1, since activeCurrentPrice shows a price only for exactly 1. Vehicles
  // already at 2 are left alone.
  for (auto key : gameConstants::cars) {
    if (s.getInt(key) == 0) s.setInt(key, 1);
  }
  // The first vehicle is always owned, so there is one to drive. This follows the loop, which may
  // just have set it to 1.
  s.setInt(gameConstants::cars[0], 2);
  if (gameConstants::playBgSound) {
    bgAudio = frontend::musicSource(e);
    if (AudioSource* a = bgAudio.get()) {
      a->ignoreListenerVolume = true;
      a->volume = s.getFloat(gameConstants::bgVolume);
    }
  }
  ui::show(lockImage.get(), false);
  ui::show(pricePanel(0), false);
  showBalance();
  e.setTimeScale(1);
  frontend::unPauseListener(e);
  btnLCheck = false;
  btnRCheck = false;
  entry = false;
  selected = true;
  // The button names run against the index: "rightBtn" is off at vehicle 0 and "leftBtn" at the
  // last one.
  ui::setInteractable(e.scene().findByName("rightBtn", true), false, "vehicleSelection");
}

// entry blocks further steps until moveUp clears it, so quick taps cannot overlap two changes.
void vehicleSelection::up() {
  if (rightCounter < 0 || entry || btnRCheck) return;
  frontend::buttonSound(engine());
  entry = true;
  // The index must move before activeCurrentPrice, which reads the ownership of rightCounter
  // itself.
  rightCounter += 1;
  activeCurrentPrice(rightCounter);
  ui::show(at(Cars, rightCounter - 1), false);
  if (Object* car = at(Cars, rightCounter)) {
    // The pose is copied before the car is switched on, so it appears already in place.
    if (Object* pose = at(carPoses, rightCounter)) car->transform().setLocalPosition(pose->transform().localPosition());
    car->setActive(true);
  }
  ui::show(at(carStats, rightCounter - 1), false);
  ui::show(at(carStats, rightCounter), true);
  Scene& sc = engine().scene();
  if (rightCounter == kLast) {
    ui::setInteractable(sc.findByName("leftBtn", true), false, "vehicleSelection");
    btnRCheck = true;
  }
  if (rightCounter > 0) {
    ui::setInteractable(sc.findByName("rightBtn", true), true, "vehicleSelection");
    btnLCheck = false;
  }
  invoke("moveUp", 0.1f);
}

// Mirror of up: the vehicle being left is now at rightCounter + 1, and the end of the range is
// index 0.
void vehicleSelection::down() {
  if (rightCounter > kLast || btnLCheck || entry) return;
  frontend::buttonSound(engine());
  entry = true;
  rightCounter -= 1;
  ui::show(at(Cars, rightCounter + 1), false);
  if (Object* car = at(Cars, rightCounter)) {
    if (Object* pose = at(carPoses, rightCounter)) car->transform().setLocalPosition(pose->transform().localPosition());
    car->setActive(true);
  }
  ui::show(at(carStats, rightCounter + 1), false);
  ui::show(at(carStats, rightCounter), true);
  activeCurrentPrice(rightCounter);
  Scene& sc = engine().scene();
  if (rightCounter == 0) {
    ui::setInteractable(sc.findByName("rightBtn", true), false, "vehicleSelection");
    btnLCheck = true;
  }
  if (rightCounter <= kLast - 1) {
    ui::setInteractable(sc.findByName("leftBtn", true), true, "vehicleSelection");
    btnRCheck = false;
  }
  invoke("moveUp", 0.1f);
}

void vehicleSelection::moveUp() {
  LockFunc();
  entry = false;
}

// Anything but 2 shows the lock, including the 0 that carKey returns for an index without a key.
void vehicleSelection::LockFunc() { ui::show(lockImage.get(), carKey(rightCounter) != 2); }

void vehicleSelection::onCompletelvlMove() {
  activeCurrentPrice(rightCounter);
  LockFunc();
}

// Number only picks the panel, while ownership is read for rightCounter, so callers should pass
// the current index. All panels are hidden first, leaving at most one visible.
void vehicleSelection::activeCurrentPrice(int Number) {
  for (int i = 0; i < static_cast<int>(carPurchaseCoinsText.size()); ++i) ui::show(pricePanel(i), false);
  if (carKey(rightCounter) == 1) ui::show(pricePanel(Number), true);
}

// Unreadable text becomes 0 here, which is why purchase calls parsePrice directly.
int vehicleSelection::convertTextToInt(int textNumber) {
  return parsePrice(ui::text(at(carPurchaseCoinsText, textNumber))).value_or(0);
}

void vehicleSelection::purchase() {
  Engine& e = engine();
  frontend::buttonSound(e);
  Object* priceText = at(carPurchaseCoinsText, rightCounter);
  std::optional<int> price = parsePrice(ui::text(priceText));
  if (!price) {
    // A price that cannot be read must never give the vehicle away.
    Object* car = at(Cars, rightCounter);
    e.log().error("vehicleSelection: vehicle " + std::to_string(rightCounter) + " (" + carKeyName(rightCounter) +
                      (car ? ", \"" + car->name() + "\"" : std::string()) + ") has no valid price text \"" + ui::text(priceText) +
                      "\"; purchase refused",
                  "frontend");
    return;
  }
  if (gameConstants::buyProcess(e, *price)) {
    // Ownership is stored before the refresh, so activeCurrentPrice no longer finds a 1 and the
    // price panel stays hidden.
    e.store().setInt(carKeyName(rightCounter), 2);
    activeCurrentPrice(rightCounter);
    showBalance();
    ui::show(lockImage.get(), false);
  } else {
    ui::show(moneyWarning.get(), true);
  }
}

void vehicleSelection::showWatchAdPopupUnlockTruck(int value) {
  frontend::buttonSound(engine());
  ui::show(watchAdPopupUnlockTruck.get(), value != 0);
}

void vehicleSelection::showRewardedUnlockTruck1() {
  frontend::buttonSound(engine());
  ui::show(watchAdPopupUnlockTruck.get(), false);
  // With ads switched off the pop-up just closes, and neither the success nor the failure pop-up
  // follows.
  if (!gameConstants::showAds) return;
  // The ad answers through callbacks, so they hold a Ref and do nothing if it no longer yields
  // this component.
  Ref<vehicleSelection> self(this);
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) {
    ads->ShowRewardedAd([self] { if (auto* s = self.get()) s->successAd1(); },
                        [self] { if (auto* s = self.get()) s->failAd(); });
  } else {
    failAd();
  }
}

void vehicleSelection::successAd1() {
  std::string key = carKeyName(rightCounter);
  // An index without a key writes nothing to the store.
  if (!key.empty()) engine().store().setInt(key, 2);
  activeCurrentPrice(rightCounter);
  ui::show(lockImage.get(), false);
  ui::show(successPopupForTruck.get(), true);
}

void vehicleSelection::showWatchAdpopup(int value) {
  frontend::buttonSound(engine());
  ui::show(watchAdPopupEarnCash.get(), value != 0);
}

void vehicleSelection::showRewarded() {
  frontend::buttonSound(engine());
  ui::show(watchAdPopupEarnCash.get(), false);
  if (!gameConstants::showAds) return;
  Ref<vehicleSelection> self(this);
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) {
    ads->ShowRewardedAd([self] { if (auto* s = self.get()) s->successAd(); },
                        [self] { if (auto* s = self.get()) s->failAd(); });
  } else {
    failAd();
  }
}

void vehicleSelection::successAd() {
  // The 100 coins are added before showBalance, so the label shows the new total.
  gameConstants::updateCurrency(engine(), 100);
  showBalance();
  ui::show(successPopup.get(), true);
}

void vehicleSelection::failAd() { ui::show(failPopup.get(), true); }

void vehicleSelection::loadScene() {
  if (carKey(rightCounter) != 2) {
    ScreenNotice::post(engine(), kLockedNotice);
    return;
  }
  frontend::buttonSound(engine());
  // The choice is handed over through the shared GameManager, so it is set before the load is
  // requested.
  GameManager::Instance().carNumber = rightCounter;
  // Scenes are reached by build position: the next one from here, the previous one in back.
  // Reordering the build list changes where both lead.
  gameConstants::loadSpecificScene(engine(), object().scene().buildIndex() + 1);
}

void vehicleSelection::back() {
  frontend::buttonSound(engine());
  gameConstants::loadSpecificScene(engine(), object().scene().buildIndex() - 1);
}

}  // namespace cc
