// A cover paints over the pixels whose centres sample only opaque texels, as each pixel's own
// test says, at every scale and facing of its picture, across the words that hold the texels'
// bits.
#include "platform/gpu/held/color_cover.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kWidth = 100;  // more texels to a row than a word holds bits
constexpr int kHeight = 6;
constexpr uint8_t kClear = 0;
constexpr uint8_t kHalf = 128;
constexpr uint8_t kWhole = 255;

struct Hole {
  int column = 0;
  int row = 0;
  uint8_t alpha = kClear;
};

// Holes at both sides of a word's end, at the picture's edges, and one translucent texel.
constexpr Hole kHoles[] = {{0, 0}, {63, 2}, {64, 2}, {30, 4, kHalf}, {99, 5}, {80, 1}};

class NotingTexture final : public Texture {
 public:
  NotingTexture() : Texture(kWidth, kHeight, /*isRenderTarget=*/false) {}
  void Upload(const PixelRect& area, std::span<const uint8_t> rgba) override {
    NoteUpload(area, rgba);
  }
};

std::shared_ptr<Texture> HoledPicture() {
  const std::shared_ptr<Texture> texture = std::make_shared<NotingTexture>();
  std::vector<uint8_t> rgba(size_t{4} * kWidth * kHeight, kWhole);
  for (const Hole& hole : kHoles)
    rgba[(size_t(hole.row) * kWidth + hole.column) * 4 + 3] = hole.alpha;
  texture->Upload(rgba);
  return texture;
}

// Whether the pixel's centre samples only opaque texels, asked texel by texel.
bool PaintedAt(const ColorCover& cover, int x, int y) {
  const Texture& texture = *cover.texture;
  return OpaqueThroughout(texture.Opaque(), ColumnsSampledAt(*cover.map, x, texture.Width()),
                          RowsSampledAt(*cover.map, y, texture.Height()));
}

struct Case {
  std::string name;
  TexelMap map;
  PixelRect area;
};

TEST(PaintedPixelsTest, AreThePixelsWhoseCentresSampleOnlyOpaqueTexels) {
  const std::shared_ptr<Texture> picture = HoledPicture();
  const float wide = kWidth;
  const float tall = kHeight;
  const Case cases[] = {
      {"a pixel to a texel", {0, wide, 0, 1, 0, tall, 0, 1}, {0, 0, kWidth, kHeight}},
      {"three pixels to a texel", {0, 3 * wide, 0, 1, 0, 3 * tall, 0, 1}, {5, 1, 290, 16}},
      {"two texels to a pixel", {0, wide / 2, 0, 1, 0, tall / 2, 0, 1}, {0, 0, 50, 3}},
      {"three texels to a pixel, some never sampled",
       {0, wide / 3, 0, 1, 0, tall / 3, 0, 1},
       {0, 0, 33, 2}},
      {"pixel centres on the texels' edges",
       {0.5f, 2 * wide + 0.5f, 0, 1, 0.5f, 2 * tall + 0.5f, 0, 1},
       {0, 0, 2 * kWidth + 1, 2 * kHeight + 1}},
      {"facing the other way", {0, 2 * wide, 1, 0, 0, 2 * tall, 0, 1}, {0, 0, 200, 12}},
      {"facing the other way, both ends sampling one texel first",
       {0.5f, 2 * wide + 0.5f, 1, 0, 0, 2 * tall, 0, 1},
       {2, 10, 2, 2}},
      {"facing the other way, three texels to a pixel",
       {0, wide / 3, 1, 0, 0, tall / 3, 0, 1},
       {0, 0, 33, 2}},
      {"upside down", {0, 2 * wide, 0, 1, 0, 2 * tall, 1, 0}, {60, 2, 140, 10}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const ColorCover cover = {
        .pixels = {-50, -50, 500, 100}, .map = test.map, .texture = picture.get()};
    const std::vector<PixelRect> painted = PaintedPixels(cover, test.area);
    int unjoined = 0;  // painted pixels beside a rectangle's row, which its run should hold
    std::vector<int> timesPainted(size_t(test.area.width) * size_t(test.area.height), 0);
    for (const PixelRect& rectangle : painted) {
      ASSERT_EQ(Intersection(rectangle, test.area), rectangle);
      for (int y = rectangle.y; y < rectangle.y + rectangle.height; ++y) {
        const int left = rectangle.x - 1;
        const int right = rectangle.x + rectangle.width;
        if (left >= test.area.x && PaintedAt(cover, left, y)) ++unjoined;
        if (right < test.area.x + test.area.width && PaintedAt(cover, right, y)) ++unjoined;
        for (int x = rectangle.x; x < rectangle.x + rectangle.width; ++x) {
          ++timesPainted[size_t(y - test.area.y) * size_t(test.area.width) +
                         size_t(x - test.area.x)];
        }
      }
    }
    int wrong = 0;
    for (int y = test.area.y; y < test.area.y + test.area.height; ++y) {
      for (int x = test.area.x; x < test.area.x + test.area.width; ++x) {
        const int times = timesPainted[size_t(y - test.area.y) * size_t(test.area.width) +
                                       size_t(x - test.area.x)];
        if (times != (PaintedAt(cover, x, y) ? 1 : 0)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "of " << painted.size() << " rectangles";
    EXPECT_EQ(unjoined, 0);
  }
}

// No upload has said that any texel of a new picture is opaque.
TEST(PaintedPixelsTest, TexelsNeverUploadedPaintNothing) {
  const auto blank = std::make_shared<NotingTexture>();
  const ColorCover cover = {.pixels = {0, 0, kWidth, kHeight},
                            .map = TexelMap{0, kWidth, 0, 1, 0, kHeight, 0, 1},
                            .texture = blank.get()};
  EXPECT_TRUE(PaintedPixels(cover, cover.pixels).empty());
}

}  // namespace
}  // namespace platform
