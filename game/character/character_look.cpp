/*
 * Gives a character one of a fixed set of appearances by colouring its parts and scaling its body.
 * The chosen index is stored at once, but applied only after awake() has run; later changes take
 * effect immediately. Applying walks the object tree and picks colours by object name, so the
 * model's part names must match those tested here.
 */
#include "game/character/character_look.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace cc {

namespace {

constexpr Color rgb(float r, float g, float b) { return {r, g, b, 1}; }

// The look property is an index into this table, so reordering rows changes existing characters;
// new looks belong at the end.
const CharacterLook::Look kLooks[] = {
    {"climber", rgb(0.93f, 0.74f, 0.60f), rgb(0.30f, 0.18f, 0.10f), rgb(0.85f, 0.20f, 0.12f), rgb(0.95f, 0.55f, 0.10f),
     rgb(0.20f, 0.22f, 0.28f), rgb(0.35f, 0.22f, 0.12f), 1.0f, 1.0f},
    {"guard", rgb(0.80f, 0.60f, 0.45f), rgb(0.10f, 0.08f, 0.06f), rgb(0.14f, 0.20f, 0.38f), rgb(0.14f, 0.20f, 0.38f),
     rgb(0.10f, 0.12f, 0.20f), rgb(0.06f, 0.06f, 0.07f), 1.06f, 1.15f},
    {"prisoner", rgb(0.62f, 0.44f, 0.32f), rgb(0.05f, 0.05f, 0.05f), rgb(0.96f, 0.46f, 0.08f), rgb(0.96f, 0.46f, 0.08f),
     rgb(0.96f, 0.46f, 0.08f), rgb(0.85f, 0.85f, 0.82f), 0.98f, 1.0f},
    {"walker", rgb(0.96f, 0.80f, 0.68f), rgb(0.80f, 0.62f, 0.25f), rgb(0.20f, 0.62f, 0.36f), rgb(0.96f, 0.96f, 0.92f),
     rgb(0.42f, 0.34f, 0.26f), rgb(0.55f, 0.32f, 0.18f), 0.94f, 0.95f},
    {"shopper", rgb(0.45f, 0.30f, 0.22f), rgb(0.12f, 0.08f, 0.05f), rgb(0.95f, 0.80f, 0.20f), rgb(0.95f, 0.80f, 0.20f),
     rgb(0.25f, 0.35f, 0.62f), rgb(0.90f, 0.90f, 0.90f), 0.90f, 1.05f},
    {"hood", rgb(0.85f, 0.66f, 0.52f), rgb(0.15f, 0.15f, 0.16f), rgb(0.16f, 0.16f, 0.18f), rgb(0.22f, 0.22f, 0.25f),
     rgb(0.12f, 0.12f, 0.13f), rgb(0.65f, 0.10f, 0.10f), 1.02f, 1.0f},
};

void paint(Object& o, const CharacterLook::Look& l) {
  const std::string& n = o.name();
  const Color* c = nullptr;
  if (n == "Skin") c = &l.skin;
  else if (n == "Hair") c = &l.hair;
  else if (n == "Shirt") c = &l.shirt;
  else if (n == "Sleeve") c = &l.sleeve;
  else if (n == "Trousers") c = &l.trousers;
  else if (n == "Shoes") c = &l.shoes;
  // Objects with other names, or without a mesh renderer, keep their colour, but their children
  // are still visited.
  if (c) {
    if (auto* r = o.getComponent<MeshRenderer>()) r->setColor(*c);
  }
  for (const auto& child : o.children()) paint(*child, l);
}

}  // namespace

int CharacterLook::lookCount() { return static_cast<int>(sizeof kLooks / sizeof kLooks[0]); }

const CharacterLook::Look& CharacterLook::lookAt(int index) {
  int n = lookCount();
  // Wraps any index into the table, negative ones too: with six looks, -1 gives 5 and 7 gives 1.
  int i = ((index % n) + n) % n;
  return kLooks[i];
}

void CharacterLook::setLook(int look) {
  look_ = look;
  if (awoken_) apply();
}

void CharacterLook::awake() {
  awoken_ = true;
  apply();
}

void CharacterLook::apply() {
  const Look& l = lookAt(look_);
  paint(object(), l);
  Transform& t = object().transform();
  // Build widens x and z on top of height: 1.06 and 1.15 give 1.219 across and 1.06 upwards. The
  // scale is replaced, not multiplied, so applying again doesn't add up.
  t.setLocalScale(Vec3{l.height * l.build, l.height, l.height * l.build});
}

void CharacterLook::registerType(Registry& reg) {
  reg.add<CharacterLook>("CharacterLook")
      .property("look", &CharacterLook::look, &CharacterLook::setLook, true)
      .validate([](const CharacterLook& c) -> std::string {
        // Rejects indices that lookAt() would quietly wrap to another look.
        if (c.look() < 0 || c.look() >= lookCount()) return "look must be 0.." + std::to_string(lookCount() - 1);
        return {};
      });
}

}  // namespace cc
