// No two texts or buttons a player sees on a screen lie over each other: the words as the font
// lays them out, and the buttons whose image is drawn, except where a panel drawn later covers
// them (a pop-up over the screen behind it).
#include <sstream>

#include "engine/render/draw_list_2d.hpp"
#include "engine/render/font_library.hpp"
#include "engine/render/render_service.hpp"
#include "engine/input/input_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_draw.hpp"
#include "engine/ui/ui_service.hpp"
#include "game/core/game_manager.hpp"
#include "game/frontend/vehicle_selection.hpp"
#include "game/level/game_controler.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace cc::test {
namespace {

constexpr int kW = 1280, kH = 720;

struct Element {
  std::string name;
  Rect2D box;
  std::size_t order;  // place in the drawing order
  bool text;
};

float area(Rect2D r) { return r.w * r.h; }
bool inside(Rect2D a, Rect2D b, float slack) {
  return a.x >= b.x - slack && a.y >= b.y - slack && a.x + a.w <= b.x + b.w + slack && a.y + a.h <= b.y + b.h + slack;
}
bool sameCorner(Rect2D a, Rect2D b) { return std::fabs(a.x - b.x) < 1 && std::fabs(a.y - b.y) < 1; }

struct LayoutOverlap : WorldFixture {
  FontLibrary fonts;

  void SetUp() override {
    if (auto* r = engine->service<RenderService>()) r->setScreenSize(kW, kH);
    if (auto* in = engine->service<InputService>()) in->input().setScreenSize(kW, kH);
  }

  // The ink box of a text run: its laid-out lines placed in the box by its alignment, less the
  // font's empty band above the capitals and below the baseline.
  Rect2D ink(const TextRun2D& t) const {
    const TextLayout l = fonts.layout(t);
    const float fx = t.alignH == TextAlignH::Left ? 0 : t.alignH == TextAlignH::Center ? 0.5f : 1;
    const float fy = t.alignV == TextAlignV::Top ? 0 : t.alignV == TextAlignV::Middle ? 0.5f : 1;
    const float band = 0.12f * (l.lineSkip > 0 ? l.lineSkip : t.fontSize);
    return {t.box.x + (t.box.w - l.width) * fx, t.box.y + (t.box.h - l.height) * fy + band, l.width, std::max(0.0f, l.height - 2 * band)};
  }

  std::vector<std::string> overlaps() {
    DrawList2D list;
    engine->service<UiService>()->buildOverlay(list, {kW, kH});
    std::vector<Element> shown;
    std::vector<std::pair<Rect2D, std::size_t>> panels;  // big quads that hide what is under them
    const auto items = list.sortedItems();
    std::vector<Button*> buttons;
    for (Button* b : engine->scene().findObjectsOfType<Button>()) {
      if (b->object().activeInHierarchy()) buttons.push_back(b);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto& item = items[i];
      if (item.kind == DrawList2D::Kind::Text) {
        const TextRun2D& t = list.texts()[item.index];
        if (t.color.a < 0.3f) continue;
        Rect2D box = ink(t);
        if (item.clipped) box = Rect2D::intersect(box, item.clip);
        if (area(box) > 0) shown.push_back({"text \"" + t.text + "\"", box, i, true});
        continue;
      }
      const Quad2D& q = list.quads()[item.index];
      if (q.color.a >= 0.5f && area(q.rect) >= 0.2f * kW * kH) panels.emplace_back(q.rect, i);
      // A button's image: its one quad, or the top-left piece of a sliced one.
      for (auto it = buttons.begin(); it != buttons.end(); ++it) {
        const auto* rt = (*it)->object().getComponent<RectTransform>();
        const Rect2D r = rt ? placementQuad(rt->placement(), kH).rect : Rect2D{};
        if (!rt || !sameCorner(r, q.rect) || !inside(q.rect, r, 1)) continue;
        shown.push_back({"button " + (*it)->object().path(), r, i, false});
        buttons.erase(it);
        break;
      }
    }
    std::vector<std::string> out;
    // What a panel drawn later covers is out of play; what it cuts in half is a fault.
    std::erase_if(shown, [&](const Element& e) {
      for (auto& [rect, order] : panels) {
        if (order <= e.order) continue;
        if (inside(e.box, rect, 0)) return true;
        if (area(Rect2D::intersect(e.box, rect)) > 4) {
          out.push_back(e.name + " half under a panel");
          return true;
        }
      }
      return false;
    });
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const Element& a = shown[i];
        const Element& b = shown[j];
        const Rect2D both = Rect2D::intersect(a.box, b.box);
        if (area(both) <= 4) continue;
        // A label inside its button is what a button is.
        if (a.text != b.text && inside(a.text ? a.box : b.box, a.text ? b.box : a.box, 2)) continue;
        out.push_back(a.name + " and " + b.name);
      }
    }
    return out;
  }

  void expectClear(const std::string& what) {
    SCOPED_TRACE(what);
    frames(60);  // panels slide in: judge where they come to rest
    EXPECT_EQ(overlaps(), std::vector<std::string>());
  }
};

