#pragma once
// Adds components by registered type name with configured values in JSON, as a scene file would.
// The builders use it for the course objects, so a type not registered in this build costs one
// error line, not the world.
#include <set>
#include <string>

#include "engine/core/value_codec.hpp"

namespace cc {

class Engine;
class Object;
class Component;

class ComponentMaker {
 public:
  explicit ComponentMaker(Engine& engine) : engine_(engine) {}
  // The new component, or nullptr (with an error line) for an unknown type; a bad field value
  // is reported and skipped.
  Component* add(Object& o, const std::string& type, const Json& fields = Json::object());
  int errors() const { return errors_; }

 private:
  Engine& engine_;
  std::set<std::string> reported_;
  int errors_ = 0;
};

}  // namespace cc
