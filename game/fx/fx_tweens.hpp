#pragma once
// The tween service for the looping effects; a missing service is one error line naming the
// object, and the effect stays still.
#include "engine/tween/tween_service.hpp"

namespace cc {

class Behaviour;

TweenService* effectTweens(Behaviour& b, const char* type);

}  // namespace cc
