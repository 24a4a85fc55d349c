#pragma once
// A small scene that shows the procedural art together: a road with a checkpoint gate, a truck
// with its trailer, a police car and a car on it, a fuel pump, trees and buildings, under the sun
// with light fog. Used for the art preview picture and its check.
#include <string>
#include <vector>

namespace cc {

class Scene;
class Object;

struct ShowcaseItem {
  std::string art;
  Object* object;
};

// Adds the scene's objects (camera "Main Camera" included) and returns the models placed.
std::vector<ShowcaseItem> buildArtShowcase(Scene& scene);

}  // namespace cc
