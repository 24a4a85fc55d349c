#pragma once
// Building blocks for the sounds we synthesise at start: oscillators, envelopes, filters,
// seeded noise and a buffer that can wrap its tail around for seamless loops.
#include <cstdint>
#include <vector>

namespace cc::synth {

constexpr int kRate = 44100;
constexpr float kTwoPi = 6.28318530717958647692f;

float midiHz(float note);

// Deterministic white noise in -1..1.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float next();
  float uniform01();
 private:
  std::uint32_t state_;
};

// Band-limited (polyBLEP) oscillators over a phase in cycles [0, 1).
float sawBlep(float phase, float phaseInc);
float squareBlep(float phase, float phaseInc, float duty = 0.5f);
float triangle(float phase);

// Phase accumulator for a changing frequency.
class Osc {
 public:
  explicit Osc(float phase = 0) : phase_(phase) {}
  // Advances by one sample at hz; returns the phase before the step.
  float tick(float hz);
  float inc() const { return inc_; }
 private:
  float phase_ = 0, inc_ = 0;
};

// Attack/decay/sustain/release amplitude at time t of a note held for `hold` seconds.
float adsr(float t, float attack, float decay, float sustain, float release, float hold);
// Exponential decay with the given time to fall by 60 dB, after a short linear attack.
float pluck(float t, float attack, float decay60);

class OnePole {
 public:
  void setLowpass(float hz);
  float low(float x);
  float high(float x) { return x - low(x); }
 private:
  float a_ = 1, z_ = 0;
};

// Chamberlin state-variable filter (low, band, high at once).
class Svf {
 public:
  void set(float hz, float q);
  void tick(float x);
  float low = 0, band = 0, high = 0;
 private:
  float f_ = 0.1f, damp_ = 1;
};

// Float buffer of `channels` interleaved channels. With wrap set, writes past the end land at
// the start so that note tails continue across the loop point.
class Buffer {
 public:
  Buffer(float seconds, int channels, bool wrap);
  Buffer(int frames, int channels, bool wrap);
  int frames() const { return frames_; }
  int channels() const { return channels_; }
  void add(int frame, int channel, float v);
  // Mono value spread to every channel with a pan of -1 (left) .. 1 (right).
  void addPanned(int frame, float v, float pan);
  float get(int frame, int channel) const;
  void set(int frame, int channel, float v);
  std::vector<float>& data() { return data_; }
  const std::vector<float>& data() const { return data_; }
  // Scales so that the largest magnitude equals peak (no-op on silence).
  void normalize(float peak);
  // Removes a constant offset: the mean for loops (keeps the joint), a DC-blocking filter
  // otherwise.
  void removeOffset(bool loop);
  // Blends the last `fade` frames into the first ones and drops them, for an exact loop.
  void foldLoop(int fade);
 private:
  int frames_, channels_;
  bool wrap_;
  std::vector<float> data_;
};

// Soft saturation keeping small signals linear.
float softClip(float x);

}  // namespace cc::synth
