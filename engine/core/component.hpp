#pragma once
// Base of everything attached to a scene object. Engine components (colliders, renderers, audio
// sources...) use the lifecycle hooks to join and leave their service.
#include <string>

#include "engine/core/ref.hpp"

namespace cc {

class Object;
class Transform;
class Engine;
class Scene;
struct TypeInfo;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  Scene& scene() const;
  const TypeInfo* typeInfo() const { return type_; }
  const std::string& typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }
  const Lifetime& lifetime() const { return life_; }

  // Lifecycle: awake once when the object is first active; onEnable/onDisable each time the
  // component becomes live or stops being live; onDestroy once at the end.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class Object;
  friend class Scene;
  friend class Engine;
  friend class Registry;
  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  Lifetime life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // onEnable was called and onDisable not yet
  bool destroyed_ = false;
  bool pendingDestroy_ = false;

  void goLive();
  void goDead();
};

}  // namespace cc
