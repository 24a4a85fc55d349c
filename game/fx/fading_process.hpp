#pragma once
// On a full-screen image: each time it is enabled, fades the image to opaque black in steps,
// holds it a second and fades it back, then switches itself off.
#include "engine/core/behaviour.hpp"
#include "engine/core/routine.hpp"

namespace cc {

class Registry;

class fadingProcess : public Behaviour {
 public:
  bool oneF = false;
  float tranparancy = 0;
  float tranparancy1 = 1;

  void onEnable() override;
  void onDisable() override;

  Routine fadeOut();
  Routine fadeIn();

  static void registerType(Registry& reg);

 private:
  void paint(float alpha);
  float alpha() const;
};

}  // namespace cc
