#pragma once
// The JSON-lines automation protocol: one request object per line, one answer line each.
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/value_codec.hpp"

namespace cc {

class Engine;

// Thrown by command handlers for a bad request; becomes {"ok":false,"error":...}.
struct AutomationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Automation {
 public:
  // A handler returns the fields of the answer (an object; "ok":true is added).
  using Handler = std::function<Json(const Json& request)>;

  // The most frames one step or advance line runs (ten minutes of play at 60 frames a second).
  static constexpr int kMaxStepFrames = 36000;

  explicit Automation(Engine& engine);
  // Adds or replaces a command.
  void addCommand(const std::string& name, Handler handler);
  bool hasCommand(const std::string& name) const { return commands_.count(name) != 0; }
  std::vector<std::string> commandNames() const;  // sorted
  // Answers one line (without the newline).
  std::string handleLine(const std::string& line);
  Json handle(const Json& request);
  bool quitRequested() const { return quit_; }
  // Reads lines until end of input or quit.
  void run(std::istream& in, std::ostream& out);

  // Request helpers for handlers.
  static const Json& need(const Json& req, const char* key);
  static std::string needString(const Json& req, const char* key);
  static double needNumber(const Json& req, const char* key);
  Object& needObject(const Json& req, const char* key = "path");
  Component& needComponent(Object& o, const Json& req);

 private:
  void addCoreCommands();
  Engine& engine_;
  std::unordered_map<std::string, Handler> commands_;
  bool quit_ = false;
};

}  // namespace cc
