/*
 * Simulates a pool of particles on the CPU and turns it into instances for drawing. play resets
 * the clock; simulate then ages and moves the live particles, drops the expired ones and, while
 * playing, adds new ones through emit and spawn, as bursts and at a steady rate. fillBatch reads
 * the pool without changing it. The system is registered with the render service while enabled,
 * and disabling it empties the pool.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/world_matrix.hpp"

namespace cc {

std::span<const std::string_view> enumNames(ParticleShape) {
  static constexpr std::array<std::string_view, 2> names{"Cone", "Sphere"};
  return names;
}
std::span<const std::string_view> enumNames(SimulationSpace) {
  static constexpr std::array<std::string_view, 2> names{"World", "Local"};
  return names;
}

// awoken_ keeps onEnable from starting playback before the generator is seeded here; from then on
// each enabling can start it.
void ParticleSystem::awake() {
  awoken_ = true;
  // Each system gets its own sequence; the object's name keeps runs repeatable.
  rng_.seed(static_cast<std::uint32_t>(std::hash<std::string>{}(object().name()) | 1u));
  if (playOnAwake) play();
}

void ParticleSystem::play() {
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  pending_ = 0;
  // With -1 stored, cycle 0 counts as new in simulate and fires the first burst.
  cycle_ = -1;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

int ParticleSystem::room() const {
  // The result stays at 0 when maxParticles is lowered below the live count.
  return std::max(0, std::min(maxParticles, kMaxParticles) - static_cast<int>(particles_.size()));
}

void ParticleSystem::emit(int count) {
  const Mat4 world = worldMatrix(transform());
  const int n = std::min(count, room());
  for (int i = 0; i < n; ++i) spawn(world);
}

void ParticleSystem::spawn(const Mat4& world) {
  if (room() <= 0) return;
  Vec3 dir, offset;
  if (shape == ParticleShape::Sphere) {
    // Uniform direction; start on the sphere's surface.
    const float z = random01() * 2 - 1, a = random01() * 2 * kPi, r = std::sqrt(std::max(0.0f, 1 - z * z));
    dir = {r * std::cos(a), z, r * std::sin(a)};
    offset = dir * shapeRadius;
  } else {
    const float half = std::clamp(shapeAngle, 0.0f, 89.0f) * kDeg2Rad;
    // A cosine drawn evenly between cos(half) and 1 spreads directions evenly over the cap; at 60
    // degrees it runs from 0.5 to 1.
    const float cosT = 1 - random01() * (1 - std::cos(half)), sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    const float a = random01() * 2 * kPi;
    dir = {sinT * std::cos(a), cosT, sinT * std::sin(a)};
    // The square root spreads start points evenly over the disc instead of crowding the centre: a
    // draw of 0.25 lands at half the radius.
    const float rr = std::sqrt(random01()) * shapeRadius, b = random01() * 2 * kPi;
    offset = {rr * std::cos(b), 0, rr * std::sin(b)};
  }
  Particle p;
  if (simulationSpace == SimulationSpace::World) {
    p.position = world.transformPoint(offset);
    p.velocity = world.transformDirection(dir).normalized() * startSpeed;
  } else {
    p.position = offset;
    p.velocity = dir * startSpeed;
  }
  p.age = 0;
  // The floor keeps fillBatch from dividing by zero.
  p.lifetime = std::max(0.01f, startLifetime);
  p.size = startSize;
  p.rotation = random01() * 360;
  p.spin = (random01() - 0.5f) * 90;
  particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  const Vec3 gravity{0, -9.81f * gravityModifier, 0};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Expired particles leave before emission, so their places are free for new ones in the same
  // step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  time_ += dt;
  const float t = time_ - std::max(0.0f, startDelay);
  if (t < 0) return;
  const float cycleLength = std::max(0.01f, duration);
  const int cycle = static_cast<int>(t / cycleLength);
  if (!looping && cycle >= 1) {
    playing_ = false;
    return;
  }
  // A long step that skips whole cycles still fires one burst: with duration 5, going from t = 4
  // to t = 12 moves from cycle 0 to 2.
  if (cycle != cycle_) {
    cycle_ = cycle;
    emit(burstCount);
  }
  // Whole particles are taken out of the fraction at once: a float counting down by one at a
  // time stops changing past 2^24, and what the pool has no room for is not owed later.
  pending_ += std::clamp(emissionRate, 0.0f, static_cast<float>(kMaxParticlesPerSecond)) * dt;
  // Written as a negation so that NaN also returns, before the cast to int.
  if (!(pending_ >= 1)) return;
  const float whole = std::floor(pending_);
  // At rate 10 and dt 0.25, 2.5 is pending: 2 are emitted and 0.5 carries over.
  pending_ -= whole;
  emit(static_cast<int>(std::min(whole, static_cast<float>(kMaxParticles))));
}

void ParticleSystem::fillBatch(ParticleBatch& out, Vec3 eye, RenderService& service) {
  out.particles.clear();
  out.sortingOrder = sortingOrder;
  out.additive = additive;
  out.texture = texture.empty() ? kNoTexture : service.texture(texture);
  const bool local = simulationSpace == SimulationSpace::Local;
  const Mat4 world = local ? worldMatrix(transform()) : Mat4::identity();
  std::vector<std::pair<float, ParticleInstance>> sorted;
  sorted.reserve(particles_.size());
  for (const Particle& p : particles_) {
    const float f = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    ParticleInstance pi;
    pi.position = local ? world.transformPoint(p.position) : p.position;
    pi.size = p.size * lerp(1.0f, endSizeFactor, f);
    pi.color = lerp(startColor, endColor, f);
    pi.rotationDeg = p.rotation;
    sorted.push_back({(pi.position - eye).sqrLength(), pi});
  }
  // Additive blending gives the same sum in any order, so it skips the sort.
  if (!additive)
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [d, pi] : sorted) out.particles.push_back(pi);
}

void ParticleSystem::onEnable() {
  if (awoken_ && playOnAwake) play();
  if (RenderService* s = engine().service<RenderService>()) {
    s->add(this);
    registeredWith_ = s;
  }
}

void ParticleSystem::onDisable() {
  // A switched-off effect vanishes; switched on again it starts afresh.
  particles_.clear();
  playing_ = false;
  // The pointer is cleared after removal, so onDestroy can run this again without a second remove.
  if (registeredWith_) registeredWith_->remove(this);
  registeredWith_ = nullptr;
}

void ParticleSystem::onDestroy() { onDisable(); }

}  // namespace cc
