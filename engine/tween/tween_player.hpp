#pragma once
// A tween configured in scene data: a decoration that moves, spins, scales or hops by itself
// without a script of its own.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/tween/tween.hpp"

namespace cc {

class TweenPlayer : public Behaviour {
 public:
  TweenKind kind = TweenKind::Move;  // move, rotate, scale or jump
  Vec3 target;                       // position, Euler angles or scale
  std::string axes = "xyz";          // animated components, any of x, y, z
  TweenSpace space = TweenSpace::World;
  float time = 1;
  float speed = 0;  // units per second; overrides time when above 0
  float delay = 0;
  Ease ease = Ease::Linear;
  LoopType loop = LoopType::None;
  int loops = -1;  // passes when looping, -1 for ever
  bool ignoreTimeScale = false;
  bool relative = false;
  float jumpPower = 1;
  int jumps = 1;
  bool playOnStart = true;
  std::string onComplete;  // method called on this object when the tween ends

  void start() override;
  void onDestroy() override;

  void play();  // restarts from the object's current pose
  void stop();
  bool isPlaying() const;

  // Error text for impossible values (scene loader), empty when fine.
  std::string check() const;
  static unsigned axisMask(const std::string& axes);

 private:
  TweenId tween_ = 0;
};

}  // namespace cc
