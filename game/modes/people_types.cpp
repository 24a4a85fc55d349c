/*
 * Tells the registry which behaviours the target and stealth modes have, and under which names
 * their members can be reached. registerPeopleTypes goes through both modes in turn; each chain
 * names a type, then its writable fields, its read-only values, its callable methods and, for the
 * two directors, a check of their settings. installPeopleStates does the same for the animation
 * state scripts, which belong to the animation service and not to the registry. resetPeopleStatics
 * clears the one piece of state shared between engines, the directors' static instances.
 */
#include "game/modes/people_types.hpp"

#include "engine/anim/anim_service.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/fx/billboard_bar.hpp"
#include "game/level/game_controler.hpp"
#include "game/modes/stealth/flee_route.hpp"
#include "game/modes/stealth/prison_escape_checker.hpp"
#include "game/modes/stealth/prisoner_patroling.hpp"
#include "game/modes/stealth/public_detect.hpp"
#include "game/modes/stealth/state_checkers.hpp"
#include "game/modes/stealth/stealth_director.hpp"
#include "game/modes/targets/enemy_ai.hpp"
#include "game/modes/targets/health_bars.hpp"
#include "game/modes/targets/next_enemy.hpp"
#include "game/modes/targets/person_pick.hpp"
#include "game/modes/targets/run_ai.hpp"
#include "game/modes/targets/tag_scrript.hpp"
#include "game/modes/targets/target_director.hpp"
#include "game/modes/targets/target_handler.hpp"
#include "game/modes/targets/threat_bar_handler.hpp"
#include "game/modes/targets/threat_bar_view.hpp"
#include "game/modes/targets/tiger_attack.hpp"

