#pragma once
// On a full-screen panel that lets the scene show through (a loading screen over a scrolling
// backdrop): switches the named objects off while the panel is shown and back on after.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Object;
class Registry;

class HideWhileShown : public Behaviour {
 public:
  std::vector<Ref<Object>> objects;

  void onEnable() override;
  void onDisable() override;

  static void registerType(Registry& reg);

 private:
  std::vector<Ref<Object>> hidden_;
};

}  // namespace cc
