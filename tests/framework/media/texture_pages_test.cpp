/*
 * Checks how small pictures are packed into shared texture pages. Placing a picture returns a
 * shared handle to its rectangle, and the tests look through that handle at the rectangle and its
 * page. Ownership decides what is free: a rectangle can be used again once its last handle is
 * gone, and a page can be dropped once nothing on it is held. Each test starts with no pages.
 */
#include "framework/media/texture_pages.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/media/image.h"
#include "framework/media/texture.h"
#include "platform/gpu/pixel_rect.h"

namespace fw {
namespace {

using platform::PageArea;
using platform::PixelRect;

// The result refers into the placed object, so it must not outlive the handle. The handle must not
// be null, which Place returns for a picture that is too large.
const PageArea& AreaOf(const platform::TexturePtr& placed) {
  return dynamic_cast<const PageArea&>(*placed);
}

// The gap is added on the right and below, so a neighbour lying too close on those sides counts as
// an overlap.
PixelRect WithGap(const PixelRect& area) {
  return {area.x, area.y, area.width + TexturePages::kGap, area.height + TexturePages::kGap};
}

class TexturePagesTest : public testing::Test {
 protected:
  platform::TexturePtr Place(int width, int height) { return pages_.Place(*owner_, width, height); }

  TexturePages pages_;
  ImagePtr owner_ = std::make_shared<Image>();
};

TEST_F(TexturePagesTest, PicturesLieApartOnTheirPagesAndANewPageTakesWhatDoesNotFit) {
  struct Size {
    int width;
    int height;
  };
  const std::vector<Size> sizes = {{60, 128},  {120, 128}, {520, 80}, {16, 16},  {640, 512},
                                   {180, 130}, {24, 24},   {520, 80}, {60, 128}, {240, 384}};
  // Keeps every handle alive through all three rounds. If they were released, their rectangles
  // could be given out again and the overlaps found below would mean nothing.
  std::vector<platform::TexturePtr> placed;
  for (int round = 0; round < 3; ++round) {
    for (const Size& size : sizes) placed.push_back(Place(size.width, size.height));
  }
  EXPECT_GT(pages_.PageCount(), 1);
  for (size_t i = 0; i < placed.size(); ++i) {
    const PageArea& area = AreaOf(placed[i]);
    EXPECT_EQ(area.Area().width, sizes[i % sizes.size()].width);
    // Each pair is compared once. The sizes repeat with the rounds, so picture 13 has the size at
    // index 3, 16 by 16.
    for (size_t j = 0; j < i; ++j) {
      const PageArea& other = AreaOf(placed[j]);
      if (other.Page() != area.Page()) continue;
      EXPECT_TRUE(platform::IsEmpty(platform::Intersection(WithGap(area.Area()), other.Area())))
          << "pictures " << i << " and " << j;
    }
  }
}

// Two of these fill a page.
constexpr int kHalfPageWide = TexturePages::kPageWidth / 2 - TexturePages::kGap;

TEST_F(TexturePagesTest, APictureTakesTheRectangleOfOneThatWentBeforeANewPage) {
  platform::TexturePtr first = Place(kHalfPageWide, TexturePages::kPageHeight);
  const platform::TexturePtr second = Place(kHalfPageWide, TexturePages::kPageHeight);
  // Copied as a value, because the object it comes from goes away with the handle that is reset
  // next.
  const PixelRect firstArea = AreaOf(first).Area();
  EXPECT_EQ(AreaOf(second).Page(), AreaOf(first).Page());

  first.reset();
  const platform::TexturePtr third = Place(kHalfPageWide, TexturePages::kPageHeight);
  EXPECT_EQ(pages_.PageCount(), 1);
  EXPECT_EQ(AreaOf(third).Area(), firstArea);

  // A rectangle that something else holds, as a kept mesh that samples it does, is not free.
  const platform::TexturePtr heldElsewhere = third;
  // Both halves of the first page are still held, so this picture has to open a second one.
  const platform::TexturePtr fourth = Place(kHalfPageWide, TexturePages::kPageHeight);
  EXPECT_EQ(pages_.PageCount(), 2);
  EXPECT_NE(AreaOf(fourth).Page(), AreaOf(third).Page());
}

TEST_F(TexturePagesTest, EachPageIsKnownByAColourOfItsOwn) {
  platform::TexturePtr placed = Place(8, 8);
  const uint64_t first = AreaOf(placed).Page()->Content().color;
  placed.reset();
  // Without the reset and this call the next picture would land on the same page and show the same
  // colour.
  pages_.DropEmptyPages();
  placed = Place(8, 8);
  EXPECT_NE(AreaOf(placed).Page()->Content().color, first);
}

TEST_F(TexturePagesTest, LargePicturesKeepTexturesOfTheirOwn) {
  // One pixel over the limit in either direction is enough: the handle is null and no page is
  // opened for it.
  EXPECT_FALSE(Place(TexturePages::kWidestPicture + 1, 8));
  EXPECT_FALSE(Place(8, TexturePages::kTallestPicture + 1));
  EXPECT_EQ(pages_.PageCount(), 0);
}

TEST_F(TexturePagesTest, AnEmptyPageGoesWithItsSheets) {
  platform::TexturePtr placed = Place(8, 8);
  const ImagePtr sheet = pages_.SheetOf(AreaOf(placed), Image::ALPHATYPE_ALPHATEST);
  EXPECT_EQ(sheet->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);
  EXPECT_EQ(sheet->GetImage()->Width(), TexturePages::kPageWidth);

  // The picture still holds its rectangle, so this first call must leave the page alone.
  pages_.DropEmptyPages();
  EXPECT_EQ(pages_.PageCount(), 1);
  placed.reset();
  pages_.DropEmptyPages();
  EXPECT_EQ(pages_.PageCount(), 0);
  // The sheet is disposed with its page although the test still holds a pointer to it, so a kept
  // sheet has to be checked before use.
  EXPECT_TRUE(sheet->IsDisposed());
}

}  // namespace
}  // namespace fw
