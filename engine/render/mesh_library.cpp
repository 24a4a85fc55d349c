/*
 * Uploads meshes to the device on first request and afterwards hands out pointers to the cached
 * entries. Primitives, art models and custom meshes have a map each; primitives and custom meshes
 * get their entry from make(), while art models are split by material slot. The device meshes
 * belong to the library, so the device must outlive it. Returned pointers stay valid as the maps
 * grow, but collect() ends the life of custom entries that nobody else holds.
 */
#include "engine/render/mesh_library.hpp"

#include "engine/render/art/art_library.hpp"
#include "engine/render/mesh_builder.hpp"

namespace cc {

MeshLibrary::~MeshLibrary() {
  for (auto& [k, e] : primitives_) {
    device_.destroyMesh(e.id);
    for (MeshId id : e.farSlots) device_.destroyMesh(id);
  }
  // An art entry's id repeats its first slot, so going through the slots alone frees each mesh
  // once.
  for (auto& [k, e] : art_)
    for (MeshId id : e.slots) device_.destroyMesh(id);
  for (auto& [k, e] : custom_) device_.destroyMesh(e.id);
}

MeshEntry MeshLibrary::make(std::shared_ptr<const Mesh> mesh) {
  MeshEntry e;
  e.id = device_.createMesh(*mesh);
  e.slots = {e.id};
  e.bounds = mesh->bounds();
  // Moved last, because the upload and the bounds still read through the pointer.
  e.mesh = std::move(mesh);
  return e;
}

bool MeshLibrary::isPrimitive(std::string_view k) {
  return k == "box" || k == "cube" || k == "sphere" || k == "cylinder" || k == "cone" || k == "capsule" ||
         k == "plane" || k == "quad";
}

bool MeshLibrary::buildPrimitive(std::string_view kind, Mesh& m) {
  if (kind == "box" || kind == "cube") m = MeshBuilder::box({1, 1, 1});
  else if (kind == "sphere") m = MeshBuilder::sphere(0.5f, 16, 10);
  else if (kind == "cylinder") m = MeshBuilder::cylinder(0.5f, 1, 16);
  else if (kind == "cone") m = MeshBuilder::frustum(0.5f, 0, 1, 16);
  else if (kind == "capsule") m = MeshBuilder::capsule(0.5f, 2, 16, 4);
  else if (kind == "plane") m = MeshBuilder::plane(1, 1);
  else if (kind == "quad") {
    m = MeshBuilder::plane(1, 1);
    m.transform(Mat4::rotation(Quat::euler(-90, 0, 0)));  // stands up, facing -z
  } else {
    return false;
  }
  return true;
}

const MeshEntry* MeshLibrary::primitive(std::string_view kind) {
  // Both names share one entry, so the box is uploaded once.
  if (kind == "cube") kind = "box";
  if (auto it = primitives_.find(kind); it != primitives_.end()) return &it->second;
  Mesh m;
  if (!buildPrimitive(kind, m)) return nullptr;
  MeshEntry e = make(std::make_shared<Mesh>(std::move(m)));
  // The round ones in half the segments: a crowd's limbs twenty metres off, or their shadows,
  // cost a quarter of the triangles and look the same.
  Mesh far;
  if (kind == "sphere") far = MeshBuilder::sphere(0.5f, 8, 6);
  else if (kind == "cylinder") far = MeshBuilder::cylinder(0.5f, 1, 8);
  else if (kind == "cone") far = MeshBuilder::frustum(0.5f, 0, 1, 8);
  else if (kind == "capsule") far = MeshBuilder::capsule(0.5f, 2, 8, 2);
  // Boxes, planes and quads leave this mesh empty and get no far slots; a failed upload leaves the
  // list empty too.
  if (!far.empty())
    if (const MeshId id = device_.createMesh(far); id != kNoMesh) e.farSlots = {id};
  auto [it, ok] = primitives_.emplace(std::string(kind), std::move(e));
  (void)ok;
  return &it->second;
}

const MeshEntry* MeshLibrary::art(const std::string& name, std::string* error) {
  if (auto it = art_.find(name); it != art_.end()) return &it->second;
  // A failed name is remembered with its reason, so asking again does not repeat the build.
  if (auto it = artErrors_.find(name); it != artErrors_.end()) {
    if (error) *error = it->second;
    return nullptr;
  }
  ArtModel model;
  std::string why;
  if (!artLibrary_.build(name, model, &why)) {
    artErrors_[name] = why;
    if (error) *error = why;
    return nullptr;
  }
  MeshEntry e;
  auto whole = std::make_shared<Mesh>(model.merged(true));
  e.bounds = whole->bounds();
  e.mesh = whole;
  const int slots = model.slotCount();
  if (slots == 1) {
    e.id = device_.createMesh(*whole);
    e.slots = {e.id};
  } else {
    for (int s = 0; s < slots; ++s) {
      Mesh part = model.merged(true, s);
      // An empty slot keeps its place, so indices still match the materials: with slot 1 of 3
      // empty the list is {a, kNoMesh, c}.
      e.slots.push_back(part.empty() ? kNoMesh : device_.createMesh(part));
    }
    e.id = e.slots[0];
  }
  return &art_.emplace(name, std::move(e)).first->second;
}

const MeshEntry* MeshLibrary::custom(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh || mesh->empty()) return nullptr;
  // Keyed by address. The entry shares ownership of the mesh, so the address cannot be reused by
  // another mesh while the entry exists.
  if (auto it = custom_.find(mesh.get()); it != custom_.end()) return &it->second;
  MeshEntry e = make(mesh);
  // A failed upload is not cached; the next call tries again.
  if (e.id == kNoMesh) return nullptr;
  return &custom_.emplace(mesh.get(), std::move(e)).first->second;
}

void MeshLibrary::collect() {
  for (auto it = custom_.begin(); it != custom_.end();) {
    // A count of one means that only this entry still holds the mesh.
    if (it->second.mesh.use_count() == 1) {
      device_.destroyMesh(it->second.id);
      it = custom_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace cc
