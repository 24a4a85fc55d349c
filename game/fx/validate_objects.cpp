/*
 * Walks the children and grandchildren of a root object and counts the colliders it adds; the root
 * itself gets none.
 */
#include "game/fx/validate_objects.hpp"

#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace cc {
namespace {

// Returns whether a collider was added, which fill() sums as 0 or 1. Objects that already have one
// are left alone, so a second run over the same tree adds nothing.
bool giveCollider(Object& o) {
  if (o.getComponent<MeshCollider>()) return false;
  o.addComponent<MeshCollider>();
  return true;
}

}  // namespace

int ValidateObjects::fill(Object& root) {
  int added = 0;
  for (const auto& child : root.children()) {
    if (!child->getComponent<MeshRenderer>()) continue;
    added += giveCollider(*child);
    for (const auto& grandchild : child->children()) {
      if (grandchild->getComponent<MeshRenderer>()) added += giveCollider(*grandchild);
    }
  }
  return added;
}

void ValidateObjects::registerType(Registry& reg) { reg.add<ValidateObjects>("ValidateObjects"); }

}  // namespace cc
