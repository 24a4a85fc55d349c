/*
 * Loads a mode's level table from a JSON asset and picks the entry for the stored current level.
 * openModeLevel is the full path: it finds the controller, calls pickModeLevel, then copies the
 * times to the controller and the stories to the book. Failures are logged and returned in the
 * error field, so callers must check it before using the entry.
 */
#include "game/modes/mode_levels.hpp"

#include "engine/core/engine.hpp"
#include "engine/store/store.hpp"
#include "game/core/game_constants.hpp"
#include "game/level/book_reading_script.hpp"
#include "game/level/game_controler.hpp"
#include "game/core/asset_json.hpp"

namespace cc {

ModeLevel pickModeLevel(Engine& engine, const std::string& file) {
  ModeLevel out;
  Json doc;
  out.error = readAssetJson(engine.options().assetDir.string(), file, doc);
  if (out.error.empty()) {
    const auto it = doc.is_object() ? doc.find("levels") : doc.end();
    if (!doc.is_object() || it == doc.end() || !it->is_array() || it->empty()) out.error = file + ": levels: expected a non-empty array";
    else doc = *it;
  }
  if (!out.error.empty()) {
    engine.log().error(out.error, "game");
    return out;
  }
  out.count = static_cast<int>(doc.size());
  out.levels = doc;
  const int asked = engine.store().getInt(gameConstants::currentLevel);
  // A missing or negative number plays level 1.
  out.number = asked < 1 ? 1 : asked;
  if (out.number > out.count) {
    engine.log().debug(file + ": level " + std::to_string(asked) + " is beyond the table; playing level " + std::to_string(out.count), "game");
    // In a table of 12, a stored 15 plays level 12, at index 11.
    out.number = out.count;
  }
  out.entry = doc[static_cast<std::size_t>(out.number - 1)];
  if (!out.entry.is_object()) {
    out.error = file + ": levels[" + std::to_string(out.number - 1) + "]: expected an object";
    engine.log().error(out.error, "game");
    // The table and count stay filled although this entry is bad, so times and stories still load.
    out.entry = Json();
  }
  return out;
}

void applyStories(Engine& engine, const ModeLevel& table) {
  if (!table.levels.is_array()) return;
  auto* book = engine.scene().findObjectOfType<BookReadingScript>(true);
  if (!book) return;
  book->story.clear();
  // A level without a story adds an empty string, which keeps positions in step with the level
  // numbers.
  for (const Json& l : table.levels) book->story.push_back(l.is_object() && l.contains("story") && l["story"].is_string() ? l["story"].get<std::string>() : "");
}

ModeLevel openModeLevel(Engine& engine, const std::string& file, Ref<gameControler>& controller) {
  if (!controller.get()) controller = engine.findObjectOfType<gameControler>(true);
  ModeLevel table = pickModeLevel(engine, file);
  // A table that failed to load is not an array, so the controller keeps its earlier times. A
  // level without a numeric time gets 60.
  if (gameControler* gc = controller.get(); gc && table.levels.is_array()) {
    gc->levelTime.clear();
    for (const Json& l : table.levels)
      gc->levelTime.push_back(l.is_object() && l.contains("time") && l["time"].is_number() ? l["time"].get<float>() : 60.0f);
  }
  applyStories(engine, table);
  return table;
}

}  // namespace cc
