/*
 * Pins the bit order of the bit array streams and the framing that a version code puts around an
 * image. The bit tests move single bits in and out of byte arrays. The version tests watch the
 * number held by one code object, which open read streams change and give back when they end.
 */
#include <gtest/gtest.h>

#include "framework/codec/bit_array_input_stream.h"
#include "framework/codec/bit_array_output_stream.h"
#include "framework/codec/version_code.h"
#include "tests/support/byte_literals.h"

namespace fw {
namespace {

using test::FromHex;
using test::ToHex;

TEST(BitArrayStreams, PackTheLowBitFirst) {
  // The 1 is the starting byte, so only 80 is read, and its one set bit comes out last.
  BitArrayInputStream in(FromHex("05 80"), 1);
  std::vector<int> bits;
  for (int bit = in.Read(); bit >= 0; bit = in.Read()) bits.push_back(bit);
  EXPECT_EQ(bits, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1}));

  BitArrayInputStream five(FromHex("05"));
  EXPECT_EQ(five.Read(), 1);
  EXPECT_EQ(five.Skip(100), 7);
  EXPECT_EQ(five.Read(), -1);
  five.Close();
  EXPECT_THROW(five.Read(), IOException);

  BitArrayOutputStream out;
  for (const int bit : {1, 0, 1}) out.Write(bit);
  // Size counts whole bytes, so three bits count as none, yet ToByteArray pads them to a byte.
  EXPECT_EQ(out.Size(), 0);
  EXPECT_EQ(ToHex(out.ToByteArray()), "05");
  EXPECT_EQ(ToHex(out.ToByteArray()), "05");
  // ToByteArray has closed the padded byte, so these bits start a new one: 05 FF, not FD 07.
  // BitCount leaves the padding out: 3 + 8 = 11.
  for (int i = 0; i < 8; ++i) out.Write(3);
  EXPECT_EQ(out.Size(), 2);
  EXPECT_EQ(ToHex(out.ToByteArray()), "05 FF");
  EXPECT_EQ(ToHex(out.ToByteArray(1, 1)), "FF");
  EXPECT_EQ(out.BitCount(), 11);
  out.Close();
  EXPECT_THROW(out.Write(1), IOException);
}

TEST(VersionCode, TagsAndRefusesNewerImages) {
  VersionCode code(3);
  {
    VersionOutputStream out = code.OpenWrite();
    out.Write(0x7F);
    EXPECT_EQ(ToHex(out.ToByteArray()), "00 00 00 03 7F");
  }
  {
    VersionInputStream outer = code.OpenRead(FromHex("00000002 00000001 7F"));
    EXPECT_EQ(static_cast<int>(code), 2);
    {
      VersionInputStream inner = code.OpenRead(FromHex("00000001 7F"));
      EXPECT_EQ(static_cast<int>(code), 1);
      EXPECT_EQ(inner.Read(), 0x7F);
    }
    EXPECT_EQ(static_cast<int>(code), 2);
    EXPECT_EQ(outer.Available(), 5);
    // Dispose gives back the 3, and the destructor at the block's end must not change it again.
    outer.Dispose();
    EXPECT_EQ(static_cast<int>(code), 3);
  }
  EXPECT_EQ(static_cast<int>(code), 3);

  try {
    code.OpenRead(FromHex("00000004"));
    ADD_FAILURE() << "an image of version 4 was read";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(),
              "書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。");
  }
  EXPECT_EQ(static_cast<int>(code), 3);
  EXPECT_THROW(code.OpenRead(FromHex("0000")), EndOfStreamException);
}

}  // namespace
}  // namespace fw
