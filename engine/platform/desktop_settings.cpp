/*
 * Reads and writes the player's settings as JSON. Loading starts from the defaults and replaces
 * them value by value, so one bad entry does not cost the others. Saving writes a temporary file
 * and renames it over the old one.
 */
#include "engine/platform/desktop_settings.hpp"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace cc {

DesktopSettings DesktopSettings::load(const std::filesystem::path& file, std::string* error) {
  DesktopSettings s;
  std::error_code ec;
  // A missing file is a normal first start: defaults, with no error text.
  if (!std::filesystem::exists(file, ec)) return s;
  std::ifstream in(file);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  auto bad = [&](const std::string& what) {
    // Only the first problem is kept, so the caller's string must be empty on entry to receive
    // one.
    if (error && error->empty()) *error = file.string() + ": " + what + "; using the default";
  };
  if (j.is_discarded() || !j.is_object()) {
    bad("not a JSON object");
    return s;
  }
  auto readBool = [&](const char* key, bool& out) {
    if (!j.contains(key)) return;
    if (j[key].is_boolean()) out = j[key].get<bool>();
    else bad(std::string("\"") + key + "\" must be true or false");
  };
  auto readInt = [&](const char* key, int& out, int lo, int hi) {
    if (!j.contains(key)) return;
    // The range is tested as long long before narrowing to int. A number written as 1280.0 is not
    // an integer and is refused.
    if (j[key].is_number_integer() && j[key].get<long long>() >= lo && j[key].get<long long>() <= hi) out = j[key].get<int>();
    else bad(std::string("\"") + key + "\" must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
  };
  readBool("fullscreen", s.fullscreen);
  readInt("width", s.width, 320, 16384);
  readInt("height", s.height, 240, 16384);
  readBool("vsync", s.vsync);
  readInt("frameCap", s.frameCap, 0, 1000);
  if (j.contains("uiScale")) {
    if (j["uiScale"].is_number() && j["uiScale"].get<double>() >= 0.5 && j["uiScale"].get<double>() <= 1.0)
      s.uiScale = j["uiScale"].get<float>();
    else bad("\"uiScale\" must be a number from 0.5 to 1");
  }
  if (j.contains("keys")) {
    const auto& k = j["keys"];
    for (std::size_t i = 0; i < kActions.size(); ++i) {
      if (!k.is_object() || !k.contains(kActions[i])) continue;
      const auto& v = k[kActions[i]];
      // The check asks SDL whether the name maps to a scancode, but the name itself is stored as
      // text.
      if (v.is_string() && SDL_GetScancodeFromName(v.get<std::string>().c_str()) != SDL_SCANCODE_UNKNOWN) s.keys[i] = v.get<std::string>();
      else bad(std::string("key for \"") + kActions[i] + "\" is no key name");
    }
  }
  return s;
}

bool DesktopSettings::save(const std::filesystem::path& file, std::string* error) const {
  nlohmann::json keysJson = nlohmann::json::object();
  for (std::size_t i = 0; i < kActions.size(); ++i) keysJson[kActions[i]] = keys[i];
  const nlohmann::json j{{"fullscreen", fullscreen}, {"width", width},     {"height", height}, {"vsync", vsync},
                         {"frameCap", frameCap},     {"uiScale", uiScale}, {"keys", keysJson}};
  std::error_code ec;
  // An error here is not returned by itself; a folder that is really missing makes the write below
  // fail.
  std::filesystem::create_directories(file.parent_path(), ec);
  const auto tmp = file.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << j.dump(2) << "\n";
    // Flushing before the rename keeps a failed write from replacing the good file; a failed open
    // is caught here too.
    if (!out.flush()) {
      if (error) *error = "cannot write " + tmp;
      return false;
    }
  }
  // This resets ec on success, so an earlier folder error cannot affect the result.
  std::filesystem::rename(tmp, file, ec);
  if (ec && error) *error = "cannot replace " + file.string() + ": " + ec.message();
  return !ec;
}

}  // namespace cc
