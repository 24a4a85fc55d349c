/*
 * Drives the engine through its line protocol: one JSON request goes in, one JSON answer with an
 * "ok" flag comes out. Most tests call handleLine() in process and then compare the answer with
 * the state of the engine itself, so a command must both report and do the right thing. Others
 * cover refused input, commands that throw and a quit in progress, where the answer must carry the
 * reason. The last test runs the real game executable and talks to it over stdin and stdout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/automation/automation.hpp"
#include "engine/modules.hpp"
#include "engine/platform/platform.hpp"
#include "engine/store/store.hpp"
#include "tests/support/recorder.hpp"

namespace cc {
namespace {

// The scene has "Ctl" with a Recorder and "Hud" without one, so that requests can also name a
// component the object lacks. The engine is declared before the automation that is built on it and
// is therefore destroyed after it.
struct AutomationTest : ::testing::Test {
  std::unique_ptr<Engine> engine = createEngine();
  Automation automation{*engine};
  AutomationTest() {
    test::registerTestTypes(engine->registry());
    Object& o = engine->scene().createObject("Ctl");
    o.addComponent<test::Recorder>().label = "ctl";
    engine->scene().createObject("Hud");
  }
  // Parsing throws on anything that isn't JSON, so each use also checks that the answer is well
  // formed, error answers included.
  Json send(const std::string& line) { return Json::parse(automation.handleLine(line)); }
};

TEST_F(AutomationTest, GetSetCallAndObject) {
  EXPECT_EQ(send(R"({"cmd":"set","path":"Ctl","component":"Recorder","field":"counter","value":5})")["value"], 5);
  EXPECT_EQ(send(R"({"cmd":"get","path":"Ctl","component":"Recorder","field":"counter"})")["value"], 5);
  // A reference field is written as an object path and reads back as one.
  EXPECT_EQ(send(R"({"cmd":"set","path":"Ctl","component":"Recorder","field":"target","value":"Hud"})")["value"], "Hud");
  EXPECT_TRUE(send(R"({"cmd":"call","path":"Ctl","component":"Recorder","method":"add","args":[3]})")["ok"]);
  // 5 from the set command plus 3 from add: both reached the same live component.
  EXPECT_EQ(engine->find("Ctl")->getComponent<test::Recorder>()->counter, 8);
  EXPECT_FLOAT_EQ(send(R"({"cmd":"call","path":"Ctl","component":"Recorder","method":"getSpeed"})")["result"].get<float>(), 1.5f);
  Json obj = send(R"({"cmd":"object","path":"Ctl"})");
  EXPECT_EQ(obj["name"], "Ctl");
  EXPECT_EQ(obj["activeInHierarchy"], true);
  EXPECT_EQ(send(R"({"cmd":"find","component":"Recorder"})")["paths"], Json::array({"Ctl"}));
}

TEST_F(AutomationTest, ActivateAndEnableRunTheHooksAsAScriptWould) {
  // Lives only as long as this test body, while the fixture's engine lives longer. The Recorder's
  // pointer is therefore cleared at the end, or teardown hooks would write to a dead journal.
  test::Journal journal;
  engine->find("Ctl")->getComponent<test::Recorder>()->journal = &journal;
  // Lets the first frame run its hooks, start included, and throws their lines away, so that what
  // follows holds only what the commands caused.
  send(R"({"cmd":"step","frames":1})");
  journal.take();
  Json a = send(R"({"cmd":"activate","path":"Ctl","on":false})");
  EXPECT_EQ(a["active"], false);
  EXPECT_EQ(journal.take(), std::vector<std::string>{"ctl:disable"});
  send(R"({"cmd":"activate","path":"Ctl","on":true})");
  EXPECT_EQ(journal.take(), std::vector<std::string>{"ctl:enable"});
  EXPECT_EQ(send(R"({"cmd":"enable","path":"Ctl","component":"Recorder","on":false})")["enabled"], false);
  EXPECT_EQ(journal.take(), std::vector<std::string>{"ctl:disable"});
  EXPECT_EQ(send(R"({"cmd":"object","path":"Ctl"})")["activeInHierarchy"], true) << "the object stays on";
  send(R"({"cmd":"enable","path":"Ctl","component":"Recorder","on":true})");
  EXPECT_EQ(journal.take(), std::vector<std::string>{"ctl:enable"});

  engine->find("Ctl")->transform().setLocalScale({2, 3, 4});
  EXPECT_EQ(send(R"({"cmd":"object","path":"Ctl"})")["scale"], Json::array({2.0, 3.0, 4.0}));
  // In turn: a number where a boolean is needed, no "on" at all, and an object without the
  // component.
  for (const char* bad : {R"({"cmd":"activate","path":"Ctl","on":1})", R"({"cmd":"enable","path":"Ctl","component":"Recorder"})",
                          R"({"cmd":"enable","path":"Hud","component":"Recorder","on":true})"}) {
    EXPECT_EQ(send(bad)["ok"], false) << bad;
  }
  engine->find("Ctl")->getComponent<test::Recorder>()->journal = nullptr;
}

TEST_F(AutomationTest, StepTimeLogAndPrefs) {
  EXPECT_EQ(send(R"({"cmd":"step","frames":3,"dt":0.5})")["frame"], 3);
  // Three frames of 0.5 s leave the clock at 1.0, not 1.5, so game time can't be taken as the sum
  // of the dt values asked for.
  EXPECT_NEAR(send(R"({"cmd":"time"})")["time"].get<double>(), 1.0, 1e-6);
  // One second is advanced as 60 frames, on top of the 3 already run.
  EXPECT_EQ(send(R"({"cmd":"advance","seconds":1})")["frame"], 63);
  EXPECT_TRUE(send(R"({"cmd":"prefs.set","key":"coinsCounter","int":600})")["ok"]);
  Json p = send(R"({"cmd":"prefs.get","key":"coinsCounter"})");
  EXPECT_EQ(p["exists"], true);
  EXPECT_EQ(p["int"], 600);
  EXPECT_EQ(send(R"({"cmd":"prefs.get","key":"none"})")["exists"], false);
  engine->log().debug("hello");
  Json log = send(R"({"cmd":"log"})");
  // The newest entry comes last.
  EXPECT_EQ(log["lines"].back()["text"], "hello");
  EXPECT_EQ(send(R"({"cmd":"reachability","value":0})")["value"], 0);
}

TEST_F(AutomationTest, MalformedLinesAnswerWithTheReasonAndTheSessionGoesOn) {
  // The error is a fragment to look for in the answer, so wording around it may change without
  // breaking the case.
  struct Case {
    const char* line;
    const char* error;
  };
  // The bounds cases sit just past what a type can hold. 4294967296 is 2^32 and would wrap to 0 in
  // 32 bits, and 4294967297 to 1, a valid reachability value, so the check must come before the
  // conversion. 2147483648 and -2147483649 are one beyond the int range. 1e39 fits a double but
  // not a float, and 1e400 fits neither, so the parser itself refuses it.
  const Case cases[] = {
      {"not json", "not a JSON line"},
      {"[1,2]", "a request must be a JSON object"},
      {R"({"frames":3})", "missing field \"cmd\""},
      {R"({"cmd":"fly"})", "unknown command \"fly\""},
      {R"({"cmd":"step"})", "missing field \"frames\""},
      {R"({"cmd":"step","frames":"3"})", "field \"frames\" must be a number"},
      {R"({"cmd":"step","frames":-1})", "frames must be a whole number"},
      {R"({"cmd":"object","path":"No/Such"})", "no object at path \"No/Such\""},
      {R"({"cmd":"get","path":"Ctl","component":"Nope","field":"x"})", "unknown component type \"Nope\""},
      {R"({"cmd":"get","path":"Hud","component":"Recorder","field":"x"})", "object \"Hud\" has no Recorder"},
      {R"({"cmd":"get","path":"Ctl","component":"Recorder","field":"x"})", "Recorder has no field \"x\""},
      {R"({"cmd":"set","path":"Ctl","component":"Recorder","field":"counter","value":"x"})", "expected an integer"},
      {R"({"cmd":"set","path":"Ctl","component":"Recorder","field":"target","value":"Gone"})", "\"Gone\" names nothing"},
      {R"({"cmd":"call","path":"Ctl","component":"Recorder","method":"add","args":["x"]})", "add takes an integer"},
      {R"({"cmd":"call","path":"Ctl","component":"Recorder","method":"fly"})", "Recorder has no method \"fly\""},
      {R"({"cmd":"load","scene":"../../etc/passwd"})", "not a valid scene name"},
      {R"({"cmd":"load","scene":999})", "no scene number 999"},
      {R"({"cmd":"reachability","value":7})", "value must be 0, 1 or 2"},
      {R"({"cmd":"trigger","path":"Ctl","other":"Hud","event":"bump"})", "event must be enter, stay or exit"},
      // Bounds: every number from the line is checked against the type it becomes.
      {"", "empty line"},
      {"  \t", "empty line"},
      {R"({"cmd":"step",)", "not a JSON line (line 1, column 15"},
      {R"({"cmd":"step","frames":1e400})", "not a JSON line (number overflow parsing"},
      {R"({"cmd":"step","frames":10000000})", "frames must be a whole number from 0 to 36000"},
      {R"({"cmd":"advance","seconds":86400})", "seconds must be between 0 and 600"},
      {R"({"cmd":"load","scene":4294967296})", "field \"scene\": out of range"},
      {R"({"cmd":"load","scene":"./main_menu"})", "not a valid scene name"},
      {R"({"cmd":"load","scene":"samples//core_min"})", "not a valid scene name"},
      {R"({"cmd":"set","path":"Ctl","component":"Recorder","field":"counter","value":1e10})", "out of range"},
      {R"({"cmd":"set","path":"Ctl","component":"Recorder","field":"counter","value":4294967296})", "out of range"},
      {R"({"cmd":"set","path":"Ctl","component":"Recorder","field":"speed","value":1e39})", "not a finite number"},
      {R"({"cmd":"set","path":"Ctl","component":"Recorder","field":"values","value":[1,1e300]})", "[1]: out of range"},
      {R"({"cmd":"call","path":"Ctl","component":"Recorder","method":"add","args":[-2147483649]})", "add takes an integer: out of range"},
      {R"({"cmd":"call","path":"Ctl","component":"Recorder","method":"setSpeed","args":[1e300]})", "setSpeed takes a number: not a finite"},
      {R"({"cmd":"prefs.set","key":"k","int":2147483648})", "field \"int\": out of range"},
      {R"({"cmd":"prefs.set","key":"k","float":1e39})", "field \"float\": not a finite number"},
      {R"({"cmd":"log","since":1e300})", "field \"since\": out of range"},
      {R"({"cmd":"log","since":-1})", "field \"since\": out of range"},
      {R"({"cmd":"reachability","value":4294967297})", "value must be 0, 1 or 2"},
  };
  // The cases share one engine and run in order, so a bad line that upset the session would show
  // in the cases after it.
  for (const auto& c : cases) {
    Json a = send(c.line);
    EXPECT_EQ(a["ok"], false) << c.line;
    EXPECT_NE(a["error"].get<std::string>().find(c.error), std::string::npos) << c.line << " -> " << a["error"];
  }
  EXPECT_EQ(send(R"({"cmd":"scene"})")["ok"], true) << "still answering";
  // Refused values leave the state as it was.
  EXPECT_EQ(engine->find("Ctl")->getComponent<test::Recorder>()->counter, 0);
  EXPECT_FLOAT_EQ(engine->find("Ctl")->getComponent<test::Recorder>()->speed, 1.5f);
  // Both prefs.set lines for "k" were refused before anything was stored, so the key must not even
  // exist.
  EXPECT_FALSE(engine->store().hasKey("k"));
}

// The last resort: whatever a command throws becomes one answer and one log line.
TEST_F(AutomationTest, ACommandThatThrowsIsAnsweredAndLoggedAndTheSessionGoesOn) {
  automation.addCommand("explode", [](const Json&) -> Json { throw std::bad_alloc(); });
  // An int isn't a std::exception, so a handler for that type alone would let it through;
  // bad_alloc above covers the kind that has a what() text.
  automation.addCommand("odd", [](const Json&) -> Json { throw 42; });
  const Json a = send(R"({"cmd":"explode"})");
  EXPECT_EQ(a["ok"], false);
  EXPECT_NE(a["error"].get<std::string>().find("explode failed: std::bad_alloc"), std::string::npos) << a;
  EXPECT_EQ(send(R"({"cmd":"odd"})")["ok"], false);
  const auto& lines = engine->log().entries();
  // One error entry for each of the two throwing commands.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const LogEntry& l) { return l.level == LogLevel::Error && l.category == "automation"; }), 2);
  EXPECT_EQ(send(R"({"cmd":"step","frames":1})")["frame"], 1);
}

// A quit asked for by the game itself (the menu's Exit, then Yes) ends the frames: every
// command after it says so, instead of answering ok with the frame counter frozen.
TEST_F(AutomationTest, AfterAQuitRequestEveryCommandAnswersThatTheGameIsQuitting) {
  EXPECT_EQ(send(R"({"cmd":"step","frames":2})")["frame"], 2);
  // Asked of the platform directly, as the game would do it, and not through the "quit" command.
  engine->platform().requestQuit();
  // Even "quit" is refused once a quit is under way.
  for (const char* line : {R"({"cmd":"step","frames":2})", R"({"cmd":"advance","seconds":1})", R"({"cmd":"scene"})", R"({"cmd":"quit"})"}) {
    const Json a = send(line);
    EXPECT_EQ(a["ok"], false) << line;
    EXPECT_EQ(a["error"], "the game is quitting") << line;
    EXPECT_EQ(a["quitting"], true) << line;
  }
  // Still the 2 frames from before the request: neither step nor advance ran one.
  EXPECT_EQ(engine->clock().frameCount, 2);
}

// Covers what the in-process tests can't: command-line options, reading stdin to the end of the
// session, and the exit code.
TEST(AutomationProcess, TheGameAnswersAScriptOnStdin) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("cc-auto-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    // The inner block closes the stream, and so flushes the script, before the game opens it.
    std::ofstream script(dir / "script.jsonl");
    // The garbage line sits in the middle on purpose: the object request after it must still get
    // its answer.
    script << R"({"cmd":"load","scene":"samples/core_min"})" << "\n"
           << R"({"cmd":"step","frames":2})" << "\n"
           << "garbage\n"
           << R"({"cmd":"object","path":"Root/Child"})" << "\n"
           << R"({"cmd":"quit"})" << "\n";
  }
  // stderr is dropped so that stdout carries nothing but answers; each line read from it is parsed
  // as JSON.
  std::string cmd = std::string(CC_GAME_EXE) + " --headless --automation --data-dir " + (dir / "data").string() + " < " +
                    (dir / "script.jsonl").string() + " 2>/dev/null";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::vector<Json> answers;
  // An answer must fit in this buffer: fgets would hand over a longer one in pieces, which don't
  // parse.
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) answers.push_back(Json::parse(buf));
  // pclose waits for the command to end and gives its status; 0 means a normal exit.
  EXPECT_EQ(::pclose(p), 0);
  // Done before the ASSERT below, which would leave the test and the folder behind.
  fs::remove_all(dir);
  // Five requests, five answers, the garbage line included. It must be an ASSERT, since the lines
  // below index the vector.
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[0]["ok"], true);
  EXPECT_EQ(answers[1]["frame"], 2);
  EXPECT_EQ(answers[2]["ok"], false);
  EXPECT_EQ(answers[3]["position"], Json::array({1.0, 3.0, 3.0}));
  EXPECT_EQ(answers[4]["ok"], true);
}

}  // namespace
}  // namespace cc
