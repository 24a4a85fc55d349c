#pragma once
// Registration of the UI components and the names of their enums in scene data.
#include <span>
#include <string_view>

#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/ui_call.hpp"
#include "engine/ui/ui_draw.hpp"

namespace cc {

class Registry;

// Canvas, RectTransform, Image, RawImage, Text, Button, CanvasGroup, Slider, VirtualJoystick.
void registerUiTypes(Registry& reg);

std::span<const std::string_view> enumNames(ImageType);
std::span<const std::string_view> enumNames(ImageFillMethod);
std::span<const std::string_view> enumNames(TextAnchor);
std::span<const std::string_view> enumNames(CanvasScaleMode);
std::span<const std::string_view> enumNames(UiArgKind);

}  // namespace cc
