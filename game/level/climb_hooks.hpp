#pragma once
// The climb course's side of the level controller's restart at height. The course sits above
// the level controller, so the climb mode fills these in when its types are registered; where
// they are empty the restart skips them.
#include <functional>

namespace cc {

struct ClimbHooks {
  std::function<void()> rearmWallCheck;    // the wall detector may fire again
  std::function<void()> resetAtTopHeight;  // the climber goes back to the top height reached
};

}  // namespace cc
