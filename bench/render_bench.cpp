// Draw-call budget: a level-sized scene of 5,000 drawable items must render with at most 200
// draw calls (instancing of identical meshes, merged static geometry). BM_DrawCalls5000 counts on
// the null device; BM_DrawCalls5000_GL renders the same scene with OpenGL at 1280x720 when a
// context can be made (SDL_VIDEODRIVER=offscreen needs no X server).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl_render_device.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/null_render_device.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/window.hpp"

namespace {

using namespace cc;

// 5,000 renderers laid out like a stretch of the career world seen from a chase camera: trees,
// traffic, walls and cones along a road, buildings, pumps, and static road pieces.
void buildLevel(Engine& engine) {
  Scene& scene = engine.scene();
  Object& cam = scene.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 12, -30});
  cam.transform().setEulerAngles({15, 0, 0});
  cam.addComponent<Camera>().farClipPlane = 800;
  scene.createObject("Sun").addComponent<Light>().transform().setEulerAngles({50, 30, 0});
  int made = 2;
  auto add = [&](const std::string& art, const std::string& mesh, Vec3 at, Color c, bool isStatic = false) {
    Object& o = scene.createObject("Item" + std::to_string(made++));
    o.transform().setPosition(at);
    auto& r = o.addComponent<MeshRenderer>();
    if (!art.empty()) r.art = art;
    else r.mesh = mesh;
    r.setColor(c);
    r.isStatic = isStatic;
    return &r;
  };
  auto road = std::make_shared<Mesh>(MeshBuilder::roadStrip({{0, 0, 0}, {0, 0, 20}}, 10, 10));
  for (int i = 0; i < 300; ++i) {  // static road pieces, one shared material
    MeshRenderer* r = add("", "box", {0, 0.01f, static_cast<float>(i) * 20 - 200}, Color::white(), true);
    r->setCustomMesh(road);
    r->setMaterialName("Asphalt");
  }
  for (int i = 0; i < 2000; ++i) {  // trees on both sides
    const float side = i % 2 ? 1.0f : -1.0f;
    add("tree:" + std::to_string(i % 3), "", {side * (14 + static_cast<float>(i % 7) * 6), 0, static_cast<float>(i / 2) * 6 - 200}, Color::white());
  }
  for (int i = 0; i < 1400; ++i)  // walls and blocks in many colours (colour is per instance)
    add("", "box", {(i % 2 ? 8.0f : -8.0f), 0.5f, static_cast<float>(i) * 4 - 200},
        Color(0.4f + 0.1f * static_cast<float>(i % 6), 0.4f, 0.35f, 1));
  for (int i = 0; i < 500; ++i)  // traffic
    add("car:" + std::to_string(i % 8), "", {(i % 2 ? 2.5f : -2.5f), 0, static_cast<float>(i) * 12 - 200}, Color::white());
  for (int i = 0; i < 400; ++i) add("cone", "", {(i % 2 ? 5.5f : -5.5f), 0, static_cast<float>(i) * 15 - 200}, Color::white());
  for (int i = 0; i < 200; ++i)
    add("building:" + std::to_string(i % 5), "", {(i % 2 ? 60.0f : -60.0f), 0, static_cast<float>(i) * 30 - 200}, Color::white());
  for (int i = 0; i < 100; ++i) add("fuel_pump", "", {(i % 2 ? 10.0f : -10.0f), 0, static_cast<float>(i) * 60 - 180}, Color::white());
  while (made < 5000 + 2) add("police_car", "", {0, 0, static_cast<float>(made % 100) * 40 - 100}, Color::white());
  Object& smoke = scene.createObject("Smoke");
  smoke.transform().setPosition({0, 1, 10});
  smoke.addComponent<ParticleSystem>();
}

void report(benchmark::State& state, RenderService& service) {
  const FrameStats& s = service.lastFrameStats();
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["instances"] = s.instances;
  state.counters["triangles"] = static_cast<double>(s.triangles);
  state.counters["items"] = static_cast<double>(service.rendererCount());
  if (s.drawCalls > 200) state.SkipWithError(("too many draw calls: " + std::to_string(s.drawCalls)).c_str());
}

void BM_DrawCalls5000(benchmark::State& state) {
  Engine engine;
  registerRenderTypes(engine.registry());
  auto& service = engine.addService(std::make_unique<RenderService>(engine, std::make_unique<NullRenderDevice>(1280, 720)));
  buildLevel(engine);
  engine.frame(1.0f / 60);
  for (auto _ : state) engine.frame(1.0f / 60);
  report(state, service);
}
BENCHMARK(BM_DrawCalls5000)->Unit(benchmark::kMillisecond);

void BM_DrawCalls5000_GL(benchmark::State& state) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  WindowOptions o;
  o.hidden = true;
  o.vsync = false;
  std::string error;
  auto window = Window::create(o, &error);
  if (!window) {
    state.SkipWithError(("no OpenGL context: " + error).c_str());
    for (auto _ : state) {}
    return;
  }
  auto device = GlRenderDevice::create(&error);
  if (!device) {
    state.SkipWithError(("no OpenGL device: " + error).c_str());
    for (auto _ : state) {}
    return;
  }
  {
    Engine engine;
    registerRenderTypes(engine.registry());
    auto& service = engine.addService(std::make_unique<RenderService>(engine, std::move(device), window.get()));
    buildLevel(engine);
    engine.frame(1.0f / 60);
    for (auto _ : state) {
      engine.frame(1.0f / 60);
      glFinish();  // count the GPU work too, not just the submission
      window->swap();
    }
    report(state, service);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
}
BENCHMARK(BM_DrawCalls5000_GL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
