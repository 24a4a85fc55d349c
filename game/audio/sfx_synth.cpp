/*
 * Synthesises the mono sound effects, each in a function that fills its own buffer frame by frame
 * or layers notes into it with the bell, lead and bass helpers. Every one ends in toClip, which
 * removes the offset, fades the edges of one-shots, sets the peak and moves the samples into the
 * clip. The two looping sounds are rendered slightly too long and folded before that step, and get
 * no fades. Noise generators, filters and oscillators are local to each call, so no sound depends
 * on another having been made first.
 */
#include "game/audio/sfx_synth.hpp"

#include <cmath>

#include "engine/audio/synth_kit.hpp"

namespace cc::sfx {
namespace {

using namespace cc::synth;

constexpr float kDt = 1.0f / static_cast<float>(kRate);

void edgeFades(Buffer& b, float inSeconds, float outSeconds);

// The order matters: removing the offset can lift the ends away from zero, so the fades follow it,
// and normalising comes last so that the peak holds for the finished sound. Loops skip the fades,
// which would be heard as a dip at each repeat. The buffer's samples are moved out, so b is spent
// afterwards.
AudioClip toClip(const char* name, Buffer& b, float peak, bool loopable) {
  b.removeOffset(loopable);
  if (!loopable) edgeFades(b, 0.0005f, 0.02f);
  b.normalize(peak);
  AudioClip c;
  c.name = name;
  c.sampleRate = kRate;
  c.channels = b.channels();
  c.samples = std::move(b.data());
  c.loopable = loopable;
  return c;
}

// Short fades against clicks at the very start and end of one-shot sounds.
void edgeFades(Buffer& b, float inSeconds, float outSeconds) {
  // The lengths are cut to whole frames. A fade shorter than one frame gives 0, and its loop, with
  // the division by that length, doesn't run.
  int in = static_cast<int>(inSeconds * kRate), out = static_cast<int>(outSeconds * kRate);
  for (int i = 0; i < in && i < b.frames(); ++i) {
    for (int c = 0; c < b.channels(); ++c) b.set(i, c, b.get(i, c) * static_cast<float>(i) / static_cast<float>(in));
  }
  for (int i = 0; i < out && i < b.frames(); ++i) {
    // Counts back from the end, so the very last frame is multiplied by 0 and the gain grows
    // towards the middle.
    int f = b.frames() - 1 - i;
    for (int c = 0; c < b.channels(); ++c) b.set(f, c, b.get(f, c) * static_cast<float>(i) / static_cast<float>(out));
  }
}

// A bell-like tone: inharmonic partials, each decaying at its own rate.
void bell(Buffer& b, float start, float hz, float gain, float decay) {
  static constexpr float ratios[] = {1.0f, 2.0f, 2.76f, 4.07f, 5.4f};
  static constexpr float amps[] = {1.0f, 0.55f, 0.35f, 0.2f, 0.1f};
  int s = static_cast<int>(start * kRate), n = static_cast<int>(decay * kRate);
  for (int k = 0; k < 5; ++k) {
    float f = hz * ratios[k];
    // Partials close to half the sample rate are left out, as beyond it they would fold back as
    // false lower tones.
    if (f > kRate * 0.45f) continue;
    // Higher partials die sooner: with a decay of 1 s the fundamental gets the full second and the
    // fifth partial 1 / 4.2, about 0.24 s.
    float d = decay / (1.0f + static_cast<float>(k) * 0.8f);
    for (int i = 0; i < n; ++i) {
      float t = static_cast<float>(i) * kDt;
      b.add(s + i, 0, gain * amps[k] * pluck(t, 0.002f, d) * std::sin(kTwoPi * f * t));
    }
  }
}

// A square-ish lead note, softened by a lowpass, for the jingles.
void leadNote(Buffer& b, float start, float len, float note, float gain, float vibrato = 0) {
  OnePole lp;
  lp.setLowpass(3500);
  Osc osc;
  // The extra 0.12 s leaves room for the 0.1 s release after len.
  int s = static_cast<int>(start * kRate), n = static_cast<int>((len + 0.12f) * kRate);
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) * kDt;
    // The vibrato grows in over the first third of a second, so short notes stay nearly steady. A
    // depth of 0.012 swings a 330 Hz note by about 4 Hz either way.
    float hz = midiHz(note) * (1 + vibrato * std::sin(kTwoPi * 5.5f * t) * std::min(1.0f, t * 3));
    float p = osc.tick(hz);
    float v = 0.6f * squareBlep(p, osc.inc(), 0.35f) + 0.4f * triangle(p);
    b.add(s + i, 0, gain * adsr(t, 0.01f, 0.08f, 0.7f, 0.1f, len) * lp.low(v));
  }
}

