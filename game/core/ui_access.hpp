#pragma once
// The screens change their widgets through the widgets' registered fields (Image.sprite,
// Text.text, CanvasGroup.interactable...), the same door the scene files and automation use.
// A widget that is missing or lacks the field gives one error line and the screen carries on.
#include <string>
#include <string_view>

#include "engine/core/object.hpp"
#include "engine/core/value_codec.hpp"

namespace cc {

namespace ui {

// Writes `field` of the first component called `type` on `target`; false (and an error line
// naming `who`) when there is no such object, component or field, or the value is refused.
bool setField(Object* target, std::string_view type, std::string_view field, const Json& value, std::string_view who);
// Reads the field; null when it cannot be read.
Json getField(const Object* target, std::string_view type, std::string_view field);

bool setSprite(Object* image, const std::string& sprite, std::string_view who);
bool setText(Object* text, const std::string& value, std::string_view who);
std::string text(const Object* text);
bool setFill(Object* image, float amount, std::string_view who);
// The interactable group of a button object: its CanvasGroup, and its Button when it has one.
bool setInteractable(Object* button, bool on, std::string_view who);
bool interactable(const Object* button);

// The first component called `type` on `root` or below it, depth first (inactive ones included).
Component* findInChildren(Object* root, std::string_view type);
// Calls a registered method by name; false (and an error line naming `who`) when it cannot.
bool callMethod(Component* target, std::string_view method, const Json& arg, std::string_view who);

// Shows or hides an optional object.
inline void show(Object* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace ui
}  // namespace cc
