#include "platform/gpu/indexed_texels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/gpu/gl/gl_gpu.h"
#include "platform/gpu/gl/gl_texture.h"
#include "platform/gpu/soft/soft_compositor.h"
#include "tests/platform/gpu/whole_texels.h"

namespace platform {
namespace {

using test::WriteWhole;

constexpr int kTexelBytes = 4;

// Texels of `colors` distinct colours at most, some of them translucent or clear.
std::vector<uint8_t> PictureOf(int width, int height, uint32_t colors, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * kTexelBytes);
  for (size_t texel = 0; texel < rgba.size(); texel += kTexelBytes) {
    const uint32_t nth = random() % colors;
    const std::array<uint8_t, kTexelBytes> color = {
        static_cast<uint8_t>(nth * 37), static_cast<uint8_t>(nth >> 8), static_cast<uint8_t>(seed),
        static_cast<uint8_t>(nth % 4 == 0 ? 0xff : nth * 11)};
    std::memcpy(&rgba[texel], color.data(), kTexelBytes);
  }
  return rgba;
}

class IndexedTexelsTest : public testing::Test {
 protected:
  static constexpr int kWidth = 23;
  static constexpr int kHeight = 17;

  IndexedTexelsTest() : indexed_(kWidth, kHeight), whole_(kWidth * kHeight * kTexelBytes, 0) {}

  bool Write(const PixelRect& area, uint32_t colors, uint32_t seed) {
    const std::vector<uint8_t> rgba = PictureOf(area.width, area.height, colors, seed);
    const bool written = indexed_.Write(area, rgba);
    if (written) WriteWhole(whole_, kWidth, kHeight, area, rgba);
    return written;
  }

  // Every texel, read as the compositor reads it, is the colour that the writes left there.
  void ExpectReadAsWhole() {
    EXPECT_EQ(indexed_.Expanded(), whole_);
    const TexelsOf texels = {.width = kWidth, .height = kHeight, .indexed = &indexed_};
    const TexelWindow window = texels.Within({0, 0, kWidth, kHeight});
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t* kept = &whole_[(static_cast<size_t>(y) * kWidth + x) * kTexelBytes];
        if (std::memcmp(window.ColorAt(x, y), kept, kTexelBytes) != 0) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
  }

