#pragma once
// Level selection: two pages of level buttons with locks and highlight, the chosen level stored
// as "currentLevel", and Play with a loading panel, an interstitial and a progress bar.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/scene_manager.hpp"

namespace cc {

class AudioSource;

class levelHandler : public Behaviour {
 public:
  int rightCounter = 0;
  bool btnLCheck = false;
  bool btnRCheck = false;
  bool entry = false;
  std::shared_ptr<AsyncLoad> load;
  Ref<Object> loading;
  Ref<Object> levelSelection;
  std::vector<Ref<Object>> locks;
  std::vector<Ref<Object>> highlighter;
  int selectedLevel = 0;
  bool startLoading = false;
  Ref<Object> bar;
  Ref<Object> privacyBox;
  std::vector<Ref<Object>> levelParts;
  Ref<AudioSource> btnSound;
  Ref<AudioSource> bgAudio;
  bool startBar = false;
  std::string privacyPolicyUrl = "https://cargochase.example.org/privacy#levels";

  void start() override;
  void update() override;

  void selectLevel(int selectedLevelNum);
  void levelLoad();
  void right();
  void left();
  void onCompletelvlMove();
  void openLocks(int num);
  void checkHighlighter(int num);
  void goBack();
  void PrivacyPolicy();
  void acceptBtn();
  void declineBtn();
  void visiSite();
  Routine startLoadingScene();

 private:
  void showPage(int page, bool on);
};

}  // namespace cc
