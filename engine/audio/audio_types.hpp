#pragma once

namespace cc {

class Registry;

// AudioSource, under that type name.
void registerAudioTypes(Registry& reg);

}  // namespace cc
