// Matrices, coordinates and the state stacks, which need no pixels.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image_transform.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/media/font.h"

namespace fw {
namespace {

using G = Graphics;

// A Pre call acts on the point before the steps already in the matrix, a Post call after them: 1 *
// 2 + 10 = 12 against (1 + 10) * 2 = 22.
TEST(MatrixTest, PreActsBeforeAndPostAfter) {
  EXPECT_EQ(Matrix().PreTranslate(10, 0).PreScale(2, 2).Map(1, 1), (Vec2{12, 2}));
  EXPECT_EQ(Matrix().PostTranslate(10, 0).PostScale(2, 2).Map(1, 1), (Vec2{22, 2}));
  EXPECT_EQ(Matrix::Scale(2, 3, 10, 10).Map(11, 11), (Vec2{12, 13}));

  const Vec2 turned = Matrix().PreRotate(90, 5, 5).Map(6, 5);
  EXPECT_NEAR(turned.x, 5, 1e-3);
  EXPECT_NEAR(turned.y, 6, 1e-3);

  // This maps p to 2p + (1, 0). Concatenated with itself it takes (1, 1) to (3, 2) and on to (7,
  // 4), so PreConcat must not overwrite entries it still has to read from its argument.
  Matrix squared = Matrix::Scale(2, 2).PostTranslate(1, 0);
  EXPECT_EQ(squared.PreConcat(squared).Map(1, 1), (Vec2{7, 4}));
  // The refused scale must leave the matrix untouched, which the next line checks.
  EXPECT_THROW(squared.PreScale(NAN, 1, 3, 3), ArgumentException);
  EXPECT_EQ(squared.Map(1, 1), (Vec2{7, 4}));
}

TEST(ImageTransformTest, PlacesInFixedPoint) {
  ImageTransform placement;
  placement.SetPosition(10, 20);
  // 1.0 is 4096 here, so the offsets are 10 * 4096 and 20 * 4096.
  EXPECT_EQ(placement.GetTransform(), (ImageTransform::Fixed{4096, 0, 40960, 0, 4096, 81920}));
  placement.SetScale(2);
  EXPECT_EQ(placement.GetTransform(true)[0], 4096);
  EXPECT_EQ(ImageTransform::GetPoint(100, 50, 2, 2, 0, 10, 5), (Vec2i{120, 60}));
}

TEST(ColorTest, BytesClampAndSurviveTheRoundTrip) {
  EXPECT_EQ(G::GetColorOfRGB(300, -5, 128), static_cast<int>(0xFFFF0080));
  // 0.5 * 255 = 127.5 is cut down to 0x7F, not rounded up to 0x80.
  EXPECT_EQ(G::ColorToArgb({1.2f, 0.5f, -0.1f, 1}), static_cast<int>(0xFFFF7F00));
  for (int byte = 0; byte <= 255; ++byte) {
    const int color = G::GetColorOfRGB(byte, byte, byte, byte);
    ASSERT_EQ(G::ColorToArgb(G::ArgbToColor(color)), color);
  }
}

class GraphicsStateTest : public testing::Test {
 protected:
  GraphicsStateTest() { g.ResetRender(); }