void bassNote(Buffer& b, float start, float len, float note, float gain) {
  Osc osc;
  int s = static_cast<int>(start * kRate), n = static_cast<int>((len + 0.1f) * kRate);
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) * kDt;
    float p = osc.tick(midiHz(note));
    b.add(s + i, 0, gain * adsr(t, 0.01f, 0.1f, 0.8f, 0.08f, len) * (triangle(p) * 0.8f + std::sin(kTwoPi * p) * 0.4f));
  }
}

}  // namespace

AudioClip engineHum() {
  // Two seconds of a six-cylinder diesel idle at 45 Hz firing; rendered a little long and
  // folded so the loop point is seamless.
  const float loopSeconds = 2.0f, fade = 0.15f;
  // The tones line up at the loop point because 45 Hz makes 90 whole cycles in 2 s and the
  // half-rate wobble 45. Another firing rate or loop length should keep both whole.
  Buffer b(loopSeconds + fade, 1, false);
  Noise noise(11);
  OnePole rumble, tone;
  rumble.setLowpass(180);
  tone.setLowpass(1400);
  const float f0 = 45.0f;
  static constexpr float phases[] = {0.0f, 0.3f, 0.7f, 0.1f, 0.9f, 0.45f, 0.2f, 0.65f, 0.5f, 0.85f};
  for (int i = 0; i < b.frames(); ++i) {
    float t = static_cast<float>(i) * kDt;
    float v = 0;
    for (int k = 1; k <= 10; ++k) {
      // The phases are fractions of a cycle, scattered so that the ten harmonics don't all peak
      // together; the table needs one entry per harmonic.
      v += std::sin(kTwoPi * (f0 * static_cast<float>(k) * t + phases[k - 1])) / std::pow(static_cast<float>(k), 1.1f);
    }
    // Firing pulses: a sharp periodic bump at the firing rate, half rate uneven.
    float fp = f0 * t;
    // The sixth power narrows the cosine into a short bump: 1 at the firing point, but only about
    // 0.016 a quarter cycle later.
    float pulse = std::pow(0.5f + 0.5f * std::cos(kTwoPi * fp), 6.0f);
    float uneven = 0.85f + 0.15f * std::sin(kTwoPi * 0.5f * fp);
    float grit = rumble.low(noise.next()) * 3.0f;
    // The noise swells with each pulse, from 0.4 to 1.4 times its level, so the grit follows the
    // firing.
    v = v * 0.5f * uneven + pulse * 0.8f + grit * (0.4f + pulse);
    b.set(i, 0, softClip(tone.low(v) * 0.6f));
  }
  b.foldLoop(static_cast<int>(fade * kRate));
  return toClip("engine_hum", b, 0.8f, true);
}

