/*
 * Checks which pixels a textured triangle can change when parts of its picture are clear. A
 * Picture made of alphas is noted into OpaqueTexels, which finds the box of texels that are not
 * clear. PixelsSamplingNotClear maps such texels through a triangle's corners to a pixel
 * rectangle, and the tests hold that against a slow pixel by pixel answer worked out here.
 * PieceLimits keeps such rectangles by digest from frame to frame. The render state matters too,
 * as a clear fragment may still write colour, depth or stencil.
 */
#include "platform/engine/piece_limits.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/gl_written_area.h"
#include "platform/engine/redraw_damage.h"

namespace platform {
namespace {

constexpr int kBytesPerTexel = 4;
constexpr uint8_t kClear = 0;
constexpr uint8_t kOpaque = 255;
constexpr uint8_t kTranslucent = 128;

// A picture of clear texels but for those given, rows from the bottom.
struct Picture {
  // Width and height stand before the alphas because members are initialised in this order, and
  // the size of the alphas is read from them.
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alphas;

  Picture(int pictureWidth, int pictureHeight)
      : width(pictureWidth), height(pictureHeight), alphas(size_t(width) * height, kClear) {}
  // The area must lie within the picture. Where two areas overlap, the later call decides the
  // alpha.
  void Set(const PixelRect& area, uint8_t alpha) {
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) alphas[size_t(y) * width + x] = alpha;
    }
  }
  bool IsClear(int x, int y) const { return alphas[size_t(y) * width + x] == kClear; }
  // Only the fourth byte of each texel is filled, so the colours are zero throughout and alpha
  // alone decides what counts as clear.
  OpaqueTexels Noted() const {
    std::vector<uint8_t> rgba(alphas.size() * kBytesPerTexel, 0);
    for (size_t texel = 0; texel < alphas.size(); ++texel) {
      rgba[texel * kBytesPerTexel + 3] = alphas[texel];
    }
    OpaqueTexels texels;
    texels.Note({0, 0, width, height}, rgba, width, height);
    return texels;
  }
};

