/*
 * Shows one line of text on a panel and takes it down when its time is up. show() sets a deadline
 * that update() compares with the unscaled clock, and the static post() and openAddress() find the
 * scene's notice for callers that hold no reference to it.
 */
#include "game/core/screen_notice.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/text.hpp"

namespace cc {

namespace {
const std::string kNoBrowser = "No browser could open ";
}  // namespace

void ScreenNotice::show(const std::string& line) {
  // Label and panel may be unset; the deadline runs without them.
  if (Text* t = label.get()) t->text = line;
  if (Object* p = panel.get()) p->setActive(true);
  // A new line restarts the time: shown at 100 with 3.5 seconds, it goes at 103.5.
  shownUntil_ = engine().clock().unscaledTime + seconds;
}

void ScreenNotice::hide() {
  if (Object* p = panel.get()) p->setActive(false);
  // A negative value makes showing() false, which keeps update() from hiding again.
  shownUntil_ = -1;
}

void ScreenNotice::update() {
  // An opener that started but found no browser says so only when it ends.
  for (const std::string& address : engine().platform().takeFailedOpens()) show(kNoBrowser + address);
  if (showing() && engine().clock().unscaledTime >= shownUntil_) hide();
}

bool ScreenNotice::post(Engine& engine, const std::string& line) {
  if (ScreenNotice* n = engine.scene().findObjectOfType<ScreenNotice>()) {
    n->show(line);
    return true;
  }
  engine.log().debug("notice: " + line, "frontend");
  return false;
}

bool ScreenNotice::openAddress(Engine& engine, const std::string& address) {
  if (engine.platform().openUrl(address)) return true;
  post(engine, kNoBrowser + address);
  return false;
}

void ScreenNotice::registerType(Registry& reg) {
  reg.add<ScreenNotice>("ScreenNotice")
      .field("panel", &ScreenNotice::panel)
      .field("label", &ScreenNotice::label)
      .field("seconds", &ScreenNotice::seconds)
      .readOnly("showing", [](const ScreenNotice& n) { return n.showing(); })
      .method("show", &ScreenNotice::show)
      .method("hide", &ScreenNotice::hide);
}

}  // namespace cc
