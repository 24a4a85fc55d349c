/*
 * Lets a test check which hooks ran and in what order. Each hook of a Recorder adds a line to the
 * journal it points to, and the test takes the lines out and compares them. Its fields and methods
 * are also registered by name, for tests that reach them through the registry. Quiet is the
 * counterpart that overrides no hooks.
 */
#pragma once
// A behaviour that writes each hook it receives into a shared journal, for lifecycle tests.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace cc::test {

struct Journal {
  std::vector<std::string> lines;
  void add(const std::string& s) { lines.push_back(s); }
  // A moved-from vector has no promised content, so clear() makes sure the next take() returns
  // only new lines.
  std::vector<std::string> take() { auto l = std::move(lines); lines.clear(); return l; }
};

class Recorder : public Behaviour {
 public:
  // Where new recorders write until told otherwise (set by a test fixture).
  static inline Journal* defaultJournal = nullptr;
  // Read once, when the recorder is made: changing defaultJournal later does not redirect existing
  // recorders. With null, notes are dropped.
  Journal* journal = defaultJournal;
  std::string label;
  int counter = 0;
  float speed = 1.5f;
  std::vector<int> values;
  Ref<Object> target;

  // The label wins over the object's name, so a recorder labelled "a" writes "a:awake".
  std::string id() const { return label.empty() ? object().name() : label; }
  void note(const std::string& what) {
    if (journal) journal->add(id() + ":" + what);
  }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixed"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void ping() { note("ping"); ++counter; }
  // add(3) writes "add 3" and raises counter by 3, while ping() raises it by 1.
  void add(int n) { note("add " + std::to_string(n)); counter += n; }
  // Unlike the methods around it, this and getSpeed() leave no line in the journal.
  void setSpeed(float f) { speed = f; }
  void say(std::string s) { note("say " + s); }
  void flag(bool b) { note(b ? "flag on" : "flag off"); }
  float getSpeed() { return speed; }
};

// Has no per-frame hooks at all.
class Quiet : public Behaviour {
 public:
  int pings = 0;
  void ping() { ++pings; }
};

inline void registerTestTypes(Registry& reg) {
  // Recorder stands for both types here, so a second call on the same registry adds nothing.
  if (reg.find("Recorder")) return;
  reg.add<Recorder>("Recorder")
      .field("label", &Recorder::label)
      .field("counter", &Recorder::counter)
      .field("speed", &Recorder::speed)
      .field("values", &Recorder::values)
      .field("target", &Recorder::target)
      .method("ping", &Recorder::ping)
      .method("add", &Recorder::add)
      .method("setSpeed", &Recorder::setSpeed)
      .method("say", &Recorder::say)
      .method("flag", &Recorder::flag)
      .method("getSpeed", &Recorder::getSpeed);
  reg.add<Quiet>("Quiet").method("ping", &Quiet::ping);
}

}  // namespace cc::test
