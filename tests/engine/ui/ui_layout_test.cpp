/*
 * Tests UI geometry and pointer handling on plain data, without an engine. A UiFrame is filled
 * with nodes under a canvas, and layout() then turns anchors, pivots and scales into screen
 * placements. Hit tests and the pointer router read those placements, so layout() comes first.
 * Nodes are referred to by the index that add() returns, while router events name them by key.
 * Canvas scaling and selection by direction are checked as separate functions.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/ui_frame.hpp"
#include "engine/ui/ui_navigation.hpp"

namespace cc {
namespace {

constexpr Vec2 kScreen{1920, 1080};

// Builds a node that takes pointers by default. A test that wants decoration has to clear
// raycastTarget itself.
UiNode rect(std::uint64_t key, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 sizeDelta, Vec2 pivot = {0.5f, 0.5f}) {
  UiNode n;
  n.key = key;
  n.rect = {anchorMin, anchorMax, pivot, pos, sizeDelta};
  n.raycastTarget = true;
  return n;
}

// Both anchors sit at the parent's bottom-left corner and the pivot is central, so the centre is
// simply an offset from that corner.
UiNode box(std::uint64_t key, Vec2 centre, Vec2 size) {
  return rect(key, {0, 0}, {0, 0}, centre, size);
}

void expectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(UiLayout, AnchorsPivotAndSizeDelta) {
  UiFrame f;
  int root = f.beginCanvas(1, 0, 1, kScreen);
  int stretch = f.add(root, rect(2, {0, 0}, {1, 1}, {0, 0}, {-20, -40}));
  int corner = f.add(root, rect(3, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1, 1}));
  int inner = f.add(stretch, rect(4, {0, 0.5f}, {0, 0.5f}, {30, 0}, {60, 60}, {0, 0.5f}));
  int band = f.add(root, rect(5, {0.25f, 0}, {0.75f, 0}, {0, 0}, {0, 80}, {0.5f, 0}));
  f.layout();
  // Anchors at opposite corners give the parent's size, and sizeDelta is added to it: 1920 - 20
  // and 1080 - 40.
  expectNear(f.node(stretch).place.size, {1900, 1040});
  expectNear(f.node(stretch).place.origin, {960, 540});
  expectNear(f.node(corner).place.origin, {1910, 1060});  // pivot at its top-right corner
  // The stretched parent starts 10 pixels in from the left, half of the 20 it gave up, and the
  // pivot sits 30 further right.
  expectNear(f.node(inner).place.origin, {10 + 30, 540});
  // The anchors span a quarter to three quarters of the width, 0.5 * 1920 = 960. The pivot is at
  // the bottom edge, so the centre is half of the 80 up.
  expectNear(f.node(band).place.size, {960, 80});
  expectNear(f.node(band).place.center(), {960, 40});
  EXPECT_TRUE(f.node(corner).place.contains({1850, 1030}));
  EXPECT_TRUE(f.node(corner).place.contains({1910, 1060}));  // edges count
  EXPECT_FALSE(f.node(corner).place.contains({1911, 1030}));
}

TEST(UiLayout, CanvasScaleFactorMapsUnitsToPixels) {
  UiFrame f;
  // The default scaling gives 1280 / 1920 = 2/3. Sizes stay in canvas units, while origins and
  // pixelSize() are in pixels.
  float s = canvasScaleFactor({}, {1280, 720});
  int root = f.beginCanvas(1, 0, s, {1280, 720});
  int full = f.add(root, rect(2, {0, 0}, {1, 1}, {0, 0}, {0, 0}));
  int button = f.add(root, rect(3, {0, 0}, {0, 0}, {300, 150}, {200, 100}));
  f.layout();
  expectNear(f.node(root).place.size, {1920, 1080});  // the reference layout, whatever the window
  expectNear(f.node(full).place.pixelSize(), {1280, 720});
  // 300 * 2/3 = 200 and 150 * 2/3 = 100.
  expectNear(f.node(button).place.origin, {200, 100});
  expectNear(f.node(button).place.pixelSize(), {200.0f * 2 / 3, 100.0f * 2 / 3});
}

TEST(UiLayout, RotationAndScaleApplyToChildrenAndHits) {
  UiFrame f;
  int root = f.beginCanvas(1, 0, 1, kScreen);
  UiNode parent = box(2, {500, 500}, {200, 100});
  parent.rotation = 90;
  parent.scale = {2, 2};
  int p = f.add(root, parent);
  // A child 50 units right of the parent's centre lands 100 px above it after turning and scaling.
  int c = f.add(p, rect(3, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {10, 10}));
  f.layout();
  expectNear(f.node(c).place.origin, {500, 600});
  EXPECT_NEAR(f.node(c).place.rotation, 90, 1e-4f);
  // The parent now stands 200 wide and 400 tall on screen.
  EXPECT_TRUE(f.node(p).place.contains({500, 690}));
  // Before the turn the doubled rectangle would cover x from 300 to 700. Turned, it covers 400 to
  // 600, so 590 hits and 650 must miss.
  EXPECT_TRUE(f.node(p).place.contains({590, 500}));
  EXPECT_FALSE(f.node(p).place.contains({650, 500}));
  UiNode flat = box(4, {100, 100}, {50, 50});
  // A zero scale leaves no width to hit, so even the rectangle's own centre has to miss.
  flat.scale = {0, 1};
  int zero = f.add(root, flat);
  // The node was added after the first pass and has no placement until layout runs again.
  f.layout();
  EXPECT_FALSE(f.node(zero).place.contains({100, 100}));
}

struct ScaleCase {
  Vec2 screen;
  float match;
  float expected;
};

TEST(UiLayout, CanvasScalingMatchesWidthHeightBlend) {
  // Match 0 follows the width ratio and 1 the height ratio. At 0.5 the blend is the geometric
  // mean: ratios 2 and 1 give sqrt(2), about 1.414, not 1.5. An empty screen falls back to 1.
  const ScaleCase cases[] = {
      {{1920, 1080}, 0.5f, 1.0f},   {{1280, 720}, 0.0f, 2.0f / 3}, {{1280, 720}, 1.0f, 2.0f / 3},
      {{3840, 1080}, 0.0f, 2.0f},   {{3840, 1080}, 1.0f, 1.0f},     {{3840, 1080}, 0.5f, std::sqrt(2.0f)},
      {{1080, 1920}, 0.0f, 0.5625f}, {{0, 0}, 0.5f, 1.0f},
  };
  for (const ScaleCase& c : cases) {
    CanvasScaling s;
    s.mode = CanvasScaleMode::ScaleWithScreenSize;
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvasScaleFactor(s, c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y << " m=" << c.match;
  }
  CanvasScaling constant{CanvasScaleMode::ConstantPixelSize, {1920, 1080}, 0, 1.5f};
  EXPECT_EQ(canvasScaleFactor(constant, {640, 480}), 1.5f);
  // A negative factor is replaced by 1 and does not flip the layout.
  constant.scaleFactor = -3;
  EXPECT_EQ(canvasScaleFactor(constant, {640, 480}), 1.0f);
}

TEST(UiLayout, CanvasFittedInsideShowsTheWholeReferenceOnEveryShape) {
  // The smaller of the two ratios wins. For 1024x768 they are about 0.533 and 0.711, so 0.533 is
  // used and the canvas becomes 1920x1440 units.
  const std::pair<Vec2, float> cases[] = {
      {{1920, 1080}, 1.0f}, {{1024, 768}, 1024.0f / 1920}, {{2560, 1080}, 1.0f}, {{3840, 2160}, 2.0f}, {{1080, 1920}, 0.5625f},
  };
  for (auto [screen, expected] : cases) {
    const float f = canvasScaleFactor(CanvasScaling{}, screen);  // fitting inside is the default
    EXPECT_NEAR(f, expected, 1e-5f) << screen.x << "x" << screen.y;
    // Dividing the screen by the factor gives the canvas size in units, which must not drop below
    // the reference on either axis. The 0.01 allows for float rounding.
    EXPECT_GE(screen.x / f, 1920 - 0.01f);
    EXPECT_GE(screen.y / f, 1080 - 0.01f);
  }
}

TEST(UiHitTest, TopmostWinsAcrossCanvasesSiblingsAndChildren) {
  UiFrame f;
  int low = f.beginCanvas(10, 0, 1, kScreen);
  int a = f.add(low, box(11, {500, 500}, {300, 300}));
  int b = f.add(low, box(12, {550, 500}, {300, 300}));  // later sibling over a
  int bChild = f.add(b, rect(13, {0, 0}, {0, 0}, {20, 20}, {40, 40}));
  UiNode deco = box(14, {500, 500}, {1000, 1000});
  deco.raycastTarget = false;  // decoration takes no hits
  f.add(low, deco);
  f.endCanvas();
  int high = f.beginCanvas(20, 5, 1, kScreen);
  int top = f.add(high, box(21, {900, 500}, {200, 200}));
  f.endCanvas();
  int tie = f.beginCanvas(30, 0, 1, kScreen);  // same order as the first: later canvas wins
  int late = f.add(tie, box(31, {360, 500}, {20, 20}));
  f.layout();

  // Here x = 380 is left of b, which starts at 400, and right of the small box on the tied canvas,
  // which ends at 370.
  EXPECT_EQ(f.raycast({380, 500}), a);
  EXPECT_EQ(f.raycast({600, 500}), b);
  EXPECT_EQ(f.raycast({400 + 20, 350 + 20}), bChild);  // child over its parent
  EXPECT_EQ(f.raycast({820, 500}), top);               // higher sorting order over b
  EXPECT_EQ(f.raycast({360, 500}), late);
  // The decoration covers this point, so -1 also shows that it is skipped.
  EXPECT_EQ(f.raycast({100, 100}), -1);
  // The order runs from front to back and holds canvas indices. The second canvas begun has the
  // highest sorting order and so comes first.
  EXPECT_EQ(f.canvasOrder().front(), 1);
}

TEST(UiHitTest, CanvasGroupsBlockAndPassRaycastsAndCombine) {
  UiFrame f;
  int root = f.beginCanvas(1, 0, 1, kScreen);
  int under = f.add(root, box(2, {500, 500}, {400, 400}));
  UiNode panel = box(3, {500, 500}, {400, 400});
  panel.hasGroup = true;
  panel.groupBlocksRaycasts = false;
  panel.groupAlpha = 0.5f;
  int over = f.add(root, panel);
  UiNode inner = box(4, {200, 200}, {100, 100});
  inner.hasGroup = true;
  inner.groupAlpha = 0.5f;
  inner.groupInteractable = false;
  int child = f.add(over, inner);  // blocks itself, but its parent's group says no
  UiNode solid = box(5, {500, 500}, {100, 100});
  solid.hasGroup = true;
  solid.groupInteractable = false;
  int last = f.add(root, solid);
  f.layout();
  EXPECT_EQ(f.raycast({400, 400}), under);  // the non-blocking panel and its child let it through
  // Group alphas multiply down the tree: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(f.node(child).alpha, 0.25f);
  // Blocking needs the agreement of each group above. The child allows it, but the panel's refusal
  // wins.
  EXPECT_FALSE(f.node(child).blocksRaycasts);
  EXPECT_FALSE(f.node(child).interactable);
  // The restriction goes downwards only, so the child's group leaves its parent interactable.
  EXPECT_TRUE(f.node(over).interactable);
  EXPECT_EQ(f.raycast({500, 500}), last);  // not interactable still takes the hit
}

// Pointer routing over a frame with a button (image child inside), a slider and open space.
class Routing : public ::testing::Test {
 protected:
  // The icon and the backdrop get no handlers. The icon therefore shows events climbing to its
  // parent, and the backdrop shows a press that finds no handler.
  void SetUp() override {
    int root = frame.beginCanvas(1, 0, 1, kScreen);
    UiNode button = box(kButton, {300, 300}, {200, 100});
    button.handlers = kHandlesDown | kHandlesUp | kHandlesClick;
    int b = frame.add(root, button);
    frame.add(b, rect(kIcon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}));
    UiNode slider = box(kSlider, {800, 300}, {400, 40});
    slider.handlers = kHandlesDown | kHandlesDrag;
    frame.add(root, slider);
    frame.add(root, box(kBackdrop, {1500, 800}, {200, 200}));
    frame.layout();
  }
  // One call stands for one frame of touches. The router keeps its presses between calls, so the
  // order of steps within a test matters.
  std::vector<UiPointerEvent> step(std::vector<Touch> touches) {
    std::vector<UiPointerEvent> out;
    router.process(frame, touches, pick, out);
    return out;
  }
  static Touch t(TouchPhase ph, Vec2 p, int id = 0) { return Touch{id, p, {}, 0, ph, 1}; }

  static constexpr std::uint64_t kButton = 2, kIcon = 3, kSlider = 4, kBackdrop = 5, kWorldThing = 99;
  UiFrame frame;
  PointerRouter router;
  // Stands in for scene picking: right of x = 1000 there is an object, and elsewhere 0 means
  // nothing.
  PointerRouter::WorldPick pick = [](Vec2 p) -> std::uint64_t { return p.x > 1000 ? kWorldThing : 0; };
};

TEST_F(Routing, TapOnButtonChildGivesDownUpClickToTheButton) {
  auto e = step({t(TouchPhase::Began, {300, 300})});
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].kind, PointerEventKind::Down);
  EXPECT_EQ(e[0].target, kButton);
  EXPECT_EQ(e[0].hit, kIcon);
  EXPECT_TRUE(router.pressedOnUi(0));
  // This point is on the button but outside the 40 pixel icon. The click still comes, because
  // press and release lead to the same handler.
  e = step({t(TouchPhase::Ended, {350, 320})});
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].kind, PointerEventKind::Drag);  // moved since the press, no drag handler
  EXPECT_EQ(e[0].target, 0u);
  EXPECT_EQ(e[1].kind, PointerEventKind::Up);
  EXPECT_EQ(e[2].kind, PointerEventKind::Click);
  EXPECT_EQ(e[2].target, kButton);
  EXPECT_FALSE(router.pressedOnUi(0));
}

TEST_F(Routing, ReleaseAwayOrCancelGivesNoClick) {
  step({t(TouchPhase::Began, {300, 300})});
  auto e = step({t(TouchPhase::Ended, {600, 600})});
  // The release moved the pointer, so a Drag comes before the Up. The cancel below happens in
  // place and gives the Up alone.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].kind, PointerEventKind::Drag);
  EXPECT_EQ(e[1].kind, PointerEventKind::Up);
  step({t(TouchPhase::Began, {300, 300})});
  e = step({t(TouchPhase::Canceled, {300, 300})});
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].kind, PointerEventKind::Up);
}

TEST_F(Routing, DragGoesToTheSliderOnlyWhenThePointerMoves) {
  step({t(TouchPhase::Began, {700, 300})});
  auto e = step({t(TouchPhase::Stationary, {700, 300})});
  EXPECT_TRUE(e.empty());
  e = step({t(TouchPhase::Moved, {760, 310})});
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].kind, PointerEventKind::Drag);
  EXPECT_EQ(e[0].target, kSlider);
  // The delta is the distance from the previous position: 760 - 700 and 310 - 300.
  EXPECT_EQ(e[0].delta, (Vec2{60, 10}));
  e = step({t(TouchPhase::Ended, {760, 310})});
  ASSERT_EQ(e.size(), 1u);  // no click handler: up only
  EXPECT_EQ(e[0].kind, PointerEventKind::Up);
  // The slider registered no Up handler, yet the Up names it as the widget that holds the press.
  EXPECT_EQ(e[0].target, kSlider);
}

TEST_F(Routing, WorldObjectsGetPressesTheUiDidNotTake) {
  // A press on a UI rectangle without handlers is still taken by the UI: its events name the
  // rectangle with no handler, and the click needs the release over the same rectangle.
  auto e = step({t(TouchPhase::Began, {1500, 800})});
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].kind, PointerEventKind::Down);
  EXPECT_EQ(e[0].target, 0u);
  EXPECT_EQ(e[0].hit, kBackdrop);
  EXPECT_TRUE(router.pressedOnUi(0));
  e = step({t(TouchPhase::Ended, {1550, 800})});
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].kind, PointerEventKind::Drag);
  EXPECT_EQ(e[1].kind, PointerEventKind::Up);
  EXPECT_EQ(e[2].kind, PointerEventKind::Click);

  e = step({t(TouchPhase::Began, {1200, 300}, 1)});
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].kind, PointerEventKind::WorldDown);
  EXPECT_EQ(e[0].target, kWorldThing);
  e = step({t(TouchPhase::Stationary, {1200, 300}, 1)});
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].kind, PointerEventKind::WorldDrag);  // every frame while held
  e = step({t(TouchPhase::Ended, {1210, 300}, 1)});
  // The pointer moved 10 pixels on release, but world presses end without a last drag.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].kind, PointerEventKind::WorldUp);
  EXPECT_EQ(e[1].kind, PointerEventKind::WorldClick);

  // Released over the UI: up but no click.
  step({t(TouchPhase::Began, {1200, 300}, 1)});
  // The world pick would find the same object here too, so it is the backdrop lying over it that
  // prevents the click.
  e = step({t(TouchPhase::Ended, {1500, 800}, 1)});
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].kind, PointerEventKind::WorldUp);
}

TEST_F(Routing, TwoFingersPressTwoWidgetsAndVanishedFingersAreForgotten) {
  auto e = step({t(TouchPhase::Began, {300, 300}, 0), t(TouchPhase::Began, {700, 300}, 1)});
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].target, kButton);
  EXPECT_EQ(e[1].target, kSlider);
  EXPECT_EQ(router.pressedTarget(1), kSlider);
  // An empty frame means both fingers are gone without an Ended touch, and the router must drop
  // their presses.
  step({});
  EXPECT_EQ(router.pressedTarget(0), 0u);
  e = step({t(TouchPhase::Ended, {300, 300}, 0)});
  EXPECT_TRUE(e.empty());  // its press was dropped with the vanished finger
}

TEST(UiNavigation, PicksTheNearestCandidateInTheDirection) {
  // 0 1
  // 2 3   and 4 far to the right of 1.
  const Vec2 c[] = {{100, 200}, {300, 200}, {100, 100}, {300, 100}, {900, 200}};
  EXPECT_EQ(navigateSelection(c, -1, {1, 0}), 0);  // nothing selected: top-left
  EXPECT_EQ(navigateSelection(c, 0, {1, 0}), 1);
  // Here y grows upwards, so this moves down. Candidate 2 lies straight below, and 3 is also lower
  // but off to the side.
  EXPECT_EQ(navigateSelection(c, 0, {0, -1}), 2);
  // Candidate 3 has the same x and does not count as further right, which leaves only the distant
  // 4.
  EXPECT_EQ(navigateSelection(c, 1, {1, 0}), 4);
  EXPECT_EQ(navigateSelection(c, 4, {1, 0}), 4);  // nothing further: stays
  EXPECT_EQ(navigateSelection(c, 3, {-1, 0}), 2);
  // With no candidates there is nothing to select, so the result is -1 and not index 0.
  EXPECT_EQ(navigateSelection({}, -1, {1, 0}), -1);
}

}  // namespace
}  // namespace cc