  IndexedTexels indexed_;
  std::vector<uint8_t> whole_;
};

TEST_F(IndexedTexelsTest, ReadsAsTheWholeTexelsThatItsWritesLeft) {
  ExpectReadAsWhole();  // clear, as a new texture is
  EXPECT_TRUE(Write({0, 0, kWidth, kHeight}, 40, 1));
  ExpectReadAsWhole();
  // Over part of it, and beyond its corners.
  EXPECT_TRUE(Write({5, 3, 9, 6}, 40, 2));
  EXPECT_TRUE(Write({-4, -3, 8, 7}, 30, 3));
  EXPECT_TRUE(Write({kWidth - 2, kHeight - 3, 9, 9}, 30, 4));
  EXPECT_TRUE(Write({kWidth + 1, 0, 4, 4}, 30, 5));  // wholly beyond it
  ExpectReadAsWhole();
  // A byte a texel, and the palette.
  EXPECT_LE(indexed_.HeldBytes(), kWidth * kHeight + IndexedTexels::kMostColors * kTexelBytes);
}

// A write whose colours the palette cannot take changes nothing, and the texels keep the colours
// that they had; the palette's colours can still be written.
TEST_F(IndexedTexelsTest, RefusesAWriteOfMoreColoursThanAPaletteHolds) {
  EXPECT_TRUE(Write({0, 0, kWidth, kHeight}, 200, 1));
  EXPECT_FALSE(Write({0, 0, kWidth, kHeight}, 200, 2));
  ExpectReadAsWhole();
  std::vector<uint8_t> again(size_t{4} * 4 * kTexelBytes);
  std::copy_n(whole_.begin(), again.size(), again.begin());
  EXPECT_TRUE(indexed_.Write({10, 10, 4, 4}, again));
  WriteWhole(whole_, kWidth, kHeight, {10, 10, 4, 4}, again);
  ExpectReadAsWhole();
}

// A picture that the compositor reads from indexed texels draws as it does from whole ones, as it
// is, tinted, reduced and mirrored.
TEST(IndexedTexelsCompositorTest, ComposesFromIndexedTexelsAsFromWholeOnes) {
  constexpr int kSize = 32;
  const std::vector<uint8_t> picture = PictureOf(kSize, kSize, 60, 7);
  IndexedTexels indexed(kSize, kSize);
  ASSERT_TRUE(indexed.Write({0, 0, kSize, kSize}, picture));
  const TexelsOf whole = {kSize, kSize, picture};
  const TexelsOf fromIndexed = {.width = kSize, .height = kSize, .indexed = &indexed};
  const std::unique_ptr<Gpu> gpu = MakeHeadlessGlGpu(1, 1);
  const TexturePtr texture = gpu->CreateTexture(kSize, kSize);
  texture->Upload(picture);
  const std::vector<std::pair<std::string, RenderState>> states = {
      {"as it is", {.colorSource = ColorSource::Texture, .alphaTest = AlphaTest::Visible}},
      {"tinted, blended", {.colorSource = ColorSource::TextureTimesVertex}},
      {"pulled toward a colour",
       {.colorSource = ColorSource::BlendedTextureTimesVertex,
        .blendColor = {0.2f, 0.9f, 0.4f, 0.5f}}},
  };
  const std::vector<test::TexturedQuad> quads = {
      {0, 0, 32, 32, 0, 0, 1, 1},
      {3.25f, 5.75f, 19.25f, 21.75f, 1, 0, 0, 1},
      {10, 10, 16, 30, 0.3f, 0.1f, 0.45f, 0.9f},
  };
  const Color tint = {0.5f, 0.75f, 1, 0.8f};
  for (const auto& [name, state] : states) {
    SCOPED_TRACE(name);
    test::ExpectComposedAlike(whole, fromIndexed, *texture, state, quads, tint);
  }
}

// A texture keeps its texels indexed while their colours fit a palette, and whole once an upload
// brings more; the compositor and then the renderer draw it as uploaded either way.
TEST(IndexedTexelsGpuTest, BothDrawAPictureOfFewColoursAndOfMany) {
  constexpr int kSize = 20;
  const std::unique_ptr<Gpu> gpu = MakeHeadlessGlGpu(kSize, kSize);
  const TexturePtr target = gpu->CreateRenderTarget(kSize, kSize);
  const TexturePtr picture = gpu->CreateTexture(kSize, kSize);
  std::vector<uint8_t> texels = PictureOf(kSize, kSize, 50, 4);
  picture->Upload(texels);
  const test::WholeTextureCopy copy(*picture);
  const DrawCall& call = copy.Call();
  const auto expectBothDraw = [&](const std::vector<uint8_t>& expected) {
    gpu->BindTarget(target);
    gpu->Draw(call);
    EXPECT_EQ(gpu->ReadPixels({0, 0, kSize, kSize}), expected);
    gpu->BindTarget(nullptr);
    gpu->Draw(call);
    EXPECT_EQ(gpu->ReadPixels({0, 0, kSize, kSize}), expected);
  };
  {
    SCOPED_TRACE("indexed");
    gpu->BindTarget(target);
    gpu->Draw(call);
    EXPECT_EQ(gpu->ReadPixels({0, 0, kSize, kSize}), texels);
    // The renderer has not sampled it yet: its texels came from the palette.
    EXPECT_EQ(dynamic_cast<const GlTexture&>(*picture).Names().texture, 0u);
    expectBothDraw(texels);
  }
  {
    SCOPED_TRACE("whole, from an upload of a colour a texel");
    constexpr PixelRect kMost = {2, 1, 18, 19};
    std::vector<uint8_t> many(static_cast<size_t>(kMost.width) * kMost.height * kTexelBytes);
    for (size_t texel = 0; texel * kTexelBytes < many.size(); ++texel) {
      const std::array<uint8_t, kTexelBytes> color = {static_cast<uint8_t>(texel),
                                                      static_cast<uint8_t>(texel >> 8), 0x55, 0xff};
      std::memcpy(&many[texel * kTexelBytes], color.data(), kTexelBytes);
    }
    picture->Upload(kMost, many);
    WriteWhole(texels, kSize, kSize, kMost, many);
    expectBothDraw(texels);
  }
}

}  // namespace
}  // namespace platform
