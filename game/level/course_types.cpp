/*
 * Tells the registry the name, data fields and callable methods of the course's components, mostly
 * as one reg.add chain per type. A field entry ties a string to a member that can be configured,
 * readOnly exposes state the component works out itself, method makes a member function callable
 * by its string, and validate returns a message when a value breaks a rule. These strings are what
 * scene data and calls such as invoke("levelComp", 3) refer to, so changing one cuts off whatever
 * uses it, while the C++ name behind it can change without harm.
 */
#include "game/level/course_types.hpp"

#include "engine/core/registry.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/arrow_look_at.hpp"
#include "game/level/book_reading_script.hpp"
#include "game/level/change_player_cam.hpp"
#include "game/level/check_collider_for_tag.hpp"
#include "game/level/check_point_handler.hpp"
#include "game/level/count_points.hpp"
#include "game/level/driving_keys_hint.hpp"
#include "game/level/fall_controller.hpp"
#include "game/level/fill_bar_value.hpp"
#include "game/level/finish_photo_view.hpp"
#include "game/level/final_point.hpp"
#include "game/level/game_controler.hpp"
#include "game/level/nav_follow_player.hpp"
#include "game/level/player_falling.hpp"
#include "game/level/player_life.hpp"
#include "game/level/pump_refill_sysystem.hpp"
#include "game/level/red_zone_alert.hpp"
#include "game/level/trailer_coupling_watch.hpp"
#include "game/level/truck_reset.hpp"
#include "game/level/water_game_over.hpp"

namespace cc {

void registerCourseTypes(Registry& reg) {
  // The hint adds itself, without fields, because it builds its text from the key bindings when it
  // starts.
  DrivingKeysHint::registerType(reg);
  // rect is handed out as a new vector built from the handler's range, so changing the returned
  // list does not touch the handler. The string "captureScreenShot" runs startCaptureScreenShot;
  // the two names differ, so search for both.
  reg.add<CheckPointHandler>("CheckPointHandler")
      .field("once", &CheckPointHandler::once)
      .field("captureWidth", &CheckPointHandler::captureWidth)
      .field("captureHeight", &CheckPointHandler::captureHeight)
      .readOnly("rect", [](const CheckPointHandler& c) { return std::vector<float>(c.rect.begin(), c.rect.end()); })
      .readOnly("photoWidth", &CheckPointHandler::photoWidth)
      .readOnly("photoHeight", &CheckPointHandler::photoHeight)
      .field("photoFile", &CheckPointHandler::photoFile)
      .method("EnableAgainCheckPoint", &CheckPointHandler::EnableAgainCheckPoint)
      .method("gameWin1", &CheckPointHandler::gameWin1)
      .method("captureScreenShot", &CheckPointHandler::startCaptureScreenShot)
      .validate([](const CheckPointHandler& c) -> std::string {
        // Zero is refused as well as negative sizes, so 1 is the smallest width or height that
        // passes.
        if (c.captureWidth <= 0 || c.captureHeight <= 0) return "captureWidth and captureHeight must be positive";
        return {};
      });

  reg.add<PlayerLife>("PlayerLife").method("GameOver", &PlayerLife::GameOver).method("resetTruckHit", &PlayerLife::resetTruckHit);

  reg.add<pumpRefillSysystem>("pumpRefillSysystem")
      .field("IsPetrolFilling", &pumpRefillSysystem::IsPetrolFilling)
      .field("refillAfterSomeTime", &pumpRefillSysystem::refillAfterSomeTime)
      .field("Distance", &pumpRefillSysystem::Distance)
      .method("fillPetrol", &pumpRefillSysystem::fillPetrol)
      .method("makeFillBoolFalse", &pumpRefillSysystem::makeFillBoolFalse);

  reg.add<waterGameOver>("waterGameOver")
      .readOnly("GameControler", [](const waterGameOver& w) { return w.GameControler; })
      .method("GameOver", &waterGameOver::GameOver);

  // No fields are listed since its two members are private run-time state: when the truck was last
  // inside and which reset it started.
  reg.add<FallController>("FallController");
  reg.add<redZoneAlert>("redZoneAlert");

  reg.add<changePlayerCam>("changePlayerCam")
      .field("CameraDistance", &changePlayerCam::CameraDistance)
      .field("CameraAngle", &changePlayerCam::CameraAngle);

  reg.add<NavFollowPlayer>("NavFollowPlayer").readOnly("agent", [](const NavFollowPlayer& n) { return n.agent; });
  reg.add<arrowLookAt>("arrowLookAt");

  reg.add<checkColliderForTag>("checkColliderForTag")
      .field("terrain", &checkColliderForTag::terrain)
      .field("road", &checkColliderForTag::road)
      .field("once", &checkColliderForTag::once);

  // onEnable sets startFilling to true, so a configured false does not outlast enabling. Clearing
  // it afterwards holds the bar where it is.
  reg.add<fillBarValue>("fillBarValue")
      .field("fillValue", &fillBarValue::fillValue)
      .field("startFilling", &fillBarValue::startFilling)
      .validate([](const fillBarValue& f) -> std::string {
        // Both ends are allowed. The bar's own fill is capped at 1, so with a value of 1.5 it
        // could never reach its target.
        if (f.fillValue < 0 || f.fillValue > 1) return "fillValue must lie between 0 and 1";
        return {};
      });

  // showing is recomputed by each onEnable, which is why it can be read but not set.
  reg.add<FinishPhotoView>("FinishPhotoView")
      .field("photo", &FinishPhotoView::photo)
      .field("box", &FinishPhotoView::box)
      .field("boxHeightWithPhoto", &FinishPhotoView::boxHeightWithPhoto)
      .field("boxHeightWithout", &FinishPhotoView::boxHeightWithout)
      .readOnly("showing", &FinishPhotoView::showing);

  reg.add<PlayerFalling>("PlayerFalling").method("playerFalling", &PlayerFalling::playerFalling);

  reg.add<countPoints>("countPoints")
      .field("once", &countPoints::once)
      .readOnly("GameControler", [](const countPoints& c) { return c.GameControler; })
      .method("levelComp", &countPoints::levelComp)
      .method("playNewHeliAnim", &countPoints::playNewHeliAnim);

  // GameControler is read-only because finalPoint::start looks it up. The string "levelComp" must
  // match the one that onTriggerEnter passes to invoke.
  reg.add<finalPoint>("finalPoint")
      .field("once", &finalPoint::once)
      .readOnly("GameControler", [](const finalPoint& f) { return f.GameControler; })
      .method("levelComp", &finalPoint::levelComp);

  reg.add<TruckReset>("TruckReset");
  reg.add<TrailerCouplingWatch>("TrailerCouplingWatch").method("trailerCoupled", &TrailerCouplingWatch::trailerCoupled);

  reg.add<BookReadingScript>("BookReadingScript")
      .field("story", &BookReadingScript::story)
      .field("waitTime1", &BookReadingScript::waitTime1)
      .field("waitTime2", &BookReadingScript::waitTime2)
      .readOnly("i", [](const BookReadingScript& b) { return b.i; })
      .readOnly("GameControler", [](const BookReadingScript& b) { return b.GameControler; })
      .validate([](const BookReadingScript& b) -> std::string {
        // A wait of 0 passes; only values below it are refused.
        if (b.waitTime1 < 0 || b.waitTime2 < 0) return "waitTime1 and waitTime2 must not be negative";
        return {};
      });
}

}  // namespace cc
