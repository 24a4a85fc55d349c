#pragma once

namespace cc {

class Registry;

// TweenPlayer, the component of scene-authored tweens.
void registerTweenTypes(Registry& reg);

}  // namespace cc
