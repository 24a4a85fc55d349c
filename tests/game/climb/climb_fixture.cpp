/*
 * Loads the climb scene from keys in the store, so a test that replays a layout must write it
 * before open(). The built column is then read back from the scene as text.
 */
#include "tests/game/climb/climb_fixture.hpp"

#include <cmath>
#include <cstdio>


namespace cc::test {

void ClimbFixture::open(int level, bool replay) {
  store().setInt("currentLevel", level);
  store().setInt("levelRestarted", replay ? 2 : 1);
  if (!replay) {
    store().setInt("hurdleRegenerated", 1);
    store().setString("CaveAndBreakablePatches", "");
    store().setString("patchNo", "");
  }
  // A failed ASSERT returns from open() only; the calling test carries on.
  ASSERT_EQ(engine->scenes().loadNow(9), "");
  frames(1);
}


Object& ClimbFixture::at(const std::string& path) {
  Object* o = engine->find(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

gameControler& ClimbFixture::gc() { return *gameControler::Instance.get(); }

std::vector<std::string> ClimbFixture::column() {
  std::vector<std::string> out;
  for (const auto& c : at("Column").children()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "@%.2f", c->transform().position().y);
    out.push_back(c->name() + buf);
  }
  return out;
}

}  // namespace cc::test
