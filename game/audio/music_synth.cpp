/*
 * Renders two stereo music loops sample by sample from oscillators, filters and noise. Each loop
 * function walks its bars in sixteenth steps, and the instrument helpers add notes to one mix at
 * start times given in seconds; arpeggio notes also go into a second buffer that feeds the echo.
 * When the notes are in, the echo comes first, then the soft clip, then offset removal and
 * normalising, so the final level is set last. Each loop owns its buffers and noise generator.
 */
#include "game/audio/music_synth.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/audio/synth_kit.hpp"

namespace cc::music {
namespace {

using namespace cc::synth;

constexpr float kDt = 1.0f / static_cast<float>(kRate);

// Rounds to the nearest frame, so a float error just under a whole frame doesn't start a note one
// frame early.
int frameAt(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// Warm pad: two detuned saws per note through a lowpass, spread left and right.
void pad(Buffer& b, float start, float len, const std::array<int, 4>& notes, float gain) {
  const float release = 0.6f;
  // The release is rendered on top of len: a pad held for 2.4 s takes 3.0 s of frames.
  int s = frameAt(start), n = frameAt(len + release);
  for (int note : notes) {
    // Zero marks an empty slot; the three-note chords of drivingLoop() use it for their fourth
    // note.
    if (note <= 0) continue;
    float hz = midiHz(static_cast<float>(note));
    Osc l(0.1f), r(0.6f);
    OnePole lpL, lpR;
    lpL.setLowpass(1600);
    lpR.setLowpass(1600);
    for (int i = 0; i < n; ++i) {
      float t = static_cast<float>(i) * kDt;
      float env = adsr(t, 0.25f, 0.4f, 0.7f, release, len) * gain;
      // Middle C at 261.6 Hz becomes 262.4 Hz on the left and 260.8 Hz on the right, a gap that
      // widens the sound.
      float pl = l.tick(hz * 1.003f), pr = r.tick(hz * 0.997f);
      b.add(s + i, 0, lpL.low(sawBlep(pl, l.inc())) * env);
      b.add(s + i, 1, lpR.low(sawBlep(pr, r.inc())) * env);
    }
  }
}

void bass(Buffer& b, float start, float len, int note, float gain) {
  float hz = midiHz(static_cast<float>(note));
  int s = frameAt(start), n = frameAt(len + 0.08f);
  Osc o;
  OnePole lp;
  lp.setLowpass(900);
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) * kDt;
    float p = o.tick(hz);
    // The sine skips the filter to keep the fundamental full; the saw adds overtones, softened
    // above 900 Hz.
    float v = std::sin(kTwoPi * p) * 0.8f + lp.low(sawBlep(p, o.inc())) * 0.5f;
    b.addPanned(s + i, v * adsr(t, 0.005f, 0.15f, 0.6f, 0.08f, len) * gain, 0);
  }
}

void pluckNote(Buffer& b, float start, int note, float gain, float pan, float decay) {
  float hz = midiHz(static_cast<float>(note));
  int s = frameAt(start), n = frameAt(decay);
  Osc o;
  OnePole lp;
  lp.setLowpass(4000);
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) * kDt;
    float p = o.tick(hz);
    float v = lp.low(0.6f * triangle(p) + 0.4f * squareBlep(p, o.inc(), 0.3f));
    b.addPanned(s + i, v * pluck(t, 0.003f, decay) * gain, pan);
  }
}

void kick(Buffer& b, float start, float gain) {
  int s = frameAt(start), n = frameAt(0.35f);
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) * kDt;
    // The pitch drops from 158 Hz towards 48 Hz, passing about 103 Hz after 20 ms. With a changing
    // frequency the phase has to be summed frame by frame; multiplying by t would bend the pitch
    // wrongly.
    phase += (48 + 110 * std::exp(-t * 35)) * kDt;
    float v = std::sin(kTwoPi * phase) * pluck(t, 0.001f, 0.35f);
    b.addPanned(s + i, v * gain, 0);
  }
}