AudioClip policeSiren() {
  // Hi-lo two-tone with a short glide between the tones, four cycles in the loop.
  const float loopSeconds = 2.4f, fade = 0.05f, half = 0.3f;
  // The 2.4 s loop holds exactly four 0.6 s cycles, so the tone pattern meets itself; a changed
  // half needs a matching loop length.
  Buffer b(loopSeconds + fade, 1, false);
  Osc osc;
  OnePole lp, hp;
  lp.setLowpass(3200);
  hp.setLowpass(350);
  for (int i = 0; i < b.frames(); ++i) {
    float t = static_cast<float>(i) * kDt;
    float cyc = std::fmod(t, 2 * half) / half;  // 0..2
    float hi = 960.0f, lo = 720.0f;
    auto glide = [](float x) { return x < 0.12f ? x / 0.12f : 1.0f; };
    // The glide takes 12% of each half, 36 ms. At t = 0.018 s, cyc is 0.06 and the glide half
    // done, giving 840 Hz.
    float hz = cyc < 1 ? lo + (hi - lo) * glide(cyc) : hi + (lo - hi) * glide(cyc - 1);
    hz *= 1 + 0.006f * std::sin(kTwoPi * 6 * t);
    float p = osc.tick(hz);
    float v = 0.7f * squareBlep(p, osc.inc(), 0.5f) + 0.5f * sawBlep(p, osc.inc());
    v = lp.low(v);
    // Taking away the part below 350 Hz turns this lowpass into a highpass, leaving the siren a
    // band up to about 3200 Hz.
    v -= hp.low(v);
    b.set(i, 0, softClip(v * 1.2f));
  }
  b.foldLoop(static_cast<int>(fade * kRate));
  return toClip("police_siren", b, 0.75f, true);
}

AudioClip horn() {
  // Air horn: two reedy tones a minor third apart, slightly detuned pairs.
  const float len = 0.75f;
  Buffer b(len + 0.12f, 1, false);
  static constexpr float notes[] = {185.0f, 186.2f, 222.0f, 223.5f};
  Osc osc[4];
  OnePole lp;
  lp.setLowpass(2400);
  for (int i = 0; i < b.frames(); ++i) {
    float t = static_cast<float>(i) * kDt;
    float v = 0;
    for (int k = 0; k < 4; ++k) {
      // Each reed starts 2% flat and slides up to pitch, so 185 Hz begins near 181 Hz and is
      // almost there after 0.1 s.
      float p = osc[k].tick(notes[k] * (1 - 0.02f * std::exp(-t * 30)));
      v += sawBlep(p, osc[k].inc());
    }
    // The envelope comes after the clipping, so the tone keeps its edge while the level fades.
    b.set(i, 0, softClip(lp.low(v) * 0.5f) * adsr(t, 0.025f, 0.05f, 0.9f, 0.1f, len));
  }
  edgeFades(b, 0.002f, 0.01f);
  return toClip("horn", b, 0.8f, false);
}

AudioClip buttonClick() {
  Buffer b(0.05f, 1, false);
  Noise noise(3);
  OnePole hp;
  hp.setLowpass(2500);
  for (int i = 0; i < b.frames(); ++i) {
    float t = static_cast<float>(i) * kDt;
    float tone = std::sin(kTwoPi * 1700 * t) * std::exp(-t * 180);
    // The noise is nearly gone after 5 ms, leaving the 1700 Hz tone to carry the rest of the
    // click.
    float tick = hp.high(noise.next()) * std::exp(-t * 900);
    b.set(i, 0, tone * 0.8f + tick * 0.5f);
  }
  edgeFades(b, 0.0005f, 0.005f);
  return toClip("button_click", b, 0.7f, false);
}

AudioClip coinPickup() {
  Buffer b(0.42f, 1, false);
  Osc osc;
  OnePole lp;
  lp.setLowpass(6000);
  for (int i = 0; i < b.frames(); ++i) {
    float t = static_cast<float>(i) * kDt;
    bool second = t >= 0.07f;
    float hz = second ? 1318.5f : 987.8f;
    // The second note restarts the envelope while the oscillator runs on. The first note's 0.5 s
    // decay is cut off at 0.07 s, still ringing, and the second ends at 0.40 s, inside the 0.42 s
    // buffer.
    float env = second ? pluck(t - 0.07f, 0.002f, 0.33f) : pluck(t, 0.002f, 0.5f);
    float p = osc.tick(hz);
    b.set(i, 0, lp.low(squareBlep(p, osc.inc(), 0.5f)) * env);
  }
  edgeFades(b, 0.001f, 0.01f);
  return toClip("coin_pickup", b, 0.7f, false);
}

