#pragma once
// A trigger volume of the column: tagged "fall", it marks the character as fallen off; tagged
// "fall2", as past the lower mark of the descent.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;

class fallCheck : public Behaviour {
 public:
  static inline Ref<fallCheck> Instance;
  static void resetStatics() { Instance = nullptr; }

  void start() override;
  void onTriggerEnter(const Contact& c) override;

  static void registerType(Registry& reg);
};

}  // namespace cc
