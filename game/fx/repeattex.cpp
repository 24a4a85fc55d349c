/*
 * Finds the mesh renderer once in start(), then derives a vertical texture offset from the clock
 * in update(). A missing renderer is logged once and update() then does nothing.
 */
#include "game/fx/repeattex.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace cc {

void repeattex::start() {
  rend = object().getComponent<MeshRenderer>();
  if (!rend) engine().log().error("repeattex on \"" + object().path() + "\": no renderer to scroll", "fx");
}

void repeattex::update() {
  MeshRenderer* r = rend.get();
  if (!r) return;
  // Taken from the total time, not summed per frame, so frame rate adds no drift. Changing
  // scrollSpeed midway makes the texture jump: at 10 s, going from 0.1 to 0.2 moves the offset
  // from 1 to 2.
  offset = static_cast<float>(engine().clock().time) * scrollSpeed;
  if (auto m = r->material()) m->setTextureOffset("_MainTex", {0, offset});
}

void repeattex::registerType(Registry& reg) {
  reg.add<repeattex>("repeattex")
      .field("scrollSpeed", &repeattex::scrollSpeed)
      .readOnly("offset", [](const repeattex& r) { return r.offset; })
      .readOnly("rend", [](const repeattex& r) { return r.rend; });
}

}  // namespace cc