// The generator belongs to the caller and runs on from hit to hit, so repeated snares differ.
// Adding or dropping a hit also shifts the noise of the later ones, hats included.
void snare(Buffer& b, float start, float gain, Noise& noise) {
  int s = frameAt(start), n = frameAt(0.22f);
  OnePole hp;
  hp.setLowpass(1200);
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) * kDt;
    float body = std::sin(kTwoPi * 185 * t) * pluck(t, 0.001f, 0.08f);
    float rattle = hp.high(noise.next()) * pluck(t, 0.001f, 0.2f);
    b.addPanned(s + i, (body * 0.6f + rattle * 0.8f) * gain, 0.05f);
  }
}

void hat(Buffer& b, float start, float gain, float decay, Noise& noise) {
  int s = frameAt(start), n = frameAt(decay);
  OnePole hp;
  hp.setLowpass(7000);
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) * kDt;
    b.addPanned(s + i, hp.high(noise.next()) * pluck(t, 0.0005f, decay) * gain, 0.3f);
  }
}

// Ping-pong echo run twice round the loop, so the echoes of the end land at the start.
void loopEcho(Buffer& b, const Buffer& send, float delaySeconds, float feedback, float mix) {
  // The delay must come to at least one frame, because d is the divisor of the modulo below.
  int d = frameAt(delaySeconds), n = b.frames();
  std::vector<float> lineL(static_cast<size_t>(d), 0.0f), lineR(static_cast<size_t>(d), 0.0f);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      auto k = static_cast<size_t>(i % d);
      float inL = send.get(i, 0), inR = send.get(i, 1);
      float outL = lineL[k], outR = lineR[k];
      // Each line is fed from the opposite channel, which makes the echo change sides. With mix
      // 0.4 and feedback 0.35 the repeats come at 0.4, 0.14 and 0.049 of the sent note; feedback
      // must stay below 1 for them to die away.
      lineL[k] = inR + outR * feedback;
      lineR[k] = inL + outL * feedback;
      // The first pass just fills the delay lines; adding to the mix in both would lay the echoes
      // down twice.
      if (pass == 1) {
        b.add(i, 0, outL * mix);
        b.add(i, 1, outR * mix);
      }
    }
  }
}

void finish(Buffer& mix) {
  for (float& s : mix.data()) s = softClip(s);
}

AudioClip toClip(const char* name, Buffer& b) {
  b.removeOffset(true);
  b.normalize(0.7f);
  AudioClip c;
  c.name = name;
  c.sampleRate = kRate;
  c.channels = 2;
  // Moves the samples out of b, so the buffer must not be used after this.
  c.samples = std::move(b.data());
  c.loopable = true;
  return c;
}

// 16 steps per bar; 'x' loud, 'o' soft, '.' rest.
float stepGain(std::string_view pattern, int step) {
  // Steps past the end wrap round, so the pattern must not be empty.
  char c = pattern[static_cast<size_t>(step) % pattern.size()];
  return c == 'x' ? 1.0f : c == 'o' ? 0.55f : 0.0f;
}

}  // namespace

AudioClip menuLoop() {
  const float bpm = 96, beat = 60 / bpm, sixteenth = beat / 4;
  // Chords and roots are indexed by bar directly, so more bars need more entries in both tables.
  const int bars = 4;
  Buffer mix(static_cast<float>(bars) * 4 * beat, 2, true), echoSend(static_cast<float>(bars) * 4 * beat, 2, true);
  Noise noise(41);
  // Cmaj7, Am7, Fmaj7, G6.
  static constexpr std::array<std::array<int, 4>, 4> chords{{
      {60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}}};
  static constexpr int roots[] = {36, 45, 41, 43};
  constexpr std::string_view kickP = "x.......x.o.....", rimP = "....o.......o...", hatP = "o.o.o.o.o.o.o.oo";
  static constexpr int arpOrder[] = {0, 1, 2, 3, 2, 1, 2, 3};
  for (int bar = 0; bar < bars; ++bar) {
    float t0 = static_cast<float>(bar) * 4 * beat;
    const auto& ch = chords[static_cast<size_t>(bar)];
    // Held for 2.4 s of a 2.5 s bar, the pad's release overlaps the next chord; in the last bar it
    // runs past the end and relies on the wrap.
    pad(mix, t0, 4 * beat - 0.1f, ch, 0.05f);
    bass(mix, t0, beat * 1.4f, roots[bar], 0.32f);
    bass(mix, t0 + beat * 1.5f, beat * 0.45f, roots[bar] + 12, 0.22f);
    bass(mix, t0 + beat * 2, beat * 1.8f, roots[bar], 0.3f);
    for (int s = 0; s < 16; ++s) {
      float t = t0 + static_cast<float>(s) * sixteenth;
      if (float g = stepGain(kickP, s); g > 0) kick(mix, t, 0.5f * g);
      if (float g = stepGain(rimP, s); g > 0) snare(mix, t, 0.18f * g, noise);
      if (float g = stepGain(hatP, s); g > 0) hat(mix, t, 0.06f * g, 0.04f, noise);
      if (s % 2 == 0) {
        // An arpeggio note falls on every second step, an octave above the pad: step 6 of the
        // first bar takes chord note 3, so 71 + 12 = 83.
        int note = ch[static_cast<size_t>(arpOrder[s / 2])] + 12;
        float pan = (s / 2) % 2 == 0 ? -0.4f : 0.4f;
        pluckNote(mix, t, note, 0.11f, pan, 0.5f);
        pluckNote(echoSend, t, note, 0.11f, pan, 0.5f);
      }
    }
  }
  // Three sixteenths of delay, about 0.47 s, put the first echo of a note from step 0 on step 3,
  // between the arpeggio notes.
  loopEcho(mix, echoSend, beat * 0.75f, 0.35f, 0.4f);
  finish(mix);
  return toClip("music_menu", mix);
}

