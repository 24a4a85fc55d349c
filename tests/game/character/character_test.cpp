// The shared humanoid: the prefab builds in every look, its state machine answers the parameters
// the modes set, the limb IK reaches its goals and the rig switches IK and ragdoll.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/anim/animator.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/modules.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/cone_twist_joint.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/character/character_look.hpp"
#include "game/character/limb_ik.hpp"
#include "game/character/rig_control.hpp"
#include "game/game_types.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc {
namespace {

struct HumanoidTest : ::testing::Test, test::GameFixture {

  // Relies on the engine's scene source being a SceneLoader, as the cast is unchecked. The look is
  // applied after the prefab is built, so the same figure serves for every look.
  Object& spawn(int look = 0) {
    std::string err;
    auto* loader = static_cast<SceneLoader*>(engine->scenes().source());
    Object* o = loader->instantiatePrefab(*engine, engine->scene(), "character/humanoid", nullptr, err);
    EXPECT_NE(o, nullptr) << err;
    o->getComponent<CharacterLook>()->setLook(look);
    return *o;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(1.0f / 60.0f);
  }
};

TEST_F(HumanoidTest, EveryLookColoursThePartsAndSizesTheFigure) {
  for (int look = 0; look < CharacterLook::lookCount(); ++look) {
    Object& h = spawn(look);
    const auto& l = CharacterLook::lookAt(look);
    Object* chest = h.findChild("Hips/Spine/Shirt");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getComponent<MeshRenderer>()->color(), l.shirt) << l.name;
    EXPECT_EQ(h.findChild("Hips/Spine/Head/Hair")->getComponent<MeshRenderer>()->color(), l.hair) << l.name;
    EXPECT_FLOAT_EQ(h.transform().localScale().y, l.height) << l.name;
    // Removed at once, so that only one figure exists at a time.
    engine->destroyNow(h);
  }
  // An index just past the end gives the first look. Comparing addresses shows that it is the same
  // entry and not an equal copy.
  EXPECT_EQ(&CharacterLook::lookAt(CharacterLook::lookCount()), &CharacterLook::lookAt(0));
}

TEST_F(HumanoidTest, StateMachineFollowsTheModesParameters) {
  Object& h = spawn();
  Animator& a = *h.getComponent<Animator>();
  frames(2);
  EXPECT_EQ(a.currentStateName(), "idle0");
  struct Step {
    const char* param;
    int kind;  // 0 bool on, 1 bool off, 2 trigger, 3 idle number, 4 only wait
    int value;
    float seconds;
    const char* state;
  };
  // The rows form one sequence, each starting in the state the last one left, so their order
  // matters. Switching jump off leads to hang, not idle0, because climb is still on; hit passes
  // into layDown1 and death into layDown with time alone.
  const Step steps[] = {
      {"idle", 3, 3, 0.5f, "idle3"},  {"idle", 3, 0, 3.5f, "idle0"},  {"run", 0, 0, 0.5f, "run"},
      {"run", 1, 0, 0.5f, "idle0"},   {"climb", 0, 0, 0.5f, "hang"},  {"jump", 0, 0, 0.1f, "jump"},
      {"jump", 1, 0, 0.5f, "hang"},   {"hit", 2, 0, 0.2f, "hit"},     {"", 4, 0, 1.5f, "layDown1"},
      {"climb", 1, 0, 0.2f, "layDown1"}, {"death", 2, 0, 0.3f, "death"}, {"", 4, 0, 1.5f, "layDown"},
      {"run", 0, 0, 0.8f, "run"},
  };
  for (const Step& s : steps) {
    if (s.kind == 0) a.setBool(s.param, true);
    if (s.kind == 1) a.setBool(s.param, false);
    if (s.kind == 2) a.setTrigger(s.param);
    if (s.kind == 3) a.setInteger(s.param, s.value);
    // Seconds become frames at 60 per second, so 0.1 s is 6 frames. The wait has to cover the
    // blend and any clip that must end first.
    frames(static_cast<int>(s.seconds * 60));
    EXPECT_EQ(a.currentStateName(), s.state) << s.param;
  }
}

