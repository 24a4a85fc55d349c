/*
 * Gives an object a drawable mesh and a list of materials, and registers it with the render
 * service while enabled. Materials are resolved once, in awake() or on first access; before that
 * the look lives only in the description, afterwards the getters here read slot 0 and the setters
 * write both. An ownership flag beside each material decides whether it must be cloned before this
 * renderer may change it alone. The mesh is looked up on demand and cached until its name or the
 * custom mesh changes.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/art/art_library.hpp"
#include "engine/render/mesh_library.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/world_matrix.hpp"

namespace cc {

RenderService* MeshRenderer::service() const { return engine().service<RenderService>(); }

// Copies the whole description into the material. Without a service, or with an empty name, the
// texture id is kNoTexture, but the name is still passed on.
void MeshRenderer::applyDesc(Material& m) const {
  m.setColor(desc_.color);
  RenderService* s = service();
  m.setMainTexture(s && !desc_.textureName.empty() ? s->texture(desc_.textureName) : kNoTexture, desc_.textureName);
  m.setMainTextureOffset(desc_.offset);
  m.setMainTextureScale(desc_.scale);
  if (desc_.emission) m.enableKeyword("_EMISSION");
  else m.disableKeyword("_EMISSION");
  m.setEmissionColor(desc_.emissionColor);
  m.setUnlit(desc_.unlit);
  m.setTransparent(desc_.transparent);
}

// Builds the one-slot material list from the name and the description. Does nothing once resolved,
// until setMaterialName() clears the flag.
void MeshRenderer::resolveMaterials() {
  if (resolved_) return;
  resolved_ = true;
  std::shared_ptr<Material> m;
  RenderService* s = service();
  if (!materialName_.empty()) {
    Material initial(materialName_);
    applyDesc(initial);
    m = s ? s->sharedMaterial(materialName_, &initial) : std::make_shared<Material>(initial);
    // Not owned even when no service supplied it, so material() will clone it before handing it
    // out.
    owned_ = {false};
  } else {
    m = std::make_shared<Material>(object().name());
    applyDesc(*m);
    owned_ = {true};
  }
  materials_ = {m};
}

// ---- look properties: write the description and, once resolved, the first material ----

Color MeshRenderer::color() const { return resolved_ ? materials_[0]->color() : desc_.color; }
// Writes to slot 0 in place without cloning, as the other look setters do: if that material is
// shared, everyone holding it sees the change. Call material() first to change this renderer
// alone.
void MeshRenderer::setColor(Color c) {
  desc_.color = c;
  if (resolved_) materials_[0]->setColor(c);
}
// Looks the texture up only once a material exists; before that the name just waits in the
// description for applyDesc().
void MeshRenderer::setTextureName(std::string name) {
  desc_.textureName = std::move(name);
  if (resolved_) {
    RenderService* s = service();
    materials_[0]->setMainTexture(s && !desc_.textureName.empty() ? s->texture(desc_.textureName) : kNoTexture, desc_.textureName);
  }
}
Vec2 MeshRenderer::textureOffset() const { return resolved_ ? materials_[0]->mainTextureOffset() : desc_.offset; }
void MeshRenderer::setTextureOffset(Vec2 o) {
  desc_.offset = o;
  if (resolved_) materials_[0]->setMainTextureOffset(o);
}
Vec2 MeshRenderer::textureScale() const { return resolved_ ? materials_[0]->mainTextureScale() : desc_.scale; }
void MeshRenderer::setTextureScale(Vec2 s) {
  desc_.scale = s;
  if (resolved_) materials_[0]->setMainTextureScale(s);
}
bool MeshRenderer::emission() const { return resolved_ ? materials_[0]->isKeywordEnabled("_EMISSION") : desc_.emission; }
void MeshRenderer::setEmission(bool on) {
  desc_.emission = on;
  if (!resolved_) return;
  if (on) materials_[0]->enableKeyword("_EMISSION");
  else materials_[0]->disableKeyword("_EMISSION");
}
Color MeshRenderer::emissionColor() const { return resolved_ ? materials_[0]->emissionColor() : desc_.emissionColor; }
void MeshRenderer::setEmissionColor(Color c) {
  desc_.emissionColor = c;
  if (resolved_) materials_[0]->setEmissionColor(c);
}
bool MeshRenderer::unlit() const { return resolved_ ? materials_[0]->unlit() : desc_.unlit; }
void MeshRenderer::setUnlit(bool on) {
  desc_.unlit = on;
  if (resolved_) materials_[0]->setUnlit(on);
}
bool MeshRenderer::transparent() const { return resolved_ ? materials_[0]->transparent() : desc_.transparent; }
void MeshRenderer::setTransparent(bool on) {
  desc_.transparent = on;
  if (resolved_) materials_[0]->setTransparent(on);
}
// After resolving, this rebuilds the list from the description: extra slots and own copies are
// dropped, and changes made directly on the old material are not carried over.
void MeshRenderer::setMaterialName(std::string name) {
  materialName_ = std::move(name);
  if (resolved_) {
    resolved_ = false;
    resolveMaterials();
  }
}

// ---- materials ----

std::shared_ptr<Material> MeshRenderer::sharedMaterial() {
  resolveMaterials();
  return materials_[0];
}

// Clones slot 0 on the first call and returns that same copy later. Pointers obtained earlier from
// sharedMaterial() still refer to the shared one.
std::shared_ptr<Material> MeshRenderer::material() {
  resolveMaterials();
  if (!owned_[0]) {
    materials_[0] = materials_[0]->clone();
    owned_[0] = true;
  }
  return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::sharedMaterials() {
  resolveMaterials();
  return materials_;
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  resolveMaterials();
  for (size_t i = 0; i < materials_.size(); ++i)
    if (!owned_[i]) {
      materials_[i] = materials_[i]->clone();
      owned_[i] = true;
    }
  return materials_;
}

// Checks the whole list before touching anything, so a refused list leaves the renderer as it was.
bool MeshRenderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
  if (list.empty()) return false;
  for (auto& m : list)
    if (!m) return false;
  // Marks the list as settled, so a later resolveMaterials() does not overwrite it.
  resolved_ = true;
  // A slot keeps counting as the renderer's own only while it holds the same material.
  std::vector<bool> owned(list.size(), false);
  // Must run before the old list is replaced. With A owned and B shared in {A, B}, a new list {A,
  // C, D} gives {true, false, false}; {B, A} gives false for both, as A changed slots.
  for (size_t i = 0; i < list.size() && i < materials_.size(); ++i) owned[i] = owned_[i] && list[i] == materials_[i];
  materials_ = std::move(list);
  owned_ = std::move(owned);
  return true;
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
  if (!m) return;
  // Ensures that slot 0 exists; any further slots are kept.
  resolveMaterials();
  materials_[0] = std::move(m);
  owned_[0] = false;
}

// ---- mesh ----

void MeshRenderer::setCustomMesh(std::shared_ptr<const Mesh> m) {
  custom_ = std::move(m);
  entry_ = nullptr;
  entryResolved_ = false;
  entryKey_.clear();
  // Static geometry is merged, so the merged result has to be rebuilt to show the new mesh.
  if (RenderService* s = service(); s && isStatic) s->invalidateStatic();
}

// A custom mesh wins over art, and art over mesh. The names are public fields that can change
// without notice, so each call compares the current one with the cached key.
const MeshEntry* MeshRenderer::resolveMesh(RenderService& s) {
  if (custom_) {
    // A failed upload leaves the entry null, so the next call asks the library again.
    if (!entry_ || entry_->mesh != custom_) entry_ = s.meshes().custom(custom_);
    return entry_;
  }
  const std::string& key = art.empty() ? mesh : art;
  if (entryResolved_ && key == entryKey_) return entry_;  // a bad name is reported once
  entryResolved_ = true;
  entryKey_ = key;
  if (art.empty()) {
    entry_ = s.meshes().primitive(mesh);
    if (!entry_) engine().log().error("MeshRenderer on " + object().path() + ": unknown mesh \"" + mesh + "\"", "render");
  } else {
    std::string why;
    entry_ = s.meshes().art(art, &why);
    if (!entry_) engine().log().error("MeshRenderer on " + object().path() + ": " + why, "render");
  }
  return entry_;
}

// Returns the shared mesh itself when size is one, otherwise a new scaled copy on every call, so
// callers should keep the result. A size of {2, 1, 4} turns the unit box into one of 2 x 1 x 4.
std::shared_ptr<const Mesh> MeshRenderer::meshData() {
  std::shared_ptr<const Mesh> base;
  if (custom_) {
    base = custom_;
  } else if (RenderService* s = service()) {
    if (const MeshEntry* e = resolveMesh(*s)) base = e->mesh;
  } else {
    // No renderer: primitives are still known (physics may ask); art needs the renderer's catalogue.
    auto m = std::make_shared<Mesh>();
    if (art.empty()) MeshLibrary::buildPrimitive(mesh, *m);
    base = m;
  }
  // Also catches an unknown primitive or an art name without a service, which leave the mesh
  // empty.
  if (!base || base->empty()) return nullptr;
  if (size == Vec3::one()) return base;
  auto scaled = std::make_shared<Mesh>(*base);
  scaled->transform(Mat4::scaling(size));
  return scaled;
}

// Size applies first, in the mesh's own axes, and then the object's transform.
Mat4 MeshRenderer::modelMatrix() const { return worldMatrix(transform()) * Mat4::scaling(size); }

// Falls back to the object's position with radius 0 when no mesh resolves.
void MeshRenderer::worldBounds(Vec3& centre, float& radius) {
  centre = transform().position();
  radius = 0;
  RenderService* s = service();
  const MeshEntry* e = s ? resolveMesh(*s) : nullptr;
  if (!e) return;
  const Mat4 m = modelMatrix();
  centre = m.transformPoint(e->bounds.center());
  // The lengths of the matrix columns are the scales along each axis. The largest one keeps the
  // sphere around the mesh: scales of 2, 1 and 4 multiply the radius by 4.
  const float sx = Vec3{m.m[0], m.m[1], m.m[2]}.length(), sy = Vec3{m.m[4], m.m[5], m.m[6]}.length(),
              sz = Vec3{m.m[8], m.m[9], m.m[10]}.length();
  radius = e->bounds.radius() * std::max(sx, std::max(sy, sz));
}

// ---- lifecycle ----

void MeshRenderer::awake() { resolveMaterials(); }

void MeshRenderer::onEnable() {
  if (RenderService* s = service()) {
    s->add(this);
    registeredWith_ = s;
  }
}

// Leaves the service it was added to, without looking it up again. Clearing the pointer makes a
// second call harmless, which onDestroy() relies on.
void MeshRenderer::onDisable() {
  if (registeredWith_) registeredWith_->remove(this);
  registeredWith_ = nullptr;
}

void MeshRenderer::onDestroy() { onDisable(); }

}  // namespace cc
