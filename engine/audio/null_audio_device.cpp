/*
 * Plays voices without sound: start stores a voice, update moves its play head by real time times
 * pitch, and a voice that runs out is erased, which is what active then reports.
 */
#include "engine/audio/null_audio_device.hpp"

#include <cmath>

namespace cc {

VoiceId NullAudioDevice::start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
  if (!clip) return 0;
  VoiceId id = next_++;
  // Logged before the clip pointer is moved into the voice on the next line.
  starts_.push_back({id, clip->name, params});
  voices_[id] = Voice{std::move(clip), params, 0.0};
  return id;
}

void NullAudioDevice::set(VoiceId voice, const VoiceParams& params) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.params = params;
}

void NullAudioDevice::stop(VoiceId voice) { voices_.erase(voice); }

bool NullAudioDevice::active(VoiceId voice) const { return voices_.count(voice) != 0; }

double NullAudioDevice::position(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0 : it->second.position;
}

void NullAudioDevice::update(float realDt) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(realDt > 0)) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!v.params.paused) {
      double length = v.clip->length();
      v.position += static_cast<double>(realDt) * static_cast<double>(std::max(0.0f, v.params.pitch));
      if (v.position >= length) {
        // A clip of zero length ends even when looping, since fmod by zero would give NaN.
        // Otherwise 2.5 s into a 1 s loop becomes 0.5 s.
        if (!v.params.loop || length <= 0) { it = voices_.erase(it); continue; }
        v.position = std::fmod(v.position, length);
      }
    }
    ++it;
  }
}

const NullAudioDevice::Voice* NullAudioDevice::voice(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace cc
