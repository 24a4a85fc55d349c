#pragma once
// The trigger at the top of the climb column: ends the climb (countdown stopped, the character
// hops onto the top, the screen fades, it hops to the start of the descent, part of the hurdles
// is cleared) and starts the descent with its own time. Also restarts the descent from the top
// after a loss, with a 3, 2, 1, GO count.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace cc {

class AudioSource;
class Registry;

class TopChecker : public Behaviour {
 public:
  static inline Ref<TopChecker> Instance;
  static void resetStatics() { Instance = nullptr; }

  bool oneTimeEntry = false;
  Ref<Object> tempPlayer;
  bool oneTime1 = false;
  Ref<AudioSource> bgAudio;

  void start() override;
  void onTriggerEnter(const Contact& c) override;

  void resetCharacterAtTopHeight();
  Routine activeOtherController();
  Routine processToGoAtTop();

  // timeStarter + timeStarter * 0.25 * L seconds.
  float descentTime() const;

  static void registerType(Registry& reg);

 private:
  Object* landmark(int i) const;
};

}  // namespace cc
