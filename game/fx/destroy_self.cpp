/*
 * Waits out waitingTimeToHide in a routine and then hands the object to the engine for
 * destruction.
 */
#include "game/fx/destroy_self.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"

namespace cc {

Routine destroySelf::destroyBody() {
  co_await waitSeconds(waitingTimeToHide);
  engine().destroyLater(object());
}

void destroySelf::registerType(Registry& reg) {
  reg.add<destroySelf>("destroySelf")
      .field("waitingTimeToHide", &destroySelf::waitingTimeToHide)
      .validate([](const destroySelf& d) -> std::string {
        // Negating the test also turns away NaN, which a plain < 0 would let through.
        if (!(d.waitingTimeToHide >= 0)) return "waitingTimeToHide must not be negative";
        return {};
      });
}

}  // namespace cc
