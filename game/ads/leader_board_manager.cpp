/*
 * Runs a sign-in attempt for the leaderboard button and turns its outcome into a failure panel or
 * an on-screen notice. The stored coin balance doubles as the score. The login flag is static and
 * so shared by all instances: it decides whether a press skips the sign-in, and whether
 * SubmitScore goes past its first line.
 */
#include "game/ads/leader_board_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "game/core/screen_notice.hpp"

namespace cc {

void LeaderBoardManager::awake() {
  // Without a stored balance the shared highest score keeps its earlier value.
  if (engine().store().hasKey("coinsCounter")) highestGameScore = engine().store().getInt("coinsCounter");
}

void LeaderBoardManager::LoginPlayServices() {
  if (IsLoginSucccessful) {
    ShowLeaderBoard_ButtonCall();
    return;
  }
  LoginGooglePlay([this] { LoginSuccessfull(); }, [this] { LoginFailed(); }, [this] { LoginFailed(); });
}

void LeaderBoardManager::Login() {
  if (IsLoginSucccessful) return;
  LoginGooglePlay([this] { LoginSuccessfull(); }, [this] { LoginFailed(); }, [this] { LoginFailed(); });
}

void LeaderBoardManager::LoginGooglePlay(const Callback&, const Callback&, const Callback& noInternetEvent) {
  // The sign-in has no service behind it: online it never answers, so the screen says why.
  if (engine().platform().reachability() == 0) {
    // Both callers pass LoginFailed here, so being offline opens the failure panel before the call
    // returns.
    if (noInternetEvent) noInternetEvent();
    return;
  }
  ScreenNotice::post(engine(), "No games service on this device: the leaderboard is not available");
}

void LeaderBoardManager::LoginSuccessfull() { SubmitScoreToGooglePlay(); }
void LeaderBoardManager::ShowLeaderBoard_ButtonCall() { SubmitScoreToGooglePlay(); }
void LeaderBoardManager::LoginFailed() { ShowPanel_loginFailed(); }

void LeaderBoardManager::ShowPanel_loginFailed() {
  Object* p = Panel_loginFailed.get();
  if (p && !p->activeSelf()) p->setActive(true);
}

void LeaderBoardManager::ClosePanel_loginFailed() {
  if (Object* p = Panel_loginFailed.get()) p->setActive(false);
}

void LeaderBoardManager::SubmitScoreToGooglePlay() {
  int balance = engine().store().getInt("coinsCounter");
  SubmitScore(engine(), static_cast<float>(balance), leaderBoardId, [this] { ScoreAdded(); });
}

void LeaderBoardManager::SubmitScore(Engine& engine, float score, const std::string& lbId, const Callback&) {
  if (!IsLoginSucccessful) return;
  // The cast drops the decimals that std::to_string prints for a float: 250 is logged as 250, not
  // 250.000000.
  engine.log().debug("Calling " + lbId + " : " + std::to_string(static_cast<long long>(score)));
}

void LeaderBoardManager::ShowLeaderBoard(const std::string&) {}

void LeaderBoardManager::ScoreAdded() { engine().log().debug("Success"); }

}  // namespace cc