  Graphics g;
};

TEST_F(GraphicsStateTest, PointsPassThroughLocalMatricesOriginScaleAndRenderRect) {
  g.Scale(150);
  g.SetRenderRect(3, 3, 50, 50);
  // 3 * 1.5 = 4.5 is cut to 4, while the size is 50 * 1.5 = 75.
  EXPECT_EQ(g.GetClip(), (BoxI{4, 4, 75, 75}));
  g.SetOrigin(5, 0);
  g.PushMatrix(Matrix::Scale(2, 2));
  g.PushMatrix(Matrix::Translate(1, 0));
  // The matrix pushed last acts first: (1, 1) moves to (2, 1), doubles to (4, 2), gains the origin
  // for (9, 2), scales to (13.5, 3) and then gains the render rectangle's 4. The GUI variant
  // leaves out that last step.
  EXPECT_EQ(g.GetTransPoint(1, 1), (Vec2{4 + 1.5f * (4 + 5), 4 + 1.5f * 2}));
  EXPECT_EQ(g.GetTransPointGUI(1, 1), (Vec2{13.5f, 3}));
}

TEST_F(GraphicsStateTest, ANestedLocalSystemLiesInItsParentsSpace) {
  g.PushMatrix(Matrix::Scale(2, 2));
  g.BeginLocalCoordination(5, 5);
  EXPECT_EQ(g.GetTransPoint(1, 0), (Vec2{7, 5}));

  g.PushMatrix(Matrix::Scale(10, 10));
  float x = 3;
  float y = 0;
  EXPECT_TRUE(g.BeginRenderMatrix(x, y));
  EXPECT_EQ(g.GetTransPoint(x + 1, y), (Vec2{5 + 2 * (3 + 10), 5}));
  g.EndRenderMatrix();
  g.PopMatrix();
  g.EndLocalCoordination();
  EXPECT_EQ(g.GetScreenMatrix(), Matrix::Scale(2, 2));
}

TEST_F(GraphicsStateTest, ClipsRoundToPixelsAndNeverTurnInsideOut) {
  g.SetClip(10.5f, 20.995f, 5, 5);
  EXPECT_EQ(g.GetClipRegion(), (Rectangle{10, 21, 15, 26}));
  g.ClipRect(200, 200, 10, 10);
  // The two areas do not meet, so the size stops at 0 instead of turning negative.
  EXPECT_EQ(g.GetClip(), (BoxI{200, 200, 0, 0}));
}

TEST_F(GraphicsStateTest, EndStateUndoesUnbalancedPushes) {
  const BoxI screen = g.GetClip();
  g.EndState();
  // Pushed before BeginState, this mode outlasts the EndState below. Its second 128 reads back as
  // 127, which keeps the sum of both at 255.
  g.PushRenderMode(G::OP_ADD, 128, 128);
  g.BeginState();
  g.PushClip(1, 1, 2, 2);
  g.PushClip(3, 3, 4, 4);
  g.PushFont(Font::SIZE_LARGE);
  g.PushRenderMode(G::OP_SUB, 1, 2);
  g.PushBlendMode(G::BLEND_LIGHT, G::RED);
  g.PushMatrix(Matrix::Scale(3, 3));
  g.PushOrigin(7, 7);
  g.PushRenderQueue(5);
  g.PushClipEnable(false);
  g.PushImageClip(0, 0, 1, 1);
  g.EndState();

  EXPECT_EQ(g.GetClip(), screen);
  EXPECT_EQ(g.GetFont().GetHeight(), 12);
  EXPECT_EQ(g.GetPaintState().render, (RenderMode{G::OP_ADD, 128, 127}));
  EXPECT_EQ(g.GetBlendMode(), G::BLEND_NONE);
  EXPECT_TRUE(g.GetScreenMatrix().IsIdentity());
  EXPECT_EQ(g.GetRenderQueue(), 0);
  EXPECT_TRUE(g.IsClipEnable());
  EXPECT_FALSE(g.GetImageClip());
  EXPECT_THROW(g.SetBlendMode(4, 0), ArgumentException);
}

TEST_F(GraphicsStateTest, APoppedDepthOffsetTakesEffectWithTheNextDepth) {
  const MeshManager& meshes = g.GetMeshManager();
  g.SetDepthOffset(2);
  g.PushDepthOffset(3);
  g.PopDepthOffset();
  // Nested offsets add up, 100 * (2 + 3) = 500, and the pop alone does not move the depth. The
  // next SetDepth uses the remaining offset: 100 * (1.5 + 2) = 350.
  EXPECT_EQ(meshes.CurrentDepth, 750'000 - 500);
  g.SetDepth(1.5f);
  EXPECT_EQ(meshes.CurrentDepth, 750'000 - 350);
  g.GetMeshManager().SetDepthFront();
  EXPECT_EQ(meshes.CurrentDepth, 750'000 - 500);
}

}  // namespace
}  // namespace fw
