#pragma once
// Automation commands of the render module:
//   screenshot {file}: draws the current state and writes the screen to a PNG now (a relative
//   name lands in the data folder); answers {"file": full path, "width", "height"}.
namespace cc {

class Automation;
class Engine;

void addRenderCommands(Automation& automation, Engine& engine);

}  // namespace cc
