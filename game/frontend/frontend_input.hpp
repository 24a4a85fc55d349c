#pragma once
// The back key as the screens read it (Escape or a controller's back button).
namespace cc {

class Engine;

namespace frontend {
// Held in this frame; false when the engine has no input.
bool backKeyHeld(Engine& engine);
}  // namespace frontend

}  // namespace cc
