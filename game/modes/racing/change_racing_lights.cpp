/*
 * Finds the renderer at the start, waits five seconds in a routine and then swaps one entry of its
 * material list. A missing renderer, material or second slot is logged with the object's path and
 * leaves the lights as they were.
 */
#include "game/modes/racing/change_racing_lights.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_service.hpp"

namespace cc {

void changeRacingLights::start() {
  rend = object().getComponent<MeshRenderer>();
  startRoutine(changeMat());
}

Routine changeRacingLights::changeMat() {
  co_await waitSeconds(5);
  const std::string where = "changeRacingLights on \"" + object().path() + "\": ";
  MeshRenderer* r = rend.get();
  auto* render = engine().service<RenderService>();
  std::shared_ptr<Material> green = render ? render->findMaterial(greenMat) : nullptr;
  if (!r || !green) {
    engine().log().error(where + (r ? "no shared material \"" + greenMat + "\"" : "no renderer"), "racing");
    co_return;
  }
  // This is a copy; the renderer changes when the list is handed back below.
  std::vector<std::shared_ptr<Material>> list = r->sharedMaterials();
  if (list.size() < 2) {
    engine().log().error(where + "the renderer has fewer than two materials", "racing");
    co_return;
  }
  list[1] = std::move(green);
  r->setSharedMaterials(std::move(list));
}

}  // namespace cc
