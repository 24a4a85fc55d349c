#pragma once
// On a win panel: shows the finish photo of the level's final checkpoint when one was taken, and
// sizes the panel for it; a level won another way shows the panel without the photo.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class RawImage;
class RectTransform;

class FinishPhotoView : public Behaviour {
 public:
  Ref<RawImage> photo;
  Ref<RectTransform> box;        // the panel's box, made taller for the photo
  float boxHeightWithPhoto = 560;
  float boxHeightWithout = 400;

  void onEnable() override;
  // True when the last enabling found a photo.
  bool showing() const { return showing_; }

 private:
  bool showing_ = false;
};

}  // namespace cc
