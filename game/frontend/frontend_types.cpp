/*
 * Ties the front-end behaviours to the string names under which scene data, buttons and calls by
 * name reach them. registerFrontendTypes() passes one Registry through the helpers, and each
 * helper adds its types and chains their fields and methods on to the result of add(). The strings
 * are a contract of their own: renaming a C++ member fails to compile here until the pointer is
 * updated, but a changed string still compiles and only breaks those who use the old name.
 * resetFrontendStatics() is separate and touches no Registry.
 */
#include "game/frontend/desktop_options_panel.hpp"
#include "game/frontend/frontend_types.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/registry.hpp"
#include "game/ads/ads_calling_script.hpp"
#include "game/ads/leader_board_manager.hpp"
#include "game/ads/mediation_placeholder.hpp"
#include "game/ads/rewarded_video.hpp"
#include "game/core/screen_notice.hpp"
#include "game/frontend/bg_sound_controller.hpp"
#include "game/frontend/gun_selection.hpp"
#include "game/frontend/level_handler.hpp"
#include "game/frontend/loading_text.hpp"
#include "game/frontend/menu_handler.hpp"
#include "game/frontend/mode_handler.hpp"
#include "game/frontend/modes_hub.hpp"
#include "game/frontend/popup_closer.hpp"
#include "game/frontend/quality_setting.hpp"
#include "game/frontend/start_text.hpp"
#include "game/frontend/time_handler.hpp"
#include "game/frontend/vehicle_selection.hpp"

