#pragma once
// A loaded scene: its root objects, lookups, template copies and destroys.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"

namespace cc {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // A live scene runs the lifecycle of what is created in it; a scene being built does not yet.
  bool live() const { return live_; }
  void activate();

  Object& createObject(std::string name, Object* parent = nullptr);
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

  // "A/B/C" from the roots; the first match wins.
  Object* find(std::string_view path, bool includeInactive = true) const;
  // First object of that name anywhere in the tree, depth first.
  Object* findByName(std::string_view name, bool includeInactive = false) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (auto& r : roots_) {
      if (auto* t = r->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& r : roots_) r->getComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  Component* findComponentOfType(std::string_view typeName, bool includeInactive = false) const;

  // Deep copy of a template object: hierarchy, configured values, and references inside the
  // template pointing into the copy.
  Object& instantiate(const Object& original, Object* parent = nullptr);
  Object& instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);

  // Moves a root object built in another (not live) scene into this one, under `parent`.
  Object& adopt(Scene& from, Object& root, Object* parent = nullptr);

  // Visits every object, depth first (a snapshot: changes during the walk are safe).
  template <class F>
  void forEachObject(F&& f, bool includeInactive = true) const {
    std::vector<Object*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      if (!includeInactive && !o->activeInHierarchy()) continue;
      f(*o);
      const auto& kids = o->children_;
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
  }

 private:
  friend class Object;
  friend class Transform;
  friend class Engine;
  friend class SceneManager;
  std::unique_ptr<Object> takeRoot(Object& o);
  void addRoot(std::unique_ptr<Object> o, int index = -1);

  Engine& engine_;
  std::string name_;
  int buildIndex_;
  bool live_ = false;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace cc
