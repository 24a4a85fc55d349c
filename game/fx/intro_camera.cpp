/*
 * Checks the chase camera each late update and sets this object's own camera to the opposite
 * state. flyOver guards the intro with flying_, which follow clears once the chase camera has gone
 * and returned.
 */
#include "game/fx/intro_camera.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/render/camera.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

void IntroCamera::start() {
  if (!playerCam) engine().log().error("IntroCamera on \"" + object().path() + "\": no playerCam to stand in for", "fx");
  follow();
}

void IntroCamera::lateUpdate() { follow(); }

void IntroCamera::follow() {
  const Object* chase = playerCam.get();
  // Without a playerCam the chase camera counts as on, so this camera stays dark.
  const bool chaseOn = !chase || chase->activeInHierarchy();
  if (Camera* cam = object().getComponent<Camera>(); cam && cam->enabled() == chaseOn) cam->setEnabled(!chaseOn);
  if (!chaseOn) sawCameraOff_ = true;
  // Right after flyOver the chase camera may still be on; waiting until it was seen off keeps
  // flying_ from being cleared too early.
  if (chaseOn && sawCameraOff_) flying_ = sawCameraOff_ = false;
}

void IntroCamera::flyOver() {
  gameControler* gc = gameControler::Instance.get();
  if (flying_ || !gc) return;
  flying_ = true;
  gc->beginPlayAnimation();
}

void IntroCamera::registerType(Registry& reg) {
  reg.add<IntroCamera>("IntroCamera").field("playerCam", &IntroCamera::playerCam).method("flyOver", &IntroCamera::flyOver);
}

}  // namespace cc
