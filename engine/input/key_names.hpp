#pragma once
// Key codes are SDL keycodes; names are SDL's ("Escape", "Left Shift", "A") plus the common
// engine spellings ("LeftArrow", "Alpha1", "Keypad4", "back"), any case.
#include <cstdint>
#include <optional>
#include <string_view>

namespace cc {

using KeyCode = std::int32_t;

// The key of a name, or nothing for an unknown name.
std::optional<KeyCode> parseKeyName(std::string_view name);

}  // namespace cc