namespace cc {

namespace {

// The strings are the registered names and need not match the C++ names, so renaming a member in
// its class leaves the registered name as it is. A readOnly entry given as a lambda takes the
// behaviour by const reference and returns a value, so reading it cannot change the behaviour.
void registerTargets(Registry& reg) {
  // "checkAgentStopped" runs beginCheck; a search for the registered name alone does not lead to
  // the method. The same holds for "changeCheckBool" and "attack" further down.
  reg.add<enemyAI>("enemyAI")
      .field("killTarget", &enemyAI::killTarget)
      .readOnly("stop", [](const enemyAI& e) { return e.stop; })
      .readOnly("GameControler", [](const enemyAI& e) { return e.GameControler; })
      .readOnly("agent", [](const enemyAI& e) { return e.agent; })
      .readOnly("anim", [](const enemyAI& e) { return e.anim; })
      .method("checkAgentStopped", &enemyAI::beginCheck);
  reg.add<targetHandler>("targetHandler")
      .readOnly("GameControler", [](const targetHandler& t) { return t.GameControler; })
      .method("TargetKilledByKiller", &targetHandler::TargetKilledByKiller);
  // All three values are writable fields here, so they can change without going through
  // setEnemyThreat.
  reg.add<threatBarHandler>("threatBarHandler")
      .field("threat", &threatBarHandler::threat)
      .field("setValue", &threatBarHandler::setValue)
      .field("check", &threatBarHandler::check)
      .method("setEnemyThreat", &threatBarHandler::setEnemyThreat)
      .method("changeCheckBool", &threatBarHandler::beginChangeCheckBool);
  // The registered name is spelled differently from the class, tagScript; data that refers to this
  // type has to use the string as it stands here.
  reg.add<tagScrript>("tagScrript").method("hidetags", &tagScrript::hidetags);
  reg.add<nextEnemy>("nextEnemy").field("nextObject", &nextEnemy::nextObject);
  // Both health numbers are writable while the bar itself can just be read; playerHealthBar below
  // registers no numbers at all.
  reg.add<enemyHealthBar>("enemyHealthBar")
      .field("maxHealth", &enemyHealthBar::maxHealth)
      .field("currentHealth", &enemyHealthBar::currentHealth)
      .readOnly("healthBar", [](const enemyHealthBar& h) { return h.healthBar; });
  reg.add<playerHealthBar>("playerHealthBar").readOnly("healthBar", [](const playerHealthBar& h) { return h.healthBar; });
  // Registered without members: the type is known by name, but nothing in it can be set or read
  // through the registry.
  reg.add<enemyRun>("enemyRun");
  // The collider is a writable reference, while the animator and the roar sound can be read but
  // not replaced from outside.
  reg.add<TigerAttack>("TigerAttack")
      .field("attackCollider", &TigerAttack::attackCollider)
      .readOnly("anim", [](const TigerAttack& t) { return t.anim; })
      .readOnly("lionRoarSound", [](const TigerAttack& t) { return t.lionRoarSound; })
      .method("attack", &TigerAttack::beginAttack);
  reg.add<runAI>("runAI")
      .field("targetToFollew", &runAI::targetToFollew)
      .readOnly("agent", [](const runAI& r) { return r.agent; })
      .readOnly("check", [](const runAI& r) { return r.check; });
  reg.add<BillboardBar>("BillboardBar").field("m_Camera", &BillboardBar::m_Camera);

  using D = TargetDirector;
  // The references and tuning numbers are writable; the level number and the threat counts are
  // results and stay read-only. highestThreat is wrapped in a Ref<Object> so that it has the same
  // type as the other object references.
  reg.add<D>("TargetDirector")
      .field("levelFile", &D::levelFile)
      .field("GameControler", &D::GameControler)
      .field("personTemplate", &D::personTemplate)
      .field("killerTemplate", &D::killerTemplate)
      .field("tigerTemplate", &D::tigerTemplate)
      .field("crowdParent", &D::crowdParent)
      .field("crosshair", &D::crosshair)
      .field("knife", &D::knife)
      .field("targetsText", &D::targetsText)
      .field("messageText", &D::messageText)
      .field("plazaHalf", &D::plazaHalf)
      .field("haltDistance", &D::haltDistance)
      .field("innocentPenalty", &D::innocentPenalty)
      .field("aimSpeed", &D::aimSpeed)
      .field("aimRadius", &D::aimRadius)
      .readOnly("level", &D::levelNumber)
      .readOnly("threatsLeft", &D::threatsLeft)
      .readOnly("highestThreat", [](const D& d) { return Ref<Object>(d.highestThreat()); })
      .method("winLevel", &D::winLevel)
      .method("hideMessage", &D::hideMessage)
      .method("shootAtPath", &D::shootAtPath)
      .validate([](const D& d) -> std::string {
        // The comparisons are written as !(x > limit) so that NaN is turned away too, which x <=
        // limit would let through. A penalty of zero is accepted.
        if (!(d.plazaHalf > 1) || !(d.haltDistance > 0) || !(d.aimRadius > 0) || d.innocentPenalty < 0) return "plazaHalf, haltDistance and aimRadius must be positive";
        return {};
      });
  reg.add<threatBarView>("threatBarView").field("fill", &threatBarView::fill).field("width", &threatBarView::width);
  reg.add<personPick>("personPick");
}

// Same scheme as registerTargets: the string is the registered name, and a member left out of the
// chain cannot be reached through the registry.
void registerStealth(Registry& reg) {
  reg.add<prisonEscapeChecker>("prisonEscapeChecker")
      .readOnly("GameControler", [](const prisonEscapeChecker& p) { return p.GameControler; })
      .method("gameOver", &prisonEscapeChecker::gameOver);
  // The patrol points and both point values are writable, so a patrol can be set up or moved on
  // from outside; the agent can just be read.
  reg.add<prisonerPatroling>("prisonerPatroling")
      .field("points", &prisonerPatroling::points)
      .field("destPoint", &prisonerPatroling::destPoint)
      .field("lastPoint", &prisonerPatroling::lastPoint)
      .readOnly("agent", [](const prisonerPatroling& p) { return p.agent; })
      .method("GotoNextPoint", &prisonerPatroling::GotoNextPoint);
  reg.add<publicDetect>("publicDetect").readOnly("chAnim", [](const publicDetect& p) { return p.chAnim; });
  // route, delay and speed are the settings of the flight; fleeing, stopped and nextPoint report
  // its progress and are read-only. stopFleeing is the registered way to end it.
  reg.add<fleeRoute>("fleeRoute")
      .field("route", &fleeRoute::route)
      .field("delay", &fleeRoute::delay)
      .field("speed", &fleeRoute::speed)
      .readOnly("fleeing", &fleeRoute::fleeing)
      .readOnly("stopped", &fleeRoute::stopped)
      .readOnly("nextPoint", &fleeRoute::nextPoint)
      .method("stopFleeing", &fleeRoute::stopFleeing);
  using S = StealthDirector;
  // The people, cars and distances are settings, while level, caught and prisonerDistance are
  // read-only results. The check returns an empty string when catchDistance is usable; zero, a
  // negative number and NaN all give the message. Its return type is spelled out so that both
  // string literals become a std::string.
  reg.add<S>("StealthDirector")
      .field("levelFile", &S::levelFile)
      .field("GameControler", &S::GameControler)
      .field("prisoner", &S::prisoner)
      .field("companion", &S::companion)
      .field("playerStart", &S::playerStart)
      .field("guards", &S::guards)
      .field("onlookers", &S::onlookers)
      .field("cars", &S::cars)
      .field("distanceText", &S::distanceText)
      .field("catchDistance", &S::catchDistance)
      .field("yardHalf", &S::yardHalf)
      .readOnly("level", &S::levelNumber)
      .readOnly("caught", &S::caught)
      .readOnly("prisonerDistance", &S::prisonerDistance)
      .method("winLevel", &S::winLevel)
      .validate([](const S& s) -> std::string { return s.catchDistance > 0 ? "" : "catchDistance must be positive"; });
}

}  // namespace

// The way in to the two helpers above, which cannot be called from outside this source file. A new
// people type has to be added to one of them to be registered.
void registerPeopleTypes(Registry& reg) {
  registerTargets(reg);
  registerStealth(reg);
}

// Static members live as long as the process, so without this a later engine could still find the
// director of an earlier one. Another director with a static Instance needs its line here.
void resetPeopleStatics() {
  TargetDirector::Instance = nullptr;
  StealthDirector::Instance = nullptr;
}

// Without an AnimService the call does nothing and reports nothing, so the service has to be in
// place first for the state scripts to be registered.
void installPeopleStates(Engine& engine) {
  if (auto* anim = engine.service<AnimService>()) registerStateCheckers(anim->behaviourTypes());
}

}  // namespace cc
