// Every button of the menus and the driving HUD lies inside the window, from 4:3 to 21:9 and at
// 4K, with the canvases fitted inside the window.
#include <sstream>

#include "engine/input/input_service.hpp"
#include "engine/render/render_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_service.hpp"
#include "game/level/game_controler.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

struct LayoutFit : WorldFixture {
  void resize(int w, int h) {
    if (auto* r = engine->service<RenderService>()) r->setScreenSize(w, h);
    if (auto* in = engine->service<InputService>()) in->input().setScreenSize(w, h);
    engine->service<UiService>()->setScreenSize({static_cast<float>(w), static_cast<float>(h)});
  }
  // Buttons shown now whose rectangle reaches outside the window.
  std::vector<std::string> outside(int w, int h, int* checked) {
    std::vector<std::string> out;
    engine->service<UiService>()->layoutNow();
    for (Button* b : engine->scene().findObjectsOfType<Button>()) {
      auto* rt = b->object().getComponent<RectTransform>();
      if (!rt || !b->object().activeInHierarchy()) continue;
      ++*checked;
      const UiPlacement& p = rt->placement();
      for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 s = p.toScreen({(corner.x - p.pivot.x) * p.size.x, (corner.y - p.pivot.y) * p.size.y});
        if (s.x < -0.5f || s.y < -0.5f || s.x > w + 0.5f || s.y > h + 0.5f) {
          std::ostringstream line;
          line << b->object().path() << " reaches (" << s.x << ", " << s.y << ")";
          out.push_back(line.str());
          break;
        }
      }
    }
    return out;
  }
};

const std::pair<int, int> kSizes[] = {{1024, 768}, {1280, 720}, {2560, 1080}, {3840, 2160}};

TEST_F(LayoutFit, EveryButtonOfTheMenusIsInsideTheWindowFrom4By3To21By9) {
  store().setInt("Level", 20);
  for (const char* scene : {"main_menu", "garage", "level_selection", "modes_hub", "board_selection", "mode_selection"}) {
    for (auto [w, h] : kSizes) {
      SCOPED_TRACE(std::string(scene) + " at " + std::to_string(w) + "x" + std::to_string(h));
      resize(w, h);
      open(scene, 1);
      frames(40);  // panels slide in first
      int checked = 0;
      EXPECT_EQ(outside(w, h, &checked), std::vector<std::string>());
      EXPECT_GT(checked, 0) << "no button shown";
      if (std::string(scene) == "main_menu") {
        Object* settings = engine->find("Canvas/SoundSetting");
        ASSERT_NE(settings, nullptr);
        settings->setActive(true);
        frames(40);  // it slides in from the bottom first
        EXPECT_EQ(outside(w, h, &checked), std::vector<std::string>()) << "the settings screen";
      }
    }
  }
}

TEST_F(LayoutFit, EveryButtonOfTheDrivingHudIsInsideTheWindow) {
  store().setInt("tutorialWatched", 2);
  for (auto [w, h] : kSizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    resize(w, h);
    open("driving", 1);
    frames(40);  // the story panel slides in first
    int checked = 0;
    EXPECT_EQ(outside(w, h, &checked), std::vector<std::string>()) << "with the story panel";
    ASSERT_NE(gameControler::Instance.get(), nullptr);
    gameControler::Instance->hidegamestory();
    frames(5);
    EXPECT_EQ(outside(w, h, &checked), std::vector<std::string>()) << "driving";
    gameControler::Instance->pauseGame1();
    frames(40);  // the pause panel slides in, time stopped or not
    EXPECT_EQ(outside(w, h, &checked), std::vector<std::string>()) << "paused";
    EXPECT_GT(checked, 3);
  }
}

// The fault the fitted canvases cure: scaled between width and height, the garage's arrows run
// off a 4:3 window and its choose button off the bottom of a 21:9 one.
TEST_F(LayoutFit, TheBlendedScaleCutsTheGarageOffAt4By3And21By9) {
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{2560, 1080}}) {
    resize(w, h);
    open("garage", 1);
    frames(3);
    for (Canvas* c : engine->scene().findObjectsOfType<Canvas>(true)) c->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    int checked = 0;
    EXPECT_FALSE(outside(w, h, &checked).empty()) << w << "x" << h;
  }
}

}  // namespace
}  // namespace cc::test
