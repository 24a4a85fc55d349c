#include "game/audio/game_clips.hpp"

#include "game/audio/music_synth.hpp"
#include "game/audio/sfx_synth.hpp"

namespace cc {

namespace {

using Maker = ClipLibrary::Maker;
constexpr Maker kClips[] = {
    // Made one after another in this order: the menu's click first.
    {clips::ButtonClick, sfx::buttonClick},
    {clips::EngineHum, sfx::engineHum},
    {clips::PoliceSiren, sfx::policeSiren},
    {clips::Horn, sfx::horn},
    {clips::CoinPickup, sfx::coinPickup},
    {clips::CheckpointChime, sfx::checkpointChime},
    {clips::WinJingle, sfx::winJingle},
    {clips::FailJingle, sfx::failJingle},
    {clips::Splash, sfx::splash},
    {clips::Crash, sfx::crash},
    {clips::Cheer, sfx::cheer},
    // The two music loops are most of the work: they are made beside the effects.
    {clips::MenuMusic, music::menuLoop, true},
    {clips::DrivingMusic, music::drivingLoop, true},
};

}  // namespace

ClipLibrary gameClips(ClipLibrary::Synthesis mode) { return ClipLibrary::fromMakers(kClips, mode); }

}  // namespace cc
