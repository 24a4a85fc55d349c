/*
 * Starts a tween towards pos, either straight from onEnable or from update once the player is near
 * enough. The flag once, cleared on each enabling, limits the triggered move to a single start.
 * For a one-way move the tween is given manageTween by name as its completion, which sets the
 * first child's tag back to "Untagged". Problems go through reportOnce so that update does not
 * fill the log.
 */
#include "game/fx/move_tween.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween_service.hpp"
#include "game/level/game_controler.hpp"

namespace cc {

// The position in each of these lists must match the enumerator's value: xy = 3 is the fourth
// name.
std::span<const std::string_view> enumNames(moveTween::movingType) {
  static constexpr std::array<std::string_view, 7> names = {"x", "y", "z", "xy", "xz", "yz", "xyz"};
  return names;
}
std::span<const std::string_view> enumNames(moveTween::movementType) {
  static constexpr std::array<std::string_view, 2> names = {"linear", "pinpong"};
  return names;
}
std::span<const std::string_view> enumNames(moveTween::permission) {
  static constexpr std::array<std::string_view, 2> names = {"withOut", "with"};
  return names;
}

unsigned moveTween::axesOf(movingType d) {
  switch (d) {
    case movingType::x: return TweenAxis::X;
    case movingType::y: return TweenAxis::Y;
    case movingType::z: return TweenAxis::Z;
    case movingType::xy: return TweenAxis::XY;
    case movingType::xz: return TweenAxis::XZ;
    case movingType::yz: return TweenAxis::YZ;
    case movingType::xyz: return TweenAxis::All;
  }
  return 0;
}

void moveTween::onEnable() {
  once = false;
  // Enabling puts distance and newTag back to these values, whatever the fields held before.
  distance = 10;
  newTag = "runningCar";
  if (permissionType == permission::with) {
    GameControler = gameControler::Instance;
  } else {
    moveObject();
  }
}

void moveTween::update() {
  if (permissionType != permission::with || once) return;
  gameControler* gc = GameControler.get();
  Object* player = gc ? gc->gamePlayer.get() : nullptr;
  if (!player) {
    reportOnce("waits for the player but the scene has no level controller with a gamePlayer");
    return;
  }
  const Vec3 d = player->transform().position() - transform().position();
  // Comparing squares saves a root; an offset of (6, 0, 8) gives 100, which is not below 10 * 10,
  // so the move does not start yet.
  if (d.sqrLength() >= distance * distance) return;
  once = true;
  // The tag is set now, before the tween's delay has passed.
  if (assignTag) tagFirstChild(newTag);
  if (rotateTires) startRoutine(startTires());
  moveObject();
}

void moveTween::moveObject() {
  const unsigned axes = axesOf(direction);
  if (axes == 0) return;
  auto* tweens = engine().service<TweenService>();
  if (!tweens) {
    reportOnce("has no tween service");
    return;
  }
  Tween& t = tweens->moveTo(object(), pos).axes(axes).time(timeTaken).delay(delay).local().ease(Ease::Linear);
  if (movement == movementType::pinpong) {
    // A ping-pong move gets no completion call, so a tag set on the child stays.
    t.loop(LoopType::PingPong, -1);
  } else {
    // The name must match the method registered in registerType.
    t.onComplete("manageTween");
  }
}

void moveTween::manageTween() {
  if (assignTag) tagFirstChild("Untagged");
}

Routine moveTween::startTires() { co_await waitSeconds(delay); }

void moveTween::tagFirstChild(const std::string& tag) {
  if (Object* c = object().child(0)) {
    c->setTag(tag);
  } else {
    reportOnce("has assignTag set but no child to tag");
  }
}

void moveTween::reportOnce(std::string_view what) {
  // The flag is shared by all the messages, so after the first one the others stay silent, even
  // after a new enabling.
  if (reported_) return;
  reported_ = true;
  engine().log().error("moveTween on \"" + object().path() + "\" " + std::string(what), "fx");
}

void moveTween::registerType(Registry& reg) {
  reg.add<moveTween>("moveTween")
      .field("direction", &moveTween::direction)
      .field("pos", &moveTween::pos)
      .field("timeTaken", &moveTween::timeTaken)
      .field("delay", &moveTween::delay)
      .field("distance", &moveTween::distance)
      .field("once", &moveTween::once)
      .field("movement", &moveTween::movement)
      .field("permissionType", &moveTween::permissionType)
      .readOnly("GameControler", [](const moveTween& m) { return m.GameControler; })
      .field("newTag", &moveTween::newTag)
      .field("assignTag", &moveTween::assignTag)
      .field("rotateTires", &moveTween::rotateTires)
      .method("moveObject", &moveTween::moveObject)
      .method("manageTween", &moveTween::manageTween)
      .method("startTires", &moveTween::beginStartTires)
      .method("checkRotateScripts", &moveTween::checkRotateScripts)
      .validate([](const moveTween& m) -> std::string {
        // axesOf gives 0 for a number outside the enumeration, and moveObject would then return
        // without a word.
        if (axesOf(m.direction) == 0) return "direction must be one of x, y, z, xy, xz, yz, xyz";
        if (!(m.timeTaken >= 0) || !(m.delay >= 0)) return "timeTaken and delay must not be negative";
        return {};
      });
}

}  // namespace cc
