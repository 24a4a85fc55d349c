#include "game/level/book_reading_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"
#include "game/level/course_links.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

namespace {
// Length in bytes of the UTF-8 sequence that starts with this byte.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}
}  // namespace

void BookReadingScript::onEnable() {
  i = currentLevelNumber(engine()) - 1;
  startRoutine(AutoTypeLion1());
}

void BookReadingScript::start() {
  if (!GameControler) GameControler = engine().findObjectOfType<gameControler>();
}

Routine BookReadingScript::AutoTypeLion1() {
  // Each character is due at its own time from the start, so frame steps do not add up.
  const double start = engine().clock().time;
  double due = start + waitTime1;
  co_await waitSeconds(waitTime1);
  if (i < 0 || static_cast<std::size_t>(i) >= story.size()) co_return;
  const std::string text = story[static_cast<std::size_t>(i)];
  for (std::size_t at = 0; at < text.size();) {
    std::size_t len = std::min(sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
    if (!GameControler) GameControler = engine().findObjectOfType<gameControler>();
    if (gameControler* gc = GameControler.get()) {
      if (Text* t = gc->storyText.get()) t->text += text.substr(at, len);
    }
    at += len;
    // Characters outside the basic plane count as two units of text, so they take two waits.
    due += (len == 4 ? 2.0 : 1.0) * waitTime2;
    co_await waitSeconds(std::max(0.0, due - engine().clock().time));
  }
}

}  // namespace cc
