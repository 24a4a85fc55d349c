#pragma once
// Automation lines that the acceptance drives send again and again, and a send that expects
// the game to accept the line.
#include <gtest/gtest.h>

#include "tests/support/game_process.hpp"

namespace cc::test {

inline nlohmann::json stepLine(int frames) { return {{"cmd", "step"}, {"frames", frames}}; }

// A field of the level controller.
inline nlohmann::json controllerField(const char* field) {
  return {{"cmd", "get"}, {"path", "GameController"}, {"component", "gameControler"}, {"field", field}};
}

// Sends the line; a refusal fails the test (with the line and the answer) and is returned too.
inline nlohmann::json expectOk(GameProcess& game, const nlohmann::json& line) {
  nlohmann::json a = game.send(line);
  EXPECT_TRUE(a.value("ok", false)) << line.dump() << " -> " << a.dump();
  return a;
}

}  // namespace cc::test
