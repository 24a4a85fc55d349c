#pragma once
// Automation commands of the sound:
//   audio.state                        -> {backend, listener:{volume, paused},
//                                          sources:[{path, clip, playing, paused, volume, time}]}
//   audio.listener {volume?, paused?}  -> sets the listener, answers {volume, paused}
#include "engine/core/value_codec.hpp"

namespace cc {

class Engine;

Json audioStateCommand(Engine& engine, const Json& request);
Json audioListenerCommand(Engine& engine, const Json& request);

}  // namespace cc
