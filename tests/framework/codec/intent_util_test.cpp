#include "framework/codec/intent_util.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <typeinfo>

#include "framework/base/settings.h"
#include "tests/support/byte_literals.h"

namespace fw {
namespace {

using test::FromHex;
using test::ToHex;

// The key bytes 01, 02, ... 2C, so that each scrambled byte is easy to work out.
class IntentUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string key;
    for (int i = 1; i <= IntentUtil::KEY_LENGTH; ++i) key += fmt::format("{:02x}", i);
    Settings::Set("key.inter_app", String(key));
  }
  void TearDown() override { Settings::Clear(); }
};

TEST_F(IntentUtilTest, WritesTheAgreedLayers) {
  // The checksum of "abc" is 359A67D0; each byte is XORed with its key byte.
  const Bytes checked = IntentUtil::AddCrcTo(FromHex("616263"));
  EXPECT_EQ(ToHex(checked), ToHex(FromHex("00000000 359A67D0 616263")));
  Bytes scrambled = checked;
  EXPECT_EQ(IntentUtil::EncodeSendData(scrambled), "AQIDBDCcYNhoaGg=");
  EXPECT_EQ(ToHex(scrambled), ToHex(FromHex("01020304 309C60D8 686868")));
  // Encoding again undoes the scrambling, and the text is that of the plain bytes.
  EXPECT_EQ(IntentUtil::EncodeSendData(scrambled), "AAAAADWaZ9BhYmM=");
  EXPECT_EQ(scrambled, checked);

  // Nothing compresses to nothing, whose checksum is 0: the text is the first 8 key bytes.
  EXPECT_EQ(IntentUtil::PackSendData(Bytes()), "AQIDBAUGBwg=");
  EXPECT_TRUE(IntentUtil::UnpackReceivedData("AQIDBAUGBwg=").IsEmpty());
  // "abc" compresses to 00000024 1473CCB008, whose checksum is E95C282E.
  EXPECT_EQ(IntentUtil::PackSendData(FromHex("616263")), "AQIDBOxaLyYJCgsoGX3DoBk=");
}

TEST_F(IntentUtilTest, UnpacksWhatItPacked) {
  std::vector<uint8_t> cells;
  for (int i = 0; i < 3000; ++i) cells.push_back(static_cast<uint8_t>(i * 131 % 256));
  for (const Bytes& input : {Bytes(std::move(cells)), FromHex("00"), FromHex("FFFF0102")}) {
    const Bytes original = input;
    const String text = IntentUtil::PackSendData(input);
    EXPECT_EQ(input, original);
    EXPECT_EQ(IntentUtil::UnpackReceivedData(text), input);
  }
}

// The checksum's refusal is a plain error, told from the others by its exact type.
bool FailsTheChecksum(const String& text) {
  try {
    IntentUtil::UnpackReceivedData(text);
  } catch (const Exception& error) {
    return typeid(error) == typeid(Exception);
  }
  return false;
}

TEST_F(IntentUtilTest, RefusesForeignAndDamagedTexts) {
  const String text = IntentUtil::PackSendData(FromHex("616263"));
  // One Base64 character changed inside the body.
  const String damaged =
      text.Substring(0, 10) + (text[10] == u'A' ? "B" : "A") + text.Substring(11);
  EXPECT_TRUE(FailsTheChecksum(damaged));
  EXPECT_THROW(IntentUtil::UnpackReceivedData("not base64!"), FormatException);
  EXPECT_FALSE(IntentUtil::DecodeReceivedData("not base64!").has_value());
  EXPECT_THROW(IntentUtil::UnpackReceivedData("AQID"), ArgumentException);

  Settings::Set("key.inter_app", String(std::string(IntentUtil::KEY_LENGTH * 2, '7')));
  EXPECT_TRUE(FailsTheChecksum(text));
  Settings::Set("key.inter_app", "0102");
  EXPECT_THROW(IntentUtil::PackSendData(FromHex("61")), FormatException);
}

TEST(IntentUtil, HasAKeyOfItsOwn) {
  Settings::Clear();
  EXPECT_EQ(IntentUtil::InterAppKey().Length(), IntentUtil::KEY_LENGTH);
  EXPECT_EQ(IntentUtil::UnpackReceivedData(IntentUtil::PackSendData(FromHex("616263"))),
            FromHex("616263"));
}

}  // namespace
}  // namespace fw
