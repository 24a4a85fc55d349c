#pragma once
// The player's nitro: each pickup collected adds its nosvalue in seconds; while any is left and
// the throttle is down, the vehicle gets extra engine force (a push of boostAccel m/s^2 along
// its heading) and the seconds run down.
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;

class NitroBoost : public Behaviour {
 public:
  float seconds = 0;    // left
  float capacity = 10;  // what the HUD bar shows as full; pickups beyond it are kept up to this
  float boostAccel = 4.5f;
  float topSpeedFactor = 1.25f;  // no push beyond this multiple of the vehicle's top speed

  void onTriggerEnter(const Contact& contact) override;
  void fixedUpdate() override;

  bool boosting() const { return boosting_; }
  float fill() const { return capacity > 0 ? seconds / capacity : 0; }
  void add(float amount);

  static void registerType(Registry& reg);

 private:
  std::vector<Ref<Object>> taken_;  // a pickup counts once, whichever collider touched it
  bool boosting_ = false;
};

}  // namespace cc
