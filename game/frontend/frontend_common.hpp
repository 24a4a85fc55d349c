#pragma once
// What every front-end screen shares: the button sound, the music source "bgSound" and the
// global listener.
#include <string>

namespace cc {

class Engine;
class AudioSource;
class Object;

namespace frontend {

// Plays the button sound when the build plays sounds.
void buttonSound(Engine& engine);
// The music source: the scene object "bgSound". A copy that is about to remove itself in favour
// of the music object kept from an earlier scene is passed over for that kept one.
AudioSource* musicSource(Engine& engine);
void setListenerVolume(Engine& engine, float volume);
void unPauseListener(Engine& engine);
// Empty when scene `sceneNumber` of the list is authored in this build, else why it is not.
std::string missingScene(Engine& engine, int sceneNumber);
// The balance as plain decimal text.
std::string coinsTextValue(Engine& engine);

}  // namespace frontend
}  // namespace cc
