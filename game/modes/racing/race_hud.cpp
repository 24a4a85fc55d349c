/*
 * Polls the director once per frame and turns its state into texts, a bar and panels; nothing here
 * writes back to the race. At start the results are hidden and the countdown shown. The update
 * then refreshes the labels and, on the first frame in which the race is over, fills the results
 * board. The two small helpers skip writes that would change nothing, so polling leaves unchanged
 * widgets alone.
 */
#include "game/modes/racing/race_hud.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/modes/racing/nitro_boost.hpp"
#include "game/modes/racing/race_director.hpp"

namespace cc {

namespace {

void show(Text* t, const std::string& s) {
  if (t && t->text != s) t->text = s;
}

void setActive(const Ref<Object>& o, bool on) {
  if (Object* p = o.get(); p && p->activeSelf() != on) p->setActive(on);
}

}  // namespace

std::string RaceHud::countdownAt(float clock, float greenAt) {
  // With greenAt 5, clock 1.5 leaves 3.5 and gives "Get ready", clock 2.5 leaves 2.5 and rounds up
  // to "3", and clock 5 leaves 0 and gives "GO!" until clock 6.
  const float left = greenAt - clock;
  if (left > 3) return "Get ready";
  if (left > 0) return std::to_string(static_cast<int>(std::ceil(left)));
  if (left > -1) return "GO!";
  return {};
}

void RaceHud::start() {
  setActive(resultsPanel, false);
  setActive(countdownPanel, true);
}

void RaceHud::update() {
  const RaceDirector* d = director.get();
  if (!d) return;
  const std::string count = countdownAt(d->clock(), d->greenAt);
  // The empty string is also the signal to hide the panel, so text and panel go together.
  setActive(countdownPanel, !count.empty() && !d->over());
  show(countdownText.get(), count);
  const int racers = static_cast<int>(d->racers().size());
  show(positionText.get(), "Pos " + std::to_string(d->playerRank()) + "/" + std::to_string(racers));
  show(lapText.get(), "Lap " + std::to_string(d->playerLap()) + "/" + std::to_string(d->laps));
  show(timeText.get(), RaceDirector::formatTime(d->raceTime()));
  if (Image* bar = nitroBar.get()) {
    const NitroBoost* n = nitro.get();
    bar->setFillAmount(n ? n->fill() : 0);
  }
  if (d->over() && !resultsShown_) showResults();
}

void RaceHud::showResults() {
  // Set before the board is filled; update tests it, so the board is filled a single time.
  resultsShown_ = true;
  const RaceDirector* d = director.get();
  std::vector<const RaceDirector::Racer*> order;
  for (const auto& r : d->racers()) order.push_back(&r);
  std::sort(order.begin(), order.end(), [](const auto* a, const auto* b) { return a->rank < b->rank; });
  const int place = d->playerRank();
  const char* suffix = place == 2 ? "nd" : place == 3 ? "rd" : "th";
  show(resultsTitle.get(), d->won() ? std::string("You win!") : "You finished " + std::to_string(place) + suffix);
  // Five racers on eight rows switch the last three rows off; with more racers than rows, the
  // lowest ranks are not listed.
  for (std::size_t i = 0; i < resultRows.size(); ++i) {
    Text* row = resultRows[i].get();
    if (!row) continue;
    if (i < order.size()) {
      row->object().setActive(true);
      row->text = std::to_string(order[i]->rank) + ".  " + order[i]->name + "    " + order[i]->time;
      row->color = order[i]->isPlayer ? playerRowColor : rowColor;
    } else {
      row->object().setActive(false);
    }
  }
  setActive(resultsPanel, true);
}

void RaceHud::registerType(Registry& reg) {
  reg.add<RaceHud>("RaceHud")
      .field("director", &RaceHud::director)
      .field("nitro", &RaceHud::nitro)
      .field("positionText", &RaceHud::positionText)
      .field("lapText", &RaceHud::lapText)
      .field("timeText", &RaceHud::timeText)
      .field("nitroBar", &RaceHud::nitroBar)
      .field("countdownPanel", &RaceHud::countdownPanel)
      .field("countdownText", &RaceHud::countdownText)
      .field("resultsPanel", &RaceHud::resultsPanel)
      .field("resultsTitle", &RaceHud::resultsTitle)
      .field("resultRows", &RaceHud::resultRows)
      .field("playerRowColor", &RaceHud::playerRowColor)
      .field("rowColor", &RaceHud::rowColor);
}

}  // namespace cc
