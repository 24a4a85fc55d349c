#pragma once
// Builds the climb column when the scene starts: one environment's level start, one piece per
// slot (a patch, or at the drawn periods a breakable wall or a cave) and its level end, stacked
// under levelHolder. Each draw is recorded in the store, or replayed from it on a retry.
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/value_codec.hpp"

namespace cc {

class Registry;

class EnvironmentGenerator : public Behaviour {
 public:
  struct EnviromentData {
    Ref<Object> levelStart, levelEnd, breakableWall, cavePatch;
    std::vector<Ref<Object>> levelPatches;
    static void describe(RecordFields<EnviromentData>& f);
  };

  static inline Ref<EnvironmentGenerator> Instance;
  static void resetStatics() { Instance = nullptr; }

  std::vector<EnviromentData> environmentDataHolder;
  Ref<Object> levelHolder;
  float patchDistance = 0;
  int enviroNum = 0;
  int patchNum = 0;
  int breakPatchNum = 0;

  void start() override;
  void selectEnvironment();
  void GenerateEnviro();

  static constexpr float kPatchSpacing = 19.1f, kWallSpacing = 8.25f, kCaveSpacing = 14.65f;

  static void registerType(Registry& reg);

 private:
  Object* place(const Ref<Object>& original);
  int recorded(const char* key, int slot, bool drawing, int lo, int hi);
  bool reported_ = false;
};

}  // namespace cc
