#pragma once
// A short line shown over a screen for a few seconds: how a button that cannot act tells the
// player why (no games service, no browser, a locked truck). The behaviour sits on an object that
// stays active; it switches its panel on and off.
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Engine;
class Registry;
class Text;

class ScreenNotice : public Behaviour {
 public:
  Ref<Object> panel;
  Ref<Text> label;
  // Real seconds the line stays up (the level may be paused).
  float seconds = 3.5f;

  void show(const std::string& line);
  void hide();
  void update() override;
  bool showing() const { return shownUntil_ >= 0; }

  // Shows the line on the scene's notice; a scene without one logs it instead. False then.
  static bool post(Engine& engine, const std::string& line);
  // Opens the address, or says on the screen that no browser could (with the address, so the
  // player can type it); an opener that ends in failure later is told by update(). Whether an
  // opener was launched.
  static bool openAddress(Engine& engine, const std::string& address);

  static void registerType(Registry& reg);

 private:
  double shownUntil_ = -1;
};

}  // namespace cc
