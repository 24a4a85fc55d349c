#pragma once
// Hook-up of the render module: component types for scenes and automation, and the service.
#include <memory>
#include <string>
#include "engine/core/registry.hpp"

namespace cc {

class Engine;
class Window;
class RenderService;

// MeshRenderer, Camera, Light, RenderSettings, LineRenderer, ParticleSystem, MiniMap, MiniMapIcon.
void registerRenderTypes(Registry& reg);

// Adds the render service: the OpenGL device when a window is given and its context works,
// otherwise the null device (with one log line saying why when a window was given).
RenderService& installRenderService(Engine& engine, Window* window = nullptr);

}  // namespace cc
