// The garage truck and the board screen's board in their real scenes: a drag on them turns them,
// and their own spin comes back 4 s after the release.
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/tween/auto_rotate.hpp"
#include "game/input/touch_control.hpp"
#include "tests/game/frontend/frontend_fixture.hpp"

namespace cc::test {
namespace {

using FrontendTurntables = FrontendFixture;

TEST_F(FrontendTurntables, ADragSpinsTheShowpieceAndItsOwnSpinReturnsFourSecondsLater) {
  const struct { int scene; const char* path; } cases[] = {{1, "Turntable"}, {6, "Podium/Board0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    open(c.scene);
    frames(5);
    Object* piece = engine->find(c.path);
    ASSERT_NE(piece, nullptr);
    auto* spin = piece->getComponent<AutoRotate>();
    auto* touch = piece->getComponent<TouchControl>();
    auto* box = piece->getComponent<BoxCollider>();
    ASSERT_TRUE(spin && touch && box);
    EXPECT_TRUE(spin->enabled());

    // Press on the middle of its collider, as the camera shows it, and drag to the right.
    auto* render = engine->service<RenderService>();
    const Vec3 at = render->mainCamera()->worldToScreenPoint(piece->transform().transformPoint(box->center));
    Input& in = engine->service<InputService>()->input();
    in.injectMousePosition({at.x, render->screenSize().y - at.y});
    in.injectMouseButton(0, true);
    frames(1);
    EXPECT_FALSE(spin->enabled()) << "the press stops its own spin";
    const Vec3 before = piece->transform().forward();
    for (int i = 0; i < 20; ++i) {
      in.injectMousePosition(in.mousePosition() + Vec2{10, 0});
      frames(1);
    }
    const Vec3 after = piece->transform().forward();
    const float turned = std::atan2(after.x, after.z) - std::atan2(before.x, before.z);
    EXPECT_GT(std::fabs(std::remainder(turned * kRad2Deg, 360.0f)), 30.0f) << "the drag turned it";
    in.injectMouseButton(0, false);
    seconds(3.9f);
    EXPECT_FALSE(spin->enabled());
    seconds(0.2f);
    EXPECT_TRUE(spin->enabled());
  }
}

}  // namespace
}  // namespace cc::test
