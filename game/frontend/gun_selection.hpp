#pragma once
// Board selection: three boards, two of them bought with coins; the chosen one goes into the
// shared game state, celebrates and the next scene loads two seconds later.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace cc {

class gunSelection : public Behaviour {
 public:
  int rightCounter = 0;
  bool btnLCheck = false;
  bool btnRCheck = false;
  bool entry = false;
  std::vector<Ref<Object>> warnings;
  Ref<Object> unlockBtn;
  Ref<Object> gunLock;
  std::vector<Ref<Object>> hoverBoards;
  Ref<Object> coinsText;
  bool selected = false;
  std::vector<Ref<Object>> hoverWarning;
  std::string rewardedAdID = "ca-app-pub-3940256099942544/5224354917";

  void start() override;

  void up();
  void down();
  void onCompletelvlMove();
  void unLockBtnFunc();
  void unlockGun();
  void selectGun();
  void loadScene();
  void hideWarning();
  void hideHoverWarn();
  void back();

 private:
  void showBalance();
};

}  // namespace cc
