/*
 * Turns the text name of a key into an SDL keycode. A lower-cased copy is tried against a list of
 * aliases, then against the numbered alpha and keypad forms, and last the untouched name goes to
 * SDL. The first match wins, so an alias takes precedence over a name SDL also knows.
 */
#include "engine/input/key_names.hpp"

#include <SDL_keyboard.h>

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace cc {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes above
  // 127 become where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::optional<KeyCode> parseKeyName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string l = lower(name);
  // Aliases must be written in lower case, as they are compared with the lowered name.
  static constexpr std::array<std::pair<std::string_view, KeyCode>, 22> aliases{{
      {"back", SDLK_ESCAPE},       {"esc", SDLK_ESCAPE},        {"enter", SDLK_RETURN},
      {"leftarrow", SDLK_LEFT},    {"rightarrow", SDLK_RIGHT},  {"uparrow", SDLK_UP},
      {"downarrow", SDLK_DOWN},    {"leftshift", SDLK_LSHIFT},  {"rightshift", SDLK_RSHIFT},
      {"leftcontrol", SDLK_LCTRL}, {"rightcontrol", SDLK_RCTRL}, {"leftctrl", SDLK_LCTRL},
      {"rightctrl", SDLK_RCTRL},   {"leftalt", SDLK_LALT},      {"rightalt", SDLK_RALT},
      {"spacebar", SDLK_SPACE},    {"del", SDLK_DELETE},        {"ins", SDLK_INSERT},
      {"pgup", SDLK_PAGEUP},       {"pgdn", SDLK_PAGEDOWN},     {"kpenter", SDLK_KP_ENTER},
      {"keypadenter", SDLK_KP_ENTER},
  }};
  for (const auto& [alias, key] : aliases)
    if (l == alias) return key;
  // "Alpha0".."Alpha9" and "Keypad0".."Keypad9".
  if (l.size() == 6 && l.starts_with("alpha") && std::isdigit(static_cast<unsigned char>(l[5])))
    return static_cast<KeyCode>(SDLK_0 + (l[5] - '0'));
  // SDL numbers the keypad keys 1 to 9 and then 0, so 0 needs its own case; "Keypad4" gives
  // SDLK_KP_1 + 3, which is SDLK_KP_4.
  if (l.size() == 7 && l.starts_with("keypad") && std::isdigit(static_cast<unsigned char>(l[6]))) {
    int d = l[6] - '0';
    return d == 0 ? static_cast<KeyCode>(SDLK_KP_0) : static_cast<KeyCode>(SDLK_KP_1 + d - 1);
  }
  // SDL's own names; it compares without case but needs the NUL-terminated form.
  SDL_Keycode k = SDL_GetKeyFromName(std::string(name).c_str());
  if (k != SDLK_UNKNOWN) return static_cast<KeyCode>(k);
  return std::nullopt;
}

}  // namespace cc
