#pragma once
// The game's sounds, all synthesised (no audio files). To add one: write its maker (in
// game/audio or beside the mode that plays it), name it here and add it to the table in
// game_clips.cpp; installGame hands the library to the audio service before any scene loads.
#include <memory>

#include "engine/audio/clip_library.hpp"

namespace cc {

namespace clips {
inline constexpr const char* EngineHum = "engine_hum";
inline constexpr const char* PoliceSiren = "police_siren";
inline constexpr const char* Horn = "horn";
inline constexpr const char* ButtonClick = "button_click";
inline constexpr const char* CoinPickup = "coin_pickup";
inline constexpr const char* CheckpointChime = "checkpoint_chime";
inline constexpr const char* WinJingle = "win_jingle";
inline constexpr const char* FailJingle = "fail_jingle";
inline constexpr const char* Splash = "splash";
inline constexpr const char* Crash = "crash";
inline constexpr const char* Cheer = "cheer";
inline constexpr const char* MenuMusic = "music_menu";
inline constexpr const char* DrivingMusic = "music_drive";
}  // namespace clips

// Every clip of the game. Eager: about 0.3 s in an optimised build, the music loops on their
// own threads; lazy: each clip when first played.
ClipLibrary gameClips(ClipLibrary::Synthesis mode);

}  // namespace cc
