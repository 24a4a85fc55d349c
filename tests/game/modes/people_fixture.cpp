/*
 * Builds a scene from JSON text held in memory, makes it the current one and runs a frame, so a
 * test can describe just the people it needs. open() has to come before the lookups, because obj()
 * and gc() rely on the GameController it adds. trigger() hands a contact event straight to an
 * object, without moving anything into place.
 */
#include "tests/game/modes/people_fixture.hpp"

#include "engine/data/scene_loader.hpp"
#include "engine/store/store.hpp"
#include "game/level/game_controler.hpp"

namespace cc::test {

void PeopleFixture::open(const std::string& objects) {
  // The comma is added when there are objects to follow; with an empty string it would leave a
  // trailing comma in the list.
  const std::string text = R"({"objects": [
    {"name": "GameController", "components": [{"type": "gameControler"}]},
    {"name": "Ground", "position": [0, -0.5, 0], "scale": [40, 1, 40], "components": [{"type": "NavSurface"}]})" +
                           std::string(objects.empty() ? "" : ",\n") + objects + "]}";
  SceneLoader loader(engine->options().assetDir);
  std::string error;
  auto scene = loader.build(*engine, "people_test", -1, text, error);
  ASSERT_TRUE(scene) << error;
  engine->scenes().switchTo(std::move(scene));
  frames(1);
}

Object& PeopleFixture::obj(const std::string& path) {
  Object* o = engine->find(path);
  if (!o) ADD_FAILURE() << "no object " << path;
  // Falls back to the GameController so that the returned reference is valid and the test can run
  // on after the recorded failure.
  return o ? *o : *engine->find("GameController");
}

gameControler& PeopleFixture::gc() { return *gameControler::Instance.get(); }

bool PeopleFixture::lossShown() { return engine->store().getInt("levelRestarted") == 2; }

void PeopleFixture::trigger(Object& target, Object& other, ContactEvent event) {
  Contact c;
  c.other = &other;
  c.otherRoot = other.root();
  c.otherBody = &other;
  dispatchContact(target, event, c);
}

}  // namespace cc::test
