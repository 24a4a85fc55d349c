/*
 * Forwards each panel button to the shared ad manager and writes the rewarded outcomes into two
 * text labels. Every action looks the manager up afresh, so a press made without one logs an error
 * and asks for no ad. Rewarded outcomes come back through the two callbacks handed over in
 * ShowRewardedAd.
 */
#include "game/ads/ads_calling_script.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "game/ads/mob_ads_network.hpp"
#include "game/core/ui_access.hpp"

namespace cc {

namespace {
MobAdsNetwork* manager(Engine& e) {
  MobAdsNetwork* m = MobAdsNetwork::instance.get();
  if (!m) e.log().error("AdsCallingScript: there is no ad manager", "ads");
  return m;
}
}  // namespace

void AdsCallingScript::InitializeAds() {
  if (MobAdsNetwork* m = manager(engine())) m->InitializeAds();
  ui::setText(successCount.get(), "0", "AdsCallingScript");
  ui::setText(failCOunt.get(), "0", "AdsCallingScript");
}

void AdsCallingScript::ShowIntersitial() {
  if (MobAdsNetwork* m = manager(engine())) m->ShowInterstitial();
}

void AdsCallingScript::ShowBanner() {
  if (MobAdsNetwork* m = manager(engine())) m->showBanner();
}

void AdsCallingScript::HideBanner() {
  if (MobAdsNetwork* m = manager(engine())) m->HideBanner();
}

void AdsCallingScript::ShowRewardedAd() {
  MobAdsNetwork* m = manager(engine());
  if (!m) return;
  // The outcome can arrive long after the press, so the callbacks hold a Ref and test it before
  // touching a panel that may be gone.
  Ref<AdsCallingScript> self(this);
  m->ShowRewardedAd([self] { if (auto* s = self.get()) s->RewardSuccessfull(); },
                    [self] { if (auto* s = self.get()) s->RewardFailed(); });
}

void AdsCallingScript::RewardSuccessfull() {
  success += 1;
  ui::setText(successCount.get(), std::to_string(success), "AdsCallingScript");
}

void AdsCallingScript::RewardFailed() {
  fails += 1;
  ui::setText(failCOunt.get(), std::to_string(fails), "AdsCallingScript");
}

}  // namespace cc
