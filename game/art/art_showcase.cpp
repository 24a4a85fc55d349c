/*
 * Builds a fixed display scene in which the game's art can be viewed together. Camera, sun and fog
 * come first, then the ground and road, then the props, each placed by art name. Only the props
 * are returned, each as its name and a pointer to its scene object.
 */
#include "game/art/art_showcase.hpp"

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"

namespace cc {

std::vector<ShowcaseItem> buildArtShowcase(Scene& scene) {
  std::vector<ShowcaseItem> items;
  Object& cam = scene.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({13, 7.5f, 24});
  cam.transform().lookAt({-1, 1.0f, -1});
  auto& camera = cam.addComponent<Camera>();
  camera.fieldOfView = 55;
  camera.backgroundColor = Color(0.53f, 0.74f, 0.93f, 1);
  Object& sun = scene.createObject("Sun");
  sun.transform().setEulerAngles({45, 225, 0});
  sun.addComponent<Light>();
  auto& settings = scene.createObject("Render Settings").addComponent<RenderSettings>();
  settings.setFogColor(Color(0.70f, 0.80f, 0.90f, 1));
  // The farthest prop stands about 55 units from the camera, so fog begins behind them all and
  // fades the ground and road beyond.
  settings.setFogStartDistance(60);
  settings.setFogEndDistance(260);
  settings.setFog(true);

  Object& ground = scene.createObject("Ground");
  auto& g = ground.addComponent<MeshRenderer>();
  g.mesh = "plane";
  g.size = {400, 1, 400};
  g.setColor(Color(0.45f, 0.68f, 0.32f, 1));
  g.setTextureName("builtin:grass");
  g.setTextureScale({60, 60});
  Object& road = scene.createObject("Road");
  // Raised slightly above the ground so that the two flat surfaces do not flicker through each
  // other.
  road.transform().setPosition({0, 0.02f, 0});
  auto& r = road.addComponent<MeshRenderer>();
  r.setCustomMesh(std::make_shared<Mesh>(MeshBuilder::roadStrip({{0, 0, -60}, {0, 0, 20}, {8, 0, 60}, {30, 0, 110}}, 10, 12)));
  r.setTextureName("builtin:road");

  // Creates one prop, turned by yaw degrees about the vertical axis, and records it for the
  // caller.
  auto place = [&](const std::string& art, Vec3 at, float yaw) {
    Object& o = scene.createObject(art);
    o.transform().setPosition(at);
    o.transform().setEulerAngles({0, yaw, 0});
    o.addComponent<MeshRenderer>().art = art;
    items.push_back({art, &o});
    return &o;
  };
  place("gate", {0, 0, 14}, 0);
  // Truck and trailer share x and yaw, so they stand in one line.
  place("truck:1", {-2.2f, 0, 5}, 0);
  place("trailer:0", {-2.2f, 0, -3.6f}, 0);
  place("police_car", {2.4f, 0, -4}, 0);
  place("car:0", {2.4f, 0, 8}, 180);
  place("fuel_pump", {-8, 0, 9}, 90);
  place("building:0", {-17, 0, 0}, 60);
  place("building:2", {14, 0, -30}, -10);
  place("tree:0", {-10, 0, 2}, 0);
  place("tree:1", {9, 0, -10}, 0);
  place("tree:2", {-9, 0, 15}, 0);
  // The name tree:0 appears twice in the result, so names do not identify items uniquely.
  place("tree:0", {-6, 0, -22}, 0);
  return items;
}

}  // namespace cc
