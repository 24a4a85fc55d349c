#pragma once
// What a behaviour learns of a trigger or collision contact, and the pointer events of UI and
// scene objects.
#include "engine/core/math.hpp"

namespace cc {

class Object;
class Component;

struct Contact {
  Component* collider = nullptr;  // the other collider
  Object* other = nullptr;        // the other collider's object
  Object* otherRoot = nullptr;    // the root of the other object's hierarchy
  Object* otherBody = nullptr;    // the object carrying the other's rigid body, if any
  Vec3 point;
  Vec3 normal;
  Vec3 relativeVelocity;
  float impulse = 0;
};

enum class ContactEvent { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit, TriggerEnter2D };

// Calls the matching hook on every behaviour of `target` (enabled or not, as long as the object is
// active and the behaviour is alive).
void dispatchContact(Object& target, ContactEvent event, const Contact& contact);

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;  // window pixels, origin bottom-left
  Vec2 delta;
  Object* pressed = nullptr;
};

}  // namespace cc