TEST_F(LayoutOverlap, TheFrontEndScreens) {
  store().setInt("Level", 20);
  ASSERT_EQ(engine->scenes().loadNow("main_menu"), "");
  expectClear("the privacy prompt");
  store().setInt("Privacy", 2);
  ASSERT_EQ(engine->scenes().loadNow("main_menu"), "");
  expectClear("the main menu");
  engine->find("Canvas/SoundSetting")->setActive(true);
  expectClear("the settings");
  for (const char* scene : {"garage", "level_selection", "modes_hub", "board_selection", "mode_selection"}) {
    ASSERT_EQ(engine->scenes().loadNow(scene), "");
    expectClear(scene);
  }
}

TEST_F(LayoutOverlap, TheDrivingHudAndItsPanels) {
  store().setInt("tutorialWatched", 1);
  open("driving", 1);
  expectClear("the story panel");
  ASSERT_NE(gameControler::Instance.get(), nullptr);
  gameControler& gc = *gameControler::Instance;
  gc.hidegamestory();
  expectClear("the first level's hint");
  frames(300);
  expectClear("driving");
  gc.pauseGame1();
  expectClear("paused");
  gc.resumeGame();
  gc.countdown.setLeft(0.1f);
  frames(30);
  ASSERT_TRUE(gc.popUpActive(PopUp::GameOver));
  expectClear("the loss panel");
  gc.showRewarded();  // no ad loaded
  ASSERT_TRUE(gc.popUpActive(PopUp::RewardFailed));
  expectClear("no video over the loss panel");
}

TEST_F(LayoutOverlap, PopUpsOverTheGarageAndTheWinPanel) {
  ASSERT_EQ(engine->scenes().loadNow("garage"), "");
  frames(2);
  auto* garage = engine->scene().findObjectOfType<vehicleSelection>();
  ASSERT_NE(garage, nullptr);
  garage->up();  // a locked truck: its price panel is up
  frames(30);
  for (const char* popup : {"Canvas/FailPopup", "Canvas/MoneyWarning", "Canvas/WatchAdUnlock"}) {
    engine->find(popup)->setActive(true);
    expectClear(popup);
    engine->find(popup)->setActive(false);
  }

  store().setInt("rateText", 1);
  open("driving", 2);
  frames(2);
  gameControler& gc = *gameControler::Instance;
  gc.hidegamestory();
  frames(2);
  GameManager::Instance().countRates = 2;  // the rating prompt comes with this win
  gc.gameWin = true;
  gc.gameWinFunc();
  ASSERT_TRUE(gc.popUpActive(PopUp::RateUs));
  expectClear("the rating prompt over the win panel");
}

}  // namespace
}  // namespace cc::test
