/*
 * Puts a fixed waiting message into the startingText label at start.
 */
#include "game/frontend/start_text.hpp"

#include "game/core/ui_access.hpp"

namespace cc {

void startText::start() { ui::setText(startingText.get(), "Please Wait ... ", "startText"); }

}  // namespace cc
