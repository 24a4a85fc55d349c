/*
 * Retags the scenery once, on the player's first entry.
 */
#include "game/level/check_collider_for_tag.hpp"

#include "game/level/course_links.hpp"

namespace cc {

void checkColliderForTag::onTriggerEnter(const Contact& contact) {
  if (once || !isPlayer(contact.other)) return;
  once = true;
  if (Object* t = terrain.get()) t->setTag("Scene");
  if (Object* r = road.get()) {
    // Only direct children change; the road parent keeps its tag.
    for (const auto& piece : r->children()) piece->setTag("Scene");
  }
}

}  // namespace cc
