#include <gtest/gtest.h>

#include "framework/codec/compressor.h"
#include "tests/support/byte_literals.h"

namespace fw {
namespace {

using test::FromHex;
using test::ToHex;

// Worked out by hand: the tree's bits, then the codes, low bit first in each byte.
TEST(Compressor, WritesTheAgreedBits) {
  const std::pair<const char*, const char*> cases[] = {
      {"616263", "00000024 1473ccb008"},  // a root over (b c) and a
      {"61", "00000015 861906"},          // one value: its leaf twice, then one 0 bit
      {"61616161", "00000018 861906"},
      {"616162", "00000017 862946"},
  };
  for (const auto& [input, compressed] : cases) {
    EXPECT_EQ(ToHex(Compressor::Compress(FromHex(input))), ToHex(FromHex(compressed))) << input;
    EXPECT_EQ(ToHex(Compressor::Expand(FromHex(compressed))), ToHex(FromHex(input))) << input;
  }
}

TEST(Compressor, ExpandsWhatItCompressed) {
  std::vector<uint8_t> cells;
  for (int round = 0; round < 3; ++round) {
    for (int value = 0; value < 256; ++value)
      cells.push_back(static_cast<uint8_t>(value * 7 + round));
  }
  const Bytes everyValue(std::move(cells));
  EXPECT_EQ(Compressor::Expand(Compressor::Compress(everyValue)), everyValue);
  EXPECT_TRUE(Compressor::Compress(Bytes()).IsEmpty());
  EXPECT_FALSE(Compressor::Expand(std::optional<Bytes>()).has_value());
}

TEST(Compressor, RefusesBitsBeyondTheData) {
  EXPECT_THROW(Compressor::Expand(FromHex("00000040 861906")), IndexOutOfRangeException);
}

}  // namespace
}  // namespace fw
