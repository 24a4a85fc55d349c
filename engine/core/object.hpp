#pragma once
// A scene object: name, tag, layer, active flag, transform, components and ordered children.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace cc {

class Scene;
class Engine;
struct TypeInfo;

class Object {
 public:
  // The children of an object, held busy while this view lives: a range-for over
  // children() is a guarded walk. While a parent's children are walked, destroying one of them
  // takes it out of the tree at the walk's end (it is torn down at once and skipped by the
  // walk), and moving one of them to another parent is refused with one error line; children
  // added meanwhile are walked too. So a walk never skips a sibling or meets a null entry.
  class Children {
   public:
    using List = std::vector<std::unique_ptr<Object>>;
    struct End {};
    class Iterator {
     public:
      Iterator(const List& list, std::size_t i) : list_(&list), i_(i) { skipDestroyed(); }
      const std::unique_ptr<Object>& operator*() const { return (*list_)[i_]; }
      const std::unique_ptr<Object>* operator->() const { return &(*list_)[i_]; }
      Iterator& operator++() {
        ++i_;
        skipDestroyed();
        return *this;
      }
      bool operator==(End) const { return i_ >= list_->size(); }
      bool operator!=(End e) const { return !(*this == e); }

     private:
      void skipDestroyed() {
        while (i_ < list_->size() && (*list_)[i_]->destroyed_) ++i_;
      }
      const List* list_;
      std::size_t i_;
    };

    explicit Children(const Object& owner);
    ~Children();
    Children(const Children&) = delete;
    Children& operator=(const Children&) = delete;

    Iterator begin() const { return Iterator(owner_->children_, 0); }
    End end() const { return {}; }
    // Entries of the list; inside a walk, children destroyed during it are still counted.
    std::size_t size() const { return owner_->children_.size(); }
    bool empty() const { return owner_->children_.empty(); }
    const std::unique_ptr<Object>& operator[](std::size_t i) const { return owner_->children_[i]; }
    const std::unique_ptr<Object>& front() const { return owner_->children_.front(); }
    const std::unique_ptr<Object>& back() const { return owner_->children_.back(); }

   private:
    Object* owner_;
  };

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  const Lifetime& lifetime() const { return life_; }
  bool destroyed() const { return destroyed_; }

  Object* parent() const { return parent_; }
  Object* root();
  Children children() const { return Children(*this); }
  // True while a walk over this object's children is under way.
  bool childrenBusy() const { return childWalks_ > 0; }
  std::size_t childCount() const { return children_.size(); }
  Object* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  int siblingIndex() const;
  // Child by path ("A/B"), inactive ones included.
  Object* findChild(std::string_view path) const;
  bool isChildOf(const Object& ancestor) const;
  // Full path from the scene root, names joined by "/".
  std::string path() const;

  template <class T, class... A>
  T& addComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c), typeInfoFor<T>());
    return ref;
  }
  Component* addComponent(const TypeInfo& type);

  template <class T>
  T* getComponent() const {
    for (auto& c : components_) {
      if (!c->destroyed_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    return out;
  }
  // Depth first: this object, then its children in order.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_) {
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
      if (auto* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  Component* getComponent(const TypeInfo& type) const;
  Component* getComponent(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls a registered method on every behaviour of this object that has it.
  void sendMessage(std::string_view method);

 private:
  friend class Scene;
  friend class Transform;
  friend class Engine;
  friend class Component;
  Object(Scene& scene, std::string name);

  void attach(std::unique_ptr<Component> c, const TypeInfo* type);
  const TypeInfo* typeInfoFor(const std::type_info& t) const;
  template <class T>
  const TypeInfo* typeInfoFor() const { return typeInfoFor(typeid(T)); }
  void refreshActive(bool parentActive);
  void setScene(Scene& s);
  // Called when the last walk over the children ends: children destroyed meanwhile leave now.
  void pruneDestroyedChildren();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool activeInHierarchy_ = false;  // becomes true when the scene activates the object
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  Scene* scene_;
  Object* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  int childWalks_ = 0;
  bool prunePending_ = false;
  Lifetime life_;
};

using ObjectRef = Ref<Object>;

}  // namespace cc
