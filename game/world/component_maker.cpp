/*
 * Creates components by type name and sets their fields from JSON, counting failures instead of
 * stopping.
 */
#include "game/world/component_maker.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/data/scene_loader.hpp"

namespace cc {

Component* ComponentMaker::add(Object& o, const std::string& type, const Json& fields) {
  const TypeInfo* info = engine_.registry().find(type);
  if (!info || !info->create) {
    ++errors_;
    // insert reports true only for a new name, so a missing type is logged once while errors_
    // still counts each attempt.
    if (reported_.insert(type).second) engine_.log().error("world: component type " + type + " is not registered; objects are built without it", "world");
    return nullptr;
  }
  Component* c = o.addComponent(*info);
  if (!c) return nullptr;
  PathCodec codec(engine_);
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const FieldInfo* f = info->field(it.key());
    // An empty string means the field was set; otherwise the loop goes on with the next field.
    std::string err = !f ? "unknown field" : !f->set ? "read-only" : f->set(*c, it.value(), codec);
    if (!err.empty()) {
      ++errors_;
      engine_.log().error("world: " + o.path() + ": " + type + "." + it.key() + ": " + err, "world");
    }
  }
  return c;
}

}  // namespace cc
