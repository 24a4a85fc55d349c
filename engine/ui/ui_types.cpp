/*
 * Describes the UI components to the registry, so that their values can be reached by name, and
 * supplies the names of the UI enums. Plain members are bound directly, computed values are
 * read-only, and values that need conversion or a setter go through a pair of functions. Button
 * and Slider share one helper for the members they have from Selectable. The enumNames overloads
 * are chosen by the type of their argument; its value is not used.
 */
#include "engine/ui/ui_types.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/registry.hpp"
#include "engine/render/mini_map.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/virtual_joystick.hpp"

namespace cc {

namespace {
// The names carry no numbers, so their position is the only link to the enumerators. Keep both in
// the same order and add new names in the same place.
constexpr std::array<std::string_view, 3> kImageTypes{"Simple", "Sliced", "Filled"};
constexpr std::array<std::string_view, 3> kFillMethods{"Horizontal", "Vertical", "Radial360"};
// Row by row from the top, three to a row: index 5 is row 1, column 2, which is MiddleRight.
constexpr std::array<std::string_view, 9> kAnchors{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                   "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
constexpr std::array<std::string_view, 3> kScaleModes{"ConstantPixelSize", "ScaleWithScreenSize", "FitInside"};
constexpr std::array<std::string_view, 6> kArgKinds{"None", "Int", "Float", "String", "Bool", "EventValue"};

// The member pointers belong to Selectable, so this works for a builder of any type derived from
// it. A field added here appears on both Button and Slider.
template <class T>
void selectableFields(TypeBuilder<T>& b) {
  b.field("interactable", &Selectable::interactable)
      .field("normalColor", &Selectable::normalColor)
      .field("pressedColor", &Selectable::pressedColor)
      .field("selectedColor", &Selectable::selectedColor)
      .field("disabledColor", &Selectable::disabledColor)
      .field("fadeDuration", &Selectable::fadeDuration)
      .field("targetGraphic", &Selectable::targetGraphic);
}
}  // namespace

// The arrays have static storage, so the returned spans stay valid for the whole run.
std::span<const std::string_view> enumNames(ImageType) { return kImageTypes; }
std::span<const std::string_view> enumNames(ImageFillMethod) { return kFillMethods; }
std::span<const std::string_view> enumNames(TextAnchor) { return kAnchors; }
std::span<const std::string_view> enumNames(CanvasScaleMode) { return kScaleModes; }
std::span<const std::string_view> enumNames(UiArgKind) { return kArgKinds; }

// One entry of the call lists that onClick and onValueChanged expose below. Each argument type has
// its own slot beside `arg`.
void UiCall::describe(RecordFields<UiCall>& f) {
  f.add("target", &UiCall::target)
      .add("component", &UiCall::component)
      .add("method", &UiCall::method)
      .add("arg", &UiCall::arg)
      .add("intArg", &UiCall::intArg)
      .add("floatArg", &UiCall::floatArg)
      .add("stringArg", &UiCall::stringArg)
      .add("boolArg", &UiCall::boolArg);
}

// The strings are the names used in data. A C++ member can be renamed freely as long as its string
// stays the same.
void registerUiTypes(Registry& reg) {
  // `rect` is computed from the component, so it can be read but not set.
  reg.add<RectTransform>("RectTransform")
      .field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta)
      .readOnly("rect", [](const RectTransform& r) { return r.rectSize(); });
  reg.add<Canvas>("Canvas")
      .field("sortingOrder", &Canvas::sortingOrder)
      .field("scaleMode", &Canvas::scaleMode)
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("scaleFactor", &Canvas::scaleFactor);
  // UiService::tapAllowed looks at the last two flags on the object and each of its parents, so
  // turning one off here stops taps on everything below the group.
  reg.add<CanvasGroup>("CanvasGroup")
      .field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  reg.add<Image>("Image")
      .field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("raycastTarget", &Image::raycastTarget)
      .field("imageType", &Image::type)  // "type" names the component in scene data
      .field("fillMethod", &Image::fillMethod)
      .field("fillAmount", &Image::fillAmount)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillClockwise", &Image::fillClockwise)
      .field("preserveAspect", &Image::preserveAspect)
      .method("setNativeSize", &Image::setNativeSize);
  // uvRect travels as four floats in the order x, y, width, height: [0.5, 0, 0.5, 1] starts
  // halfway across and is half as wide as the whole. The texture handle is shown as a plain
  // integer and cannot be set.
  reg.add<RawImage>("RawImage")
      .field("color", &RawImage::color)
      .field("raycastTarget", &RawImage::raycastTarget)
      .field("miniMap", &RawImage::miniMap)
      .property(
          "uvRect", [](const RawImage& r) { return std::array<float, 4>{r.uvRect.x, r.uvRect.y, r.uvRect.w, r.uvRect.h}; },
          [](RawImage& r, const std::array<float, 4>& v) { r.uvRect = {v[0], v[1], v[2], v[3]}; }, true)
      .readOnly("texture", [](const RawImage& r) { return static_cast<std::int64_t>(r.texture()); })
      .validate([](const RawImage& r) -> std::string {
        // [0, 0, 1] arrives with a height of 0 and is refused, as are infinities and NaN. Negative
        // sizes pass, since only zero is ruled out.
        const Rect2D& u = r.uvRect;
        // A short array leaves zeros behind: an empty rect shows nothing useful.
        if (!std::isfinite(u.x) || !std::isfinite(u.y) || !std::isfinite(u.w) || !std::isfinite(u.h) || u.w == 0 || u.h == 0)
          return "uvRect: expected [x, y, width, height] with a non-zero width and height";
        return {};
      });
  reg.add<Text>("Text")
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment)
      .field("color", &Text::color)
      .field("raycastTarget", &Text::raycastTarget)
      .field("outline", &Text::outline)
      .field("outlineColor", &Text::outlineColor)
      .field("outlineWidth", &Text::outlineWidth)
      .field("bold", &Text::bold)
      .field("wrap", &Text::wrap);
  // Kept in a variable because selectableFields takes the builder by reference.
  auto button = reg.add<Button>("Button");
  selectableFields(button);
  // Reading gives a copy of the list and writing replaces all of it. To add one call, read the
  // list, append to it and write it back.
  button.property(
      "onClick", [](const Button& b) { return b.onClick.calls; },
      [](Button& b, const std::vector<UiCall>& v) { b.onClick.calls = v; }, true);
  auto slider = reg.add<Slider>("Slider");
  selectableFields(slider);
  // `value` is written through setConfiguredValue, not through the setValue that controller
  // navigation uses. The call list is replaced as a whole, as for Button.
  slider.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .property("value", &Slider::value, &Slider::setConfiguredValue, true)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .property(
          "onValueChanged", [](const Slider& s) { return s.onValueChanged.calls; },
          [](Slider& s, const std::vector<UiCall>& v) { s.onValueChanged.calls = v; }, true);
  // `value` is read-only because it is the result of the pointer hooks, which set it together with
  // the axes and the handle.
  reg.add<VirtualJoystick>("VirtualJoystick")
      .field("horizontalAxis", &VirtualJoystick::horizontalAxis)
      .field("verticalAxis", &VirtualJoystick::verticalAxis)
      .field("radius", &VirtualJoystick::radius)
      .field("deadZone", &VirtualJoystick::deadZone)
      .field("handle", &VirtualJoystick::handle)
      .readOnly("value", [](const VirtualJoystick& j) { return j.value(); });
}

}  // namespace cc
