/*
 * Delivers a contact event on request, without waiting for the bodies to touch. Both paths and the
 * event word are resolved first, so a bad request throws before any hook runs. The physics service
 * gets the first try, and the "physics" value in the reply tells whether it delivered.
 */
#include "engine/physics/physics_automation.hpp"

#include "engine/automation/automation.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/rigid_body.hpp"

namespace cc {

Json physicsContactCommand(Engine& engine, const Json& req, bool trigger) {
  auto object = [&](const char* key) -> Object& {
    std::string path = Automation::needString(req, key);
    Object* o = engine.find(path);
    if (!o) throw AutomationError("no object at path \"" + path + "\"");
    return *o;
  };
  Object& self = object("path");
  Object& other = object("other");
  const std::string kind = Automation::needString(req, "event");
  ContactEvent ev;
  if (kind == "enter") ev = trigger ? ContactEvent::TriggerEnter : ContactEvent::CollisionEnter;
  else if (kind == "stay") ev = trigger ? ContactEvent::TriggerStay : ContactEvent::CollisionStay;
  else if (kind == "exit") ev = trigger ? ContactEvent::TriggerExit : ContactEvent::CollisionExit;
  else throw AutomationError("event must be enter, stay or exit");

  // deliverContact() returns false when either object has no registered collider, which leads to
  // the simpler contact below.
  if (PhysicsService* ps = engine.service<PhysicsService>(); ps && ps->deliverContact(self, other, ev))
    return {{"physics", true}};
  // Normal, velocity and impulse keep their defaults here, as there is no simulated pair to take
  // them from.
  Contact c;
  c.other = &other;
  c.otherRoot = other.root();
  c.collider = other.getComponent<Collider>();
  // Without a body (not simulated, or not live yet) the object stands for its own body.
  RigidBody* rb = other.getComponentInParent<RigidBody>();
  c.otherBody = rb ? &rb->object() : &other;
  c.point = other.transform().position();
  dispatchContact(self, ev, c);
  return {{"physics", false}};
}

}  // namespace cc
