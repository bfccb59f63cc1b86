/*
 * Checks that a picture survives being encoded as PNG and decoded again, that one with too many
 * pixels is refused, and that the declared size is found from the first bytes of a PNG or JPEG.
 * The header test runs over a table, whose rows without a width and height expect no size.
 */
#include "platform/files/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/files/picture_size.h"

namespace platform {
namespace {

constexpr int kMostPixelsASide = 4096;

Picture Blank(int width, int height) {
  return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
}

TEST(PictureTest, APictureComesBackAsItWasWritten) {
  Picture picture = Blank(3, 2);
  // The 24 bytes run from 0 to 161 without a repeat, so a swapped channel, row or column would
  // show.
  for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<uint8_t>(i * 7);
  const std::optional<Picture> decoded = DecodePicture(EncodePng(picture));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  EXPECT_EQ(decoded->rgba, picture.rgba);
}

// The decoder would reserve every pixel that the header declares before it reads the first.
TEST(PictureTest, APictureOfMorePixelsThanAnyOfTheGameIsRefusedUndecoded) {
  // One column more than 4096 x 4096: 16781312 pixels against 16777216.
  EXPECT_FALSE(DecodePicture(EncodePng(Blank(kMostPixelsASide + 1, kMostPixelsASide))));
}

struct Header {
  const char* what;
  std::vector<uint8_t> bytes;
  std::optional<int64_t> width;
  std::optional<int64_t> height;
};

const std::vector<uint8_t> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0,    13,
                                   'I',  'H', 'D', 'R', 0,    0,    0x4E, 0x20, 0, 0, 0x75, 0x30};
// A start, an application segment of 4 bytes, then a frame start of 30000 x 20000.
const std::vector<uint8_t> kJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0,    4,    'J',  'F',  0xFF,
                                    0xC0, 0,    11,   8,    0x4E, 0x20, 0x75, 0x30, 3};

// Works on a copy, so the shared constant stays whole: Cut(kPng, 20) leaves 20 of its 24 bytes.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t length) {
  bytes.resize(length);
  return bytes;
}

// Must stay below kPng and kJpeg: the rows copy them, and these variables are initialised in the
// order they stand.
const Header kHeaders[] = {
    {"a PNG", kPng, 20000, 30000},
    {"a JPEG", kJpeg, 30000, 20000},
    {"a progressive JPEG behind fill bytes",
     {0xFF, 0xD8, 0xFF, 0xFF, 0xC2, 0, 11, 8, 0, 16, 0, 32},
     32,
     16},
    {"a JPEG whose scan comes before any frame", {0xFF, 0xD8, 0xFF, 0xDA, 0, 2, 0, 0}, {}, {}},
    {"a JPEG cut inside its frame start", Cut(kJpeg, 15), {}, {}},
    {"a PNG cut inside its header", Cut(kPng, 20), {}, {}},
    {"another kind of file", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, {}, {}},
};

TEST(PictureTest, TheDeclaredSizeIsReadFromTheHeaderAlone) {
  for (const Header& header : kHeaders) {
    SCOPED_TRACE(header.what);
    const std::optional<PictureSize> size = DeclaredSize(header.bytes);
    // Stops on a mismatch, so that below this line a size is there exactly when the row expects
    // one.
    ASSERT_EQ(size.has_value(), header.width.has_value());
    if (!size) continue;
    EXPECT_EQ(size->width, header.width);
    EXPECT_EQ(size->height, header.height);
  }
}

}  // namespace
}  // namespace platform
