#include "platform/gpu/gl/gl_quad_cut.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr std::array<uint32_t, 6> kQuad = {0, 1, 2, 0, 2, 3};
constexpr Color kTint = {1, 0.5f, 0.25f, 1};
constexpr int kTexels = 16;
constexpr SampledTexels kNearest = {.width = kTexels, .height = kTexels};
constexpr SampledTexels kLinear = {
    .width = kTexels, .height = kTexels, .filter = TextureFilter::Linear};

// A quad from (left, bottom) to (right, top), its texture running from u0 to u1 and v0 to v1.
struct Quad {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  float u0 = 0;
  float v0 = 0;
  float u1 = 1;
  float v1 = 1;
  float z = 0;
  Color tint = kTint;

  std::array<Vertex, 4> Corners() const {
    return {{{left, bottom, z, u0, v0, tint},
             {right, bottom, z, u1, v0, tint},
             {right, top, z, u1, v1, tint},
             {left, top, z, u0, v1, tint}}};
  }
};

// Sixteen texels over sixteen pixels: each pixel's centre lies half a texel from every edge.
constexpr Quad kPicture = {.left = 0, .bottom = 0, .right = 16, .top = 16};

TEST(QuadCutTest, KeepsWhatLiesInsideAndCutsTheRestToTheArea) {
  const std::array<Vertex, 4> corners = kPicture.Corners();
  const struct {
    std::string name;
    PixelRect area;
    std::optional<Quad> kept;  // none: nothing is left
  } cases[] = {
      {"inside", {-4, -4, 32, 32}, kPicture},
      {"outside", {16, 0, 8, 8}, std::nullopt},
      {"left half",
       {-4, -4, 12, 32},
       Quad{.left = 0, .bottom = 0, .right = 8, .top = 16, .u1 = 0.5f}},
      {"a middle block",
       {4, 8, 4, 2},
       Quad{.left = 4,
            .bottom = 8,
            .right = 8,
            .top = 10,
            .u0 = 0.25f,
            .v0 = 0.5f,
            .u1 = 0.5f,
            .v1 = 0.625f}},
  };
  for (const auto& test : cases) {
    const std::optional<QuadsCut> cut =
        CutQuadsTo(test.area, corners, kQuad, kIdentityTransform, kNearest);
    ASSERT_TRUE(cut) << test.name;
    if (!test.kept) {
      EXPECT_TRUE(cut->indices.empty()) << test.name;
      continue;
    }
    const std::array<Vertex, 4> expected = test.kept->Corners();
    ASSERT_EQ(cut->vertices.size(), expected.size()) << test.name;
    EXPECT_EQ(cut->indices, std::vector<uint32_t>(kQuad.begin(), kQuad.end())) << test.name;
    for (size_t corner = 0; corner < expected.size(); ++corner) {
      const Vertex& got = cut->vertices[corner];
      const Vertex& want = expected[corner];
      EXPECT_EQ(got.x, want.x) << test.name << ", corner " << corner;
      EXPECT_EQ(got.y, want.y) << test.name << ", corner " << corner;
      EXPECT_FLOAT_EQ(got.u, want.u) << test.name << ", corner " << corner;
      EXPECT_FLOAT_EQ(got.v, want.v) << test.name << ", corner " << corner;
      EXPECT_EQ(got.z, want.z) << test.name << ", corner " << corner;
      EXPECT_EQ(got.color, want.color) << test.name << ", corner " << corner;
    }
  }
}

// The corners are cut in model space: a transform that doubles and moves the quad puts the cut
// sides on the area's edges.
TEST(QuadCutTest, CutsAQuadWhereItsTransformPlacesIt) {
  constexpr Transform kDoubledAndMoved = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 10, 20, 0, 1};
  const Quad small = {.left = 0, .bottom = 0, .right = 8, .top = 8};
  const std::array<Vertex, 4> corners = small.Corners();
  // The quad lies from (10, 20) to (26, 36), a texel to a pixel.
  const std::optional<QuadsCut> cut =
      CutQuadsTo({18, 0, 100, 100}, corners, kQuad, kDoubledAndMoved, kNearest);
  ASSERT_TRUE(cut);
  ASSERT_EQ(cut->vertices.size(), 4u);
  EXPECT_FLOAT_EQ(cut->vertices[0].x, 4);
  EXPECT_FLOAT_EQ(cut->vertices[0].u, 0.5f);
  EXPECT_EQ(cut->vertices[1].x, 8);
  EXPECT_EQ(cut->vertices[1].u, 1);
}

// A cut that could change what is seen is refused, and the call is left to a scissor.
TEST(QuadCutTest, RefusesACutThatCouldSampleOtherTexelsOrShadeOtherwise) {
  constexpr PixelRect kLeftHalf = {0, 0, 8, 16};
  // Two texels to a pixel: every pixel's centre lies on the edge between two texels.
  const Quad squeezed = {.left = 0, .bottom = 0, .right = 16, .top = 16, .u1 = 2, .v1 = 2};
  std::array<Vertex, 4> fading = kPicture.Corners();
  fading[2].color = {1, 1, 1, 0};
  std::array<Vertex, 4> sloping = kPicture.Corners();
  sloping[1].z = 1;
  std::array<Vertex, 4> turned = kPicture.Corners();
  turned[1].u = 0;  // u changes across both axes
  std::array<Vertex, 4> slanted = kPicture.Corners();
  slanted[2].x = 17;
  const struct {
    std::string name;
    std::array<Vertex, 4> corners;
    std::optional<SampledTexels> sampled;
  } cases[] = {
      {"on a tie between texels", squeezed.Corners(), kNearest},
      {"filtered", kPicture.Corners(), kLinear},
      {"tint changes over it", fading, kNearest},
      {"depth changes over it", sloping, kNearest},
      {"texture turned", turned, kNearest},
      {"not upright", slanted, kNearest},
  };
  for (const auto& test : cases) {
    EXPECT_FALSE(CutQuadsTo(kLeftHalf, test.corners, kQuad, kIdentityTransform, test.sampled))
        << test.name;
  }
  // Where the texture is not sampled, the coordinates choose nothing.
  EXPECT_TRUE(CutQuadsTo(kLeftHalf, squeezed.Corners(), kQuad, kIdentityTransform, std::nullopt));
}

TEST(QuadCutTest, RefusesTrianglesThatAreNotQuads) {
  const std::array<Vertex, 4> corners = kPicture.Corners();
  constexpr PixelRect kArea = {0, 0, 8, 8};
  const std::array<uint32_t, 3> triangle = {0, 1, 2};
  const std::array<uint32_t, 6> bowTie = {0, 1, 3, 0, 3, 2};
  EXPECT_FALSE(CutQuadsTo(kArea, corners, triangle, kIdentityTransform, kNearest));
  EXPECT_FALSE(CutQuadsTo(kArea, corners, bowTie, kIdentityTransform, kNearest));
  EXPECT_FALSE(CutQuadsTo(kArea, corners, {}, kIdentityTransform, kNearest));
}

}  // namespace
}  // namespace platform