AudioClip checkpointChime() {
  // The last bell starts at 0.18 s and lasts 1.2 s, so it ends at 1.38 s, just inside the buffer.
  Buffer b(1.4f, 1, false);
  bell(b, 0.0f, midiHz(84), 0.8f, 1.0f);   // C6
  bell(b, 0.09f, midiHz(88), 0.7f, 1.0f);  // E6
  bell(b, 0.18f, midiHz(91), 0.8f, 1.2f);  // G6
  edgeFades(b, 0.001f, 0.05f);
  return toClip("checkpoint_chime", b, 0.75f, false);
}

AudioClip winJingle() {
  // A rising C major fanfare ending on a held chord.
  Buffer b(2.4f, 1, false);
  const float step = 0.12f;
  static constexpr float run[] = {72, 76, 79, 84, 79, 84};
  for (int i = 0; i < 6; ++i) leadNote(b, static_cast<float>(i) * step, step * 0.9f, run[i], 0.5f);
  // The chord lands at 0.72 s, when the six run notes and the two 0.36 s bass notes are over; its
  // tails end by 1.94 s.
  float chordAt = 6 * step;
  leadNote(b, chordAt, 1.1f, 84, 0.45f, 0.004f);
  leadNote(b, chordAt, 1.1f, 79, 0.3f);
  leadNote(b, chordAt, 1.1f, 76, 0.3f);
  bassNote(b, 0.0f, 0.36f, 48, 0.5f);
  bassNote(b, 0.36f, 0.36f, 55, 0.5f);
  bassNote(b, chordAt, 1.1f, 48, 0.6f);
  bell(b, chordAt, midiHz(96), 0.25f, 1.2f);
  edgeFades(b, 0.001f, 0.2f);
  return toClip("win_jingle", b, 0.8f, false);
}

AudioClip failJingle() {
  // Four falling semitones, the last one long with a sagging vibrato.
  Buffer b(2.2f, 1, false);
  static constexpr float notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) leadNote(b, static_cast<float>(i) * 0.3f, 0.26f, notes[i], 0.5f);
  // Starts where the three 0.3 s steps end; its deeper vibrato has time to build up over the long
  // note.
  leadNote(b, 0.9f, 0.9f, 64, 0.5f, 0.012f);
  bassNote(b, 0.0f, 0.85f, 43, 0.45f);
  bassNote(b, 0.9f, 0.9f, 40, 0.5f);
  edgeFades(b, 0.001f, 0.2f);
  return toClip("fail_jingle", b, 0.8f, false);
}

