#pragma once
// On a humanoid: colours its parts (the mesh objects named Skin, Hair, Shirt, Sleeve, Trousers,
// Shoes) and sizes the whole figure after one of the looks, when it wakes and when the look is
// changed. One rig, many people: climbers, guards, prisoners, passers-by.
#include <string>

#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class CharacterLook : public Behaviour {
 public:
  struct Look {
    const char* name;
    Color skin, hair, shirt, sleeve, trousers, shoes;
    float height;  // scale of the whole figure
    float build;   // extra width of the body parts
  };
  static int lookCount();
  static const Look& lookAt(int index);  // index wrapped into range

  int look() const { return look_; }
  void setLook(int look);

  void awake() override;

  static void registerType(Registry& reg);

 private:
  void apply();
  int look_ = 0;
  bool awoken_ = false;
};

}  // namespace cc
