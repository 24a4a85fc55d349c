/*
 * Listens to the hitch on its own object and reacts only when the coupling vehicle is the
 * player's; without a hitch it stays idle, though trailerCoupled can still be called directly.
 */
#include "game/level/trailer_coupling_watch.hpp"

#include "engine/render/mini_map.hpp"
#include "engine/vehicle/trailer_hitch.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/course_links.hpp"

namespace cc {

void TrailerCouplingWatch::start() {
  auto* hitch = object().getComponent<TrailerHitch>();
  if (!hitch) return;
  hitch->onCoupled = [this](TrailerHitch&, VehicleController& tractor) {
    if (isPlayer(&tractor.object())) trailerCoupled();
  };
}

void TrailerCouplingWatch::onDestroy() {
  // The callback captures this, so it must be removed before the behaviour goes away.
  if (auto* hitch = object().getComponent<TrailerHitch>()) hitch->onCoupled = nullptr;
}

void TrailerCouplingWatch::trailerCoupled() {
  std::vector<MiniMapIcon*> icons;
  object().getComponentsInChildren<MiniMapIcon>(icons, true);
  for (MiniMapIcon* icon : icons) icon->hide();
  GameManager::Instance().checkTrailerAttached = true;
}

}  // namespace cc
