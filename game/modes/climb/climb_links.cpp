/*
 * Small null-tolerant helpers through which the climb behaviours reach the level's camera and
 * still a body. The camera move is looked up by type name and its fields by registered name, so
 * callers need no header for it, and a missing camera or move turns a call into a no-op.
 */
#include "game/modes/climb/climb_links.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/data/scene_loader.hpp"
#include "game/fx/camera_follow_script.hpp"
#include "game/level/game_controler.hpp"

namespace cc::climb {

CameraFollowScript* followCamera(Object* cam) { return cam ? cam->getComponent<CameraFollowScript>() : nullptr; }

Behaviour* cameraMove(Object* cam) { return cam ? dynamic_cast<Behaviour*>(cam->getComponent("moveTween")) : nullptr; }

// Writes through the field's registered setter, which reports problems as text: an empty result
// means success. A missing move, an unknown field, a field without a setter and a refused value
// all give false.
bool setCameraMove(Object* cam, const char* field, const Json& value) {
  Behaviour* m = cameraMove(cam);
  if (!m) return false;
  const FieldInfo* f = m->typeInfo() ? m->typeInfo()->field(field) : nullptr;
  if (!f || !f->set) return false;
  PathCodec codec(m->engine());
  return f->set(*m, value, codec).empty();
}

void enable(Behaviour* b, bool on) {
  if (b) b->setEnabled(on);
}

void setActive(const Ref<Object>& o, bool on) {
  if (Object* obj = o.get()) obj->setActive(on);
}

void freeze(RigidBody* rb) {
  if (!rb) return;
  rb->setKinematic(true);
  rb->setVelocity({});
  rb->setAngularVelocity({});
}

Object* levelCamera() {
  gameControler* gc = gameControler::Instance.get();
  return gc ? gc->playerCam.get() : nullptr;
}

}  // namespace cc::climb
