// The crack catcher at the foot of a breakable wall: each piece that falls into it goes, and the
// crack particles of its name burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_system.hpp"
#include "game/modes/climb/collision_script.hpp"
#include "game/modes/climb/wall_detector.hpp"
#include "tests/game/climb/climb_fixture.hpp"

namespace cc::test {
namespace {

struct CrackCatcher : ClimbFixture {
  // A catcher with the twenty particle objects beside it, far from the column.
  Object& build() {
    Object& wall = engine->scene().createObject("TestWall");
    wall.transform().setPosition({300, 300, 0});
    Object& catcher = engine->scene().createObject("Catcher", &wall);
    auto& box = catcher.addComponent<BoxCollider2D>();
    box.isTrigger = true;
    box.size = {4, 1};
    catcher.addComponent<CollisionScript>();
    for (int i = 1; i <= 20; ++i) {
      Object& p = engine->scene().createObject("crackParticle" + std::to_string(i), &wall);
      auto& ps = p.addComponent<ParticleSystem>();
      ps.looping = false;
      ps.stop();  // it woke up playing
      ps.clear();
    }
    return wall;
  }
  std::vector<int> playing(Object& wall) {
    std::vector<int> out;
    for (int i = 1; i <= 20; ++i)
      if (wall.findChild("crackParticle" + std::to_string(i))->getComponent<ParticleSystem>()->isPlaying()) out.push_back(i);
    return out;
  }
  // Drops a piece of this name into the catcher.
  void drop(Object& wall, const std::string& name) {
    Object& piece = engine->scene().createObject(name);
    piece.transform().setPosition(wall.transform().position() + Vec3{0, 3, 0});
    piece.addComponent<BoxCollider2D>().size = {1, 1};
    frames(3);  // a physics step or two: flat triggers are checked with the physics
    piece.transform().setPosition(wall.transform().position());
    frames(3);
  }
  std::vector<std::string> linesFrom(std::size_t first) {
    std::vector<std::string> out;
    const auto& all = engine->log().entries();
    for (std::size_t i = first; i < all.size(); ++i) out.push_back(all[i].text);
    return out;
  }
};

TEST_F(CrackCatcher, EachPieceGoesAndBurstsTheParticlesOfItsName) {
  open(1);
  struct Case {
    const char* piece;
    std::vector<int> particles;
  };
  const std::vector<Case> cases = {
      {"crack1", {1, 2}},   {"crack2", {3, 4, 5}},    {"crack3", {6}},      {"crack4", {7, 8}},
      {"crack5", {9}},      {"crack6", {10, 11, 12}}, {"crack7", {13, 14}}, {"crack8", {15}},
      {"crack9", {16}},     {"crack10", {17, 18}},    {"crack11", {19, 20}}, {"crack12", {}},
      {"Brick", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    Object& wall = build();
    drop(wall, c.piece);
    EXPECT_EQ(engine->find(c.piece), nullptr) << "the piece is gone at the end of the frame";
    EXPECT_EQ(playing(wall), c.particles);
    engine->destroyNow(wall);
  }
}

TEST_F(CrackCatcher, TheLogNamesBothObjectsAndMarksTheFirstTwoCracks) {
  open(1);
  Object& wall = build();
  std::size_t from = engine->log().entries().size();
  drop(wall, "crack1");
  auto lines = linesFrom(from);
  EXPECT_EQ(lines, (std::vector<std::string>{"Trigger Catcher", "Trigger crack1", "crack1*******"}));
  from = engine->log().entries().size();
  drop(wall, "crack2");
  lines = linesFrom(from);
  EXPECT_EQ(lines, (std::vector<std::string>{"Trigger Catcher", "Trigger crack2", "crack2"}));
}

TEST_F(CrackCatcher, ABrokenWallOfTheColumnCrumblesIntoItsOwnDust) {
  open(10);
  std::vector<CollisionScript*> catchers;
  for (CollisionScript* c : engine->scene().findObjectsOfType<CollisionScript>()) catchers.push_back(c);
  ASSERT_FALSE(catchers.empty()) << "level 10 has a breakable wall";
  // Walls stand on walls: no catcher reaches the bricks of the wall under it.
  for (CollisionScript* c : catchers) {
    Object* b = c->object().parent()->findChild("Bricks");
    ASSERT_NE(b, nullptr);
    for (int i = 1; i <= 12; ++i) EXPECT_NE(b->findChild("crack" + std::to_string(i)), nullptr) << c->object().path() << " crack" << i;
  }
  Object& piece = *catchers.back()->object().parent();
  Object* bricks = piece.findChild("Bricks");
  ASSERT_NE(bricks, nullptr);
  ASSERT_NE(bricks->findChild("crack1"), nullptr);
  // Broken as the wall detector breaks it: the bricks fall under physics on the broken layer.
  for (const auto& c : bricks->children()) {
    if (auto* rb = c->getComponent<RigidBody>()) {
      rb->setKinematic(false);
      c->setLayer(wallDetector::kBrokenLayer);
    }
  }
  // The dust bursts in this wall, not in the first wall of the column.
  std::vector<ParticleSystem*> dust;
  for (int i = 1; i <= 20; ++i) {
    Object* p = piece.findChild("Cracks/crackParticle" + std::to_string(i));
    ASSERT_NE(p, nullptr);
    dust.push_back(p->getComponent<ParticleSystem>());
  }
  std::vector<ParticleSystem*> elsewhere;
  for (CollisionScript* c : catchers) {
    if (c->object().parent() == &piece) continue;
    c->object().parent()->findChild("Cracks")->getComponentsInChildren<ParticleSystem>(elsewhere);
  }
  std::vector<bool> burst(dust.size(), false);
  bool otherWall = false;
  for (int f = 0; f < 120; ++f) {
    frames(1);
    for (std::size_t i = 0; i < dust.size(); ++i) burst[i] = burst[i] || dust[i]->isPlaying();
    for (ParticleSystem* p : elsewhere) otherWall = otherWall || p->isPlaying();
  }
  EXPECT_FALSE(otherWall) << catchers.size() << " walls";
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(bricks->findChild("crack" + std::to_string(i)), nullptr) << "crack" << i << " fell into the catcher";
  EXPECT_EQ(std::count(burst.begin(), burst.end(), true), 20);
}

}  // namespace
}  // namespace cc::test
