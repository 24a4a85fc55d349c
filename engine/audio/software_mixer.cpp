/*
 * Mixes voices for a sound card callback. start, set and stop edit the voice list under a mutex,
 * and render holds the same mutex while mix adds each unpaused voice to the output. A voice keeps
 * a fractional position in clip frames and the gain it last reached, so successive blocks join
 * without a jump in either. Voices that run out are dropped by render.
 */
#include "engine/audio/software_mixer.hpp"

#include <algorithm>
#include <cmath>

namespace cc {
namespace {

VoiceParams sane(VoiceParams p) {
  // Clamping would let NaN through, so non-finite values are replaced first: gain by silence,
  // pitch by normal speed.
  p.gain = std::isfinite(p.gain) ? std::clamp(p.gain, 0.0f, 4.0f) : 0.0f;
  p.pitch = std::isfinite(p.pitch) ? std::clamp(p.pitch, 0.0f, 3.0f) : 1.0f;
  return p;
}

}  // namespace

SoftwareMixer::SoftwareMixer(int outputRate) : rate_(outputRate > 0 ? outputRate : 44100) {}

VoiceId SoftwareMixer::start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
  if (!clip || clip->frames() == 0 || clip->channels < 1) return 0;
  std::lock_guard lock(mutex_);
  Voice v{next_++, std::move(clip), sane(params)};
  v.gain = v.params.gain;  // starts at its level: the clip's own attack shapes the onset
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void SoftwareMixer::set(VoiceId voice, const VoiceParams& params) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.id == voice) v.params = sane(params);
  }
}

void SoftwareMixer::stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SoftwareMixer::active(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

double SoftwareMixer::position(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  for (const Voice& v : voices_) {
    if (v.id == voice) return v.pos / v.clip->sampleRate;
  }
  return 0.0;
}

std::size_t SoftwareMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

// The caller holds the mutex and passes at least one frame. Returns false once a voice that does
// not loop has run past its end.
bool SoftwareMixer::mix(Voice& v, float* out, int frames, int channels) {
  const AudioClip& c = *v.clip;
  const int n = c.frames(), ch = c.channels;
  const float* s = c.samples.data();
  // Clip frames per output frame. A 22050 Hz clip at pitch 1.5 on a 44100 Hz output advances by
  // 0.75.
  const double step = static_cast<double>(v.params.pitch) * c.sampleRate / rate_;
  const float g0 = v.gain, g1 = v.params.gain;
  // Going from gain 0 to 1 over 4 frames gives 0, 0.25, 0.5 and 0.75, and the next block begins at
  // 1.
  const float dg = (g1 - g0) / static_cast<float>(frames);
  v.gain = g1;
  double pos = v.pos;
  for (int f = 0; f < frames; ++f) {
    auto i = static_cast<int>(pos);
    auto frac = static_cast<float>(pos - i);
    int j = i + 1;
    // The frame after the last one is the first one in a loop, which keeps the joint smooth. A
    // one-shot repeats its last frame instead of reading past the samples.
    if (j >= n) j = v.params.loop ? 0 : i;
    float g = g0 + dg * static_cast<float>(f);
    float l = s[i * ch] + (s[j * ch] - s[i * ch]) * frac;
    float r = ch > 1 ? s[i * ch + 1] + (s[j * ch + 1] - s[i * ch + 1]) * frac : l;
    float* o = out + static_cast<std::ptrdiff_t>(f) * channels;
    if (channels == 1) {
      o[0] += (l + r) * 0.5f * g;
    } else {
      o[0] += l * g;
      o[1] += r * g;
    }
    pos += step;
    if (pos >= n) {
      if (!v.params.loop) return false;
      pos = std::fmod(pos, static_cast<double>(n));
    }
  }
  v.pos = pos;
  return true;
}

void SoftwareMixer::render(float* out, int frames, int channels) {
  if (frames <= 0 || channels <= 0) return;
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
  {
    std::lock_guard lock(mutex_);
    size_t kept = 0;
    for (size_t k = 0; k < voices_.size(); ++k) {
      // A paused voice skips mix altogether, so its position and gain stay where they were.
      // Survivors are shifted down in order, over the gaps left by finished ones.
      bool alive = voices_[k].params.paused || mix(voices_[k], out, frames, channels);
      if (alive) {
        if (kept != k) voices_[kept] = std::move(voices_[k]);
        ++kept;
      }
    }
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(kept), voices_.end());
  }
  for (float* p = out; p != out + static_cast<std::ptrdiff_t>(frames) * channels; ++p) *p = std::clamp(*p, -1.0f, 1.0f);
}

}  // namespace cc
