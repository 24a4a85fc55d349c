/*
 * Appends each line to an in-memory list, then passes it to stderr when echo is on and to the sink
 * when one is set. Indexes come from a counter that trimming doesn't reset, so since() works after
 * old lines are gone.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace cc {

void Log::debug(std::string_view text, std::string_view category) { write(LogLevel::Debug, category, text); }
void Log::error(std::string_view text, std::string_view category) { write(LogLevel::Error, category, text); }

void Log::write(LogLevel level, std::string_view category, std::string_view text) {
  if (entries_.size() >= capacity_ && !entries_.empty()) {
    // Dropping the older half at once keeps most writes free of an erase: with a capacity of
    // 20000, the next write drops 10000.
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size() / 2));
  }
  entries_.push_back({next_++, level, std::string(category), std::string(text)});
  if (echo_) {
    std::fprintf(stderr, "[%s]%s %.*s\n", entries_.back().category.c_str(), level == LogLevel::Error ? " error:" : "",
                 static_cast<int>(text.size()), text.data());
  }
  if (sink_) sink_(entries_.back());
}

std::vector<LogEntry> Log::since(std::uint64_t since) const {
  std::vector<LogEntry> out;
  for (const auto& e : entries_) {
    if (e.index >= since) out.push_back(e);
  }
  return out;
}

bool Log::contains(std::string_view text) const {
  for (const auto& e : entries_) {
    if (e.text == text) return true;
  }
  return false;
}

}  // namespace cc
