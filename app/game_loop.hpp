#pragma once
// The frame loops of the executable: windowed (events, frame, present, pacing) and headless.
namespace cc {

class Engine;
class Window;

// Runs until the window closes or the game quits.
void runWindowed(Engine& engine, Window& window);
// Runs `frames` frames of 1/60 s as fast as the machine allows; returns the seconds taken.
double runHeadless(Engine& engine, int frames);

}  // namespace cc