AudioClip splash() {
  // A noise burst through a closing lowpass, then bubbles: short rising sine chirps.
  Buffer b(1.3f, 1, false);
  Noise noise(7);
  Svf f;
  for (int i = 0; i < b.frames(); ++i) {
    float t = static_cast<float>(i) * kDt;
    // The cutoff falls from 5300 Hz to about 2140 Hz after 0.4 s and 710 Hz after 1 s, so the
    // burst darkens as it fades.
    f.set(5000 * std::exp(-t * 2.5f) + 300, 0.8f);
    f.tick(noise.next());
    float env = adsr(t, 0.01f, 0.25f, 0.25f, 0.7f, 0.35f);
    b.set(i, 0, (f.low * 0.8f + f.band * 0.4f) * env);
  }
  // A separate generator keeps the bubbles the same when the length of the burst changes.
  Noise pick(19);
  for (int k = 0; k < 14; ++k) {
    // The latest start of 1.0 s plus the longest bubble of 0.08 s stays clear of the final fade.
    float start = 0.1f + pick.uniform01() * 0.9f, hz = 400 + pick.uniform01() * 700, len = 0.03f + pick.uniform01() * 0.05f;
    int s = static_cast<int>(start * kRate), n = static_cast<int>(len * kRate);
    float phase = 0;
    for (int i = 0; i < n; ++i) {
      float t = static_cast<float>(i) * kDt;
      // Each bubble rises to 3.5 times its starting pitch, so 400 Hz ends near 1400 Hz.
      phase += (hz * (1 + 2.5f * t / len)) * kDt;
      float env = std::sin(3.14159265f * t / len);
      // The half-sine envelope is zero at both ends, so bubbles start and stop without clicks;
      // later ones are quieter, from 1.1 down to 0.2.
      b.add(s + i, 0, 0.25f * env * std::sin(kTwoPi * phase) * (1.2f - start));
    }
  }
  edgeFades(b, 0.002f, 0.1f);
  return toClip("splash", b, 0.8f, false);
}

AudioClip crash() {
  // Low thump with a falling pitch, a noise burst and a few clanging partials.
  Buffer b(0.9f, 1, false);
  Noise noise(23);
  OnePole lp;
  lp.setLowpass(2500);
  float phase = 0;
  for (int i = 0; i < b.frames(); ++i) {
    float t = static_cast<float>(i) * kDt;
    // The thump drops from 135 Hz towards 45 Hz; summing the phase keeps the falling pitch smooth.
    phase += (45 + 90 * std::exp(-t * 20)) * kDt;
    float thump = std::sin(kTwoPi * phase) * std::exp(-t * 7);
    float burst = lp.low(noise.next()) * std::exp(-t * 9);
    float clang = (std::sin(kTwoPi * 523 * t) + 0.7f * std::sin(kTwoPi * 1187 * t) + 0.5f * std::sin(kTwoPi * 1731 * t)) * std::exp(-t * 6);
    b.set(i, 0, softClip(thump * 1.0f + burst * 1.2f + clang * 0.15f));
  }
  edgeFades(b, 0.001f, 0.05f);
  return toClip("crash", b, 0.85f, false);
}

AudioClip cheer() {
  // A crowd: noise through vowel-like band passes whose loudness wanders, swelling and fading.
  Buffer b(2.5f, 1, false);
  Noise noise(31), wander(37);
  Svf bands[3];
  static constexpr float centres[] = {550, 1100, 2400};
  static constexpr float gains[] = {1.0f, 0.7f, 0.35f};
  float amp[3] = {0.5f, 0.5f, 0.5f}, aim[3] = {0.5f, 0.5f, 0.5f};
  for (int k = 0; k < 3; ++k) bands[k].set(centres[k], 2.5f);
  for (int i = 0; i < b.frames(); ++i) {
    float t = static_cast<float>(i) * kDt;
    float n = noise.next();
    float v = 0;
    for (int k = 0; k < 3; ++k) {
      // New loudness aims every few milliseconds, approached smoothly (no zipper noise).
      if (i % 512 == 0) aim[k] = 0.3f + 0.7f * wander.uniform01();
      // Covers about 64% of the gap in 512 frames: from 0.5 with an aim of 0.9, the loudness
      // reaches roughly 0.76 before the next aim is drawn.
      amp[k] += (aim[k] - amp[k]) * 0.002f;
      bands[k].tick(n);
      v += bands[k].band * gains[k] * amp[k];
    }
    // The release starts at 1.4 s and takes 1 s, so the crowd has faded by 2.4 s of the 2.5 s
    // buffer.
    b.set(i, 0, v * adsr(t, 0.35f, 0.4f, 0.75f, 1.0f, 1.4f));
  }
  edgeFades(b, 0.002f, 0.1f);
  return toClip("cheer", b, 0.7f, false);
}

}  // namespace cc::sfx
