#pragma once
// On a breakable wall: holds the sound its pieces make when the wall gives way.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class AudioSource;
class Registry;

class soundForWallBreak : public Behaviour {
 public:
  Ref<AudioSource> wallBreakSound;

  void start() override;

  static void registerType(Registry& reg);
};

}  // namespace cc
