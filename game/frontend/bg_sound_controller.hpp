#pragma once
// Keeps one music object alive across scene changes; copies in later scenes remove themselves.
#include "engine/core/behaviour.hpp"

namespace cc {

class BgSoundController : public Behaviour {
 public:
  // The surviving music object's behaviour (none once it is gone).
  static BgSoundController* Instance() { return instance.get(); }
  static void resetStatics() { instance.reset(); }

  void awake() override;

 private:
  static inline Ref<BgSoundController> instance;
};

}  // namespace cc
