#pragma once
// A bar image that fills up to a set value, one full bar per second.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Image;

class fillBarValue : public Behaviour {
 public:
  float fillValue = 1;
  bool startFilling = false;
  Ref<Image> fillImage;  // found when enabled

  void onEnable() override;
  void update() override;
};

}  // namespace cc
