// Walks over an object's children stay whole while the hooks they set off change the tree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"

namespace cc {
namespace {

// Runs a test's action when its object is switched off, as a game behaviour's onDisable may.
class OnDisableProbe : public Behaviour {
 public:
  std::function<void(Object&)> action;
  std::vector<std::string>* destroyed = nullptr;
  void onDisable() override {
    if (action) action(object());
  }
  void onDestroy() override {
    if (destroyed) destroyed->push_back(object().name());
  }
};

struct TreeWalk : ::testing::Test {
  // Declared before the engine: the engine's teardown still reports into it.
  std::vector<std::string> destroyed;
  Engine engine;
  Object* parent = nullptr;

  TreeWalk() {
    engine.registry().add<OnDisableProbe>("OnDisableProbe");
    engine.scenes().switchTo(std::make_unique<Scene>(engine, "walk", -1));
    engine.frame(1.0f / 60);
    parent = &engine.scene().createObject("P");
    for (const char* n : {"A", "B", "C", "D"}) {
      engine.scene().createObject(n, parent).addComponent<OnDisableProbe>().destroyed = &destroyed;
    }
  }
  OnDisableProbe& probe(const std::string& name) { return *engine.find("P/" + name)->getComponent<OnDisableProbe>(); }
  // The walk a level's checkpoint group does: switch every child off, in order.
  std::vector<std::string> switchAllOff() {
    std::vector<std::string> visited;
    for (const auto& ch : parent->children()) {
      EXPECT_NE(ch, nullptr) << "a null entry in the walk";
      if (!ch) break;
      visited.push_back(ch->name());
      ch->setActive(false);
    }
    return visited;
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& ch : parent->children()) out.push_back(ch->name());
    return out;
  }
};

TEST_F(TreeWalk, ADestroyDuringTheWalkIsTornDownAtOnceAndLeavesTheTreeAtTheWalksEnd) {
  probe("A").action = [this](Object& self) { engine.destroyNow(self); };
  // C takes its next sibling with it: the walk must not reach D.
  probe("C").action = [this](Object&) { engine.destroyNow(*engine.find("P/D", true)); };

  EXPECT_EQ(switchAllOff(), (std::vector<std::string>{"A", "B", "C"})) << "no sibling skipped";
  EXPECT_EQ(destroyed, (std::vector<std::string>{"A", "D"})) << "torn down when asked, inside the walk";
  EXPECT_EQ(names(), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(parent->childCount(), 2u) << "out of the list once the walk ended";
  EXPECT_EQ(engine.find("P/A", true), nullptr);
  engine.frame(1.0f / 60);  // the memory goes at the end of the frame
  EXPECT_EQ(parent->childCount(), 2u);
}

TEST_F(TreeWalk, AMoveToAnotherParentDuringTheWalkIsRefusedWithOneLine) {
  Object& other = engine.scene().createObject("Other");
  probe("B").action = [&](Object& self) { self.transform().setParent(&other.transform()); };
  EXPECT_EQ(switchAllOff(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C", "D"})) << "B stays where it was";
  std::size_t lines = 0;
  for (const LogEntry& e : engine.log().entries()) {
    lines += e.text.find("setParent") != std::string::npos;
  }
  EXPECT_EQ(lines, 1u);
  EXPECT_TRUE(engine.log().contains("setParent: 'P/B' stays under 'P': its children are being walked; move it after the walk"));
  // After the walk the same move goes through.
  engine.find("P/B", true)->transform().setParent(&other.transform());
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_NE(engine.find("Other/B", true), nullptr);
}

TEST_F(TreeWalk, ChildrenAddedDuringTheWalkAreWalkedTooAndNestedWalksKeepTheGuard) {
  probe("D").action = [this](Object&) { engine.scene().createObject("E", parent); };
  std::vector<std::string> visited;
  for (const auto& ch : parent->children()) {
    visited.push_back(ch->name());
    // A walk inside the walk ends first; the outer one still holds the children.
    for (const auto& again : parent->children()) (void)again;
    EXPECT_TRUE(parent->childrenBusy());
    ch->setActive(false);
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_FALSE(parent->childrenBusy());
}

}  // namespace
}  // namespace cc
