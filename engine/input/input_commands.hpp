#pragma once
// Automation commands of the input: input {axis, value}, key {key, down},
// touch {id, x, y, phase} (window pixels, origin bottom-left) and tilt {x, y, z} (in g). Each
// takes effect at the next frame, like device input. pad {attach | axis, value | button, down}
// drives the software game controller, which SDL reports like a plugged-in one.
#include "engine/core/value_codec.hpp"

namespace cc {

class Engine;

Json inputAxisCommand(Engine& engine, const Json& request);
Json inputKeyCommand(Engine& engine, const Json& request);
Json inputTouchCommand(Engine& engine, const Json& request);
Json inputTiltCommand(Engine& engine, const Json& request);
Json padCommand(Engine& engine, const Json& request);

}  // namespace cc
