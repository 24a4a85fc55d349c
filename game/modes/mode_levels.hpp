#pragma once
// A side mode's level table (assets/levels/<mode>.json, {"levels": [...]}) and the entry the
// scene plays: the one "currentLevel" names, the last one for a number beyond the table.
#include <string>

#include "engine/core/value_codec.hpp"

namespace cc {

class Engine;
class gameControler;

struct ModeLevel {
  Json entry;       // the level's object (null when the table could not be read)
  Json levels;      // the whole table
  int number = 1;   // 1-based level played
  int count = 0;    // levels in the table
  std::string error;
};

ModeLevel pickModeLevel(Engine& engine, const std::string& file);
// The story panel's mission texts from the table's "story" entries (one per level).
void applyStories(Engine& engine, const ModeLevel& table);
// What every mode scene takes from its table when it wakes: each level's "time" (60 s when
// missing) into the controller's `levelTime`, since the table is their only source, and the
// stories. Nothing for a table that could not be read.
void applyModeTable(Engine& engine, const ModeLevel& table, gameControler* controller);

}  // namespace cc
