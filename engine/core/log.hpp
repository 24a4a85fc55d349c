#pragma once
// Debug and error lines with a category. Tests and automation read the captured lines; the game
// also echoes them to stderr.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

enum class LogLevel { Debug, Error };

struct LogEntry {
  std::uint64_t index = 0;
  LogLevel level = LogLevel::Debug;
  std::string category;
  std::string text;
};

class Log {
 public:
  void debug(std::string_view text, std::string_view category = "game");
  void error(std::string_view text, std::string_view category = "game");
  void write(LogLevel level, std::string_view category, std::string_view text);

  // Lines with an index of at least `since`.
  std::vector<LogEntry> since(std::uint64_t since) const;
  const std::vector<LogEntry>& entries() const { return entries_; }
  std::uint64_t nextIndex() const { return next_; }
  bool contains(std::string_view text) const;
  // The game echoes every line to stderr; tests keep quiet.
  void setEcho(bool echo) { echo_ = echo; }
  // Also hands every new line to `sink` (the log file); an empty function stops it.
  void setSink(std::function<void(const LogEntry&)> sink) { sink_ = std::move(sink); }
  // Keeps memory bounded in long runs: only the newest lines are kept.
  void setCapacity(std::size_t lines) { capacity_ = lines; }
  void clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  std::uint64_t next_ = 0;
  std::size_t capacity_ = 20000;
  bool echo_ = false;
  std::function<void(const LogEntry&)> sink_;
};

}  // namespace cc
