/*
 * Removes whatever enters the trigger and starts the particle effects listed for its name. A fixed
 * table maps piece names to effect names, and play() turns each effect name into an object by
 * searching outward from this trigger. An object whose name is not in the table is still removed,
 * just without an effect.
 */
#include "game/modes/climb/collision_script.hpp"

#include <array>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_system.hpp"

namespace cc {

namespace {

// Unused places in particles stay empty, so count tells how many are real: crack3 has 1 and leaves
// two empty.
struct Crack {
  std::string_view piece;
  std::array<std::string_view, 3> particles;
  std::size_t count;
};

constexpr std::array<Crack, 11> kCracks{{
    {"crack1", {"crackParticle1", "crackParticle2"}, 2},
    {"crack2", {"crackParticle3", "crackParticle4", "crackParticle5"}, 3},
    {"crack3", {"crackParticle6"}, 1},
    {"crack4", {"crackParticle7", "crackParticle8"}, 2},
    {"crack5", {"crackParticle9"}, 1},
    {"crack6", {"crackParticle10", "crackParticle11", "crackParticle12"}, 3},
    {"crack7", {"crackParticle13", "crackParticle14"}, 2},
    {"crack8", {"crackParticle15"}, 1},
    {"crack9", {"crackParticle16"}, 1},
    {"crack10", {"crackParticle17", "crackParticle18"}, 2},
    {"crack11", {"crackParticle19", "crackParticle20"}, 2},
}};

// Depth first, with the object itself tested before its children, so the first match in child
// order wins.
Object* findInTree(Object& o, std::string_view name) {
  if (o.name() == name) return &o;
  for (const auto& c : o.children()) {
    if (Object* f = findInTree(*c, name)) return f;
  }
  return nullptr;
}

}  // namespace

// The span is cut to count, which keeps the empty places out of the caller's loop. It points into
// the constant table and so stays valid for the whole run.
std::span<const std::string_view> CollisionScript::particlesFor(std::string_view piece) {
  for (const Crack& c : kCracks) {
    if (c.piece == piece) return {c.particles.data(), c.count};
  }
  return {};
}

void CollisionScript::onTriggerEnter2D(const Contact& c) {
  Object* other = c.other;
  if (!other) return;
  Log& log = engine().log();
  log.debug("Trigger " + object().name(), "game");
  log.debug("Trigger " + other->name(), "game");
  const std::string piece = other->name();  // the object goes at the end of the frame
  engine().destroyLater(*other);
  const auto particles = particlesFor(piece);
  for (std::size_t i = 0; i < particles.size(); ++i) {
    if (piece == "crack1" && i == 0) log.debug("crack1*******", "game");
    play(particles[i]);
    if (piece == "crack2" && i == 0) log.debug("crack2", "game");
  }
}

void CollisionScript::play(std::string_view particle) {
  // A column holds several walls with the same particle names: the nearest one of that name
  // (in this wall first, then further out) is the one that bursts.
  Object* found = nullptr;
  // Each step up searches the whole subtree of that ancestor, starting with the parent, which
  // covers this trigger's siblings. Searching the scene first could burst an effect that belongs
  // to another wall.
  for (Object* at = object().parent(); at && !found; at = at->parent()) found = findInTree(*at, particle);
  if (!found) found = scene().findByName(particle, true);
  if (!found) return;
  // An effect already playing is left to run on and is not restarted.
  if (auto* p = found->getComponent<ParticleSystem>(); p && !p->isPlaying()) p->play();
}

void CollisionScript::registerType(Registry& reg) { reg.add<CollisionScript>("CollisionScript"); }

}  // namespace cc
