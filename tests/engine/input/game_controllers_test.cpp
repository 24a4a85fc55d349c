#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.hpp"

namespace cc {
namespace {

// A virtual pad stands in for a real one: SDL opens it as a game controller, so rumble and
// button events take the same path as with hardware.
class VirtualPad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    desc.userdata = this;
    desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
      static_cast<VirtualPad*>(self)->rumbles.push_back({low, high});
      return 0;
    };
    deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
  }
  void TearDown() override {
    if (deviceIndex >= 0) SDL_JoystickDetachVirtual(deviceIndex);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  void pump(Input& in) {
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) in.handleSdlEvent(e);
  }

  int deviceIndex = -1;
  std::vector<std::pair<Uint16, Uint16>> rumbles;
};

TEST_F(VirtualPad, OpensRumblesAndReportsBackButton) {
  Input in;
  EXPECT_FALSE(in.vibrate(200));  // nothing open yet
  pump(in);
  in.controllers().openAttached();  // also safe when the added event was already handled
  ASSERT_EQ(in.controllers().count(), 1);
  EXPECT_TRUE(in.vibrate(200, 0.5f));
  ASSERT_EQ(rumbles.size(), 1u);
  EXPECT_EQ(rumbles[0].first, 32767);

  SDL_Joystick* js = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex));
  ASSERT_NE(js, nullptr);
  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_BACK, 1);
  SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pump(in);
  in.beginFrame(0.1f);
  EXPECT_TRUE(in.backKeyDown());
  EXPECT_EQ(in.getAxis("Horizontal"), 1.0f);
  EXPECT_FALSE(in.controllers().hasMotionSensor());
}

}  // namespace
}  // namespace cc
