#include "platform/gpu/packed_texels.h"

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
constexpr int kBlock = PackedTexels::kBlockSide;

// A sprite sheet's texels: mostly clear, a few colours, and one block's worth of many.
std::vector<uint8_t> SheetOf(int width, int height, uint32_t seed) {
  std::mt19937 random(seed);
  constexpr std::array<uint32_t, 4> kInks = {0xff203040, 0xff8090a0, 0x80ffffff, 0xff00ff00};
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * kTexelBytes, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool figure = (x / 5 + y / 7) % 3 == 0;
      const bool noisy = x >= kBlock && x < 2 * kBlock && y < kBlock;
      uint32_t texel = figure ? kInks[random() % kInks.size()] : 0;
      if (noisy) texel = random();
      std::memcpy(&rgba[(static_cast<size_t>(y) * width + x) * kTexelBytes], &texel, kTexelBytes);
    }
  }
  return rgba;
}

class PackedTexelsTest : public testing::Test {
 protected:
  static constexpr int kWidth = 45;  // its right and top blocks reach beyond it
  static constexpr int kHeight = 37;

  PackedTexelsTest() : packed_(kWidth, kHeight), whole_(kWidth * kHeight * kTexelBytes, 0) {}

  void Write(const PixelRect& area, uint32_t seed) {
    const std::vector<uint8_t> rgba = SheetOf(area.width, area.height, seed);
    packed_.Write(area, rgba);
    WriteWhole(whole_, kWidth, kHeight, area, rgba);
  }

  void ExpectWindowAsWhole(const PixelRect& area) {
    const TexelWindow window = packed_.Within(area);
    int differing = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) {
        const uint8_t* read = window.ColorAt(x, y);
        const uint8_t* kept = &whole_[(static_cast<size_t>(y) * kWidth + x) * kTexelBytes];
        if (std::memcmp(read, kept, kTexelBytes) != 0) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
  }

  PackedTexels packed_;
  std::vector<uint8_t> whole_;
};

TEST_F(PackedTexelsTest, ReadsEveryWindowAsTheWholeTexelsHoldIt) {
  EXPECT_TRUE(packed_.IsEmpty());
  Write({0, 0, kWidth, kHeight}, 1);
  // Over part of the first, and beyond the texture's corner.
  Write({10, 12, 30, 20}, 2);
  Write({38, 30, 12, 12}, 3);
  EXPECT_FALSE(packed_.IsEmpty());
  const std::vector<std::pair<std::string, PixelRect>> windows = {
      {"within a block", {2, 3, 9, 10}},
      {"across blocks", {12, 10, 8, 9}},
      {"across three rows of blocks", {30, 1, 3, 35}},
      {"a texel at the far corner", {kWidth - 1, kHeight - 1, 1, 1}},
      {"the many-coloured block", {kBlock, 0, kBlock, kBlock}},
      {"all of it", {0, 0, kWidth, kHeight}},
  };
  for (const auto& [name, area] : windows) {
    SCOPED_TRACE(name);
    ExpectWindowAsWhole(area);
  }
  // Written again after being read, a block reads as written.
  Write({4, 4, 20, 20}, 4);
  for (const auto& [name, area] : windows) {
    SCOPED_TRACE(name + " after another write");
    ExpectWindowAsWhole(area);
  }
  // Unpacked again after letting go, and written while unpacked alone.
  packed_.LetGoOfUnread();
  packed_.LetGoOfUnread();
  Write({20, 2, 9, 30}, 5);
  for (const auto& [name, area] : windows) {
    SCOPED_TRACE(name + " after letting go");
    ExpectWindowAsWhole(area);
  }
}

TEST_F(PackedTexelsTest, HoldsWholeOnlyTheBlocksThatWereRead) {
  Write({0, 0, kWidth, kHeight}, 1);
  const size_t whole = whole_.size();
  const size_t packed = packed_.HeldBytes();
  EXPECT_LT(packed, whole / 2);
  // A block read is held beside its packed form as an index a byte, once.
  constexpr size_t kBlockBytes = size_t{kBlock} * kBlock;
  packed_.Within({1, 1, 4, 4});
  const size_t oneRead = packed_.HeldBytes();
  EXPECT_EQ(oneRead, packed + kBlockBytes);
  packed_.Within({1, 1, 4, 4});
  EXPECT_EQ(packed_.HeldBytes(), oneRead);
  packed_.Within({1, 1, 20, 4});
  EXPECT_EQ(packed_.HeldBytes(), oneRead + kBlockBytes);
  // Letting go keeps the blocks read since it last did, and then only those read after that.
  packed_.LetGoOfUnread();
  EXPECT_EQ(packed_.HeldBytes(), oneRead + kBlockBytes);
  packed_.Within({2, 2, 1, 1});
  packed_.LetGoOfUnread();
  EXPECT_EQ(packed_.HeldBytes(), oneRead);
  packed_.LetGoOfUnread();
  EXPECT_EQ(packed_.HeldBytes(), packed);
  // A block of clear texels is read without being unpacked.
  packed_.Write({32, 16, 13, 16}, std::vector<uint8_t>(13 * 16 * kTexelBytes, 0));
  const size_t beforeClear = packed_.HeldBytes();
  packed_.Within({33, 17, 3, 3});
  EXPECT_EQ(packed_.HeldBytes(), beforeClear);
}

