#pragma once
// The board course's own HUD lines: the level being ridden and the crashes left.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class BoardCourseBuilder;
class Registry;
class Text;

class BoardHud : public Behaviour {
 public:
  Ref<BoardCourseBuilder> course;
  Ref<Text> levelText;
  Ref<Text> crashText;

  void update() override;

  static void registerType(Registry& reg);

 private:
  int shownLevel_ = -1;
  int shownCrashes_ = -1;
};

}  // namespace cc
