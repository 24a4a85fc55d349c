#pragma once
// An engine with input and UI for widget tests: a 1920x1080 screen (canvas units = pixels),
// helpers to build canvases and widgets, and taps through injected touches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/ui/ui_types.hpp"
#include "tests/support/recorder.hpp"

namespace cc::test {

// Records the pointer hooks it receives.
class PointerProbe : public Behaviour {
 public:
  Journal* journal = nullptr;
  Vec2 lastPosition;
  void onPointerDown(const PointerEvent& e) override { note("down", e); }
  void onPointerUp(const PointerEvent& e) override { note("up", e); }
  void onPointerDrag(const PointerEvent& e) override { note("drag", e); }
  void onPointerClick(const PointerEvent& e) override { note("click", e); }

 private:
  void note(const char* what, const PointerEvent& e) {
    lastPosition = e.position;
    if (journal) journal->add(object().name() + ":" + what);
  }
};

class UiFixture : public ::testing::Test {
 public:
  UiFixture() {
    registerUiTypes(engine.registry());
    registerTestTypes(engine.registry());
    engine.registry().add<PointerProbe>("PointerProbe");
    input = &engine.addService(std::make_unique<InputService>(engine)).input();
    ui = &engine.addService(std::make_unique<UiService>(engine));
    ui->setScreenSize({1920, 1080});
    input->setScreenSize(1920, 1080);
  }

  Object& canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Object& o = engine.scene().createObject(name);
    o.addComponent<RectTransform>();
    o.addComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
  }
  // A rectangle placed by its centre from the bottom-left corner of the parent.
  Object& rect(Object& parent, const std::string& name, Vec2 centre, Vec2 size) {
    Object& o = engine.scene().createObject(name, &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.anchoredPosition = centre;
    rt.sizeDelta = size;
    return o;
  }
  Image& image(Object& parent, const std::string& name, Vec2 centre, Vec2 size) {
    return rect(parent, name, centre, size).addComponent<Image>();
  }
  Button& button(Object& parent, const std::string& name, Vec2 centre, Vec2 size = {200, 100}) {
    Object& o = rect(parent, name, centre, size);
    o.addComponent<Image>();
    return o.addComponent<Button>();
  }
  void frame(float dt = 1.0f / 60) { engine.frame(dt); }
  // Press and release at one point (screen pixels, origin bottom-left), two frames.
  void tap(Vec2 p, int id = 0) {
    input->injectTouch(id, p, TouchPhase::Began);
    input->injectTouch(id, p, TouchPhase::Ended);
    frame();
    frame();
  }
  std::size_t errorCount(const std::string& part) const {
    std::size_t n = 0;
    for (const LogEntry& e : const_cast<Engine&>(engine).log().entries())
      if (e.level == LogLevel::Error && e.text.find(part) != std::string::npos) ++n;
    return n;
  }

  // Recorded hook calls without the per-frame and lifecycle lines.
  std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (std::string& l : journal.take()) {
      auto hook = l.substr(l.find(':') + 1);
      if (hook != "start" && hook != "update" && hook != "late" && hook != "fixed" && hook != "awake" && hook != "enable" &&
          hook != "disable" && hook != "destroy")
        out.push_back(l);
    }
    return out;
  }

  Journal journal;  // outlives the engine's objects that write to it
  Engine engine;
  Input* input = nullptr;
  UiService* ui = nullptr;
};

}  // namespace cc::test
