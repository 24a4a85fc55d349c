/*
 * Lets automation read and steer the sound through JSON. Both commands first fetch the service,
 * then answer with its current values, and the listener part has the same shape in both because
 * one helper builds it. A field of the wrong type or an absent service ends in an AutomationError
 * instead of a reply.
 */
#include "engine/audio/audio_commands.hpp"

#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/automation/automation.hpp"
#include "engine/core/engine.hpp"

namespace cc {
namespace {

AudioService& need(Engine& engine) {
  auto* svc = engine.service<AudioService>();
  if (!svc) throw AutomationError("no audio service");
  return *svc;
}

Json listener(const AudioService& svc) { return {{"volume", svc.listenerVolume()}, {"paused", svc.paused()}}; }

}  // namespace

Json audioStateCommand(Engine& engine, const Json&) {
  AudioService& svc = need(engine);
  // An explicit array keeps the field a list, [] rather than null, when no source is attached.
  Json sources = Json::array();
  for (const AudioSource* s : svc.sources()) {
    sources.push_back({{"path", s->object().path()},
                       {"clip", s->clip},
                       {"playing", s->isPlaying()},
                       {"paused", s->isPaused()},
                       {"volume", s->volume},
                       {"time", s->time()}});
  }
  return {{"backend", std::string(svc.backendName())}, {"listener", listener(svc)}, {"sources", sources}};
}

Json audioListenerCommand(Engine& engine, const Json& request) {
  AudioService& svc = need(engine);
  if (request.contains("volume")) {
    if (!request["volume"].is_number()) throw AutomationError("volume: expected a number");
    svc.setListenerVolume(request["volume"].get<float>());
  }
  if (request.contains("paused")) {
    if (!request["paused"].is_boolean()) throw AutomationError("paused: expected true or false");
    svc.setPaused(request["paused"].get<bool>());
  }
  // Read back after the writes, so a requested volume of 1.5 answers 1, the clamped value.
  return listener(svc);
}

}  // namespace cc
