#pragma once
// A side mode's level table (assets/levels/<mode>.json, {"levels": [...]}) and the entry the
// scene plays: the one "currentLevel" names, the last one for a number beyond the table.
#include <string>

#include "engine/core/ref.hpp"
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
// What a people mode's director does when it wakes: finds the scene's level controller when it
// is not set, picks the level to play and puts each level's "time" (60 s when missing) into the
// controller's `levelTime`, since the table is their only source, and the stories. The table's
// values are left out for a table that could not be read.
ModeLevel openModeLevel(Engine& engine, const std::string& file, Ref<gameControler>& controller);

}  // namespace cc
