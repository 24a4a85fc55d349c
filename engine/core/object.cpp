/*
 * Runs the object tree: lookup by path, component attachment, and the spread of active state. An
 * object is active in the hierarchy only when its own flag, its parent and its scene all allow it,
 * and refreshActive carries each change down to components and children. Component hooks can
 * change the tree while it is being walked, so loops that call them work on snapshots and check
 * state again after each hook.
 */
#include "engine/core/object.hpp"

#include "engine/core/behaviour.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"

namespace cc {

Object::Object(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {
  // The transform skips attach and is marked awoken here, so its awake hook isn't called when the
  // object becomes active.
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->object_ = this;
  t->type_ = scene.engine().registry().find<Transform>();
  t->awoken_ = true;
  components_.push_back(std::move(t));
}

Object::~Object() = default;

Object::Children::Children(const Object& owner) : owner_(const_cast<Object*>(&owner)) { ++owner_->childWalks_; }

Object::Children::~Children() {
  // Walks can nest, so only the end of the outermost one may take entries out of the list.
  if (--owner_->childWalks_ == 0 && owner_->prunePending_) owner_->pruneDestroyedChildren();
}

void Object::pruneDestroyedChildren() {
  prunePending_ = false;
  Engine& eng = engine();
  for (auto it = children_.begin(); it != children_.end();) {
    if ((*it)->destroyed_) {
      // Ownership moves to the engine's graveyard instead of ending here, so the object outlives
      // its removal from the list.
      eng.graveyard_.push_back(std::move(*it));
      it = children_.erase(it);
    } else {
      ++it;
    }
  }
}

Engine& Object::engine() const { return scene_->engine(); }

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

int Object::siblingIndex() const {
  // The position counts destroyed siblings that are still in the list.
  const auto& list = parent_ ? parent_->children_ : scene_->roots();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

Object* Object::findChild(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : cur->children_) {
      // The first live match is final, with no return to a later sibling of the same name. An
      // empty path gives this object, and "A/" gives the same as "A".
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(cur);
}

bool Object::isChildOf(const Object& ancestor) const {
  for (Object* p = parent_; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

std::string Object::path() const {
  std::string p = name_;
  for (Object* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

const TypeInfo* Object::typeInfoFor(const std::type_info& t) const { return engine().registry().find(t); }

void Object::attach(std::unique_ptr<Component> c, const TypeInfo* type) {
  Component& ref = *c;
  ref.object_ = this;
  ref.type_ = type;
  components_.push_back(std::move(c));
  // On an inactive object the component waits, and refreshActive wakes it later.
  if (activeInHierarchy_) {
    ref.awoken_ = true;
    ref.awake();
    // awake may have disabled or destroyed the component, switched the object off, or already made
    // it live, so each is checked again.
    if (ref.enabled_ && activeInHierarchy_ && !ref.destroyed_ && !ref.live_) ref.goLive();
  }
}

Component* Object::addComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  auto c = type.create();
  Component* raw = c.get();
  attach(std::move(c), &type);
  return raw;
}

Component* Object::getComponent(const TypeInfo& type) const {
  for (auto& c : components_) {
    if (!c->destroyed_ && type.isInstance(*c)) return c.get();
  }
  return nullptr;
}

Component* Object::getComponent(std::string_view typeName) const {
  const TypeInfo* t = engine().registry().find(typeName);
  return t ? getComponent(*t) : nullptr;
}

void Object::sendMessage(std::string_view method) {
  // Refs let a component that goes away during an earlier call be skipped.
  std::vector<Ref<Component>> list;
  for (auto& c : components_) list.emplace_back(c.get());
  for (auto& r : list) {
    Component* c = r.get();
    if (!c || c->destroyed_ || !c->type_ || !c->type_->method(method)) continue;
    engine().registry().call(*c, method, Json(nullptr));
  }
}

void Object::setActive(bool on) {
  if (destroyed_) return;
  // The flag is kept even under an inactive parent and takes effect when that parent becomes
  // active.
  active_ = on;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::setScene(Scene& s) {
  scene_ = &s;
  for (auto& c : children_) c->setScene(s);
}

void Object::refreshActive(bool parentActive) {
  const bool now = parentActive && active_ && scene_->live() && !destroyed_;
  // No change here means none below, so a child switched off by its own flag keeps its whole
  // subtree untouched when the parent turns on.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Engine& eng = engine();
  // Snapshots: hooks may add or remove components and children.
  std::vector<Component*> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.push_back(c.get());
  if (now) {
    for (Component* c : comps) {
      // A hook may have switched this object off again; the nested call has then handled its
      // components.
      if (!activeInHierarchy_) break;
      if (c->destroyed_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
      }
      if (c->enabled_ && !c->live_ && activeInHierarchy_ && !c->destroyed_) c->goLive();
    }
  } else {
    for (Component* c : comps) {
      // Routines stop for every behaviour, live or not, and before its goDead hook runs.
      if (auto* b = dynamic_cast<Behaviour*>(c)) eng.scheduler().stopAllRoutines(*b);
      if (c->live_) c->goDead();
    }
  }
  std::vector<Object*> kids;
  kids.reserve(children_.size());
  for (auto& ch : children_) kids.push_back(ch.get());
  for (Object* ch : kids) {
    // Passes the current state, not `now`, since a hook may have changed it. Children moved
    // elsewhere meanwhile are left to their new parent.
    if (!ch->destroyed_ && ch->parent_ == this) ch->refreshActive(activeInHierarchy_);
  }
}

}  // namespace cc