// A picture is uploaded a row at a time, from its top: each block is packed once its rows are all
// written, or once a draw reads the texels, and holds what one write of the whole would.
TEST_F(PackedTexelsTest, APictureWrittenARowAtATimeIsPackedAsOneWrittenWhole) {
  Write({0, 0, kWidth, kHeight}, 1);
  const size_t packedWhole = packed_.HeldBytes();
  PackedTexels byRows(kWidth, kHeight);
  const size_t rowBytes = static_cast<size_t>(kWidth) * kTexelBytes;
  for (int row = kHeight - 1; row >= 0; --row) {
    byRows.Write({0, row, kWidth, 1}, std::span(whole_).subspan(row * rowBytes, rowBytes));
  }
  constexpr size_t kBlockBytes = size_t{kBlock} * kBlock * kTexelBytes;
  constexpr int kBlocksARow = (kWidth + kBlock - 1) / kBlock;
  EXPECT_LE(byRows.HeldBytes(), packedWhole + kBlocksARow * kBlockBytes);
  const TexelWindow corner = byRows.Within({kWidth - 1, kHeight - 1, 1, 1});
  EXPECT_EQ(std::memcmp(corner.ColorAt(kWidth - 1, kHeight - 1),
                        &whole_[whole_.size() - kTexelBytes], kTexelBytes),
            0);
  packed_.Within({kWidth - 1, kHeight - 1, 1, 1});
  EXPECT_EQ(byRows.HeldBytes(), packed_.HeldBytes());
}

TEST_F(PackedTexelsTest, GivesEachBlockThatIsNotClearForACopyOfTheWhole) {
  Write({0, 0, kWidth, kHeight}, 1);
  std::vector<uint8_t> copy(whole_.size(), 0);
  int blocks = 0;
  packed_.ForEachWritten([&](const PixelRect& block, std::span<const uint8_t> rgba) {
    ++blocks;
    WriteWhole(copy, kWidth, kHeight, block, {rgba.begin(), rgba.end()});
  });
  EXPECT_EQ(copy, whole_);
  packed_.Write({0, 0, kWidth, kBlock}, std::vector<uint8_t>(kWidth * kBlock * kTexelBytes, 0));
  int afterClearing = 0;
  packed_.ForEachWritten([&](const PixelRect&, std::span<const uint8_t>) { ++afterClearing; });
  constexpr int kBlocksARow = (kWidth + kBlock - 1) / kBlock;
  EXPECT_EQ(afterClearing, blocks - kBlocksARow);
}

// A picture that the compositor reads from packed texels draws as it does from whole ones, at one
// texel a pixel, reduced and mirrored, across the blocks.
TEST(PackedTexelsCompositorTest, ComposesFromPackedTexelsAsFromWholeOnes) {
  constexpr int kSize = 40;
  const std::vector<uint8_t> sheet = SheetOf(kSize, kSize, 9);
  PackedTexels packed(kSize, kSize);
  packed.Write({0, 0, kSize, kSize}, sheet);
  const TexelsOf whole = {kSize, kSize, sheet};
  const TexelsOf fromPacked = {.width = kSize, .height = kSize, .packed = &packed};
  const RenderState state = {.colorSource = ColorSource::Texture, .alphaTest = AlphaTest::Visible};
  const std::vector<test::TexturedQuad> quads = {
      {0, 0, 40, 40, 0, 0, 1, 1},
      {3.25f, 5.75f, 33.25f, 35.75f, 1, 0, 0, 1},
      {10, 10, 16, 30, 0.3f, 0.1f, 0.45f, 0.9f},
      {2, 3, 30, 37, 0.05f, 0.05f, 0.35f, 0.38f},  // within the first block
  };
  // The call's texture, for what it knows of its opaque texels.
  const std::unique_ptr<Gpu> gpu = MakeHeadlessGlGpu(1, 1);
  const TexturePtr texture = gpu->CreateTexture(kSize, kSize);
  texture->Upload(sheet);
  test::ExpectComposedAlike(whole, fromPacked, *texture, state, quads);
}

// A texture that keeps its texels packed is drawn from them by the compositor, and the renderer,
// sampling it later, takes them from the blocks.
TEST(PackedTexelsGpuTest, BothDrawAPictureKeptPacked) {
  constexpr int kSize = 20;
  const std::unique_ptr<Gpu> gpu = MakeHeadlessGlGpu(kSize, kSize);
  const TexturePtr target = gpu->CreateRenderTarget(kSize, kSize);
  const TexturePtr picture = gpu->CreateTexture(kSize, kSize);
  picture->KeepTexelsPacked();
  std::vector<uint8_t> texels = SheetOf(kSize, kSize, 4);
  for (size_t alpha = 3; alpha < texels.size(); alpha += kTexelBytes) texels[alpha] = 0xff;
  picture->Upload(texels);
  const test::WholeTextureCopy copy(*picture);
  const DrawCall& call = copy.Call();
  gpu->BindTarget(target);
  gpu->Draw(call);
  EXPECT_EQ(gpu->ReadPixels({0, 0, kSize, kSize}), texels);
  EXPECT_EQ(dynamic_cast<const GlTexture&>(*picture).Names().texture, 0u);
  gpu->BindTarget(nullptr);
  gpu->Draw(call);
  EXPECT_EQ(gpu->ReadPixels({0, 0, kSize, kSize}), texels);
}

}  // namespace
}  // namespace platform
