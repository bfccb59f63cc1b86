#include <gtest/gtest.h>

#include <random>
#include <string>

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
  // Too short even for the count of bits.
  EXPECT_THROW(Compressor::Expand(FromHex("000000")), IndexOutOfRangeException);
}

TEST(Compressor, ExpandsRandomInputs) {
  std::mt19937 random(21);
  for (const int length : {1, 2, 7, 100, 5000}) {
    for (const int values : {2, 16, 256}) {
      std::vector<uint8_t> cells(length);
      for (uint8_t& cell : cells) cell = static_cast<uint8_t>(random() % values);
      const Bytes input(std::move(cells));
      EXPECT_EQ(Compressor::Expand(Compressor::Compress(input)), input) << length << " " << values;
    }
  }
}

// The compressed form of a bit string written as '0' and '1', first bit first.
Bytes Packed(const std::string& bits) {
  std::vector<uint8_t> cells(4 + (bits.size() + 7) / 8, 0);
  const auto count = static_cast<uint32_t>(bits.size());
  for (int i = 0; i < 4; ++i) cells[i] = static_cast<uint8_t>(count >> (24 - 8 * i));
  for (size_t k = 0; k < bits.size(); ++k) {
    if (bits[k] == '1') cells[4 + k / 8] |= static_cast<uint8_t>(1 << (k % 8));
  }
  return Bytes(std::move(cells));
}

TEST(Compressor, RefusesTreesThatNoCompressorWrites) {
  const std::string leafA =
      "1"
      "10000110";  // a leaf and the byte 61, low bit first
  const std::string oneLeaf = leafA + "0000000";
  const std::string noRightChild = "0" + leafA + "1" + "1";
  // Deep enough to exhaust the stack if the depth went unchecked.
  const std::string leftSteps(8'000'000, '0');
  const std::pair<const char*, const std::string&> cases[] = {
      {"a tree that is one leaf", oneLeaf},
      {"a right step where there is none", noRightChild},
      {"a run of left steps", leftSteps},
  };
  for (const auto& [name, bits] : cases) {
    EXPECT_THROW(Compressor::Expand(Packed(bits)), IndexOutOfRangeException) << name;
  }
  EXPECT_EQ(ToHex(Compressor::Expand(Packed("0" + leafA + "1" + "0"))), "61");
}

}  // namespace
}  // namespace fw
