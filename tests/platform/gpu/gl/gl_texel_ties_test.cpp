#include "platform/gpu/gl/gl_texel_ties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/gpu/soft/soft_sampling.h"

namespace platform {
namespace {

constexpr int kTexels = 24;
constexpr float kReducedSide = kTexels * 3 / 4;
// The insets that keep a picture's samples off its neighbours on a sheet.
constexpr float kLeading = 0.005f / kTexels;
constexpr float kTrailing = 1 - 0.01f / kTexels;

struct Quads {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void Add(float left, float bottom, float side) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back({left, bottom, 0, kLeading, kLeading});
    vertices.push_back({left + side, bottom, 0, kTrailing, kLeading});
    vertices.push_back({left + side, bottom + side, 0, kTrailing, kTrailing});
    vertices.push_back({left, bottom + side, 0, kLeading, kTrailing});
    for (const uint32_t corner : kQuadTriangles) indices.push_back(first + corner);
  }
};

// The texel of each pixel along one axis of the first quad, and how near the nearest centre lies
// to an edge between two texels.
struct Sampled {
  std::vector<int> texels;
  double clearance = 1;
};

Sampled SampledAlong(float from, float to, float coordFrom, float coordTo) {
  const TexelAxis axis = {from, to, coordFrom, coordTo, kTexels};
  const double perPixel = (double{coordTo} - coordFrom) / (double{to} - from);
  Sampled sampled;
  for (int pixel = FirstCentreFrom(from); pixel < FirstCentreFrom(to); ++pixel) {
    sampled.texels.push_back(axis.TexelAt(pixel));
    const double place = (coordFrom + (pixel + 0.5 - from) * perPixel) * kTexels;
    sampled.clearance = std::min(sampled.clearance, std::abs(place - std::round(place)));
  }
  return sampled;
}

std::array<Sampled, 2> SampledByFirstQuad(const std::vector<Vertex>& vertices) {
  const Vertex& low = vertices[0];
  const Vertex& high = vertices[2];
  return {SampledAlong(low.x, high.x, low.u, high.u), SampledAlong(low.y, high.y, low.v, high.v)};
}

// At three quarters with its sides on pixels' centres, the picture's seventh column of pixels lies
// exactly on the edge between two texels, the renderer's rounding could take either: its texture
// coordinates move so that every pixel keeps the texel it had, clear of the edges.
TEST(TexelTiesTest, MovesAQuadOffATieAndKeepsEachPixelsTexel) {
  Quads tied;
  tied.Add(1.5f, 0.5f, kReducedSide);
  const std::array<Sampled, 2> before = SampledByFirstQuad(tied.vertices);
  ASSERT_LT(before[0].clearance, 1e-5);

  const std::optional<std::vector<Vertex>> moved =
      MovedOffTexelTies(tied.vertices, tied.indices, kIdentityTransform, kTexels, kTexels);
  ASSERT_TRUE(moved);
  const std::array<Sampled, 2> after = SampledByFirstQuad(*moved);
  for (size_t axis = 0; axis < after.size(); ++axis) {
    SCOPED_TRACE(axis == 0 ? "across" : "up");
    EXPECT_EQ(after[axis].texels, before[axis].texels);
    EXPECT_GT(after[axis].clearance, 1.0 / 1024);
  }
}

// A quad whose indices lie beyond the vertices is no quad, and leaves the others as they are.
TEST(TexelTiesTest, MovesATiedQuadBesideIndicesBeyondTheVertices) {
  Quads tied;
  tied.Add(1.5f, 0.5f, kReducedSide);
  constexpr uint32_t kBeyond = 1000;
  tied.indices.insert(tied.indices.end(),
                      {kBeyond, kBeyond + 1, kBeyond + 2, kBeyond, kBeyond + 2, kBeyond + 3});
  const std::optional<std::vector<Vertex>> moved =
      MovedOffTexelTies(tied.vertices, tied.indices, kIdentityTransform, kTexels, kTexels);
  ASSERT_TRUE(moved);
  EXPECT_GT(SampledByFirstQuad(*moved)[0].clearance, 1.0 / 1024);
}

TEST(TexelTiesTest, LeavesQuadsWithoutTiesAndThoseThatShareTheirCorners) {
  Quads ownSize;
  ownSize.Add(0, 0, kTexels);
  // A tied quad whose corners another quad shares: moving them would move the other.
  Quads sharing;
  sharing.Add(1.5f, 0.5f, kReducedSide);
  sharing.indices.insert(sharing.indices.end(), {1, 4, 5, 1, 5, 2});
  sharing.vertices.push_back({1.5f + 2 * kReducedSide, 0.5f, 0, kTrailing, kLeading});
  sharing.vertices.push_back(
      {1.5f + 2 * kReducedSide, 0.5f + kReducedSide, 0, kTrailing, kTrailing});
  const struct {
    std::string name;
    const Quads& quads;
  } cases[] = {{"at its own size", ownSize}, {"sharing its corners", sharing}};
  for (const auto& [name, quads] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(
        MovedOffTexelTies(quads.vertices, quads.indices, kIdentityTransform, kTexels, kTexels));
  }
}

}  // namespace
}  // namespace platform
