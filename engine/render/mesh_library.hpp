#pragma once
// Meshes uploaded to the device once and shared: unit primitives by kind, art models by name and
// meshes made by code (roads, terrain). Entries keep the CPU mesh for bounds and physics.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include "engine/render/render_device.hpp"

namespace cc {

class ArtLibrary;

struct MeshEntry {
  MeshId id = kNoMesh;          // the whole mesh (slot 0 when there is one slot)
  std::vector<MeshId> slots;    // one mesh per material slot; art models may have several
  // Coarser meshes for the same slots, drawn where the mesh is small on screen and for shadows;
  // empty when there are none (a box is as coarse as it gets).
  std::vector<MeshId> farSlots;
  std::shared_ptr<const Mesh> mesh;
  Bounds bounds;
};

class MeshLibrary {
 public:
  MeshLibrary(RenderDevice& device, const ArtLibrary& art) : device_(device), artLibrary_(art) {}
  ~MeshLibrary();
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;

  // Unit-sized primitives: box/cube (1 m edges), sphere (1 m across), cylinder and cone (1 m across,
  // 1 m high), capsule (1 m across, 2 m high), plane (1 x 1 m facing up), quad (1 x 1 m facing -z).
  // nullptr for an unknown kind.
  const MeshEntry* primitive(std::string_view kind);
  static bool isPrimitive(std::string_view kind);
  // The CPU mesh of a primitive kind (false for an unknown kind); no device needed.
  static bool buildPrimitive(std::string_view kind, Mesh& out);
  // An art model merged into one mesh per material slot; nullptr with the reason for an unknown name.
  const MeshEntry* art(const std::string& name, std::string* error = nullptr);
  // A mesh made by code, uploaded on first use; the entry lives while the library is used by it.
  const MeshEntry* custom(const std::shared_ptr<const Mesh>& mesh);
  // Drops custom meshes nobody else holds any more.
  void collect();
  size_t size() const { return primitives_.size() + art_.size() + custom_.size(); }

 private:
  MeshEntry make(std::shared_ptr<const Mesh> mesh);
  RenderDevice& device_;
  const ArtLibrary& artLibrary_;
  std::map<std::string, MeshEntry, std::less<>> primitives_;
  std::map<std::string, MeshEntry, std::less<>> art_;
  std::map<std::string, std::string, std::less<>> artErrors_;
  std::unordered_map<const Mesh*, MeshEntry> custom_;
};

}  // namespace cc
