/*
 * Checks that drawing calls gathered into batches still look as if they were painted in the right
 * order, and that materials and mesh builders are shared and released as intended. Picture tests
 * draw overlapping bars or images in one frame and compare the pixels, written as letters.
 * Wherever two shapes overlap, the letter tells which one won. The other tests count draw calls,
 * compare material keys, or repeat flushes and sweeps until unused objects go.
 */
#include "framework/base/log.h"
#include "framework/graphics/graphics_hooks.h"
#include "framework/graphics/material_manager.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/media/image.h"
#include "tests/support/screen_fixture.h"

namespace fw::test {
namespace {

using G = Graphics;
using Rows = std::vector<std::string>;
using BatchingTest = ScreenTest;

TEST_F(BatchingTest, LayersOutrankDepthAndDepthOutranksCallOrder) {
  const Snapshot shot = BatchedFrame([](Graphics& g) {
    const auto bar = [&](int layer, float depth, int x, int color) {
      g.GetMeshManager().SetDepthLayer(layer);
      g.SetDepth(depth);
      g.FillRect(x, 0, 3, 1, color);
    };
    g.UpdateGLClip();  // writing the clip flushes, which starts the layers afresh
    // Neighbouring bars share one column. In column 2 layer 3 beats layer 1 despite its lower
    // depth, in column 4 depth 50 beats 10, and in column 6 layer 1 beats layer 0 although that
    // one has depth 900 and comes last.
    bar(3, -50, 0, G::RED);
    bar(1, 50, 2, G::LIME);
    bar(1, 10, 4, G::BLUE);
    bar(0, 900, 6, G::WHITE);
  });
  EXPECT_EQ(shot.Letters(0, 0, 10, 1), Rows{"RRRGGBBWW."});
}

// A layer that spans the whole depth range has no room to move nearer than the one below it.
TEST_F(BatchingTest, ALayerWithNoRoomToMoveNearerIsDrawnOverClearedDepth) {
  constexpr float kNearest = 750'000;
  constexpr float kFarthest = -749'999;
  const Snapshot shot = BatchedFrame([](Graphics& g) {
    const auto bar = [&](int layer, float depth, int x, int width, int color) {
      g.GetMeshManager().SetDepthLayer(layer);
      g.SetDepth(depth);
      g.FillRect(x, 0, width, 1, color);
    };
    g.UpdateGLClip();
    bar(0, kNearest, 0, 3, G::RED);
    bar(1, kNearest, 2, 2, G::BLUE);
    bar(1, kFarthest, 1, 3, G::LIME);  // later, but behind the blue
  });
  // Column 1 shows lime over red, as its layer is higher although its depth is the farthest. In
  // columns 2 and 3 blue stays over lime within the same layer.
  EXPECT_EQ(shot.Letters(0, 0, 5, 1), Rows{"RGBB."});
}

TEST_F(BatchingTest, OrderSurvivesNegativeDepthsAndFullGroups) {
  const ImagePtr green = ImageOfLetters({"G"});
  const Snapshot shot = BatchedFrame([&](Graphics& g) {
    // So many rectangles push the current depth below zero, and the draws that follow must still
    // land on top.
    for (int i = 0; i < 20'000; ++i) g.FillRect(i % 3, 0, 1, 1, G::RED);
    EXPECT_LT(g.GetMeshManager().CurrentDepth, 0);
    g.DrawImage(green, 1, 0);
    g.DrawImage(green, 2, 0);
    g.FillRect(2, 0, 1, 1, G::BLUE);
  });
  EXPECT_EQ(shot.Letters(0, 0, 3, 1), Rows{"RGB"});
}

TEST_F(BatchingTest, WhatFollowsABracketIsNotHiddenByIt) {
  const Snapshot shot = Frame([](Graphics& g) {
    g.BeginGLRender(true);
    g.SetDepth(9000);
    g.FillRect(0, 0, 3, 1, G::RED);
    g.BeginGLRender(true);
    g.FillRect(1, 0, 2, 1, G::LIME);
    g.EndGLRender(false);
    // Brackets nest: closing the inner one leaves the outer one open.
    EXPECT_TRUE(g.IsGLRender());
    g.EndGLRender(false);
    // Drawn after the bracket without a depth of its own, this must still cover what was drawn
    // inside at depth 9000.
    g.FillRect(2, 0, 1, 1, G::BLUE);
  });
  EXPECT_EQ(shot.Letters(0, 0, 3, 1), Rows{"RGB"});
}

TEST_F(BatchingTest, OneDrawServesAMaterialAndOneStencilWriteAClip) {
  const ImagePtr sprite = ImageOfLetters({"R "});
  sprite->SetName("sprite");
  Log::StartLogDrawCall();
  BatchedFrame([&](Graphics& g) {
    // Images and shapes alternate and the shapes change colour, yet ten of each end up in one draw
    // per material.
    for (int i = 0; i < 10; ++i) {
      g.DrawImage(sprite, i, 0);
      g.FillRect(i, 1, 1, 1, G::GetColorOfRGB(i, 0, 0));
    }
  });
  const auto& calls = Log::EndLogDrawCall();
  EXPECT_EQ(calls.at("2450 Pelmo/Unc/ClippedTexture-Alpha : sprite"), 1);
  EXPECT_EQ(calls.at("2000 Pelmo/ClippedShape"), 1);
  EXPECT_EQ(calls.at("* UpdateGLClip"), 1);
}

TEST_F(BatchingTest, AForcedMaterialOverridesTheRenderMode) {
  const auto tinting = std::make_shared<Shader>(
      ShaderBuilder::Describe(ShaderBuilder::NAMEBIT_TEXTURE | ShaderBuilder::NAMEBIT_BLEND));
  const Material::Property properties[] = {{Material::BLEND_COLOR, ColorF{0, 0, 1}},
                                           {Material::BLEND_ALPHA, 1.0f}};
  MaterialManager& materials = MaterialManager::GetInstance();
  const MaterialPtr blue = materials.GetMaterial(tinting, nullptr, properties);
  // Asking again with the same shader and properties gives the same object.
  EXPECT_EQ(materials.GetMaterial(tinting, nullptr, properties), blue);

  const ImagePtr image = ImageOfLetters({"R G"});
  const Snapshot shot = BatchedFrame([&](Graphics& g) {
    g.SetRenderMode(G::OP_SUB, 100, 100);
    g.SetMaterial(blue);
    g.DrawImage(image, 0, 0);
    // The forced material stays set until it is cleared, so it is taken back within the frame.
    g.SetMaterial(nullptr);
  });
  // Full blending turns both opaque pixels blue, while the transparent one in the middle stays
  // empty.
  EXPECT_EQ(shot.Letters(0, 0, 3, 1), Rows{"B.B"});
}

TEST(MeshManagerTest, BuildersGoWhenIdleUnderAMainWindowOrWhenTheirImageDoes) {
  const ImagePtr image = ImageOfLetters({"R"});
  Graphics g;
  g.ResetRender();
  g.BeginGLRender(false);
  g.DrawImage(image, 0, 0);
  g.FillRect(0, 0, 1, 1);
  MeshManager& meshes = g.GetMeshManager();
  image->Dispose();
  EXPECT_TRUE(meshes.CheckBrokenMesh());
  for (int i = 0; i < 200; ++i) g.FlushGLRender(true);
  // The disposed image's builder is gone, but 200 idle flushes without a main window on top leave
  // the rectangle's builder alone.
  EXPECT_EQ(meshes.GetBuilderCount(), 1);

  GraphicsHooks::GetInstance().isMainWindowOnTop = [] { return true; };
  // The hooks are shared by the whole program, so they are reset however the test ends.
  const ScopeExit restore([] { GraphicsHooks::GetInstance() = {}; });
  for (int i = 0; i < 99; ++i) g.FlushGLRender(true);
  EXPECT_EQ(meshes.GetBuilderCount(), 1);
  // With a main window on top, the hundredth idle flush removes the builder; the 200 before the
  // hook was set did not count.
  g.FlushGLRender(true);
  EXPECT_EQ(meshes.GetBuilderCount(), 0);
}

TEST(MaterialTest, KeysTellTheShaderTheBlendColourAndTheQueue) {
  const ImagePtr opaque = ImageOfLetters({"R"});
  const BlendMode red = {BlendMode::COLOR, G::RED, {1, 0, 0, 1}};
  const ColorF tint[] = {{1, 1, 0.9f}};
  // Each row pairs a paint state and a shader request with the expected key. An alpha of 0.5 gives
  // Trans, but 0.005 gives plain Alpha. Adding with a second strength of 0 yields the same key as
  // no mode at all. A clip region drops the red blend from the key, whereas the blend alone
  // appends its colour, and a queue of 10 adds "q+10".
  const struct {
    PaintState state;
    ShaderRequest request;
    const char* key;
  } cases[] = {
      {{}, {}, "Pelmo/Unc/Texture-Opaque"},
      {{.render = {G::OP_ADD, 255, 0}}, {}, "Pelmo/Unc/Texture-Opaque"},
      {{}, {.colors = tint}, "Pelmo/Texture-Opaque"},
      {{}, {.alpha = 0.5f}, "Pelmo/Texture-Trans"},
      {{}, {.alpha = 0.005f}, "Pelmo/Texture-Alpha"},
      {{}, {.opaTransOrder = OpaTransOrder::Translucent}, "Pelmo/Unc/Texture-TransOT2"},
      {{.render = {G::OP_ADD, 255, 255}}, {}, "Pelmo/Texture-Add1-Trans"},
      {{.render = {G::OP_SUB, 0, 128}, .gui = true}, {}, "Pelmo/GUI/Texture-Sub2"},
      {{.gui = true, .setFigureClip = true, .figureClipMask = true}, {}, "Pelmo/GUI/Mask/Texture"},
      {{.blend = red}, {.clipRegion = true}, "Pelmo/Clip/Texture"},
      {{.blend = red, .renderQueue = 10},
       {},
       "Pelmo/TextureBlend-Opaque:RGBA(1.000, 0.000, 0.000, 1.000),q+10"},
      {{}, {.clearDepth = true, .clearColor = true}, "Pelmo/Clear/ColorDepth"},
  };
  for (const auto& [state, request, key] : cases) {
    EXPECT_EQ(MaterialManager::GetInstance().GetMaterial(state, opaque, request)->key_, key);
  }
}

TEST(MaterialTest, TheSweepKeepsUntintedMaterialsLonger) {
  MaterialManager& materials = MaterialManager::GetInstance();
  const MaterialPtr untinted = materials.GetMaterial({}, ImageOfLetters({"R"}));
  const MaterialPtr tinted = materials.GetMaterial({}, ImageOfLetters({"R"}), {.alpha = 0.5f});
  for (int sweep = 1; sweep <= 500; ++sweep) {
    materials.RemoveInvalidMaterials();
    // The tinted material goes at sweep 51 and the untinted one at sweep 500. The pointers held
    // here do not prevent that, as disposal is a state of the material and not the end of the
    // object.
    ASSERT_EQ(tinted->IsDisposed(), sweep >= 51);
    ASSERT_EQ(untinted->IsDisposed(), sweep >= 500);
  }
}

}  // namespace
}  // namespace fw::test
