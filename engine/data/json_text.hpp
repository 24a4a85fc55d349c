#pragma once
// Parsing JSON text read from a file or a line, with the place of a syntax error.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace cc {

// Empty on success; otherwise "line L, column C: what was wrong" (1-based).
std::string parseJsonText(std::string_view text, nlohmann::json& out);

}  // namespace cc
