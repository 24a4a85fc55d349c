#pragma once
// Alpha, interactability and pointer blocking for a whole branch of the UI; nested groups
// multiply their alphas and all must allow interaction and blocking.
#include "engine/core/component.hpp"

namespace cc {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
};

}  // namespace cc
