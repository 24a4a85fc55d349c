#pragma once
// Mode selection: the level course, or the free mode once it is unlocked, stored as the shared
// game state's game mode; Play loads the course at once or the free mode after a loading panel.
#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/scene_manager.hpp"

namespace cc {

class AudioSource;

class modeHandler : public Behaviour {
 public:
  std::vector<Ref<Object>> highlighter;
  Ref<Object> freeModeLock;
  Ref<Object> warningPopup;
  Ref<Object> loading;
  Ref<Object> soonPopup;  // shown when the level course is not in this build yet
  Ref<Object> perText;
  bool startloading = false;
  std::shared_ptr<AsyncLoad> load;
  Ref<AudioSource> bgAudio;
  int selectedLevel = 0;
  // The career level that unlocks the free mode.
  int freeModeUnlockLevel = 5;

  void start() override;
  void update() override;

  void selectLevel(int selectedLevelNum);
  void levelLoad();
  void checkHighlighter(int num);
  void goBack();
  Routine loadNextScene();
};

}  // namespace cc
