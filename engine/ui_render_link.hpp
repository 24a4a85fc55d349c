#pragma once
// Ties the UI to the rest of the engine: the render service draws its overlay and gives its
// sprites textures; presses that miss the UI are cast as rays from the main camera into the
// physics scene, and the object hit gets the pointer hooks.
#include "engine/ui/ui_service.hpp"

namespace cc {

class Engine;
class RenderService;

// Registers the UI as an overlay provider, hands it the device for textures, and sets the
// camera-ray picker. Undone when the UI service goes away first.
void connectUiToRender(UiService& ui, RenderService& render);

// The object whose collider (triggers included) lies under a window point (pixels, origin
// bottom-left) seen from the main camera, or nullptr (no camera, no physics, nothing hit).
UiService::WorldPicker cameraRayPicker(Engine& engine);

}  // namespace cc
