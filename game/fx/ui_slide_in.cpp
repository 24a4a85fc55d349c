/*
 * Keeps three positions that start out equal: the target (anchoredPosition) and one moving point
 * for each variant, startingPosition for In and endPosition for Out. awake() reads them from the
 * rectangle, onEnable() pushes the variant's moving point off screen, and update() brings it back
 * towards the target and writes it to the rectangle. Because awake() fills the positions, it has
 * to run before the first enabling.
 */
#include "game/fx/ui_slide_in.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_service.hpp"

namespace cc {
namespace {

constexpr std::array<std::string_view, 4> kSlideTypes{"FromBottom", "FromTop", "FromLeft", "FromRight"};
constexpr std::array<std::string_view, 2> kMovements{"In", "Out"};

// The clamp keeps t within 0 to 1, so a step cannot overshoot the target.
float linearStep(float a, float b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

// Eases t before using it: 0.2 becomes 0.04 * 2.6 = 0.104, so at the default smooth the In variant
// covers about 10 % of the remaining way per frame, where linearStep covers 20 %.
float smoothStep(float a, float b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * (t * t * (3 - 2 * t));
}

std::string text(Vec2 v) {
  // snprintf cuts the text to the buffer, so huge coordinates are shortened, not written past its
  // end.
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", double(v.x), double(v.y));
  return buf;
}

bool horizontal(SlideType t) { return t == SlideType::FromLeft || t == SlideType::FromRight; }
bool vertical(SlideType t) { return t == SlideType::FromBottom || t == SlideType::FromTop; }

}  // namespace

std::span<const std::string_view> enumNames(SlideType) { return kSlideTypes; }
std::span<const std::string_view> enumNames(Movement) { return kMovements; }

void UI_SlideIn::awake() {
  rectObject = object().getComponent<RectTransform>();
  if (RectTransform* r = rectObject.get()) {
    startingPosition = anchoredPosition = endPosition = r->anchoredPosition;
  } else {
    engine().log().error("UI_SlideIn on \"" + object().path() + "\": no rectangle to slide", "fx");
  }
}

void UI_SlideIn::onEnable() {
  if (move == Movement::In) OpenWindow();
  else OpenWindow2();
}

Vec2 UI_SlideIn::screen() const {
  const UiService* ui = engine().service<UiService>();
  // With no UI service the size is zero, and offScreen() then leaves a position where it was.
  return ui ? ui->screenSize() : Vec2{0, 0};
}

// Shifts by one whole screen size towards the chosen edge: on a 1080 high screen FromBottom takes
// y from 100 to -980. Working on a copy, it changes no member itself.
Vec2 UI_SlideIn::offScreen(Vec2 p) const {
  const Vec2 s = screen();
  switch (slideType) {
    case SlideType::FromBottom: p.y -= s.y; break;
    case SlideType::FromTop: p.y += s.y; break;
    case SlideType::FromLeft: p.x -= s.x; break;
    case SlideType::FromRight: p.x += s.x; break;
  }
  return p;
}

void UI_SlideIn::place(Vec2 p) {
  if (RectTransform* r = rectObject.get()) r->anchoredPosition = p;
}

void UI_SlideIn::OpenWindow() {
  // Shifts the moving point from wherever update() last left it, not from the target.
  startingPosition = offScreen(startingPosition);
  place(startingPosition);
}

void UI_SlideIn::OpenWindow2() {
  endPosition = offScreen(endPosition);
  // Neither this method nor the Out branch of update() changes startingPosition, so the panel
  // stands there until the next update() writes endPosition.
  place(startingPosition);
  const RectTransform* r = rectObject.get();
  engine().log().debug("startPos" + text(startingPosition) + text(endPosition) + text(r ? r->anchoredPosition : Vec2{}));
}

void UI_SlideIn::update() {
  if (move == Movement::In) {
    // The result is fed back as the next frame's start, which makes the motion slow down as it
    // nears the target: from -980 towards 100 at smooth 0.2 the first step is 112.32, to -867.68.
    // The other axis is left alone.
    if (horizontal(slideType)) startingPosition.x = smoothStep(startingPosition.x, anchoredPosition.x, smooth);
    if (vertical(slideType)) startingPosition.y = smoothStep(startingPosition.y, anchoredPosition.y, smooth);
    place(startingPosition);
  } else {
    if (horizontal(slideType)) endPosition.x = linearStep(endPosition.x, anchoredPosition.x, smooth);
    if (vertical(slideType)) endPosition.y = linearStep(endPosition.y, anchoredPosition.y, smooth);
    place(endPosition);
    const RectTransform* r = rectObject.get();
    engine().log().debug("EndPos" + text(r ? r->anchoredPosition : Vec2{}) + text(endPosition));
  }
}

// Moves the target, not the panel: on a 1080 high screen the target y becomes 1350, and update()
// carries a FromBottom or FromTop panel there over the following frames.
void UI_SlideIn::CloseWindow() { anchoredPosition.y = 1.25f * screen().y; }

void UI_SlideIn::registerType(Registry& reg) {
  reg.add<UI_SlideIn>("UI_SlideIn")
      .field("slideType", &UI_SlideIn::slideType)
      .field("move", &UI_SlideIn::move)
      .field("smooth", &UI_SlideIn::smooth)
      .range(0, 1)
      .field("a", &UI_SlideIn::a)
      .readOnly("rectObject", [](const UI_SlideIn& s) { return s.rectObject; })
      .readOnly("anchoredPosition", [](const UI_SlideIn& s) { return s.anchoredPosition; })
      .readOnly("startingPosition", [](const UI_SlideIn& s) { return s.startingPosition; })
      .readOnly("endPosition", [](const UI_SlideIn& s) { return s.endPosition; })
      .method("OpenWindow", &UI_SlideIn::OpenWindow)
      .method("OpenWindow2", &UI_SlideIn::OpenWindow2)
      .method("CloseWindow", &UI_SlideIn::CloseWindow);
}

}  // namespace cc
