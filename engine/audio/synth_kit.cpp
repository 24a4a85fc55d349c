/*
 * Supplies the pieces from which sounds are computed sample by sample. Oscillators and noise make
 * raw signals, envelopes scale them over time, filters colour them, and a Buffer sums the results
 * and finishes them by removing offset, folding a loop or scaling to a peak. Osc, Noise and the
 * filters carry state between calls, so each independent signal needs its own instance.
 */
#include "engine/audio/synth_kit.hpp"

#include <algorithm>
#include <cmath>

namespace cc::synth {

// Note 69 gives 440 Hz, and 12 steps double it, so note 81 gives 880 Hz.
float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

float Noise::next() { return uniform01() * 2.0f - 1.0f; }

float Noise::uniform01() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and strictly
  // below 1.
  return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

namespace {
// Correction that rounds off a jump at the phase wrap, non-zero only within one step of it. At
// phase 0 it is -1, so sawBlep returns -1 + 1 = 0, halfway up the jump.
float blep(float t, float dt) {
  if (dt <= 0) return 0;
  if (t < dt) { t /= dt; return t + t - t * t - 1; }
  if (t > 1 - dt) { t = (t - 1) / dt; return t * t + t + t + 1; }
  return 0;
}
}  // namespace

float sawBlep(float phase, float phaseInc) { return 2 * phase - 1 - blep(phase, phaseInc); }

float squareBlep(float phase, float phaseInc, float duty) {
  float v = phase < duty ? 1.0f : -1.0f;
  v += blep(phase, phaseInc);
  // Shifts the phase so that the falling edge at duty lands on 0, where blep expects a jump. With
  // duty 0.25, phase 0.1 becomes 0.85.
  float shifted = phase - duty;
  if (shifted < 0) shifted += 1;
  v -= blep(shifted, phaseInc);
  return v;
}

float triangle(float phase) { return 4 * std::fabs(phase - 0.5f) - 1; }

float Osc::tick(float hz) {
  float p = phase_;
  inc_ = hz / static_cast<float>(kRate);
  phase_ += inc_;
  phase_ -= std::floor(phase_);
  return p;
}

float adsr(float t, float attack, float decay, float sustain, float release, float hold) {
  if (t < 0) return 0;
  auto held = [&](float x) {
    if (x < attack) return attack > 0 ? x / attack : 1.0f;
    x -= attack;
    if (x < decay) return 1 - (1 - sustain) * (x / decay);
    return sustain;
  };
  if (t < hold) return held(t);
  float r = t - hold;
  if (r >= release) return 0;
  // Release starts from the level reached when the hold ended, even in mid-attack. With attack 0.1
  // and hold 0.05 it falls from 0.5, not from the sustain level.
  return held(hold) * (1 - r / release);
}

float pluck(float t, float attack, float decay60) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  // -60 dB after decay60 seconds.
  return std::exp(-6.9078f * (t - attack) / decay60);
}

void OnePole::setLowpass(float hz) {
  float x = std::exp(-kTwoPi * std::clamp(hz, 1.0f, kRate * 0.49f) / static_cast<float>(kRate));
  a_ = 1 - x;
}

float OnePole::low(float x) {
  z_ += a_ * (x - z_);
  return z_;
}

void Svf::set(float hz, float q) {
  f_ = 2 * std::sin(3.14159265f * std::clamp(hz, 10.0f, kRate * 0.16f) / static_cast<float>(kRate));
  damp_ = 1.0f / std::max(q, 0.5f);
}

void Svf::tick(float x) {
  // The order matters: high uses the low just updated, and band then uses the new high.
  low += f_ * band;
  high = x - low - damp_ * band;
  band += f_ * high;
}

Buffer::Buffer(float seconds, int channels, bool wrap)
    : Buffer(static_cast<int>(std::lround(seconds * kRate)), channels, wrap) {}

Buffer::Buffer(int frames, int channels, bool wrap)
    : frames_(std::max(frames, 1)), channels_(channels), wrap_(wrap),
      data_(static_cast<size_t>(frames_) * static_cast<size_t>(channels), 0.0f) {}

void Buffer::add(int frame, int channel, float v) {
  if (wrap_) {
    frame %= frames_;
    // The remainder of a negative number is negative in C++, so frame -1 is brought round to the
    // last frame.
    if (frame < 0) frame += frames_;
  } else if (frame < 0 || frame >= frames_) {
    return;
  }
  data_[static_cast<size_t>(frame) * static_cast<size_t>(channels_) + static_cast<size_t>(channel)] += v;
}

void Buffer::addPanned(int frame, float v, float pan) {
  if (channels_ == 1) { add(frame, 0, v); return; }
  // Equal-power pan.
  float a = (std::clamp(pan, -1.0f, 1.0f) + 1) * 0.25f * 3.14159265f;
  // Pan -1 sends everything left, and pan 0 gives both sides about 0.707. The squares of the two
  // gains add up to 1 at every pan.
  add(frame, 0, v * std::cos(a));
  add(frame, 1, v * std::sin(a));
}

float Buffer::get(int frame, int channel) const {
  return data_[static_cast<size_t>(frame) * static_cast<size_t>(channels_) + static_cast<size_t>(channel)];
}

void Buffer::set(int frame, int channel, float v) {
  data_[static_cast<size_t>(frame) * static_cast<size_t>(channels_) + static_cast<size_t>(channel)] = v;
}

void Buffer::normalize(float peak) {
  float m = 0;
  for (float s : data_) m = std::max(m, std::fabs(s));
  if (m < 1e-9f) return;
  float k = peak / m;
  for (float& s : data_) s *= k;
}

void Buffer::removeOffset(bool loop) {
  for (int c = 0; c < channels_; ++c) {
    if (loop) {
      double sum = 0;
      for (int i = 0; i < frames_; ++i) sum += get(i, c);
      auto mean = static_cast<float>(sum / frames_);
      for (int i = 0; i < frames_; ++i) set(i, c, get(i, c) - mean);
    } else {
      // y = x - x[-1] + r y[-1], about 10 Hz.
      float px = 0, py = 0;
      const float r = 0.9986f;
      for (int i = 0; i < frames_; ++i) {
        float x = get(i, c);
        py = x - px + r * py;
        px = x;
        set(i, c, py);
      }
    }
  }
}

void Buffer::foldLoop(int fade) {
  fade = std::clamp(fade, 0, frames_ / 2);
  int length = frames_ - fade;
  // With 1000 frames and a fade of 100, frames 900 to 999 are mixed into 0 to 99 and the loop
  // becomes 900 long. Frame 899 is then followed by a frame 0 that is almost entirely the old
  // frame 900.
  for (int i = 0; i < fade; ++i) {
    float w = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
    float in = std::sin(w * 1.5707963f), out = std::cos(w * 1.5707963f);
    for (int c = 0; c < channels_; ++c) set(i, c, get(i, c) * in + get(length + i, c) * out);
  }
  frames_ = length;
  data_.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_));
}

float softClip(float x) {
  // Linear to about 0.5, then a smooth knee towards 1.
  float a = std::fabs(x);
  // Value and slope of both branches agree at 0.5, so the knee has no corner. An input of 1 comes
  // out at about 0.88.
  if (a <= 0.5f) return x;
  float y = 0.5f + 0.5f * std::tanh((a - 0.5f) * 2.0f);
  return std::copysign(y, x);
}

}  // namespace cc::synth