AudioClip drivingLoop() {
  const float bpm = 120, beat = 60 / bpm, sixteenth = beat / 4;
  const int bars = 8;
  Buffer mix(static_cast<float>(bars) * 4 * beat, 2, true), echoSend(static_cast<float>(bars) * 4 * beat, 2, true);
  Noise noise(43);
  // Am, F, C, G twice; the second half adds a sixteenth arpeggio.
  static constexpr std::array<std::array<int, 4>, 4> chords{{
      {57, 60, 64, 0}, {53, 57, 60, 0}, {55, 60, 64, 0}, {55, 59, 62, 0}}};
  static constexpr int roots[] = {33, 29, 36, 31};
  constexpr std::string_view kickP = "x...x...x...x...", snareP = "....x.......x..o";
  constexpr std::string_view hatP = "ooxooox.ooxooxox", bassP = "x.xox.xox.xox.xo";
  static constexpr int arpOrder[] = {0, 1, 2, 1};
  for (int bar = 0; bar < bars; ++bar) {
    float t0 = static_cast<float>(bar) * 4 * beat;
    auto idx = static_cast<size_t>(bar % 4);
    const auto& ch = chords[idx];
    pad(mix, t0, 4 * beat - 0.05f, ch, 0.045f);
    for (int s = 0; s < 16; ++s) {
      float t = t0 + static_cast<float>(s) * sixteenth;
      if (float g = stepGain(kickP, s); g > 0) kick(mix, t, 0.6f * g);
      if (float g = stepGain(snareP, s); g > 0) snare(mix, t, 0.3f * g, noise);
      if (float g = stepGain(hatP, s); g > 0) hat(mix, t, 0.07f * g, s % 4 == 2 ? 0.12f : 0.035f, noise);
      if (float g = stepGain(bassP, s); g > 0) {
        // The root jumps an octave on steps 6 and 14, for example from 33 to 45 in the first bar.
        int note = roots[idx] + (s % 8 == 6 ? 12 : 0);
        bass(mix, t, sixteenth * 1.6f, note, 0.3f * g);
      }
      if (bar >= 4) {
        // The second half of the bar plays another octave up: step 9 over the first chord gives 60
        // + 12 + 12 = 84. arpOrder stops at index 2, so the empty fourth slot is not played.
        int note = ch[static_cast<size_t>(arpOrder[s % 4])] + 12 + (s >= 8 ? 12 : 0);
        float pan = s % 2 == 0 ? -0.5f : 0.5f;
        pluckNote(mix, t, note, 0.07f, pan, 0.25f);
        pluckNote(echoSend, t, note, 0.07f, pan, 0.25f);
      }
    }
  }
  loopEcho(mix, echoSend, beat * 0.75f, 0.3f, 0.35f);
  finish(mix);
  return toClip("music_drive", mix);
}

}  // namespace cc::music
