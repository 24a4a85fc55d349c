#pragma once
// On the climbing character: a short ray up that notices the ground at the end of the descent,
// and a ray forward that tells walls, power-ups, breakable hurdles and hazards apart. A breakable
// hurdle the character keeps facing for half a second breaks into falling pieces.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace cc {

class Registry;

class wallDetector : public Behaviour {
 public:
  static inline Ref<wallDetector> Instance;
  static void resetStatics() { Instance = nullptr; }

  Ref<Object> hitObjectRef;
  bool IsObjectHitting = false;
  float timeToCollide = 0;
  bool once = false;

  void start() override;
  void update() override;

  static constexpr float kBreakTime = 0.5f;
  static constexpr int kBrokenLayer = 8;

  static void registerType(Registry& reg);

 private:
  bool cast(Vec3 dir, float length, Object*& hit) const;
  void breakHurdle();
};

}  // namespace cc
