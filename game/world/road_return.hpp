#pragma once
// Brings the player's truck back when it has left the roads far behind or reached the fence
// at the world's edge: the screen fades, the truck (and a coupled trailer) is set down on the
// nearest road facing the next gate, and a short message says so. The level goes on; the time
// spent away is the only cost.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Image;
class Registry;
class WorldBuilder;
class gameControler;

class RoadReturn : public Behaviour {
 public:
  Ref<Object> message;  // shown for a few seconds after the return
  Ref<Image> fade;      // a full-screen image faded in and out over the move
  float farFromRoad = 120;  // metres from the nearest road centre line
  float edgeMargin = 70;    // metres inside the map's edge
  float grace = 0.5f;       // seconds out there before the return starts

  void update() override;

  // True while the fade and the move run.
  bool returning() const { return returning_; }
  int returns() const { return returns_; }
  // Whether a truck at (x, z) is out of bounds.
  bool outOfBounds(float x, float z) const;
  // Moves the truck to the road now (the routine's middle step); false without a truck or roads.
  bool bringBack(gameControler& gc);
  bool bringBackNow();  // for automation and tests: the current level's truck

  static void registerType(Registry& reg);

 private:
  Routine run();
  void setFade(float alpha);
  WorldBuilder* world() const;

  float outFor_ = 0;
  bool returning_ = false;
  int returns_ = 0;
};

}  // namespace cc
