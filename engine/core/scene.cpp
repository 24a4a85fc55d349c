/*
 * Builds, searches and copies the object tree of one scene. Roots are owned by roots_ and children
 * by their parent, so moving a root between scenes means taking its unique_ptr out with takeRoot
 * and storing it elsewhere. createObject and adopt set an object's links first and call
 * refreshActive last, passing on the parent's active state. instantiate builds on this: it copies
 * into a scene that is not live, then moves the finished copy over with adopt.
 */
#include "engine/core/scene.hpp"

#include <unordered_map>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"

namespace cc {

Scene::Scene(Engine& engine, std::string name, int buildIndex) : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

void Scene::activate() {
  if (live_) return;
  live_ = true;
  std::vector<Object*> list;
  // Work from a copy of the pointers, since a hook run by refreshActive may add roots and
  // invalidate iterators into roots_.
  for (auto& r : roots_) list.push_back(r.get());
  for (Object* r : list) {
    if (!r->destroyed_) r->refreshActive(true);
  }
}

Object& Scene::createObject(std::string name, Object* parent) {
  auto obj = std::unique_ptr<Object>(new Object(*this, std::move(name)));
  Object& ref = *obj;
  if (parent) {
    // A child joins its parent's scene, which need not be the one the call was made on.
    ref.scene_ = parent->scene_;
    ref.parent_ = parent;
    parent->children_.push_back(std::move(obj));
    ref.refreshActive(parent->activeInHierarchy_);
  } else {
    roots_.push_back(std::move(obj));
    ref.refreshActive(true);
  }
  return ref;
}

std::unique_ptr<Object> Scene::takeRoot(Object& o) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == &o) {
      auto owned = std::move(*it);
      roots_.erase(it);
      return owned;
    }
  }
  return nullptr;
}

void Scene::addRoot(std::unique_ptr<Object> o, int index) {
  o->parent_ = nullptr;
  if (o->scene_ != this) o->setScene(*this);
  // With three roots, index 1 inserts before the second, while -1 or 3 appends.
  if (index < 0 || static_cast<std::size_t>(index) >= roots_.size()) {
    roots_.push_back(std::move(o));
  } else {
    roots_.insert(roots_.begin() + index, std::move(o));
  }
}

Object* Scene::find(std::string_view path, bool includeInactive) const {
  if (path.empty()) return nullptr;
  if (path.front() == '/') path.remove_prefix(1);
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // For "/A/B/C" first is "A" and rest is "B/C". A root named A without that child does not end
  // the search; a later root of the same name is tried.
  for (auto& r : roots_) {
    if (r->destroyed_ || r->name() != first) continue;
    Object* o = rest.empty() ? r.get() : r->findChild(rest);
    if (o && (includeInactive || o->activeInHierarchy())) return o;
  }
  return nullptr;
}

Object* Scene::findByName(std::string_view name, bool includeInactive) const {
  Object* found = nullptr;
  std::vector<Object*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty() && !found) {
    Object* o = stack.back();
    stack.pop_back();
    // Skipping an object skips its children too, so nothing below a destroyed object is found, nor
    // below an inactive one unless includeInactive is set.
    if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy())) continue;
    if (o->name() == name) found = o;
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  return found;
}

Object* Scene::findWithTag(std::string_view tag) const {
  Object* found = nullptr;
  forEachObject([&](Object& o) {
    if (!found && !o.destroyed() && o.activeInHierarchy() && o.tag() == tag) found = &o;
  }, false);
  return found;
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  forEachObject([&](Object& o) {
    if (!o.destroyed() && o.tag() == tag) out.push_back(&o);
  }, false);
  return out;
}

Component* Scene::findComponentOfType(std::string_view typeName, bool includeInactive) const {
  const TypeInfo* t = engine_.registry().find(typeName);
  if (!t) return nullptr;
  Component* found = nullptr;
  forEachObject([&](Object& o) {
    if (!found) found = o.getComponent(*t);
  }, includeInactive);
  return found;
}

Object& Scene::adopt(Scene& from, Object& root, Object* parent) {
  // root must be a root object of from, because the result of takeRoot is used at once.
  auto owned = from.takeRoot(root);
  owned->setScene(*this);
  if (parent) {
    owned->parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    roots_.push_back(std::move(owned));
  }
  // Comes last because it can run hooks, which then see the final scene and parent.
  root.refreshActive(parent ? parent->activeInHierarchy_ : true);
  return root;
}