TEST(OpaqueTexelsTest, TheTexelsThatAreNotClearLieInTheBoxFound) {
  constexpr int kWidth = 150;  // rows run on across the words of bits
  constexpr int kHeight = 8;
  Picture picture(kWidth, kHeight);
  picture.Set({63, 2, 2, 1}, kOpaque);
  picture.Set({70, 5, 1, 1}, kTranslucent);
  picture.Set({140, 7, 1, 1}, kOpaque);
  const OpaqueTexels texels = picture.Noted();
  struct Case {
    std::string name;
    PixelRect area;
    std::optional<PixelRect> found;
  };
  // The first area ends at column 62, one short of the first texel set. The translucent case
  // starts at column 64, so it holds half of the pair in row 2 and the texel at 70, 5: columns 64
  // to 70 and rows 2 to 5, a box of 7 by 4.
  const Case cases[] = {
      {"all clear", {0, 0, 63, kHeight}, std::nullopt},
      {"across a word's end", {60, 0, 8, 4}, PixelRect{63, 2, 2, 1}},
      {"a translucent texel counts", {64, 0, 60, kHeight}, PixelRect{64, 2, 7, 4}},
      {"the whole", {0, 0, kWidth, kHeight}, PixelRect{63, 2, 78, 6}},
      {"one texel", {70, 5, 1, 1}, PixelRect{70, 5, 1, 1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(texels.NotClearWithin(test.area), test.found);
  }
  EXPECT_EQ(OpaqueTexels().NotClearWithin({3, 4, 5, 6}), (PixelRect{3, 4, 5, 6}))
      << "texels never uploaded may hold anything";
}

TEST(ClearFragmentsTest, ChangeNothingWhereDroppedOrBlendedInWithoutDepth) {
  struct Case {
    std::string name;
    RenderState state;
    bool changesNothing = false;
  };
  constexpr RenderState kTexture = {.colorSource = ColorSource::Texture};
  // Each case differs from the plain textured state only in what its change sets.
  const auto with = [&](auto change) {
    RenderState state = kTexture;
    change(state);
    return state;
  };
  // An alpha test that drops clear fragments does so before depth is written, so depth writing
  // does no harm there, while blending alone still leaves the depth behind. With the vertices'
  // colour, clear texels say nothing about the fragment. A stencil test can only drop more
  // fragments, but a stencil write leaves a mark even where no colour shows.
  const Case cases[] = {
      {"blended", kTexture, true},
      {"added", with([](RenderState& s) { s.blending = Blending::Add; }), true},
      {"blended, writing depth", with([](RenderState& s) { s.depthWrite = true; }), false},
      {"alpha tested, writing depth", with([](RenderState& s) {
         s.alphaTest = AlphaTest::Visible;
         s.blending = Blending::Off;
         s.depthWrite = true;
       }),
       true},
      {"solid only", with([](RenderState& s) { s.alphaTest = AlphaTest::Solid; }), true},
      {"translucent kept, unblended", with([](RenderState& s) {
         s.alphaTest = AlphaTest::Translucent;
         s.blending = Blending::Off;
       }),
       false},
      {"unblended", with([](RenderState& s) { s.blending = Blending::Off; }), false},
      {"the vertices' colour", with([](RenderState& s) { s.colorSource = ColorSource::Vertex; }),
       false},
      {"writing the stencil", with([](RenderState& s) { s.stencil = Stencil::WriteOne; }), false},
      {"tested by the stencil", with([](RenderState& s) { s.stencil = Stencil::TestNonZero; }),
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(ClearFragmentsChangeNothing(test.state), test.changesNothing);
  }
}

// An upright quad over `map`'s places, with its texture coordinates, corners in the order of
// `kQuadTriangles`.
std::array<Vertex, 4> QuadOf(const TexelMap& map) {
  return {{{map.left, map.bottom, 0, map.uLeft, map.vBottom},
           {map.right, map.bottom, 0, map.uRight, map.vBottom},
           {map.right, map.top, 0, map.uRight, map.vTop},
           {map.left, map.top, 0, map.uLeft, map.vTop}}};
}

// The texels that a coordinate at a pixel's centre samples, by exact arithmetic: both of two
// where it falls on the edge between them.
std::array<int, 2> TexelsUnder(double coordinate, int size) {
  const double texel = coordinate * size;
  const int last = std::clamp(static_cast<int>(std::floor(texel)), 0, size - 1);
  const bool onEdge = texel == std::floor(texel);
  return {std::clamp(onEdge ? last - 1 : last, 0, size - 1), last};
}

// Linear interpolation, where `from` and `to` must differ. The values may fall as well as rise,
// which mirrored quads need: at 12.5 between 10 and 30, the range 0 to 1 gives 0.125 and the range
// 1 to 0 gives 0.875.
double Along(double at, double from, double to, double valueFrom, double valueTo) {
  return valueFrom + (at - from) / (to - from) * (valueTo - valueFrom);
}

// Whether a pixel whose centre lies within the quad can sample a texel that is not clear.
bool CanShowTexels(const Picture& picture, const TexelMap& map, int x, int y) {
  const double centreX = x + 0.5;
  const double centreY = y + 0.5;
  // The smaller and larger edge are picked first, so the order of the edges does not matter.
  // Centres exactly on an edge count as outside.
  const bool inside =
      centreX > std::min(map.left, map.right) && centreX < std::max(map.left, map.right) &&
      centreY > std::min(map.bottom, map.top) && centreY < std::max(map.bottom, map.top);
  if (!inside) return false;
  const std::array<int, 2> columns =
      TexelsUnder(Along(centreX, map.left, map.right, map.uLeft, map.uRight), picture.width);
  const std::array<int, 2> rows =
      TexelsUnder(Along(centreY, map.bottom, map.top, map.vBottom, map.vTop), picture.height);
  // On an edge between texels either neighbour may be sampled, so one that is not clear among up
  // to four is enough.
  for (const int column : columns) {
    for (const int row : rows) {
      if (!picture.IsClear(column, row)) return true;
    }
  }
  return false;
}

// A picture of 20 x 12 texels whose texels are clear but for a cross in its middle: each
// triangle of a quad over it, at several scales and facing either way, can change only the pixels
// that show the cross, and all of them.
TEST(PixelsSamplingNotClearTest, HoldEveryPixelThatCanShowATexelThatIsNotClear) {
  constexpr int kWide = 20;
  constexpr int kTall = 12;
  constexpr int kTargetSide = 100;
  Picture picture(kWide, kTall);
  // The upright bar covers columns 8 to 10 and rows 3 to 8, the level one columns 7 to 11 and rows
  // 5 and 6. The overlap ends up translucent.
  picture.Set({8, 3, 3, 6}, kOpaque);
  picture.Set({7, 5, 5, 2}, kTranslucent);
  const OpaqueTexels texels = picture.Noted();
  // Holds the address of the noted texels, which must outlive it.
  const ClearTexels clear = {.texels = &texels, .width = kWide, .height = kTall};
  struct Case {
    std::string name;
    TexelMap map;
  };
  // In the first case the cross shows at pixels 17 to 21 across and 23 to 28 up. In the second, 15
  // pixels span 20 texels, so the centre at 13.5 is 3 pixels in and falls on the edge between
  // texels 3 and 4.
  const Case cases[] = {
      {"a pixel to a texel", {10, 30, 0, 1, 20, 32, 0, 1}},
      {"three pixels to four texels, centres on texel edges", {10.5f, 25.5f, 0, 1, 20, 29, 0, 1}},
      {"three pixels to a texel", {1, 61, 0, 1, 2, 38, 0, 1}},
      {"two pixels to a texel, centres on every texel edge",
       {0.5f, 40.5f, 0, 1, 0.5f, 24.5f, 0, 1}},
      {"facing the other way", {10, 30, 1, 0, 20, 32, 0, 1}},
      {"upside down, half a pixel off", {10.5f, 25.5f, 0, 1, 20.5f, 29.5f, 1, 0}},
      {"part of the picture", {40, 50, 0.25f, 0.75f, 40, 52, 0, 1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const std::array<Vertex, 4> quad = QuadOf(test.map);
    for (size_t triangle = 0; triangle < 2; ++triangle) {
      SCOPED_TRACE(triangle);
      std::array<Vertex, 3> corners;
      for (size_t corner = 0; corner < corners.size(); ++corner) {
        corners[corner] = quad[kQuadTriangles[3 * triangle + corner]];
      }
      const PixelRect reach = ReachOf(corners, kIdentityTransform, kTargetSide, kTargetSide);
      const std::optional<PixelRect> limit =
          PixelsSamplingNotClear(corners, kIdentityTransform, reach, clear);
      ASSERT_TRUE(limit.has_value());
      // Nothing is cut off by the intersection, so the limit lies within the reach.
      EXPECT_EQ(Intersection(*limit, reach), *limit);
      int shown = 0;
      for (int y = reach.y; y < reach.y + reach.height; ++y) {
        for (int x = reach.x; x < reach.x + reach.width; ++x) {
          // Asked of the whole quad, not of the triangle: any three corners of an upright quad
          // span the same box as all four, and the limit is a box as well.
          if (!CanShowTexels(picture, test.map, x, y)) continue;
          ++shown;
          EXPECT_EQ(Intersection(*limit, {x, y, 1, 1}), (PixelRect{x, y, 1, 1}))
              << "pixel " << x << ", " << y;
        }
      }
      // The cross spans 5 of the picture's 20 columns, and 6 of its 12 rows.
      EXPECT_GT(shown, 0);
      // Without these two bounds a limit as large as the reach would pass every check above. They
      // leave room for a margin around the cross.
      EXPECT_LT(limit->width * 2, reach.width);
      EXPECT_LT(limit->height * 3, reach.height * 2);
    }
  }
}

TEST(PixelsSamplingNotClearTest, AreNoneOfAClearPictureAndAllOfATurnedOne) {
  constexpr int kSide = 8;
  const Picture blank(kSide, kSide);
  const OpaqueTexels texels = blank.Noted();
  const ClearTexels clear = {.texels = &texels, .width = kSide, .height = kSide};
  const std::array<Vertex, 3> upright = {
      {{0, 0, 0, 0, 0}, {kSide, 0, 0, 1, 0}, {kSide, kSide, 0, 1, 1}}};
  const PixelRect reach = ReachOf(upright, kIdentityTransform, kSide * 2, kSide * 2);
  const std::optional<PixelRect> none =
      PixelsSamplingNotClear(upright, kIdentityTransform, reach, clear);
  ASSERT_TRUE(none.has_value());
  // An empty rectangle means that no pixel can change, whereas nullopt below means that no limit
  // was found.
  EXPECT_TRUE(IsEmpty(*none));

  // No two corners share an x or a y, so no side is upright or level. The picture is still the
  // blank one, yet no limit is given.
  const std::array<Vertex, 3> turned = {{{1, 0, 0, 0, 0}, {kSide, 1, 0, 1, 0}, {7, 8, 0, 1, 1}}};
  EXPECT_EQ(PixelsSamplingNotClear(turned, kIdentityTransform, reach, clear), std::nullopt);
}

// A limit is found once for a digest, which holds all it depends on, and kept while frames ask
// for it; one that a frame has not asked for since the one before is found again. Many digests
// each keep their own, and pictures of other content do not pass for one another.
TEST(PieceLimitsTest, AreKeptByDigestWhileFramesAskForThem) {
  constexpr int kSide = 8;
  constexpr uint64_t kDigest = 0x1234'5678'9abc'def0;
  Picture dotted(kSide, kSide);
  dotted.Set({2, 3, 1, 1}, kOpaque);
  const OpaqueTexels dots = dotted.Noted();
  const OpaqueTexels blank = Picture(kSide, kSide).Noted();
  // Both pictures have the same size and are drawn with the same corners; they differ in their
  // texels and their content number.
  const ClearTexels withDot = {.texels = &dots, .content = 1, .width = kSide, .height = kSide};
  const ClearTexels withNone = {.texels = &blank, .content = 2, .width = kSide, .height = kSide};
  const std::array<Vertex, 3> corners = {
      {{0, 0, 0, 0, 0}, {kSide, 0, 0, 1, 0}, {kSide, kSide, 0, 1, 1}}};
  const PixelRect reach = ReachOf(corners, kIdentityTransform, kSide, kSide);
  // The triangle maps one texel to one pixel, so the dot's limit is its own place. That pixel's
  // centre, 2.5, 3.5, lies above the triangle's diagonal, but the limit is a box and does not
  // follow the slope.
  constexpr PixelRect kDot = {2, 3, 1, 1};

  PieceLimits limits;
  EXPECT_EQ(limits.Of(kDigest, corners, kIdentityTransform, reach, withDot), kDot);
  // The blank picture is passed under the same digest on purpose: getting the dot back shows that
  // the limit was kept and not found anew.
  EXPECT_EQ(limits.Of(kDigest, corners, kIdentityTransform, reach, withNone), kDot) << "kept";
  limits.NextFrame();
  EXPECT_EQ(limits.Of(kDigest, corners, kIdentityTransform, reach, withNone), kDot)
      << "asked for in the frame before";
  // The last request was in the frame now ending, so one step would still keep the limit. The
  // second leaves a whole frame without a request.
  limits.NextFrame();
  limits.NextFrame();
  EXPECT_TRUE(IsEmpty(limits.Of(kDigest, corners, kIdentityTransform, reach, withNone)))
      << "forgotten";

  constexpr uint64_t kMany = 3000;
  for (uint64_t digest = 1; digest <= kMany; ++digest) {
    limits.Of(digest, corners, kIdentityTransform, reach, digest % 2 ? withDot : withNone);
  }
  int wrong = 0;
  for (uint64_t digest = 1; digest <= kMany; ++digest) {
    // The pictures are swapped against the first round, so a limit found anew, or taken from
    // another digest of the other parity, comes out wrong. No frame ends between the rounds, so
    // all 3000 should still be held.
    const PixelRect found =
        limits.Of(digest, corners, kIdentityTransform, reach, digest % 2 ? withNone : withDot);
    // Counted rather than expected one by one, so a failure is reported once and not thousands of
    // times.
    if (found != (digest % 2 ? kDot : PixelRect{})) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace platform
