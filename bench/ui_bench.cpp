// UI frame costs headless: layout and hit testing of a 500-widget screen, and the whole UI frame
// with the overlay filled.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/ui/ui_types.hpp"

namespace {

using namespace cc;

// 50 panels of 10 widgets each: the panel, three buttons, their labels and icons.
struct Screen500 {
  Engine engine;
  // Points at the service that the engine owns, so it is valid only as long as the engine member.
  UiService* ui;
  // Counted by the rect helper, which the canvas bypasses: 50 * (1 + 3 * 3) = 500.
  int widgets = 0;

  Screen500() {
    registerUiTypes(engine.registry());
    engine.addService(std::make_unique<InputService>(engine));
    ui = &engine.addService(std::make_unique<UiService>(engine));
    ui->setScreenSize({1280, 720});
    Object& canvas = engine.scene().createObject("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    auto rect = [&](Object& parent, const char* name, Vec2 pos, Vec2 size) -> Object& {
      Object& o = engine.scene().createObject(name, &parent);
      auto& rt = o.addComponent<RectTransform>();
      // With both anchors on the same corner of the parent, the position is an offset from that
      // corner and sizeDelta is the full size, independent of the parent's size.
      rt.anchorMin = rt.anchorMax = {0, 0};
      rt.anchoredPosition = pos;
      rt.sizeDelta = size;
      ++widgets;
      return o;
    };
    for (int p = 0; p < 50; ++p) {
      // Ten columns by five rows at a pitch of 192 by 216, which spans 1920 by 1080 units. Panel
      // 13 is column 3, row 1, so it lands at {672, 324}.
      Object& panel = rect(canvas, "Panel", {96.0f + 192 * (p % 10), 108.0f + 216 * (p / 10)}, {180, 200});
      panel.addComponent<Image>().sprite = "ui/panel";
      // Ten of the fifty panels, those in columns 0 and 5, carry a group alpha, so the screen
      // mixes grouped and ungrouped widgets.
      if (p % 5 == 0) panel.addComponent<CanvasGroup>().alpha = 0.9f;
      for (int b = 0; b < 3; ++b) {
        // Buttons are centred at 40, 100 and 160; at 50 high they leave gaps of 10.
        Object& button = rect(panel, "Button", {90, 40.0f + 60 * b}, {160, 50});
        auto& img = button.addComponent<Image>();
        img.sprite = "ui/button";
        img.type = ImageType::Sliced;
        button.addComponent<Button>();
        Object& label = rect(button, "Label", {100, 25}, {110, 40});
        auto& t = label.addComponent<Text>();
        t.text = "Play";
        t.alignment = TextAnchor::MiddleCenter;
        // Labels opt out of hit testing, so a tap on the text is left to the button's image behind
        // it.
        t.raycastTarget = false;
        Object& icon = rect(button, "Icon", {25, 25}, {32, 32});
        icon.addComponent<Image>().sprite = "ui/circle";
        // The tilt gives layout and drawing rotated rectangles to handle as well as upright ones.
        icon.transform().setLocalEulerAngles({0, 0, 15});
      }
    }
  }
};

void BM_UiLayout500(benchmark::State& state) {
  Screen500 s;
  const Vec2 taps[] = {{100, 100}, {640, 360}, {1200, 700}, {5, 5}};
  int hits = 0;
  for (auto _ : state) {
    s.ui->layoutNow();
    // raycast gives a negative result for a miss, so each tap adds 0 or 1. Layout runs first in
    // each pass, so the taps test freshly placed rectangles.
    for (Vec2 p : taps) hits += s.ui->frame().raycast(p) >= 0;
    benchmark::DoNotOptimize(hits);
  }
  state.counters["widgets"] = s.widgets;
}
BENCHMARK(BM_UiLayout500)->Unit(benchmark::kMicrosecond);

// Everything the UI does in a frame: input and pointer routing, layout, tints and fades, and the
// overlay (about 900 draw items here).
void BM_UiFrame500(benchmark::State& state) {
  Screen500 s;
  // Kept outside the loop so its storage can be reused; it is emptied before each build, so the
  // final item count covers one frame.
  DrawList2D list;
  for (auto _ : state) {
    s.ui->beginFrame(1.0f / 60);
    list.clear();
    s.ui->buildOverlay(list, {1280, 720});
    benchmark::DoNotOptimize(list.quads().data());
  }
  state.counters["items"] = static_cast<double>(list.quads().size() + list.texts().size());
}
BENCHMARK(BM_UiFrame500)->Unit(benchmark::kMicrosecond);

}  // namespace