TEST_F(HumanoidTest, ClipsMoveTheBonesFromTheirRestPose) {
  Object& h = spawn();
  Animator& a = *h.getComponent<Animator>();
  Transform& thigh = h.findChild("Hips/UpperLeg.L")->transform();
  frames(1);
  // Taken after one frame, so it is the thigh's pose under the idle state, against which the
  // running pose is compared.
  const Quat rest = thigh.localRotation();
  a.setBool("run", true);
  frames(20);
  EXPECT_GT(std::fabs(thigh.localEulerAngles().x - rest.eulerAngles().x), 5.0f);
}

TEST_F(HumanoidTest, TwoBoneSolveReachesWhatTheLimbCanReach) {
  Object& h = spawn();
  frames(1);
  Transform& upper = h.findChild("Hips/Spine/UpperArm.R")->transform();
  Transform& lower = h.findChild("Hips/Spine/UpperArm.R/LowerArm.R")->transform();
  Transform& hand = h.findChild("Hips/Spine/UpperArm.R/LowerArm.R/Hand.R")->transform();
  const Vec3 shoulder = upper.position();
  // The two bone lengths added up: the farthest the hand can get from the shoulder.
  const float reach = distance(shoulder, lower.position()) + distance(lower.position(), hand.position());
  struct Case {
    Vec3 offset;
    bool reachable;
  };
  const Case cases[] = {{{0.1f, 0.3f, 0.25f}, true}, {{0, -0.35f, 0.2f}, true}, {{0.3f, 0.1f, 0}, true}, {{0, 2, 0}, false}};
  // Each solve starts from the pose the last one left. The shoulder position is read only once, so
  // the targets hold only while the solver leaves the shoulder in place.
  for (const Case& c : cases) {
    const Vec3 target = shoulder + c.offset;
    LimbIk::solve(upper, lower, hand, target, Vec3::forward() * -1);
    if (c.reachable) {
      EXPECT_LT(distance(hand.position(), target), 2e-3f) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
    } else {
      // Stretched straight towards it.
      EXPECT_NEAR(distance(hand.position(), shoulder), reach, 2e-3f);
      // A cosine above 0.999 means the arm points within about 2.6 degrees of the target.
      EXPECT_GT(dot((hand.position() - shoulder).normalized(), c.offset.normalized()), 0.999f);
    }
    EXPECT_NEAR(distance(shoulder, upper.position()), 0, 1e-5f) << "the shoulder stays put";
  }
}

