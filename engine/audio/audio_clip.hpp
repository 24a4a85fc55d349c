#pragma once
// Decoded sound: 32-bit float samples, interleaved when stereo.
#include <string>
#include <vector>

namespace cc {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;
  // Loops cleanly end to start (music, engine hum, siren).
  bool loopable = false;

  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
  double length() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

}  // namespace cc
