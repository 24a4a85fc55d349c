#pragma once
// The frame loops of the executable: windowed (events, frame, present, pacing) and headless.
#include <functional>

namespace cc {

class Engine;
class Window;

// Runs until the window closes, the game quits or `frames` frames have run (-1: no limit);
// `firstFrameShown` is called once the first frame is on screen.
void runWindowed(Engine& engine, Window& window, int frames = -1, const std::function<void()>& firstFrameShown = {});
// Runs `frames` frames of 1/60 s as fast as the machine allows; returns the seconds taken.
double runHeadless(Engine& engine, int frames);
// Milliseconds since this process was started (from the kernel's record; 10 ms steps), or -1.
double msSinceProcessStart();

}  // namespace cc