// Follows a goal through the whole chain: the rig sets weights and positions on the animator, the
// animator's pass moves the limb, and the hand bone ends up at the marker.
TEST_F(HumanoidTest, RigPassPinsHandsAndFeetWhileActive) {
  Object& h = spawn();
  rigControl& rig = *h.getComponent<rigControl>();
  Animator& a = *h.getComponent<Animator>();
  rig.setPlayerRig();
  frames(3);
  for (AvatarIKGoal g : {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot, AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
    EXPECT_EQ(a.ikGoal(g).positionWeight, 1);
    EXPECT_EQ(a.ikGoal(g).rotationWeight, 1);
  }
  // The marker object under IK that the left hand is to hold. The goal must equal it exactly,
  // while the solved hand may be off by 0.02.
  const Vec3 hold = h.findChild("IK/LeftHand")->transform().position();
  EXPECT_EQ(a.ikGoal(AvatarIKGoal::LeftHand).position, hold);
  EXPECT_LT(distance(h.findChild("Hips/Spine/UpperArm.L/LowerArm.L/Hand.L")->transform().position(), hold), 0.02f);
  // One frame is enough for the release, because the rig writes the weights again in each pass.
  rig.ikActive = false;
  frames(1);
  EXPECT_EQ(a.ikGoal(AvatarIKGoal::RightHand).positionWeight, 0);
  EXPECT_EQ(a.ikGoal(AvatarIKGoal::RightHand).rotationWeight, 0);
  EXPECT_EQ(a.ikGoal(AvatarIKGoal::LeftHand).positionWeight, 1) << "only the right hand is released";
}

TEST_F(HumanoidTest, RagdollOnAndOffLeavesEveryBodyKinematicAndEveryColliderOff) {
  Object& h = spawn();
  frames(1);
  rigControl& rig = *h.getComponent<rigControl>();
  int bodies = 0;
  // Walks the whole figure and checks each body and collider against the wanted state. The count
  // starts anew with each call, so it holds the bodies of the last walk only.
  auto check = [&](bool on) {
    bodies = 0;
    // A std::function because the lambda calls itself and so needs a name it can capture.
    std::function<void(Object&)> walk = [&](Object& o) {
      for (const auto& c : o.components()) {
        if (auto* b = dynamic_cast<RigidBody*>(c.get())) {
          ++bodies;
          EXPECT_EQ(b->isKinematic(), !on) << o.path();
        }
        if (auto* col = dynamic_cast<Collider*>(c.get())) {
          EXPECT_EQ(col->enabled(), on) << o.path();
        }
      }
      for (const auto& k : o.children()) walk(*k);
    };
    walk(h);
  };
  // Despite the name, true switches the ragdoll on: bodies are freed and colliders enabled. False
  // gives the limbs back to the animation.
  rig.DisableRagdoll(true);
  check(true);
  // Two for chest and head, plus two for each of the four limbs. This also shows that the walk
  // found something to check.
  EXPECT_EQ(bodies, 10) << "chest, head, arms and legs";
  // Half a second loose, so that switching back is tested on limbs that physics has moved.
  frames(30);
  rig.DisableRagdoll(false);
  check(false);
}

TEST_F(HumanoidTest, ARagdollFallsAsOneBodyHeldAtItsJoints) {
  Object& ground = engine->scene().createObject("Ground");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider>().size = {20, 1, 20};
  Object& h = spawn();
  h.transform().setPosition({0, 0.6f, 0});
  frames(30);  // limbs let go right after a teleport would keep its speed
  std::vector<ConeTwistJoint*> joints;
  h.getComponentsInChildren<ConeTwistJoint>(joints);
  // Nine joints link ten bodies: each part but the chest hangs from one other.
  ASSERT_EQ(joints.size(), 9u) << "neck, shoulders, elbows, hips and knees";
  // Where each socket sits in the frame of the body it hangs from.
  struct Socket {
    ConeTwistJoint* joint;
    Object* from;
    Vec3 local;
  };
  // Recorded while the figure still stands in its pose. Kept in the other body's own frame, a
  // socket can be found again wherever that body has fallen to.
  std::vector<Socket> sockets;
  for (ConeTwistJoint* j : joints) {
    RigidBody* other = j->otherBody();
    ASSERT_NE(other, nullptr) << j->object().path();
    sockets.push_back({j, &other->object(), other->object().transform().inverseTransformPoint(j->transform().position())});
  }
  // Index 5 depends on the order in which the joints are found in the prefab; reordering the limbs
  // there would change which joint this is.
  EXPECT_EQ(sockets[5].from->name(), "Spine") << "the legs hang from the chest";
  Object& spine = *h.findChild("Hips/Spine");
  // Taken before the limbs are let go, as the height the fall is measured from.
  const float standing = spine.transform().position().y;
  h.getComponent<Animator>()->setEnabled(false);  // the limbs are physics' now
  h.getComponent<rigControl>()->DisableRagdoll(true);
  // 150 frames are 2.5 s, time to fall and come to lie on the slab.
  frames(150);
  EXPECT_LT(spine.transform().position().y, standing - 0.5f) << "the body fell";
  for (const Socket& s : sockets) {
    EXPECT_TRUE(s.joint->connected()) << s.joint->object().path();
    const Vec3 socket = s.from->transform().transformPoint(s.local);
    // A joint may give a little under load, so a gap up to 0.06 between the limb and its socket is
    // accepted.
    EXPECT_LT(distance(socket, s.joint->transform().position()), 0.06f) << s.joint->object().path() << " came off";
  }
  // Back under the animation the joints stay, doing nothing between kinematic limbs.
  h.getComponent<rigControl>()->DisableRagdoll(false);
  frames(2);
  // Switching back must not break or remove a joint, or the next fall would find loose limbs.
  for (const Socket& s : sockets) EXPECT_TRUE(s.joint->connected()) << s.joint->object().path();
}

}  // namespace
}  // namespace cc
