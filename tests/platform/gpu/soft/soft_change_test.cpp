#include "platform/gpu/soft/soft_change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/gpu/placed_geometry.h"
#include "platform/gpu/soft/soft_compositor.h"

namespace platform {
namespace {

constexpr int kTile = SoftChange::kTile;

// Not a whole number of tiles either way, so that the last tiles are cut by the target's edges.
constexpr int kWidth = 40;
constexpr int kHeight = 24;

std::vector<uint8_t> PatternOf(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (size_t at = 0; at < rgba.size(); ++at) rgba[at] = static_cast<uint8_t>(at * 7 % 251);
  return rgba;
}

void Alter(std::vector<uint8_t>& rgba, int width, int x, int y) {
  rgba[(static_cast<size_t>(y) * width + x) * 4 + 1] ^= 0x40;
}

struct ChangeStep {
  PixelRect kept;
  std::vector<std::pair<int, int>> altered;
};

struct ChangeCase {
  std::string name;
  std::vector<ChangeStep> steps;
  std::vector<PixelRect> changed;
};

TEST(SoftChangeTest, FindsThePixelsThatReallyChanged) {
  const std::vector<ChangeCase> cases = {
      {"written again as it was", {{{0, 0, kWidth, kHeight}, {}}}, {}},
      {"one pixel", {{{3, 3, 10, 10}, {{5, 7}}}}, {{5, 7, 1, 1}}},
      {"two pixels of one tile", {{{0, 0, 16, 16}, {{1, 2}, {9, 12}}}}, {{1, 2, 9, 11}}},
      // Later rows widen the box to the left, within it, and to the right.
      {"rows that widen the box",
       {{{0, 0, 16, 16}, {{6, 1}, {8, 1}, {3, 5}, {7, 9}, {5, 11}, {12, 11}, {0, 14}}}},
       {{0, 1, 13, 14}}},
      {"across the edge of two tiles",
       {{{10, 0, 10, 8}, {{15, 4}, {16, 4}}}},
       {{15, 4, 1, 1}, {16, 4, 1, 1}}},
      {"in a tile cut by the target's corner", {{{36, 20, 4, 4}, {{39, 23}}}}, {{39, 23, 1, 1}}},
      {"rows of tiles from the lowest",
       {{{0, 0, kWidth, kHeight}, {{2, 20}, {30, 1}}}},
       {{30, 1, 1, 1}, {2, 20, 1, 1}}},
      // A tile written again keeps what it was before the first write.
      {"kept again after a write",
       {{{0, 0, 8, 8}, {{4, 4}}}, {{0, 0, 16, 16}, {{12, 12}}}},
       {{4, 4, 9, 9}}},
      {"changed back", {{{0, 0, 8, 8}, {{4, 4}}}, {{0, 0, 8, 8}, {{4, 4}}}}, {}},
  };
  for (const ChangeCase& test : cases) {
    SoftChange change(kWidth, kHeight);
    std::vector<uint8_t> rgba = PatternOf(kWidth, kHeight);
    for (const ChangeStep& step : test.steps) {
      change.Keep(step.kept, rgba);
      for (const auto& [x, y] : step.altered) Alter(rgba, kWidth, x, y);
    }
    EXPECT_EQ(change.TakeChanged(rgba), test.changed) << test.name;
    EXPECT_TRUE(change.TakeChanged(rgba).empty()) << test.name << ": taken twice";
  }
}

// So that a target drawn whole holds no copy of itself: the tiles past the budget keep the digests
// of their rows alone, so that one written again as it was goes nowhere and the rows that changed
// count as changed across their tile. The last row of tiles lies past the budget.
TEST(SoftChangeTest, PastTheMostKeptTilesTheRowsThatChangedCountAcrossTheirTile) {
  constexpr int kColumns = 33;
  constexpr int kRows = 32;
  static_assert(kColumns * kRows > SoftChange::kMostKeptTiles);
  static_assert((kRows - 1) * kColumns < SoftChange::kMostKeptTiles);
  const int width = kColumns * kTile;
  const int height = kRows * kTile;
  const int lastRow = (kRows - 1) * kTile;
  SoftChange change(width, height);
  std::vector<uint8_t> rgba = PatternOf(width, height);
  change.Keep({0, 0, width, height}, rgba);
  EXPECT_TRUE(change.TakeChanged(rgba).empty()) << "written again as it was";

  change.Keep({0, 0, width, height}, rgba);
  Alter(rgba, width, 5, 7);
  Alter(rgba, width, 3 * kTile + 2, lastRow + 9);
  Alter(rgba, width, 3 * kTile + 11, lastRow + 12);
  const std::vector<PixelRect> changed = {{5, 7, 1, 1}, {3 * kTile, lastRow + 9, kTile, 4}};
  EXPECT_EQ(change.TakeChanged(rgba), changed);
}

// What the compositor writes as it was goes nowhere; a picture that moves changes only the pixels
// it leaves and those it reaches.
TEST(SoftChangeTest, TheCompositorSaysWhatItsDrawsReallyChanged) {
  constexpr int kSize = 32;
  const RenderState flat = {
      .colorSource = ColorSource::Vertex, .blending = Blending::Off, .depthTest = false};
  const Color red = {1, 0, 0, 1};
  SoftCompositor soft(kSize, kSize);
  const PixelRect whole = {0, 0, kSize, kSize};
  const auto square = [&](float left) {
    const std::array<Vertex, 4> corners = {{{left, 4, 0, 0, 0, red},
                                            {left + 8, 4, 0, 1, 0, red},
                                            {left + 8, 12, 0, 1, 1, red},
                                            {left, 12, 0, 0, 1, red}}};
    const DrawCall call = {.vertices = corners, .indices = kQuadTriangles, .state = flat};
    ASSERT_TRUE(SoftCompositor::CanCompose(call, std::nullopt, kSize, kSize));
    soft.Draw(call, std::nullopt, whole);
  };
  soft.Clear({.color = Color{0, 0, 0, 1}}, whole, whole);
  square(2);
  const std::vector<PixelRect> tiles = {{0, 0, kTile, kTile},
                                        {kTile, 0, kTile, kTile},
                                        {0, kTile, kTile, kTile},
                                        {kTile, kTile, kTile, kTile}};
  EXPECT_EQ(soft.TakeChanged(), tiles);
  soft.Clear({.color = Color{0, 0, 0, 1}}, whole, whole);
  square(2);
  EXPECT_TRUE(soft.TakeChanged().empty());
  square(3);
  EXPECT_EQ(soft.TakeChanged(), (std::vector<PixelRect>{{10, 4, 1, 8}}));
}

// Boxes of tiles as the compositor gives them, joined: none is lost, and neighbours go together.
TEST(SoftChangeTest, UploadsHoldEveryBoxAndJoinNeighbours) {
  const std::vector<PixelRect> neighbours = {
      {0, 0, 16, 16}, {16, 0, 16, 16}, {0, 16, 16, 16}, {16, 16, 16, 16}, {0, 32, 16, 16}};
  EXPECT_EQ(JoinedForUpload(neighbours), (std::vector<PixelRect>{{0, 0, 32, 48}}));
  const std::vector<PixelRect> apart = {{0, 0, 16, 16}, {300, 0, 16, 16}};
  EXPECT_EQ(JoinedForUpload(apart), apart);

  std::mt19937 random(5);
  constexpr int kColumns = 40;
  constexpr int kRows = 30;
  std::vector<PixelRect> boxes;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (random() % 4 != 0) continue;
      const int x = static_cast<int>(random() % kTile);
      const int y = static_cast<int>(random() % kTile);
      const int width = 1 + static_cast<int>(random() % (kTile - x));
      const int height = 1 + static_cast<int>(random() % (kTile - y));
      boxes.push_back({column * kTile + x, row * kTile + y, width, height});
    }
  }
  const std::vector<PixelRect> joined = JoinedForUpload(boxes);
  EXPECT_LT(joined.size(), boxes.size());
  for (const PixelRect& box : boxes) {
    const auto holds = [&](const PixelRect& upload) { return Intersection(upload, box) == box; };
    EXPECT_TRUE(std::ranges::any_of(joined, holds)) << box.x << ", " << box.y;
  }
}

}  // namespace
}  // namespace platform
