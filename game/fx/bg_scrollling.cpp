/*
 * Scrolls a shared material's texture with the clock: start saves the offset, update overwrites it
 * and onDisable writes it back. Without a material, update and onDisable do nothing. start also
 * plays two particle objects found by name, whether or not a material was found.
 */
#include "game/fx/bg_scrollling.hpp"

#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/physics_text.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"

namespace cc {

void bgScrollling::start() {
  auto* renderer = object().getComponent<MeshRenderer>();
  material_ = renderer ? renderer->sharedMaterial() : nullptr;
  if (!material_) {
    engine().log().error("bgScrollling on \"" + object().path() + "\": no renderer with a material", "fx");
  } else {
    savedOffset = material_->textureOffset("_MainTex");
  }
  for (const char* name : {"collision", "partical1"}) {
    Object* o = engine().findByName(name, true);
    auto* ps = o ? o->getComponent<ParticleSystem>() : nullptr;
    if (!ps) {
      engine().log().error(std::string("bgScrollling: no particle object \"") + name + "\" in the scene", "fx");
      // One missing particle object does not keep the other from starting.
      continue;
    }
    ps->sortingOrder = 50;
    ps->play();
  }
}

void bgScrollling::update() {
  if (!material_) return;
  const double p = engine().clock().time * double(speed);
  // Keeps only the fraction, so the offset does not grow with time: 12.5 s at speed 0.3 is 3.75,
  // giving 0.75. With floor, a negative speed wraps too: -3.75 gives 0.25.
  const float x = float(p - std::floor(p));
  engine().log().debug("X1 :" + formatNumber(x));
  material_->setTextureOffset("_MainTex", {x, 0});
}

void bgScrollling::onDisable() {
  if (material_) material_->setTextureOffset("_MainTex", savedOffset);
}

void bgScrollling::registerType(Registry& reg) {
  reg.add<bgScrollling>("bgScrollling").field("speed", &bgScrollling::speed).readOnly("savedOffset", [](const bgScrollling& b) {
    return b.savedOffset;
  });
}

}  // namespace cc
