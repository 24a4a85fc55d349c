#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace cc::test {
namespace {

struct FrontendUnconfigured : FrontendFixture {};

// A behaviour placed with nothing configured (no references, empty lists) must survive every
// button and its own frames: bad scene data gives error lines, never a crash.
TEST_F(FrontendUnconfigured, EveryButtonOfABareBehaviourIsSafe) {
  const char* types[] = {"menuHandler", "vehicleSelection", "levelHandler", "modeHandler", "gunSelection", "QualitySetting",
                         "LoadingText", "startText", "TimeHandler", "modesHub", "RewardedVideo", "AdsCallingScript",
                         "LeaderBoardManager", "PopupCloser", "MediationPlaceholder", "BgSoundController"};
  for (const char* name : types) {
    SCOPED_TRACE(name);
    restart();
    const TypeInfo* type = engine->registry().find(name);
    ASSERT_NE(type, nullptr);
    // Far from the scene list, so the screens' relative loads fail (with an error line).
    engine->scenes().switchTo(std::make_unique<Scene>(*engine, "bare", 100));
    Ref<Object> o = &engine->scene().createObject(std::string("Bare") + name);
    ASSERT_NE(o->addComponent(*type), nullptr);
    frames(2);
    for (const MethodInfo& m : type->methods) {
      std::vector<Json> args;
      switch (m.arg) {
        case MethodInfo::Arg::Int: args = {0, 1, 2, 6, 7, -3, 99}; break;
        case MethodInfo::Arg::Bool: args = {true, false}; break;
        case MethodInfo::Arg::Float: args = {0.5}; break;
        case MethodInfo::Arg::String: args = {"x"}; break;
        case MethodInfo::Arg::None: args = {nullptr}; break;
      }
      for (const Json& a : args) {
        // A button may have changed the scene (the bare object goes with it) or removed it.
        Component* c = o ? o->getComponent(name) : nullptr;
        if (!c) break;
        EXPECT_EQ(engine->registry().call(*c, m.name, a), "") << m.name;
        frames(1);
      }
    }
    seconds(4);
  }
}

}  // namespace
}  // namespace cc::test
