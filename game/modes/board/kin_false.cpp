/*
 * Waits after the player's landing, then hands the platform over to gravity and enables its
 * destroySelf. onCollisionEnter() starts the drop() routine, which ends at once for other objects;
 * start() must have fetched both components before.
 */
#include "game/modes/board/kin_false.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/fx/destroy_self.hpp"

namespace cc {

void kinFalse::start() {
  rb = object().getComponent<RigidBody>();
  dest = object().getComponent<destroySelf>();
  if (!rb || !dest) engine().log().error("kinFalse: '" + object().path() + "' needs a RigidBody and a destroySelf", "game");
}

void kinFalse::onCollisionEnter(const Contact& contact) {
  startRoutine(drop(contact.other && contact.other->compareTag("Player")));
}

Routine kinFalse::drop(bool byPlayer) {
  if (!byPlayer) co_return;
  co_await waitSeconds(kinFalseTime);
  // Both references are resolved after the wait, not before it, since either component may be gone
  // by then.
  if (RigidBody* body = rb.get()) body->setKinematic(false);
  if (destroySelf* d = dest.get()) d->setEnabled(true);
}

void kinFalse::registerType(Registry& reg) {
  reg.add<kinFalse>("kinFalse")
      .field("kinFalseTime", &kinFalse::kinFalseTime)
      .readOnly("rb", [](const kinFalse& k) { return k.rb; })
      .readOnly("dest", [](const kinFalse& k) { return k.dest; })
      .validate([](const kinFalse& k) -> std::string {
        if (!(k.kinFalseTime >= 0)) return "kinFalseTime must not be negative";
        return {};
      });
}

}  // namespace cc
