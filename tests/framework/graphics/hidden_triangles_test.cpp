#include "framework/graphics/hidden_triangles.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "framework/graphics/cover_map.h"
#include "framework/graphics/material.h"
#include "framework/graphics/shader_manager.h"

namespace fw::test {
namespace {

using platform::Vertex;

constexpr int kWidth = 16;
constexpr int kHeight = 8;
constexpr std::array<uint32_t, 6> kQuad = {0, 1, 2, 0, 2, 3};
constexpr float kSeeThrough = 0.5f;

// Quads of vertex colours that write depth, each of its own material as the meshes have them.
class HiddenTrianglesTest : public testing::Test {
 protected:
  static MaterialPtr MaterialWritingDepth() {
    platform::RenderState state;
    state.depthWrite = true;
    return std::make_shared<Material>(
        std::make_shared<Shader>(Shader{.name = "shape", .state = state}), nullptr);
  }

  static std::vector<Vertex> QuadAt(float left, float width, float alpha) {
    const platform::Color color = {.a = alpha};
    return {{.x = left, .y = 0, .color = color},
            {.x = left + width, .y = 0, .color = color},
            {.x = left + width, .y = kHeight, .color = color},
            {.x = left, .y = kHeight, .color = color}};
  }

  HiddenTriangles::Piece PieceOf(int run, const MaterialPtr& material,
                                 const std::vector<Vertex>& corners, bool mayCover) {
    return {.run = run,
            .material = material.get(),
            .vertices = corners,
            .indices = kQuad,
            .mayCover = mayCover};
  }

  MaterialPtr square_ = MaterialWritingDepth();
  MaterialPtr cover_ = MaterialWritingDepth();
  MaterialPtr sprite_ = MaterialWritingDepth();
  HiddenTriangles search_;
};

// A see-through sprite that writes depth in the cover's run, drawn before it, may let the square
// under the cover show: the square is left out only where the sprite is not, frame by frame, while
// the cover and the square stay as they were.
TEST_F(HiddenTrianglesTest, ASeeThroughSpriteOfTheCoversRunKeepsWhatLiesUnderItWhereverItMoves) {
  const std::vector<Vertex> square = QuadAt(2, 2, 1);
  const std::vector<Vertex> cover = QuadAt(0, 8, 1);
  for (const float spriteLeft : {10.0f, 2.0f, 10.0f, 2.0f}) {
    SCOPED_TRACE(spriteLeft);
    const std::vector<Vertex> sprite = QuadAt(spriteLeft, 2, kSeeThrough);
    const std::vector<HiddenTriangles::Piece> pieces = {PieceOf(0, square_, square, false),
                                                        PieceOf(1, sprite_, sprite, false),
                                                        PieceOf(1, cover_, cover, true)};
    const auto kept = search_.Find(pieces, kWidth, kHeight);
    ASSERT_EQ(kept.size(), pieces.size());
    const bool squareLeftOut = kept[0].has_value() && kept[0]->empty();
    EXPECT_EQ(squareLeftOut, spriteLeft != 2.0f);
  }
}

// A square is left out exactly where the cover holds all the pixels that it can reach, and not
// where a see-through sprite of the cover's run lies over it.
TEST_F(HiddenTrianglesTest, ASquareIsLeftOutWhereverTheCoverHoldsAllItsPixels) {
  constexpr int kWideTarget = 200;
  struct Case {
    float left;
    float width;
    bool leftOut;
  };
  const Case squares[] = {
      {60, 10, true},    // well inside
      {2, 90, true},     // from a few pixels after the cover's left edge
      {130, 55, true},   // to a few pixels short of its right edge
      {120, 80, false},  // beyond the cover's edge
      {186, 10, false},  // across it
      {96, 18, false},   // under the sprite
      {112, 10, true},   // beside the sprite
  };
  const std::vector<Vertex> cover = QuadAt(0, 190, 1);
  const std::vector<Vertex> sprite = QuadAt(100, 10, kSeeThrough);
  std::vector<std::vector<Vertex>> corners;
  for (const Case& square : squares) corners.push_back(QuadAt(square.left, square.width, 1));
  std::vector<HiddenTriangles::Piece> pieces;
  for (const std::vector<Vertex>& square : corners) {
    pieces.push_back(PieceOf(0, square_, square, false));
  }
  pieces.push_back(PieceOf(1, sprite_, sprite, false));
  pieces.push_back(PieceOf(1, cover_, cover, true));
  const auto kept = search_.Find(pieces, kWideTarget, kHeight);
  for (size_t nth = 0; nth < std::size(squares); ++nth) {
    SCOPED_TRACE(squares[nth].left);
    EXPECT_EQ(kept[nth].has_value() && kept[nth]->empty(), squares[nth].leftOut);
  }
}

// The map holds a bit for each pixel, a word of them at a time: covers, bars and the reaches asked
// about meet and cross the words' edges, lifting the bars frees their pixels for later covers, and
// a reset forgets what both held.
TEST(CoverMapTest, HidesWhatCoversHoldAcrossTheWordsOfARow) {
  constexpr int kMapWidth = 200;
  constexpr int kMapHeight = 4;
  using platform::PixelRect;
  struct Case {
    PixelRect reach;
    bool hidden;
  };
  CoverMap map(kMapWidth, kMapHeight);
  map.Bar({60, 0, 10, 2});  // across the first word's edge, in the lower two rows
  map.Cover({0, 0, 128, kMapHeight});
  map.Cover({128, 0, 72, kMapHeight});
  const Case cases[] = {
      {{0, 0, 60, kMapHeight}, true},  // up to the bar
      {{63, 0, 2, 1}, false},          // under the bar, on both sides of the word's edge
      {{60, 2, 10, 2}, true},          // above the bar
      {{100, 0, 56, 1}, true},         // across the edge where the two covers meet
      {{10, 2, 180, 2}, true},         // over a whole word, and parts of those beside it
      {{10, 0, 180, 2}, false},        // and so over the bar
      {{190, 1, 40, 2}, true},         // beyond the map, where nothing is drawn
      {{0, 0, 0, 0}, false},           // nothing at all
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.reach.x << ", " << test.reach.y);
    EXPECT_EQ(map.Hides(test.reach), test.hidden);
  }

  map.UnbarAll();
  map.Bar({66, 0, 4, 1});  // a bar after the lift still holds, and only where it lies
  map.Cover({60, 0, 10, 2});
  EXPECT_TRUE(map.Hides({60, 0, 6, 2})) << "the lifted bar no longer keeps its pixels out";
  EXPECT_TRUE(map.Hides({66, 1, 4, 1}));
  EXPECT_FALSE(map.Hides({66, 0, 4, 1})) << "but the new one does";

  map.Reset(kMapWidth, kMapHeight);
  EXPECT_FALSE(map.Hides({0, 0, 10, 1}));
  map.Cover({0, 0, kMapWidth, 1});
  EXPECT_TRUE(map.Hides({60, 0, 10, 1})) << "the bar is gone with the reset";
  EXPECT_FALSE(map.Hides({60, 0, 10, 2})) << "and so is the cover of the rows above";
}

}  // namespace
}  // namespace fw::test
