#pragma once
// The trigger at the foot of the column: a landing in the climb stops the character (or, after a
// fall, loses); in the descent it ends the run, a win when the landing is safe. Also the end-of-
// run camera glide.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;

// An event with a text and an object, for listeners bound in code or by the scene.
class MyEvent {
 public:
  using Listener = std::function<void(const std::string&, Object*)>;
  void addListener(Listener l) { listeners_.push_back(std::move(l)); }
  void invoke(const std::string& s, Object* o) const {
    for (const auto& l : listeners_) l(s, o);
  }
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<Listener> listeners_;
};

class GroundScript : public Behaviour {
 public:
  static inline Ref<GroundScript> Instance;
  static void resetStatics() { Instance = nullptr; }

  MyEvent OnTrigger;
  bool once = false;
  Ref<Object> gamePlayer;

  void start() override;
  void onTriggerEnter(const Contact& c) override;

  void enableCameraTweening();
  void EnableTrigger();
  void TriggerAgain();
  void gameWin();
  void gameOver();

  static void registerType(Registry& reg);
};

}  // namespace cc
