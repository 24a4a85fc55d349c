#pragma once
// Draws a mesh on its object: a unit primitive scaled by `size`, a named art model, or a mesh made
// by code. Its materials are shared (named in the render service) or its own; `material()` makes
// the renderer's own copy on first use, as an effect that changes one object's look expects.
#include <memory>
#include <string>
#include <vector>
#include "engine/core/component.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace cc {

class RenderService;
struct MeshEntry;

class MeshRenderer : public Component {
 public:
  // Configured values (scene data). Primitive kinds: box, cube, sphere, cylinder, cone, capsule,
  // plane, quad; `art` (a model name such as "truck:3") wins over `mesh`.
  std::string mesh = "box";
  Vec3 size{1, 1, 1};
  std::string art;
  bool isStatic = false;       // merged with other static geometry of the same material; must not move
  float cullDistance = 0;      // 0: the render service's default
  int sortingOrder = 0;        // transparent surfaces draw in this order first

  // The look before a material exists; properties below write through to the first material.
  Color color() const;
  void setColor(Color c);
  std::string textureName() const { return desc_.textureName; }
  void setTextureName(std::string name);
  Vec2 textureOffset() const;
  void setTextureOffset(Vec2 o);
  Vec2 textureScale() const;
  void setTextureScale(Vec2 s);
  bool emission() const;
  void setEmission(bool on);
  Color emissionColor() const;
  void setEmissionColor(Color c);
  bool unlit() const;
  void setUnlit(bool on);
  bool transparent() const;
  void setTransparent(bool on);
  // Name of a shared material of the render service ("" = the renderer's own material).
  const std::string& materialName() const { return materialName_; }
  void setMaterialName(std::string name);

  // Materials by slot. sharedMaterial is slot 0 as is; material() gives this renderer its own copy
  // of slot 0 (made once) so changes do not reach other renderers.
  std::shared_ptr<Material> sharedMaterial();
  std::shared_ptr<Material> material();
  const std::vector<std::shared_ptr<Material>>& sharedMaterials();
  // Own copies of every slot (made once per slot).
  const std::vector<std::shared_ptr<Material>>& materials();
  // Replaces the slots; empty entries are refused (the old list stays).
  bool setSharedMaterials(std::vector<std::shared_ptr<Material>> list);
  void setSharedMaterial(std::shared_ptr<Material> m);

  // A mesh made by code (roads, terrain); replaces mesh/art until cleared with nullptr.
  void setCustomMesh(std::shared_ptr<const Mesh> m);
  const std::shared_ptr<const Mesh>& customMesh() const { return custom_; }
  // The triangles drawn, in the object's space with `size` applied (for mesh colliders); null when
  // no render service is installed and the mesh is not a custom one.
  std::shared_ptr<const Mesh> meshData();
  // World-space bounding sphere of the drawn mesh (radius 0 when unknown).
  void worldBounds(Vec3& centre, float& radius);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // For the render service: the resolved mesh (nullptr when nothing can be drawn) and the model
  // matrix of the drawn mesh (object transform with `size`).
  const MeshEntry* resolveMesh(RenderService& service);
  Mat4 modelMatrix() const;
  bool ownsMaterial(size_t slot) const { return slot < owned_.size() && owned_[slot]; }

 private:
  struct Desc {
    Color color = Color::white();
    std::string textureName;
    Vec2 offset{0, 0}, scale{1, 1};
    bool emission = false;
    Color emissionColor{0.6f, 0.6f, 0.6f, 1};
    bool unlit = false, transparent = false;
  };
  void resolveMaterials();
  void applyDesc(Material& m) const;
  RenderService* service() const;

  Desc desc_;
  std::string materialName_;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
  bool resolved_ = false;
  std::shared_ptr<const Mesh> custom_;
  // Cache of the resolved mesh.
  const MeshEntry* entry_ = nullptr;
  std::string entryKey_;
  bool entryResolved_ = false;
  RenderService* registeredWith_ = nullptr;
};

}  // namespace cc