namespace cc {

namespace {

// Registers the main menu. The helpers in this namespace are free functions, so each member they
// name must be accessible from outside its class; DesktopOptionsPanel avoids that need by
// registering itself in a static member.
void registerMenu(Registry& reg) {
  using M = menuHandler;
  // "loadLevel" is the one name in this chain that differs from its member: it runs
  // startLoadLevel(), so a search for the string does not lead straight to the method. "MoreGames"
  // and "moreGames" are two separate methods that differ only in the case of the first letter;
  // both entries are needed and their spelling must be kept exactly. "soundSetting" is a field,
  // while "soundSetting1" is a method.
  reg.add<M>("menuHandler")
      .field("exitBox", &M::exitBox)
      .field("playBox", &M::playBox)
      .field("privacyBox", &M::privacyBox)
      .field("soundSetting", &M::soundSetting)
      .field("newPolicy", &M::newPolicy)
      .field("loading", &M::loading)
      .field("startLoading", &M::startLoading)
      .field("IsPrivacyHidden", &M::IsPrivacyHidden)
      .field("bgMainSound", &M::bgMainSound)
      .field("gen", &M::gen)
      .field("IsProfileActive", &M::IsProfileActive)
      .field("IsSettingActive", &M::IsSettingActive)
      .field("VibBtn", &M::VibBtn)
      .field("soundBtn", &M::soundBtn)
      .field("musicBtn", &M::musicBtn)
      .field("vibOnOffSprite", &M::vibOnOffSprite)
      .field("soundOnOffSprite", &M::soundOnOffSprite)
      .field("musicOnOffSprite", &M::musicOnOffSprite)
      .field("steeringImages", &M::steeringImages)
      .field("buttonOnOff", &M::buttonOnOff)
      .field("steeringOnOff", &M::steeringOnOff)
      .field("coinsText", &M::coinsText)
      .field("bgAudio", &M::bgAudio)
      .field("btnPressed", &M::btnPressed)
      .field("privacyPolicyUrl", &M::privacyPolicyUrl)
      .field("developerPageUrl", &M::developerPageUrl)
      .field("secondDeveloperPageUrl", &M::secondDeveloperPageUrl)
      .method("resetVar", &M::resetVar)
      .method("loadGarage", &M::loadGarage)
      .method("playFunc", &M::playFunc)
      .method("loadStore", &M::loadStore)
      .method("shirtSelect", &M::shirtSelect)
      .method("loadTutorial", &M::loadTutorial)
      .method("loadLevel", &M::startLoadLevel)
      .method("showSoundSetting", &M::showSoundSetting)
      .method("hideSoundSetting", &M::hideSoundSetting)
      .method("soundSetting1", &M::soundSetting1)
      .method("musicSetting1", &M::musicSetting1)
      .method("VibSetting", &M::VibSetting)
      .method("SetSteeringController", &M::SetSteeringController)
      .method("acceptBtn", &M::acceptBtn)
      .method("declineBtn", &M::declineBtn)
      .method("HideConsent", &M::HideConsent)
      .method("hidePolicy", &M::hidePolicy)
      .method("PrivacyPolicy", &M::PrivacyPolicy)
      .method("visiSite", &M::visiSite)
      .method("rateUs", &M::rateUs)
      .method("MoreGames", &M::MoreGames)
      .method("moreGames", &M::moreGames)
      .method("showBanner", &M::showBanner)
      .method("showExitPopUp", &M::showExitPopUp)
      .method("noFunc", &M::noFunc)
      .method("QuitGame", &M::QuitGame)
      .method("Yesfunc", &M::Yesfunc)
      .method("loadModesHub", &M::loadModesHub);
}

// Registers the garage screen. Its rightCounter, btnLCheck, btnRCheck, entry and onCompletelvlMove
// names also appear on levelHandler and gunSelection, but each chain binds the members of its own
// class, so a change to one has to be repeated by hand in the others where it applies there.
void registerGarage(Registry& reg) {
  using V = vehicleSelection;
  // Names here are close enough to confuse: "showWatchAdPopupUnlockTruck" has a capital P in Popup
  // and "showWatchAdpopup" a small one. The methods ending in 1, "showRewardedUnlockTruck1" and
  // "successAd1", are distinct from "showRewarded" and "successAd", while there is a single
  // "failAd".
  reg.add<V>("vehicleSelection")
      .field("Cars", &V::Cars)
      .field("carStats", &V::carStats)
      .field("btnLCheck", &V::btnLCheck)
      .field("btnRCheck", &V::btnRCheck)
      .field("entry", &V::entry)
      .field("selected", &V::selected)
      .field("rightCounter", &V::rightCounter)
      .field("lockImage", &V::lockImage)
      .field("watchAdPopupUnlockTruck", &V::watchAdPopupUnlockTruck)
      .field("watchAdPopupEarnCash", &V::watchAdPopupEarnCash)
      .field("successPopup", &V::successPopup)
      .field("successPopupForTruck", &V::successPopupForTruck)
      .field("failPopup", &V::failPopup)
      .field("moneyWarning", &V::moneyWarning)
      .field("carPurchaseCoinsText", &V::carPurchaseCoinsText)
      .field("carPoses", &V::carPoses)
      .field("bgAudio", &V::bgAudio)
      .field("coinsText", &V::coinsText)
      .method("up", &V::up)
      .method("down", &V::down)
      .method("moveUp", &V::moveUp)
      .method("LockFunc", &V::LockFunc)
      .method("onCompletelvlMove", &V::onCompletelvlMove)
      .method("activeCurrentPrice", &V::activeCurrentPrice)
      .method("convertTextToInt", &V::convertTextToInt)
      .method("purchase", &V::purchase)
      .method("showWatchAdPopupUnlockTruck", &V::showWatchAdPopupUnlockTruck)
      .method("showRewardedUnlockTruck1", &V::showRewardedUnlockTruck1)
      .method("successAd1", &V::successAd1)
      .method("showWatchAdpopup", &V::showWatchAdpopup)
      .method("showRewarded", &V::showRewarded)
      .method("successAd", &V::successAd)
      .method("failAd", &V::failAd)
      .method("loadScene", &V::loadScene)
      .method("back", &V::back);
}

// Registers the level selection screen. It steps with "right" and "left" where vehicleSelection
// and gunSelection use "up" and "down", and it leaves with "goBack" where those two use "back", so
// a button copied between the screens needs its method name changed.
void registerLevels(Registry& reg) {
  using L = levelHandler;
  // privacyBox, privacyPolicyUrl, PrivacyPolicy, acceptBtn, declineBtn and visiSite are registered
  // on menuHandler as well. The two sets are bound separately, so the address and the box have to
  // be configured on each behaviour.
  reg.add<L>("levelHandler")
      .field("rightCounter", &L::rightCounter)
      .field("btnLCheck", &L::btnLCheck)
      .field("btnRCheck", &L::btnRCheck)
      .field("entry", &L::entry)
      .field("loading", &L::loading)
      .field("levelSelection", &L::levelSelection)
      .field("locks", &L::locks)
      .field("highlighter", &L::highlighter)
      .field("selectedLevel", &L::selectedLevel)
      .field("startLoading", &L::startLoading)
      .field("bar", &L::bar)
      .field("privacyBox", &L::privacyBox)
      .field("levelParts", &L::levelParts)
      .field("btnSound", &L::btnSound)
      .field("bgAudio", &L::bgAudio)
      .field("startBar", &L::startBar)
      .field("privacyPolicyUrl", &L::privacyPolicyUrl)
      .method("selectLevel", &L::selectLevel)
      .method("levelLoad", &L::levelLoad)
      .method("right", &L::right)
      .method("left", &L::left)
      .method("onCompletelvlMove", &L::onCompletelvlMove)
      .method("openLocks", &L::openLocks)
      .method("checkHighlighter", &L::checkHighlighter)
      .method("goBack", &L::goBack)
      .method("PrivacyPolicy", &L::PrivacyPolicy)
      .method("acceptBtn", &L::acceptBtn)
      .method("declineBtn", &L::declineBtn)
      .method("visiSite", &L::visiSite);
}

// Registers two screens, mode selection and gun selection, each through its own alias so that the
// member pointers stay short.
void registerModes(Registry& reg) {
  using H = modeHandler;
  // "startloading" has a small l here, while menuHandler and levelHandler register "startLoading".
  // selectLevel, levelLoad, checkHighlighter and goBack share their names with levelHandler, so
  // which one a call reaches depends on the component it is aimed at.
  reg.add<H>("modeHandler")
      .field("highlighter", &H::highlighter)
      .field("freeModeLock", &H::freeModeLock)
      .field("warningPopup", &H::warningPopup)
      .field("loading", &H::loading)
      .field("soonPopup", &H::soonPopup)
      .field("perText", &H::perText)
      .field("startloading", &H::startloading)
      .field("bgAudio", &H::bgAudio)
      .field("selectedLevel", &H::selectedLevel)
      .field("freeModeUnlockLevel", &H::freeModeUnlockLevel)
      .method("selectLevel", &H::selectLevel)
      .method("levelLoad", &H::levelLoad)
      .method("checkHighlighter", &H::checkHighlighter)
      .method("goBack", &H::goBack);

  using G = gunSelection;
  // gunSelection passes "onCompletelvlMove", "hideWarning", "hideHoverWarn" and "loadScene" to
  // invoke() as strings, so renaming one here means changing it there too. The order inside the
  // lists matters: hoverBoards is indexed by rightCounter, and warnings holds the notice for gun1
  // first and gun2 second. start() sets selected, entry, btnLCheck and btnRCheck to false, so
  // values configured for them do not last, whereas it leaves rightCounter as it finds it.
  reg.add<G>("gunSelection")
      .field("rightCounter", &G::rightCounter)
      .field("btnLCheck", &G::btnLCheck)
      .field("btnRCheck", &G::btnRCheck)
      .field("entry", &G::entry)
      .field("warnings", &G::warnings)
      .field("unlockBtn", &G::unlockBtn)
      .field("gunLock", &G::gunLock)
      .field("hoverBoards", &G::hoverBoards)
      .field("coinsText", &G::coinsText)
      .field("selected", &G::selected)
      .field("hoverWarning", &G::hoverWarning)
      .field("rewardedAdID", &G::rewardedAdID)
      .method("up", &G::up)
      .method("down", &G::down)
      .method("onCompletelvlMove", &G::onCompletelvlMove)
      .method("unLockBtnFunc", &G::unLockBtnFunc)
      .method("unlockGun", &G::unlockGun)
      .method("selectGun", &G::selectGun)
      .method("loadScene", &G::loadScene)
      .method("hideWarning", &G::hideWarning)
      .method("hideHoverWarn", &G::hideHoverWarn)
      .method("back", &G::back);
}

// Registers the mode hub and the behaviours that need only a few names or none.
void registerSmall(Registry& reg) {
  // pickerMode and pickerPage are exposed next to the object references, so they can be read and
  // written by name like any other field. "resetVar" also exists on menuHandler, and "back" on
  // vehicleSelection and gunSelection; each runs the method of its own class.
  reg.add<modesHub>("modesHub")
      .field("adTestButton", &modesHub::adTestButton)
      .field("adTestPanel", &modesHub::adTestPanel)
      .field("soonPopup", &modesHub::soonPopup)
      .field("btnPressed", &modesHub::btnPressed)
      .field("levelPanel", &modesHub::levelPanel)
      .field("levelTitle", &modesHub::levelTitle)
      .field("prevPage", &modesHub::prevPage)
      .field("nextPage", &modesHub::nextPage)
      .field("levelTiles", &modesHub::levelTiles)
      .field("pickerMode", &modesHub::pickerMode)
      .field("pickerPage", &modesHub::pickerPage)
      .method("openLevels", &modesHub::openLevels)
      .method("pickLevel", &modesHub::pickLevel)
      .method("turnPage", &modesHub::turnPage)
      .method("closeLevels", &modesHub::closeLevels)
      .method("loadMode", &modesHub::loadMode)
      .method("back", &modesHub::back)
      .method("showAdTestPanel", &modesHub::showAdTestPanel)
      .method("resetVar", &modesHub::resetVar);
  // "SetQualitySetting" and "SetQuality" are two different methods, so a shortened name still
  // finds something, but not the same thing.
  reg.add<QualitySetting>("QualitySetting")
      .field("ticks", &QualitySetting::ticks)
      .method("SetQualitySetting", &QualitySetting::SetQualitySetting)
      .method("SetQuality", &QualitySetting::SetQuality)
      .method("ReturnMemory", &QualitySetting::ReturnMemory);
  // Added by name alone: it has nothing to configure, and awake() overrides a method of Behaviour,
  // so it needs no entry of its own.
  reg.add<BgSoundController>("BgSoundController");
  reg.add<PopupCloser>("PopupCloser").method("close", &PopupCloser::close).method("open", &PopupCloser::open);
  // The capitals in "loadingWithOutAD" follow the member, and data that sets the field has to
  // repeat them.
  reg.add<LoadingText>("LoadingText")
      .field("loadingWithOutAD", &LoadingText::loadingWithOutAD)
      .field("loadingWithAD", &LoadingText::loadingWithAD);
  // The type is "startText" and its field "startingText"; they are easy to swap.
  reg.add<startText>("startText").field("startingText", &startText::startingText);
  // "f_Munites" and "f_Miliseconds" are spelled as on the members. Correcting only the strings
  // would compile and leave data that uses the present names without a field to match.
  reg.add<TimeHandler>("TimeHandler")
      .field("f_Seconds", &TimeHandler::f_Seconds)
      .field("f_Munites", &TimeHandler::f_Munites)
      .field("f_Miliseconds", &TimeHandler::f_Miliseconds);
}

// Registers the rewarded video, the ad calls, the mediation placeholder and the leaderboard.
void registerAdsSide(Registry& reg) {
  using R = RewardedVideo;
  // "ShowRewardedAd" is also a method of AdsCallingScript below, so a button has to be aimed at
  // the right component as well as the right name.
  reg.add<R>("RewardedVideo")
      .field("activeScene", &R::activeScene)
      .method("ShowRewardedAd", &R::ShowRewardedAd)
      .method("CreateAndLoadRewardedAd", &R::CreateAndLoadRewardedAd);
  using A = AdsCallingScript;
  // "ShowIntersitial" and "failCOunt" are the exact names to use from outside; the success counter
  // beside it, "successCount", has ordinary capitals.
  reg.add<A>("AdsCallingScript")
      .field("success", &A::success)
      .field("fails", &A::fails)
      .field("successCount", &A::successCount)
      .field("failCOunt", &A::failCOunt)
      .method("InitializeAds", &A::InitializeAds)
      .method("ShowIntersitial", &A::ShowIntersitial)
      .method("ShowBanner", &A::ShowBanner)
      .method("HideBanner", &A::HideBanner)
      .method("ShowRewardedAd", &A::ShowRewardedAd)
      .method("RewardSuccessfull", &A::RewardSuccessfull)
      .method("RewardFailed", &A::RewardFailed);
  reg.add<MediationPlaceholder>("MediationPlaceholder");
  using B = LeaderBoardManager;
  // "LoginPlayServices" and "Login" are separate entries, as are "LoginFailed" and
  // "ShowPanel_loginFailed". The panel names have a small l after the underscore, which matches
  // the field "Panel_loginFailed".
  reg.add<B>("LeaderBoardManager")
      .field("Panel_loginFailed", &B::Panel_loginFailed)
      .field("leaderBoardId", &B::leaderBoardId)
      .method("LoginPlayServices", &B::LoginPlayServices)
      .method("Login", &B::Login)
      .method("ShowLeaderBoard_ButtonCall", &B::ShowLeaderBoard_ButtonCall)
      .method("ShowPanel_loginFailed", &B::ShowPanel_loginFailed)
      .method("ClosePanel_loginFailed", &B::ClosePanel_loginFailed)
      .method("LoginSuccessfull", &B::LoginSuccessfull)
      .method("LoginFailed", &B::LoginFailed)
      .method("ScoreAdded", &B::ScoreAdded)
      .method("SubmitScoreToGooglePlay", &B::SubmitScoreToGooglePlay);
}

}  // namespace

// Has to run before anything looks these types up by name. A new front-end behaviour needs a call
// here, either to its own registerType(), as the first two have, or through one of the helpers
// above.
void registerFrontendTypes(Registry& reg) {
  DesktopOptionsPanel::registerType(reg);
  ScreenNotice::registerType(reg);
  registerMenu(reg);
  registerGarage(reg);
  registerLevels(reg);
  registerModes(reg);
  registerSmall(reg);
  registerAdsSide(reg);
}

// Lists the classes that offer resetStatics(); a behaviour that gains static state needs its call
// added here. If the BgSoundController reference stayed set to a live object, the next controller
// to wake would destroy its own object and not become the kept one.
void resetFrontendStatics() {
  BgSoundController::resetStatics();
  RewardedVideo::resetStatics();
  LeaderBoardManager::resetStatics();
}

}  // namespace cc
