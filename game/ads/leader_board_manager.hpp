#pragma once
// The leaderboard button of a screen: signs in and submits the coin balance as the score. No
// games service is reached: sign-in only ever fails (offline) or stays unanswered (online).
#include <functional>
#include <string>

#include "engine/core/behaviour.hpp"

namespace cc {

class LeaderBoardManager : public Behaviour {
 public:
  using Callback = std::function<void()>;

  static inline bool IsLoginSucccessful = false;
  static inline int highestGameScore = 0;
  static void resetStatics() {
    IsLoginSucccessful = false;
    highestGameScore = 0;
  }

  Ref<Object> Panel_loginFailed;
  std::string leaderBoardId = "CgkI_cargochase_coins";  // a setting of the games service

  void awake() override;

  void LoginPlayServices();
  void Login();
  void ShowLeaderBoard_ButtonCall();
  void ShowPanel_loginFailed();
  void ClosePanel_loginFailed();
  void LoginGooglePlay(const Callback& successEvent, const Callback& failEvent, const Callback& noInternetEvent);
  void LoginSuccessfull();
  void LoginFailed();
  void ScoreAdded();
  void SubmitScoreToGooglePlay();
  // Static in shape; the log of the engine that runs the call is passed along.
  static void SubmitScore(Engine& engine, float score, const std::string& lbId, const Callback& EventCalled);
  static void ShowLeaderBoard(const std::string& lbId);
};

}  // namespace cc
