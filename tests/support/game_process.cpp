/*
 * Runs the game as a child process with a pipe on its stdin and another on its stdout. The
 * constructor spawns it, send() writes one line and blocks until a line comes back, and finish()
 * closes the pipes and collects the exit status. When the start fails, pid_ stays -1 and both
 * streams stay null, which is what running() tests.
 */
#include "tests/support/game_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace cc::test {

GameProcess::GameProcess(const std::vector<std::string>& args, const std::string& stderrFile, const std::string& exe) {
  int toGame[2], fromGame[2];
  if (::pipe(toGame) != 0) return;
  if (::pipe(fromGame) != 0) {
    ::close(toGame[0]);
    ::close(toGame[1]);
    return;
  }
  std::vector<std::string> argv = {exe, "--automation"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  // These pointers lead into the strings of argv, so argv must not change until the spawn is done.
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toGame[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromGame[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The child must not keep its copy of toGame[1]: while it held a write end of its own stdin,
  // closing in_ here would never reach it as end of input.
  for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  const int rc = posix_spawn(&pid_, cargv[0], &actions, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(toGame[0]);
  ::close(fromGame[1]);
  if (rc != 0) {
    pid_ = -1;
    ::close(toGame[1]);
    ::close(fromGame[0]);
    return;
  }
  in_ = ::fdopen(toGame[1], "w");
  out_ = ::fdopen(fromGame[0], "r");
}

GameProcess::~GameProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    // Even a killed child has to be waited for, or it stays behind as a zombie.
    finish();
  }
}

GameProcess::Json GameProcess::send(const Json& request) {
  if (!running()) return {{"ok", false}, {"error", "the game is not running"}};
  const std::string line = request.dump() + "\n";
  if (std::fputs(line.c_str(), in_) < 0 || std::fflush(in_) != 0) return {{"ok", false}, {"error", "the game closed its input"}};
  std::string answer;
  char buf[4096];
  // fgets returns at most 4095 characters, so a 10000-byte line arrives in three pieces, joined
  // until the newline.
  while (std::fgets(buf, sizeof buf, out_)) {
    answer += buf;
    if (!answer.empty() && answer.back() == '\n') break;
  }
  if (answer.empty()) return {{"ok", false}, {"error", "the game ended without an answer"}};
  Json j = Json::parse(answer, nullptr, false);
  if (j.is_discarded()) return {{"ok", false}, {"error", "not JSON: " + answer}};
  return j;
}

int GameProcess::finish() {
  if (in_) std::fclose(in_);
  in_ = nullptr;
  int status = 0;
  pid_t done = -1;
  if (pid_ > 0) done = ::waitpid(pid_, &status, 0);
  // Makes a second call, or the destructor after finish(), leave the reaped pid alone; a second
  // call returns -1, as does a game ended by a signal.
  pid_ = -1;
  if (out_) std::fclose(out_);
  out_ = nullptr;
  return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace cc::test
