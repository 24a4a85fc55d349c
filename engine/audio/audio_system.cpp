/*
 * Maps sources and one-shots to device voices. Starting a clip that is still being made only
 * records the request; update() turns it into a voice once the library has it, and also forgets
 * voices that have ended, so it has to keep running for either to happen. Gain, pitch and pause
 * are worked out here from the settings and the listener, then handed to the device again when
 * they change. A voice id of 0 means there is nothing to control on the device.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>

namespace cc {
namespace {

// NaN and infinities become 0, which is silence; std::clamp alone would pass NaN on.
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, std::shared_ptr<const ClipLibrary> clips, Log errorLog)
    : device_(std::move(device)), clips_(clips ? std::move(clips) : std::make_shared<const ClipLibrary>()),
      log_(std::move(errorLog)) {}

AudioSystem::SourceId AudioSystem::createSource() {
  // Counting from 1 leaves 0 free for callers to mean no source.
  SourceId id = next_++;
  sources_[id] = Source{};
  return id;
}

void AudioSystem::destroySource(SourceId id) {
  if (Source* s = find(id); s && s->voice) device_->stop(s->voice);
  sources_.erase(id);
}

AudioSystem::Source* AudioSystem::find(SourceId id) {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

const AudioSystem::Source* AudioSystem::find(SourceId id) const {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

void AudioSystem::unknownClip(const std::string& name) {
  // insert().second is true only the first time a name is seen, so a clip requested every frame
  // logs one line.
  if (log_ && reported_.insert(name).second) log_("audio: no clip named \"" + name + "\"");
}

VoiceParams AudioSystem::paramsFor(const Source& s) const {
  VoiceParams p;
  float listener = s.settings.ignoreListenerVolume ? 1.0f : listenerVolume_;
  // Volume 0.5 under a listener at 0.4 gives 0.2. Mute only zeroes the gain, so the voice is not
  // stopped and unmuting needs no new play().
  p.gain = s.settings.mute ? 0.0f : unit(s.settings.volume) * listener;
  p.pitch = std::isfinite(s.settings.pitch) ? std::clamp(s.settings.pitch, 0.0f, 3.0f) : 1.0f;
  p.loop = s.settings.loop;
  p.paused = s.selfPaused || (listenerPaused_ && !s.settings.ignoreListenerPause);
  return p;
}

void AudioSystem::push(Source& s) {
  if (s.voice) device_->set(s.voice, paramsFor(s));
}

bool AudioSystem::play(SourceId id, const SourceSettings& settings) {
  Source* s = find(id);
  if (!s) return false;
  // The old voice ends before the new clip is checked, so a failed play leaves the source silent
  // rather than on its former clip.
  if (s->voice) device_->stop(s->voice);
  s->voice = 0;
  s->playingClip.clear();
  s->selfPaused = false;
  s->waiting = false;
  s->settings = settings;
  if (settings.clip.empty()) return false;
  if (!clips_->contains(settings.clip)) {
    unknownClip(settings.clip);
    return false;
  }
  s->playingClip = settings.clip;
  if (clips_->pending(settings.clip)) {
    s->waiting = true;
    return true;
  }
  startVoice(*s);
  return s->voice != 0;
}

void AudioSystem::startVoice(Source& s) {
  s.waiting = false;
  if (auto clip = clips_->find(s.playingClip)) s.voice = device_->start(std::move(clip), paramsFor(s));
}

void AudioSystem::stop(SourceId id) {
  if (Source* s = find(id); s && (s->voice || s->waiting)) {
    if (s->voice) device_->stop(s->voice);
    s->voice = 0;
    s->selfPaused = false;
    s->waiting = false;
  }
}

void AudioSystem::pause(SourceId id) {
  if (Source* s = find(id); s && (s->voice || s->waiting)) {
    // A waiting source has no voice to push to yet; the flag is kept, and paramsFor() then makes
    // its voice start paused.
    s->selfPaused = true;
    push(*s);
  }
}

void AudioSystem::unPause(SourceId id) {
  if (Source* s = find(id); s && s->selfPaused) {
    s->selfPaused = false;
    push(*s);
  }
}

bool AudioSystem::isPlaying(SourceId id) const {
  const Source* s = find(id);
  return s && !s->selfPaused && (s->waiting || (s->voice && device_->active(s->voice)));
}

bool AudioSystem::isPaused(SourceId id) const {
  const Source* s = find(id);
  return s && s->selfPaused && (s->waiting || (s->voice && device_->active(s->voice)));
}

double AudioSystem::time(SourceId id) const {
  const Source* s = find(id);
  return s && s->voice ? device_->position(s->voice) : 0.0;
}

void AudioSystem::apply(SourceId id, const SourceSettings& settings) {
  Source* s = find(id);
  if (!s || s->settings == settings) return;  // called every frame: skip the device when idle
  s->settings = settings;
  // playingClip names what the voice was started with. An idle source skips this branch, as a
  // changed name leaves nothing to stop.
  if ((s->voice || s->waiting) && settings.clip != s->playingClip) {
    if (s->voice) device_->stop(s->voice);
    s->voice = 0;
    s->selfPaused = false;
    s->waiting = false;
    return;
  }
  push(*s);
}

bool AudioSystem::playOneShot(const std::string& clip, float volume, bool ignoreListenerVolume) {
  if (!clips_->contains(clip)) {
    unknownClip(clip);
    return false;
  }
  if (clips_->pending(clip)) {
    waitingShots_.push_back({clip, volume, ignoreListenerVolume});
    return true;
  }
  return startShot(clip, volume, ignoreListenerVolume);
}

bool AudioSystem::startShot(const std::string& clip, float volume, bool ignoreListenerVolume) {
  auto c = clips_->find(clip);
  if (!c) return false;
  VoiceParams p;
  p.gain = unit(volume) * (ignoreListenerVolume ? 1.0f : listenerVolume_);
  p.paused = listenerPaused_;
  VoiceId v = device_->start(std::move(c), p);
  // The volume is stored without the listener's share so that setListenerVolume() can recompute
  // the gain: 0.5 stored with the listener at 0.5 gives 0.25.
  if (v) shots_.push_back({v, unit(volume), ignoreListenerVolume});
  return v != 0;
}

void AudioSystem::setListenerVolume(float volume) {
  listenerVolume_ = unit(volume);
  for (auto& [id, s] : sources_) push(s);
  for (const Shot& shot : shots_) {
    VoiceParams p;
    p.gain = shot.volume * (shot.ignoreListenerVolume ? 1.0f : listenerVolume_);
    p.paused = listenerPaused_;
    device_->set(shot.voice, p);
  }
}

void AudioSystem::setListenerPaused(bool paused) {
  listenerPaused_ = paused;
  setListenerVolume(listenerVolume_);  // pushes the pause with the gains
}

void AudioSystem::update(float realDt) {
  // The device moves first: voices that end in this step are dropped below, and a voice started
  // later in this call is not advanced by time that passed before it existed.
  device_->update(realDt);
  std::erase_if(shots_, [&](const Shot& s) { return !device_->active(s.voice); });
  for (auto& [id, s] : sources_) {
    if (s.waiting && !clips_->pending(s.playingClip)) startVoice(s);
  }
  if (!waitingShots_.empty()) {
    std::vector<WaitingShot> still;
    for (WaitingShot& w : waitingShots_) {
      if (clips_->pending(w.clip)) still.push_back(std::move(w));
      else startShot(w.clip, w.volume, w.ignoreListenerVolume);
    }
    waitingShots_ = std::move(still);
  }
  for (auto& [id, s] : sources_) {
    if (s.voice && !device_->active(s.voice)) {
      // Forgetting an ended voice makes time() return 0 and keeps its id out of later device
      // calls.
      s.voice = 0;
      s.selfPaused = false;
    }
  }
}

}  // namespace cc
