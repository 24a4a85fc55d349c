/*
 * Takes the material from the object's mesh renderer at start and toggles its _EMISSION keyword
 * from a routine.
 */
#include "game/fx/emission_handler.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace cc {

void emissionHandler::start() {
  auto* renderer = object().getComponent<MeshRenderer>();
  objMat = renderer ? renderer->material() : nullptr;
  if (!objMat) {
    engine().log().error("emissionHandler on \"" + object().path() + "\": no mesh renderer to blink", "fx");
    return;
  }
  // Reached only with a material in hand, which is why changeMat uses objMat without a check.
  startRoutine(changeMat());
}

Routine emissionHandler::changeMat() {
  // Blinks for as long as the object lives: 0.8 s lit, 0.8 s dark.
  for (;;) {
    co_await waitSeconds(0.8);
    objMat->enableKeyword("_EMISSION");
    co_await waitSeconds(0.8);
    objMat->disableKeyword("_EMISSION");
  }
}

void emissionHandler::registerType(Registry& reg) {
  reg.add<emissionHandler>("emissionHandler").readOnly("glowing", [](const emissionHandler& e) {
    // objMat is still null before start, or when no renderer was found.
    return e.objMat && e.objMat->isKeywordEnabled("_EMISSION");
  });
}

}  // namespace cc
