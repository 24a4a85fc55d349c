#pragma once
// Small helpers the world builders share: objects placed by ground position and heading, drawn
// parts and trigger volumes.
#include <memory>
#include <string>

#include "engine/core/math.hpp"

namespace cc {

class Object;
class Scene;
class MeshRenderer;
class BoxCollider;
struct Mesh;
struct TriangleMesh;

namespace parts {

Object& place(Scene& scene, const std::string& name, Object* parent, Vec3 position, float yawDeg = 0);
MeshRenderer& art(Object& o, const std::string& model, bool isStatic = true);
MeshRenderer& shape(Object& o, const std::string& kind, Vec3 size, Color color, bool isStatic = true);
// A trigger box standing on the object's origin (its centre raised by half its height).
BoxCollider& trigger(Object& o, Vec3 size);
// Heading in degrees (0 along +z, 90 along +x) of the direction from a to b.
float heading(Vec3 a, Vec3 b);
// The triangles of a drawn mesh, for a static mesh collider of the same shape.
std::shared_ptr<TriangleMesh> triangles(const Mesh& m);
// A scatter value in 0..1 from two numbers: the same world on every load, whatever the engine's
// seed.
float hash01(int a, int b);

}  // namespace parts
}  // namespace cc
