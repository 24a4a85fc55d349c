#pragma once
// The game's automation commands: "state" (the shared records as JSON), "ads.calls" (the calls
// the scripted ad SDK recorded) and "ads.next" (the SDK event the session decides next).
namespace cc {

class Automation;
class Engine;

void addGameAutomation(Automation& automation, Engine& engine);

}  // namespace cc
