#pragma once
// A CPU particle emitter drawn as camera-facing billboards (one instanced draw per system).
// Particles leave along the object's up axis, in a cone or from a sphere; colour blends from
// startColor to endColor and size from startSize to startSize * endSizeFactor over a lifetime.
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/component.hpp"
#include "engine/render/render_types.hpp"

namespace cc {

class RenderService;

enum class ParticleShape : std::uint8_t { Cone, Sphere };
enum class SimulationSpace : std::uint8_t { World, Local };
std::span<const std::string_view> enumNames(ParticleShape);
std::span<const std::string_view> enumNames(SimulationSpace);

class ParticleSystem : public Component {
 public:
  // Caps whatever the data asks for: live particles per system, and the emission rate.
  static constexpr int kMaxParticles = 10000;
  static constexpr int kMaxParticlesPerSecond = 100000;

  bool playOnAwake = true;
  bool looping = true;
  float duration = 5;          // seconds of one emission cycle
  float startDelay = 0;
  float startLifetime = 2;
  float startSpeed = 3;
  float startSize = 0.5f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  float endSizeFactor = 1;
  float gravityModifier = 0;
  float emissionRate = 10;     // particles per second
  int burstCount = 0;          // emitted at the start of each cycle
  int maxParticles = 500;
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25;       // cone half angle, degrees
  float shapeRadius = 0.3f;
  SimulationSpace simulationSpace = SimulationSpace::World;
  int sortingOrder = 0;        // of the renderer: higher draws later
  bool additive = false;
  std::string texture;         // render service texture name; "" = a soft dot

  void play();
  void stop();                 // stops emitting; live particles fade out
  void clear();                // removes live particles
  void emit(int count);
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Steps the simulation by dt scaled seconds (the render service calls it each frame).
  void simulate(float dt);
  // Live particles for drawing, sorted far to near from the eye.
  void fillBatch(ParticleBatch& out, Vec3 eye, RenderService& service);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, lifetime, size, rotation, spin;
  };
  void spawn(const Mat4& world);
  int room() const;  // particles the pool can still take
  float random01() { return std::uniform_real_distribution<float>(0, 1)(rng_); }
  std::vector<Particle> particles_;
  std::minstd_rand rng_{0x5eed};
  bool playing_ = false;
  bool awoken_ = false;
  float time_ = 0;
  float pending_ = 0;
  int cycle_ = -1;
  RenderService* registeredWith_ = nullptr;
};

}  // namespace cc
