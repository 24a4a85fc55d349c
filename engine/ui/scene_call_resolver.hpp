#pragma once
// Runs UI bound calls in the engine's scenes: the target object by path (inactive ones too, as
// a bound call does not care), the component by registered type name, the method through the
// registry.
#include "engine/ui/ui_call.hpp"

namespace cc {

class Engine;

class SceneCallResolver : public UiCallResolver {
 public:
  explicit SceneCallResolver(Engine& engine) : engine_(engine) {}
  bool invoke(const UiCall& call, const UiArgValue& argument, std::string& error) override;

 private:
  Engine& engine_;
};

}  // namespace cc
