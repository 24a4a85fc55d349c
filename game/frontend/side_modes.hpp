#pragma once
// The side modes as the modes hub offers them: where a mode's button leads, which scene plays
// it, its level table and the store key of its own progress ("Level" is the career's alone).
#include <span>
#include <string>
#include <string_view>

namespace cc {

class Engine;

struct SideMode {
  int hubScene;                  // the scene the hub loads after a level is picked
  int playScene;                 // the scene that plays the mode
  std::string_view title;
  std::string_view table;        // under assets/levels, with a top-level "levels" array
  std::string_view progressKey;  // levels unlocked; 0 reads as 1
};

std::span<const SideMode> sideModes();
const SideMode* sideModeByHubScene(int scene);
const SideMode* sideModeByPlayScene(int scene);

// Levels in the mode's table; 0 (and `error` set) when the table cannot be read.
int sideModeLevelCount(Engine& engine, const SideMode& mode, std::string* error = nullptr);
// Levels the player may choose: the stored count, at least 1, at most `levelCount`.
int sideModeUnlocked(Engine& engine, const SideMode& mode, int levelCount);

}  // namespace cc
