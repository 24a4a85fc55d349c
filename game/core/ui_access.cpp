/*
 * Reads and writes component fields by type and field name through the registered type info, so
 * callers need no component headers. findField() resolves the names, setField() and getField()
 * carry values as Json, and the sprite, text, fill and interactable helpers are built on those
 * two. Failed writes are logged under the caller's `who` and return false; getField() answers null
 * without a log line.
 */
#include "game/core/ui_access.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/data/scene_loader.hpp"

namespace cc::ui {

namespace {
// `out` is set even when the field is unknown, which lets setField() tell a missing component from
// a missing field.
const FieldInfo* findField(const Object* target, std::string_view type, std::string_view field, Component*& out) {
  out = target ? target->getComponent(type) : nullptr;
  if (!out || !out->typeInfo()) return nullptr;
  return out->typeInfo()->field(field);
}
}  // namespace

bool setField(Object* target, std::string_view type, std::string_view field, const Json& value, std::string_view who) {
  if (!target) return false;  // an unset optional reference: nothing to change
  Component* c = nullptr;
  const FieldInfo* f = findField(target, type, field, c);
  Engine& engine = target->engine();
  if (!c) {
    engine.log().error(std::string(who) + ": \"" + target->path() + "\" has no " + std::string(type), "frontend");
    return false;
  }
  if (!f || !f->set) {
    engine.log().error(std::string(who) + ": " + std::string(type) + " has no writable field " + std::string(field), "frontend");
    return false;
  }
  PathCodec codec(engine);
  if (auto e = f->set(*c, value, codec); !e.empty()) {
    engine.log().error(std::string(who) + ": " + target->path() + "." + std::string(type) + "." + std::string(field) + ": " + e, "frontend");
    return false;
  }
  return true;
}

Json getField(const Object* target, std::string_view type, std::string_view field) {
  Component* c = nullptr;
  const FieldInfo* f = findField(target, type, field, c);
  // Also covers a null target, for which findField() returns null, so target is set below.
  if (!f || !f->get) return nullptr;
  PathCodec codec(target->engine());
  return f->get(*c, codec);
}

bool setSprite(Object* image, const std::string& sprite, std::string_view who) {
  return setField(image, "Image", "sprite", sprite, who);
}

bool setText(Object* text, const std::string& value, std::string_view who) {
  return setField(text, "Text", "text", value, who);
}

std::string text(const Object* text) {
  Json j = getField(text, "Text", "text");
  return j.is_string() ? j.get<std::string>() : std::string();
}

bool setFill(Object* image, float amount, std::string_view who) {
  return setField(image, "Image", "fillAmount", amount, who);
}

bool setInteractable(Object* button, bool on, std::string_view who) {
  if (!button) return false;
  bool done = false;
  if (button->getComponent("CanvasGroup")) done = setField(button, "CanvasGroup", "interactable", on, who);
  // setField() stands left of || so that the Button is written even when the group already was.
  if (button->getComponent("Button")) done = setField(button, "Button", "interactable", on, who) || done;
  // A failed write has logged its own error, so only an object with neither component is reported
  // here.
  if (!done && !button->getComponent("CanvasGroup") && !button->getComponent("Button")) {
    button->engine().log().error(std::string(who) + ": \"" + button->path() + "\" has no interactable group", "frontend");
  }
  return done;
}

bool interactable(const Object* button) {
  Json j = getField(button, "CanvasGroup", "interactable");
  // A group switched off overrules its Button; a group that is on leaves the answer to the Button,
  // if there is one.
  if (j.is_boolean() && !j.get<bool>()) return false;
  Json b = getField(button, "Button", "interactable");
  if (b.is_boolean()) return b.get<bool>();
  return j.is_boolean() ? j.get<bool>() : false;
}

Component* findInChildren(Object* root, std::string_view type) {
  if (!root) return nullptr;
  if (Component* c = root->getComponent(type)) return c;
  // Depth first: a match deep under the first child comes before one directly on the second.
  for (const auto& ch : root->children()) {
    if (Component* c = findInChildren(ch.get(), type)) return c;
  }
  return nullptr;
}

bool callMethod(Component* target, std::string_view method, const Json& arg, std::string_view who) {
  // An unset target is passed over without a log line, as in setField().
  if (!target) return false;
  Engine& engine = target->engine();
  if (auto e = engine.registry().call(*target, method, arg); !e.empty()) {
    engine.log().error(std::string(who) + ": " + target->object().path() + ": " + e, "frontend");
    return false;
  }
  return true;
}

}  // namespace cc::ui
