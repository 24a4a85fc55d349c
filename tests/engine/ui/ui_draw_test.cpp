/*
 * Checks the drawing side of the UI without a window. Placements and looks go through drawImage
 * and drawText into a draw list, whose quads and text runs are compared with numbers worked out by
 * hand. Renderer tints are stepped with separate scaled and real time. Sprite descriptions are
 * parsed, rasterised and packed into pages held by a fake texture store, so single pixels can be
 * read back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/renderer_tint.hpp"
#include "engine/ui/sprite_library.hpp"
#include "engine/ui/ui_draw.hpp"
#include "tests/engine/ui/fake_textures.hpp"

namespace cc {
namespace {

// The origin is where the pivot lands, in pixels from the bottom-left corner. Rotation keeps its
// default, and one scale serves both axes.
UiPlacement placed(Vec2 origin, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, float scale = 1) {
  UiPlacement p;
  p.origin = origin;
  p.size = size;
  p.pivot = pivot;
  p.scale = {scale, scale};
  return p;
}

TEST(UiDraw, QuadsUseTopLeftWindowCoordinates) {
  DrawList2D list;
  ImageLook look;
  look.color = {1, 0, 0, 1};
  drawImage(list, placed({100, 50}, {40, 20}, {0, 0}), 720, look);
  ASSERT_EQ(list.quads().size(), 1u);
  const Quad2D& q = list.quads()[0];
  // The third argument of drawImage is the window height, used to flip y. The rectangle's top edge
  // is 50 + 20 = 70 above the bottom, which is 650 from the top. The pivot flips as well, so
  // bottom-left (0, 0) becomes (0, 1).
  EXPECT_EQ(q.rect, (Rect2D{100, 720 - 50 - 20, 40, 20}));
  EXPECT_EQ(q.pivot, (Vec2{0, 1}));
  EXPECT_EQ(q.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(q.texture, kNoTexture);
  look.color.a = 0;  // fully transparent: nothing to draw
  drawImage(list, placed({100, 50}, {40, 20}), 720, look);
  EXPECT_EQ(list.quads().size(), 1u);
}

TEST(UiDraw, FilledImagesPassTheFillToTheQuad) {
  struct Case {
    ImageFillMethod method;
    float amount;
    bool drawn;
    FillMethod expected;
    int origin = 0;
  };
  // Amounts of 1 or more must give a plain quad, and amounts of 0 or less must give no quad at
  // all.
  const Case cases[] = {
      {ImageFillMethod::Horizontal, 0.25f, true, FillMethod::Horizontal, 0},  // origin 2 wraps to 0
      {ImageFillMethod::Radial360, 0.6f, true, FillMethod::Radial360, 2},
      {ImageFillMethod::Vertical, 0.5f, true, FillMethod::Vertical, 0},
      {ImageFillMethod::Horizontal, 1.0f, true, FillMethod::None},  // full: a plain quad
      {ImageFillMethod::Horizontal, 1.7f, true, FillMethod::None},
      {ImageFillMethod::Radial360, 0.0f, false, FillMethod::None},
      {ImageFillMethod::Radial360, -1.0f, false, FillMethod::None},
  };
  for (const Case& c : cases) {
    DrawList2D list;
    ImageLook look;
    look.type = ImageType::Filled;
    look.fillMethod = c.method;
    look.fillAmount = c.amount;
    // The same origin goes into each case. The horizontal and vertical fills must bring it back to
    // 0, while Radial360 keeps 2.
    look.fillOrigin = 2;
    drawImage(list, placed({50, 50}, {10, 10}), 100, look);
    ASSERT_EQ(list.quads().size(), c.drawn ? 1u : 0u) << c.amount;
    // Nothing was drawn, so there is no first quad to look at.
    if (!c.drawn) continue;
    EXPECT_EQ(list.quads()[0].fill, c.expected);
    // On a plain quad the fill amount and origin are left unchecked.
    if (c.expected != FillMethod::None) {
      EXPECT_FLOAT_EQ(list.quads()[0].fillAmount, c.amount);
      EXPECT_EQ(list.quads()[0].fillOrigin, c.origin);
    }
  }
}

TEST(UiDraw, SlicedImagesKeepBordersAndShrinkThemInSmallRects) {
  Sprite s;
  s.texture = 7;
  s.size = {64, 64};
  // The sprite's 64 pixels span 0.25 of the page, so a 16 pixel border must span 0.25 * 16 / 64 =
  // 0.0625 in uv.
  s.uv = {0.5f, 0, 0.25f, 0.25f};
  s.border = {16, 16, 16, 16};
  ImageLook look;
  look.sprite = &s;
  look.type = ImageType::Sliced;
  DrawList2D list;
  drawImage(list, placed({0, 0}, {200, 100}, {0, 0}), 100, look);
  // Three columns by three rows. Index 0 must be the top-left corner, 4 the middle and 8 the
  // bottom-right corner.
  ASSERT_EQ(list.quads().size(), 9u);
  const Quad2D& topLeft = list.quads()[0];
  EXPECT_EQ(topLeft.rect, (Rect2D{0, 0, 16, 16}));
  EXPECT_FLOAT_EQ(topLeft.uv.w, 0.25f * 16 / 64);
  const Quad2D& middle = list.quads()[4];
  // The borders keep their 16 pixels, and the middle takes the rest: 200 - 32 = 168 wide and 100 -
  // 32 = 68 tall.
  EXPECT_EQ(middle.rect, (Rect2D{16, 16, 168, 68}));
  EXPECT_EQ(list.quads()[8].rect, (Rect2D{184, 84, 16, 16}));
  for (const Quad2D& q : list.quads()) EXPECT_EQ(q.texture, 7u);

  DrawList2D small;
  drawImage(small, placed({0, 0}, {20, 100}, {0, 0}), 100, look);
  // 20 wide: the two side borders share it; no middle column is left.
  ASSERT_EQ(small.quads().size(), 6u);
  // The borders want 16 + 16 = 32 but only 20 is there, so each shrinks to 10. Two columns by
  // three rows gives the six quads.
  EXPECT_FLOAT_EQ(small.quads()[0].rect.w, 10);
}

TEST(UiDraw, TextRunsFollowAlignmentScaleAndOutline) {
  DrawList2D list;
  TextLook t;
  t.text = "Coins: 80";
  t.fontSize = 30;
  t.alignment = TextAnchor::LowerRight;
  t.outline = true;
  t.outlineWidth = 2;
  // The scale of 0.5 has to reach the font size (30 to 15), the outline (2 to 1) and the box
  // (400x100 to 200x50).
  drawText(list, placed({960, 540}, {400, 100}, {0.5f, 0.5f}, 0.5f), 540, t);
  ASSERT_EQ(list.texts().size(), 1u);
  const TextRun2D& r = list.texts()[0];
  EXPECT_EQ(r.alignH, TextAlignH::Right);
  EXPECT_EQ(r.alignV, TextAlignV::Bottom);
  EXPECT_FLOAT_EQ(r.fontSize, 15);
  EXPECT_FLOAT_EQ(r.outlineWidth, 1);
  // The left edge is 960 - 100 = 860. The centre lies on the window's top edge, so the top of the
  // box is at -25. The box is not clipped to the window.
  EXPECT_EQ(r.box, (Rect2D{860, 540 - 540 - 25, 200, 50}));
  t.text.clear();
  drawText(list, placed({0, 0}, {1, 1}), 10, t);
  // Empty text adds no run, so the count stays at one.
  EXPECT_EQ(list.texts().size(), 1u);
}

TEST(UiTint, CrossFadeAlphaHonoursOrIgnoresTimeScale) {
  RendererTint scaled, real;
  // The arguments are target alpha, duration in seconds and whether to ignore the time scale.
  // advance() takes the scaled step first and the real step second, and each fade uses the one it
  // was asked to follow.
  scaled.crossFadeAlpha(0, 1, false);
  real.crossFadeAlpha(0, 1, true);
  // Paused game: scaled time stands still, real time runs.
  scaled.advance(0, 0.5f);
  real.advance(0, 0.5f);
  EXPECT_FLOAT_EQ(scaled.alpha(), 1);
  EXPECT_FLOAT_EQ(real.alpha(), 0.5f);
  scaled.advance(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(scaled.alpha(), 0.75f);
  // A new request starts from the value reached so far.
  scaled.crossFadeAlpha(1, 0.5f, false);
  scaled.advance(0.25f, 0.25f);
  // Halfway through a 0.5 second fade from 0.75 to 1. A fade that restarted from another value
  // would miss 0.875.
  EXPECT_FLOAT_EQ(scaled.alpha(), 0.875f);
  // A step far past the end must stop at the target and finish the fade.
  scaled.advance(10, 10);
  EXPECT_FLOAT_EQ(scaled.alpha(), 1);
  EXPECT_FALSE(scaled.fading());
  scaled.crossFadeAlpha(0.3f, 0, false);  // no duration: at once
  EXPECT_FLOAT_EQ(scaled.alpha(), 0.3f);
  // The last two arguments ignore the time scale and leave alpha out. The real second therefore
  // completes the fade although scaled time is 0, and the colour's own alpha of 0.2 must not
  // replace 0.3.
  scaled.crossFadeColor({0.5f, 0.5f, 0.5f, 0.2f}, 1, true, false);
  scaled.advance(0, 1);
  EXPECT_EQ(scaled.color(), (Color{0.5f, 0.5f, 0.5f, 0.3f}));  // alpha left alone
}

TEST(SpriteLibraryTest, BuildsBuiltInsIntoOneAtlasPage) {
  test::FakeTextures tex;
  std::vector<std::string> errors;
  {
    // The library works through a pointer to tex, so tex is declared outside this block and
    // outlives it. Leaving the block destroys the library, which the last check relies on.
    SpriteLibrary lib(&tex);
    EXPECT_EQ(lib.build(SpriteLibrary::builtInDescriptions(), errors), 7);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(lib.pageCount(), 1);
    ASSERT_EQ(tex.textures.size(), 1u);
    const Sprite* panel = lib.find("ui/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->size, (Vec2{64, 64}));
    EXPECT_EQ(panel->border.left, 17);
    // The sprite's uv rect covers its pixels in the page.
    const auto& page = tex.textures.begin()->second;
    // Multiplying by the page size turns uv back into pixels. Adding 0.5 before the cast rounds,
    // so a small float error cannot land one pixel off.
    int x0 = static_cast<int>(panel->uv.x * page.w + 0.5f), y0 = static_cast<int>(panel->uv.y * page.h + 0.5f);
    // Reads the alpha byte at a position relative to the panel's corner in the page. Negative
    // positions reach into the ring around the sprite.
    auto alpha = [&](int x, int y) { return page.rgba[static_cast<std::size_t>(((y0 + y) * page.w + x0 + x) * 4 + 3)]; };
    EXPECT_EQ(alpha(0, 0), 0);     // rounded corner
    EXPECT_EQ(alpha(32, 32), 255);  // inside
    EXPECT_EQ(alpha(32, 0), 255);   // straight edge
    // A solid sprite is ringed by copies of its edge, so filtering a stretched "ui/white" at its
    // border does not fade into the gap (a full-screen backdrop stays opaque up to the rim).
    const Sprite* white = lib.find("ui/white");
    ASSERT_NE(white, nullptr);
    const int wx = static_cast<int>(white->uv.x * page.w + 0.5f), wy = static_cast<int>(white->uv.y * page.h + 0.5f);
    const int ww = static_cast<int>(white->size.x), wh = static_cast<int>(white->size.y);
    // Each of these points lies just outside the sprite, at corners and along its sides.
    for (auto [x, y] : {std::pair{-1, -1}, {ww, 0}, {0, wh}, {ww, wh}, {-1, wh / 2}})
      EXPECT_EQ(page.rgba[static_cast<std::size_t>(((wy + y) * page.w + wx + x) * 4 + 3)], 255) << x << "," << y;
    EXPECT_EQ(alpha(-1, -1), 0);  // the rounded panel's ring copies its clear corner
    EXPECT_EQ(lib.find("missing"), nullptr);
  }
  EXPECT_TRUE(tex.textures.empty());  // pages go with the library
}

TEST(SpriteLibraryTest, ShapesHaveBordersRingsAndGlyphs) {
  // The fill is white and the border blue, so the red byte alone tells them apart: 0 in the
  // border, 255 in the fill.
  SpriteImage framed = rasterRoundedRect(40, 40, 8, 4, Color::white(), Color{0, 0, 1, 1});
  // Row 20, column 1 of a 40 pixel wide image, at four bytes per pixel. That is well inside the 4
  // pixel border and away from the rounded corners.
  const std::uint8_t* edge = &framed.rgba[static_cast<std::size_t>((20 * 40 + 1) * 4)];
  EXPECT_EQ(edge[0], 0);  // border colour at the left edge
  EXPECT_EQ(edge[2], 255);
  const std::uint8_t* mid = &framed.rgba[static_cast<std::size_t>((20 * 40 + 20) * 4)];
  EXPECT_EQ(mid[0], 255);  // fill inside

  SpriteImage ring = rasterCircle(32, 4, Color::clear(), Color::white());
  EXPECT_EQ(ring.alphaAt(16, 16), 0);   // hollow
  EXPECT_EQ(ring.alphaAt(16, 1), 255);  // the ring itself
  EXPECT_EQ(ring.alphaAt(0, 0), 0);

  test::FakeTextures tex;
  SpriteLibrary lib(&tex);
  // A glyph can be named by its character or by its code point. The last entry's 983040 is F0000
  // in hex, the number its error message must show.
  nlohmann::json j = nlohmann::json::parse(R"([
    {"name": "icon/star", "shape": "glyph", "glyph": "★", "glyphSize": 40, "width": 48, "height": 48},
    {"name": "icon/gear", "shape": "glyph", "codepoint": 9881, "glyphSize": 32, "bold": true},
    {"name": "icon/none", "shape": "glyph", "codepoint": 983040}
  ])");
  std::vector<SpriteDesc> descs;
  std::string error;
  ASSERT_TRUE(SpriteLibrary::parseDescriptions(j, descs, error)) << error;
  std::vector<std::string> errors;
  // The entry that fails is reported in the error list and does not stop the other two from being
  // built.
  EXPECT_EQ(lib.build(descs, errors), 2);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "sprite \"icon/none\": the font has no glyph U+F0000");
  const SpriteImage* star = lib.image("icon/star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->width, 48);
  EXPECT_GT(star->alphaAt(24, 24), 200);  // ink in the middle
  EXPECT_EQ(star->alphaAt(0, 0), 0);
  const SpriteImage* gear = lib.image("icon/gear");
  ASSERT_NE(gear, nullptr);
  EXPECT_GT(gear->width, 20);  // trimmed to its ink
}

TEST(SpriteLibraryTest, DescriptionErrorsNameTheEntryAndField) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Each message must carry the entry's index where there is one, and the field at fault. The
  // third row has a good entry first, so its index has to be 1.
  const Case cases[] = {
      {R"({"name": "a"})", "sprite descriptions: expected a list"},
      {R"([{"shape": "circle"}])", "sprite descriptions[0].name: missing"},
      {R"([{"name": "a"}, {"name": "b", "shape": "star"}])",
       "sprite descriptions[1].shape: expected \"roundedRect\", \"circle\" or \"glyph\""},
      {R"([{"name": "a", "width": "wide"}])", "sprite descriptions[0].width: expected a number"},
      {R"([{"name": "a", "width": 99999}])", "sprite descriptions[0].width: out of range 0..4096"},
      {R"([{"name": "a", "fill": [1, 0]}])", "sprite descriptions[0].fill: expected [r, g, b(, a)] or \"#rrggbb(aa)\""},
      {R"([{"name": "a", "fill": "#12345g"}])", "sprite descriptions[0].fill: expected [r, g, b(, a)] or \"#rrggbb(aa)\""},
      {R"([{"name": "a", "shape": "glyph"}])", "sprite descriptions[0].codepoint: missing for a glyph"},
      {R"([{"name": "a", "colour": [1, 1, 1]}])", "sprite descriptions[0].colour: unknown field"},
  };
  for (const Case& c : cases) {
    // Fresh outputs for each case, so text from an earlier failure cannot satisfy the check.
    std::vector<SpriteDesc> out;
    std::string error;
    EXPECT_FALSE(SpriteLibrary::parseDescriptions(nlohmann::json::parse(c.json), out, error)) << c.json;
    EXPECT_EQ(error, c.error);
  }
  std::vector<SpriteDesc> out;
  std::string error;
  ASSERT_TRUE(SpriteLibrary::parseDescriptions(nlohmann::json::parse(R"([{"name": "p", "fill": "#ff000080", "diameter": 20, "shape": "circle"}])"), out, error));
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(out[0].fill.a, 128 / 255.0f, 1e-6f);
  // The circle gave only a diameter, which has to fill in the width.
  EXPECT_EQ(out[0].width, 20);
}

}  // namespace
}  // namespace cc