namespace {

// Inside a copy, references to the template's own objects point at their copies; other
// references stay as they are.
class CopyCodec : public RefCodec {
 public:
  explicit CopyCodec(std::unordered_map<const Object*, Object*>& map) : map_(map) {}
  Json encodeObject(const Object* o) override {
    if (!o) return nullptr;
    // The table index stands for the pointer in the JSON: the first object encoded becomes
    // {"$ref": 0}. The table only grows, so an index stays valid for the codec's life.
    table_.push_back(const_cast<Object*>(o));
    return Json{{"$ref", table_.size() - 1}};
  }
  std::string decodeObject(const Json& v, Object*& out) override {
    out = nullptr;
    if (v.is_null()) return {};
    Object* original = table_.at(v["$ref"].get<std::size_t>());
    auto it = map_.find(original);
    out = it == map_.end() ? original : it->second;
    return {};
  }
  std::string componentTypeName(const Component& c) override { return c.typeName(); }
  Component* findComponent(Object& o, std::string_view typeName) override { return o.getComponent(typeName); }

 private:
  std::unordered_map<const Object*, Object*>& map_;
  std::vector<Object*> table_;
};

}  // namespace

Object& Scene::instantiate(const Object& original, Object* parent) {
  return instantiate(original, original.transform().position(), original.transform().rotation(), parent);
}

// Works in two passes. The first clones the objects and their components and fills map; the second
// copies the field values. By then each cloned object has its entry in map, so references to
// objects later in the tree resolve too.
Object& Scene::instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
  std::unordered_map<const Object*, Object*> map;
  // Build the copy under a holding scene that is not live, so no hook runs half-way.
  Scene holding(engine_, "holding", -1);
  std::vector<std::pair<const Object*, Object*>> order;
  std::function<Object&(const Object&, Object*)> clone = [&](const Object& src, Object* dstParent) -> Object& {
    Object& dst = holding.createObject(src.name(), dstParent);
    dst.tag_ = src.tag_;
    dst.layer_ = src.layer_;
    dst.active_ = src.active_;
    dst.transform().setLocalPosition(src.transform().localPosition());
    dst.transform().setLocalRotation(src.transform().localRotation());
    dst.transform().setLocalScale(src.transform().localScale());
    map[&src] = &dst;
    order.emplace_back(&src, &dst);
    for (auto& c : src.components()) {
      // createObject has already given the copy its transform, so that one is not attached again.
      if (c.get() == src.transform_ || c->destroyed()) continue;
      if (!c->typeInfo() || !c->typeInfo()->create) continue;
      auto copy = c->typeInfo()->create();
      copy->enabled_ = c->enabled_;
      dst.attach(std::move(copy), c->typeInfo());
    }
    for (auto& ch : src.children()) {
      if (!ch->destroyed()) clone(*ch, &dst);
    }
    return dst;
  };
  Object& root = clone(original, nullptr);

  CopyCodec codec(map);
  for (auto& [src, dst] : order) {
    // Slot 0 of the copy holds its transform. The skip test below must match the one in clone, or
    // di drifts and values land in the wrong component: with Transform, a destroyed A and then B,
    // the copy of B sits in slot 1.
    std::size_t di = 1;
    for (auto& c : src->components()) {
      if (c.get() == src->transform_ || c->destroyed() || !c->typeInfo() || !c->typeInfo()->create) continue;
      Component& target = *dst->components_[di++];
      for (const auto& f : c->typeInfo()->fields) {
        if (!f.configured || !f.set) continue;
        Json v = f.get(*c, codec);
        if (auto err = f.set(target, v, codec); !err.empty()) {
          engine_.log().error("instantiate: " + src->name() + "." + c->typeName() + "." + f.name + ": " + err, "core");
        }
      }
    }
  }

  // Placed before it goes live, so its hooks see the final pose.
  auto owned = holding.takeRoot(root);
  owned->setScene(*this);
  Object& ref = *owned;
  // The parent is set only for the moment, so that the world position and rotation are applied
  // relative to it. It is cleared again because the copy must be a root of holding for adopt to
  // take it.
  ref.parent_ = parent;
  ref.transform().setPosition(position);
  ref.transform().setRotation(rotation);
  ref.parent_ = nullptr;
  holding.addRoot(std::move(owned));
  return adopt(holding, ref, parent);
}

}  // namespace cc
