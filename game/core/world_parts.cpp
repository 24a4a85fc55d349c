/*
 * Creates and fills scene objects for the world builders. place() makes and poses an object;
 * art(), shape() and trigger() each add one component to it and return that component for further
 * setup. heading() and hash01() are plain calculations that touch no scene.
 */
#include "game/core/world_parts.hpp"

#include <cmath>
#include <cstdint>

#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace cc::parts {

Object& place(Scene& scene, const std::string& name, Object* parent, Vec3 position, float yawDeg) {
  Object& o = scene.createObject(name, parent);
  o.transform().setLocalPosition(position);
  if (yawDeg != 0) o.transform().setLocalEulerAngles({0, yawDeg, 0});
  return o;
}

MeshRenderer& art(Object& o, const std::string& model, bool isStatic) {
  auto& r = o.addComponent<MeshRenderer>();
  r.art = model;
  r.isStatic = isStatic;
  return r;
}

MeshRenderer& shape(Object& o, const std::string& kind, Vec3 size, Color color, bool isStatic) {
  auto& r = o.addComponent<MeshRenderer>();
  r.mesh = kind;
  r.size = size;
  r.isStatic = isStatic;
  r.setColor(color);
  return r;
}

BoxCollider& trigger(Object& o, Vec3 size) {
  auto& c = o.addComponent<BoxCollider>();
  c.size = size;
  c.center = {0, size.y * 0.5f, 0};
  c.isTrigger = true;
  return c;
}

// Height is ignored, and points on one vertical line give 0. atan2 takes x first so that +z is 0;
// negative results are shifted, so direction (-1, 0, 0) gives -90 and returns 270.
float heading(Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  if (d.x == 0 && d.z == 0) return 0;
  float h = std::atan2(d.x, d.z) * kRad2Deg;
  return h < 0 ? h + 360 : h;
}

std::shared_ptr<TriangleMesh> triangles(const Mesh& m) {
  auto t = std::make_shared<TriangleMesh>();
  t->vertices = m.positions;
  t->indices = m.indices;
  return t;
}

// Unsigned arithmetic wraps on overflow, where int would be undefined. A float holds 24 bits
// exactly, and both 0 and 1 can come out; (0, 0) gives 0.
float hash01(int a, int b) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 374761393u + static_cast<std::uint32_t>(b) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace cc::parts
