#include "engine/data/json_text.hpp"

#include <algorithm>

namespace cc {

std::string parseJsonText(std::string_view text, nlohmann::json& out) {
  try {
    out = nlohmann::json::parse(text);
    return {};
  } catch (const nlohmann::json::parse_error& e) {
    // The byte is one past the offending character; count lines up to it.
    const std::size_t at = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    const std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t column = lineStart == std::string_view::npos || at == 0 ? at + 1 : at - lineStart;
    // The library's text starts with its own position prefix; keep only the reason.
    std::string why = e.what();
    if (auto p = why.find("syntax error while parsing value - "); p != std::string::npos) why = why.substr(p + 35);
    else if (auto q = why.find(": "); q != std::string::npos) why = why.substr(q + 2);
    out = nlohmann::json();
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + why;
  } catch (const nlohmann::json::exception& e) {
    // A number no double can hold (1e400) is refused by the parser with no position.
    out = nlohmann::json();
    std::string why = e.what();
    if (auto q = why.find("] "); q != std::string::npos) why = why.substr(q + 2);
    if (why.size() > 80) why = why.substr(0, 77) + "...";
    return why;
  }
}

}  // namespace cc
