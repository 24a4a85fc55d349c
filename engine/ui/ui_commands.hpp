#pragma once
// Automation commands of the UI: click {path}.
#include "engine/core/value_codec.hpp"

namespace cc {

class Engine;

// Taps the button at `path` as a finger would; errors (thrown as AutomationError) name what
// stops the tap: no such object, no button, inactive, not interactable, a canvas group.
Json uiClickCommand(Engine& engine, const Json& request);

}  // namespace cc
