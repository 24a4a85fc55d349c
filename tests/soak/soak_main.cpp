// The monkey soak: plays the game executable with random input for a while, across every scene,
// starting it again whenever it quits. Fails (exit 1) on a crash, a sanitizer report, a hang (no
// answer for --hang-seconds), an answer that is not one JSON object with "ok", or a non-zero
// exit. Prints one JSON line of figures.
//   cargochase-soak [--minutes M] [--seed S] [--game EXE] [--hang-seconds N] [--keep-logs DIR]
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "tests/soak/monkey.hpp"
#include "tests/support/game_process.hpp"

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

// An empty logs puts the logs in the run's temporary folder, where each is deleted after a session
// without problems.
struct Options {
  double minutes = 1;
  unsigned seed = 1;
  int hangSeconds = 120;
  std::string logs;
  std::string game = CC_GAME_EXE;
};

int sceneCount() {
  // The upper bound for the monkey's scene loads. A missing or malformed file parses to a
  // discarded value, not an exception, and the count falls back to 1, which leaves scene 0 to
  // load.
  std::ifstream in(std::string(CC_ASSET_DIR) + "/scenes/scenes.json");
  Json j = Json::parse(in, nullptr, false);
  return j.is_object() && j.contains("scenes") && j["scenes"].is_array() ? static_cast<int>(j["scenes"].size()) : 1;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Undefined-behaviour reports say "runtime error:" and by default let the program run on and exit
// with 0, so the exit status alone would miss them.
bool sanitizerReport(const std::string& log) {
  return log.find("Sanitizer") != std::string::npos || log.find("runtime error:") != std::string::npos;
}

}  // namespace

// The outer loop starts game sessions; the inner one feeds a session batches until it quits, a
// problem shows or time runs out. A watchdog thread runs beside them and talks to them through the
// atomics. Returns 0 without failures, 1 after one, and 2 for an unknown option or when no
// temporary folder can be made.
int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--minutes") o.minutes = std::atof(v.c_str());
    else if (a == "--seed") o.seed = static_cast<unsigned>(std::strtoul(v.c_str(), nullptr, 10));
    else if (a == "--hang-seconds") o.hangSeconds = std::atoi(v.c_str());
    else if (a == "--keep-logs") o.logs = v;
    else if (a == "--game") o.game = v;
    else {
      std::fprintf(stderr, "cargochase-soak: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
  char dataTmpl[] = "/tmp/cargochase-soak-XXXXXX";
  if (!mkdtemp(dataTmpl)) return 2;
  const std::string data = dataTmpl;
  const std::string logDir = o.logs.empty() ? data : o.logs;
  const int scenes = sceneCount();
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.minutes * 60));

  // Kills a game that stops answering; the main loop then sees it gone and counts a hang.
  std::atomic<pid_t> watched{-1};
  std::atomic<long long> lastAnswer{0};
  std::atomic<bool> hung{false}, done{false};
  auto nowMs = [] { return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count(); };
  std::thread watchdog([&] {
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      const pid_t p = watched;
      // With the default 120 the limit is 120000 ms, checked about every 500 ms. A pid of -1 means
      // there is no game to watch.
      if (p > 0 && nowMs() - lastAnswer > o.hangSeconds * 1000LL) {
        hung = true;
        ::kill(p, SIGABRT);
      }
    }
  });

  long long requests = 0;
  int sessions = 0, quits = 0, failures = 0;
  std::set<int> visited;
  // Made once, outside the loop, so a new session goes on with further draws instead of repeating
  // the last one's input. The game's own seed moves too: --seed 1 gives the sessions 2, 3, 4.
  cc::soak::Monkey monkey(o.seed, scenes);
  std::vector<std::string> buttons;
  const auto start = Clock::now();
  while (Clock::now() < deadline && failures == 0) {
    ++sessions;
    const std::string errFile = logDir + "/game-" + std::to_string(sessions) + ".log";
    cc::test::GameProcess game({"--headless", "--data-dir", data, "--seed", std::to_string(o.seed + static_cast<unsigned>(sessions))}, errFile, o.game);
    // The time is set before the pid; the other way round, the watchdog could measure the new game
    // against the old one's last answer.
    lastAnswer = nowMs();
    watched = game.pid();
    std::string problem;
    bool quit = false;
    while (Clock::now() < deadline && problem.empty() && !quit) {
      std::vector<Json> batch;
      if (monkey.wantsLook()) {
        batch.push_back({{"cmd", "find"}, {"component", "Button"}});
        monkey.looked();
      }
      // next() runs before the find above is sent, so it still draws from the old paths; the new
      // ones serve the following batch.
      for (auto& r : monkey.next(buttons)) batch.push_back(r);
      for (const Json& req : batch) {
        const Json a = game.send(req);
        lastAnswer = nowMs();
        ++requests;
        if (!a.is_object() || !a.contains("ok") || !a["ok"].is_boolean()) {
          problem = "bad answer to " + req.dump() + ": " + a.dump();
          break;
        }
        // send() reports its own failures as ordinary error objects, so they are told apart by
        // their text, which must stay the same as in GameProcess::send. A refusal with another
        // text does not end the session.
        const std::string err = a.value("error", "");
        if (err == "the game is not running" || err == "the game closed its input" || err == "the game ended without an answer" ||
            err.starts_with("not JSON")) {
          problem = err + " (after " + req.dump() + ")";
          break;
        }
        if (a.value("quitting", false)) {
          quit = true;
          ++quits;
          break;
        }
        if (req["cmd"] == "find" && a.value("ok", false)) {
          buttons.clear();
          for (const auto& p : a["paths"]) buttons.push_back(p.get<std::string>());
        }
        if (req["cmd"] == "load" && a.value("ok", false)) visited.insert(a.value("scene", -1));
      }
    }
    game.send({{"cmd", "quit"}});
    // finish() reaps the process, after which the system may reuse its pid, so the watchdog is
    // told to let go first.
    watched = -1;
    const int status = game.finish();
    const std::string log = readAll(errFile);
    // The first cause found is kept. The hang is tested before the status because a game ended by
    // SIGABRT makes finish() return -1, which would read as a plain bad exit.
    if (problem.empty() && hung) problem = "no answer for " + std::to_string(o.hangSeconds) + " s";
    if (problem.empty() && status != 0) problem = "the game exited with status " + std::to_string(status);
    if (problem.empty() && sanitizerReport(log)) problem = "a sanitizer report";
    if (!problem.empty()) {
      ++failures;
      std::fprintf(stderr, "cargochase-soak: session %d: %s; the game's log: %s\n", sessions, problem.c_str(), errFile.c_str());
      // A log of 10000 bytes is printed from byte 6000, one of 4000 or less in full.
      const std::size_t tail = log.size() > 4000 ? log.size() - 4000 : 0;
      std::fprintf(stderr, "%s\n", log.substr(tail).c_str());
    } else if (o.logs.empty()) {
      std::remove(errFile.c_str());
    }
  }
  // The thread must be joined before its object is destroyed, or std::terminate is called.
  done = true;
  watchdog.join();
  const double minutes = std::chrono::duration<double>(Clock::now() - start).count() / 60;
  Json figures = {{"minutes", std::round(minutes * 100) / 100}, {"sessions", sessions}, {"quits", quits}, {"requests", requests},
                  {"scenesVisited", visited.size()}, {"scenes", scenes}, {"failures", failures}};
  std::printf("%s\n", figures.dump().c_str());
  // After a failure the folder stays, since without --keep-logs it holds the log named in the
  // message.
  if (failures == 0) {
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  return failures == 0 ? 0 : 1;
}
