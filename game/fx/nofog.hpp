#pragma once
// On a camera or a minimap: that view renders without the scene's fog; every other view keeps
// the fog setting the scene had when this started.
#include "engine/core/behaviour.hpp"

namespace cc {

class Registry;

class nofog : public Behaviour {
 public:
  bool doWeHaveFogInScene = false;

  void start() override;
  void onPreRender() override;
  void onPostRender() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
