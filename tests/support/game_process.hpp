#pragma once
// The real game executable driven over the automation protocol, one request and one answer at a
// time, so a test can decide its next line from the last answer (as a player reacts to the screen).
#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cc::test {

class GameProcess {
 public:
  using Json = nlohmann::json;

  // Starts the game with --automation and the given extra arguments; stderr goes to `stderrFile`.
  GameProcess(const std::vector<std::string>& args, const std::string& stderrFile = "/dev/null", const std::string& exe = CC_GAME_EXE);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool running() const { return pid_ > 0 && in_ && out_; }
  pid_t pid() const { return pid_; }
  // One line out, one answer in; {"ok":false,"error":...} when the game is gone or answers junk.
  Json send(const Json& request);
  // Closes stdin and waits; the exit status, or -1.
  int finish();

 private:
  pid_t pid_ = -1;
  FILE* in_ = nullptr;   // the game's stdin
  FILE* out_ = nullptr;  // the game's stdout
};

}  // namespace cc::test
