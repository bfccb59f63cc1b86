/*
 * Holds the codec formats to fixed bytes: checksums, digests, number layouts, Base64, key
 * scrambling, property trees and archives. Most tests compare against literal hex, so a change of
 * layout shows even where writer and reader still agree with each other. Property and archive
 * images are also damaged on purpose, and loading them must end in an exception. The current key
 * and the hooks are global state, so a test that changes a hook resets it before it ends.
 */
#include <gtest/gtest.h>

#include "framework/base/hooks.h"
#include "framework/codec/base64.h"
#include "framework/codec/crc64.h"
#include "framework/codec/encode_util.h"
#include "framework/codec/encrypter.h"
#include "framework/codec/jar_inflater.h"
#include "framework/codec/md5.h"
#include "framework/codec/property.h"
#include "framework/io/asset_reader.h"
#include "tests/support/byte_literals.h"
#include "tests/support/damage.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

using test::FromHex;
using test::ToHex;

TEST(Crc64, MatchesWhatSavesHold) {
  EXPECT_EQ(CRC64::GetValue({}), 0);
  EXPECT_EQ(CRC64::GetValue(Utf8Bytes("abc")), 0x359A67D0);
  EXPECT_EQ(CRC64::GetValue(Utf8Bytes("123456789")), 0xC6DD3518);
  // The state is 64 bits wide: the high bits FF80 survive, although the sums above fit in 32. The
  // cast is there because the expected literal is too large for a signed 64-bit number.
  EXPECT_EQ(static_cast<uint64_t>(CRC64::Update(INT64_MIN, Bytes(1), 1)), 0xFF8000002D02EF8D);
}

TEST(Md5, MatchesRfc1321) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"}};
  for (const auto& [text, digest] : vectors) EXPECT_EQ(MD5::GetValue(Utf8Bytes(text)), digest);
}

TEST(EncodeUtil, LaysNumbersOutInEitherOrder) {
  EXPECT_EQ(ToHex(EncodeUtil::IntToByteAry(1, EncodeUtil::kBigEndian)), "00 00 00 01");
  EXPECT_EQ(ToHex(EncodeUtil::IntToByteAry(1, EncodeUtil::kLittleEndian)), "01 00 00 00");
  EXPECT_EQ(ToHex(EncodeUtil::ShortToByteAry(-2, true)), "FF FE");
  EXPECT_EQ(ToHex(EncodeUtil::LongToByteAry(0x359A67D0, true)), "00 00 00 00 35 9A 67 D0");
  EXPECT_EQ(ToHex(EncodeUtil::FloatToByteAry(1.0f, true)), "3F 80 00 00");
  // Decoding takes the first four bytes and ignores the 07 after them. Fewer than four is an
  // error, as the last check of this group shows.
  EXPECT_EQ(EncodeUtil::ByteAryToInt(FromHex("00 00 00 01 07"), true), 1);
  EXPECT_EQ(EncodeUtil::ByteAryToUShort(FromHex("FF FE"), true), 65534);
  EXPECT_EQ(EncodeUtil::ByteAryToShort(FromHex("FF FE"), true), -2);
  EXPECT_THROW(EncodeUtil::ByteAryToInt(FromHex("00 01"), true), IndexOutOfRangeException);

  // This overload writes into the caller's buffer from its start and leaves the rest alone: 258 is
  // 0102 in hex, and the fifth byte stays AA.
  Bytes buffer = FromHex("AA AA AA AA AA");
  EXPECT_EQ(ToHex(EncodeUtil::IntToByteAry(258, buffer, true)), "00 00 01 02 AA");
  Bytes tooShort(3);
  EXPECT_THROW(EncodeUtil::IntToByteAry(1, tooShort, true), IndexOutOfRangeException);
}

TEST(Base64, MatchesRfc4648AndRefusesTheRest) {
  const FixedArray vectors{"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
  // The vector at each index encodes that many letters of "foobar", so index 2 pairs "fo" with
  // "Zm8=".
  for (int length = 0; length < vectors.Length(); ++length) {
    const String text = String("foobar").Substring(0, length);
    EXPECT_EQ(Base64::Encode(text), vectors[length]);
    EXPECT_EQ(Base64::Decode(vectors[length]), Utf8Bytes(text));
  }
  // White space is skipped, which leaves "+/+/": the values 62, 63, 62, 63 join into the bits of
  // FB FF BF.
  EXPECT_EQ(Base64::Decode("+/ +\n/"), FromHex("FB FF BF"));
  // In turn: too little padding, too much, data after padding, a foreign character, and padding
  // alone.
  for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9!", "===="})
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
  // A null text has no value, whereas the empty text above decodes to empty bytes.
  EXPECT_FALSE(Base64::Decode(String()));
}

TEST(Encrypter, RepeatsTheCurrentKey) {
  // Zero bytes come out as the key bytes themselves, so the result shows which key is current and
  // how it repeats: the key 1, 2 over three bytes gives 01 02 01.
  const auto scrambledZeros = [] {
    Bytes zeros(3);
    Encrypter::Encode(zeros);
    return ToHex(zeros);
  };
  Encrypter::SetEncryptionKey({1, 2});
  Encrypter::PushEncryptionKey({9});
  EXPECT_EQ(scrambledZeros(), "09 09 09");
  Encrypter::PopEncryptionKey();
  // Nothing pushed is left for this second pop, and the key that was set first must stay in place.
  Encrypter::PopEncryptionKey();
  Encrypter::BackupKey();
  Encrypter::SetEncryptionKey({7});
  Encrypter::RestoreKey();
  EXPECT_EQ(scrambledZeros(), "01 02 01");
}

TEST(Property, HasASectionForEachKind) {
  // The image starts with the number of sections, 5. Each section is its index, a count and its
  // items, and empty sections are written too. Strings carry a byte length, with FFFFFFFF for
  // null.
  EXPECT_EQ(Property({}, {7}, {}, {"ab", nullptr}, {}).ToByteArray(),
            FromHex("00000005 00000000 00000000 00000001 00000001 00000007 00000002 00000000"
                    "00000003 00000002 00000002 6162 FFFFFFFF 00000004 00000000"));
}

Property Leaf(Array<int> ints) { return {{}, std::move(ints), {}, {}, {}}; }

Property SampleTree() {
  return {{Leaf({1}), Leaf({2, 3}), Leaf({4})}, {5, 6, 7}, {8}, {"x"}, {Bytes{9}, std::nullopt}};
}

TEST(Property, LoadingMergesIntoTheShapeItHas) {
  // Where the tree already has items, its own length wins: the third child, the 3 and the 7 are
  // dropped, and slots that the image doesn't reach keep their values, such as -1 and "kept". An
  // empty array takes the loaded one whole.
  Property tree({Leaf({0, -1}), Leaf({0})}, {0, 0}, {}, {nullptr, "kept"}, {});
  tree.Load(SampleTree().ToByteArray());
  const Property merged({Leaf({1, -1}), Leaf({2})}, {5, 6}, {8}, {"x", "kept"},
                        {Bytes{9}, std::nullopt});
  EXPECT_EQ(tree.ToByteArray(), merged.ToByteArray());
}

TEST(Property, OnlyAnOldImageMayEndEarly) {
  // Five sections are promised, but the data ends after section 1 with its single int, 42. The old
  // loader keeps what it got, while Load throws.
  const Bytes image = FromHex("00000005 00000001 00000001 0000002A");
  Property tree;
  tree.Load_iOS_OLD(image);
  EXPECT_EQ(tree.ints, Array<int>{42});
  EXPECT_THROW(tree.Load(image), EOFException);
}

TEST(Property, SurvivesDamagedImages) {
  const Bytes image = SampleTree().ToByteArray();
  const auto load = [](const Bytes& damaged) { Property().Load(damaged); };
  EXPECT_GE(test::CountRefusedCopies(image, load), image.Length() - 1);

  Property deep;
  // Each round wraps the tree as the only child of a new one. A hundred levels must end in an
  // IOException.
  for (int i = 0; i < 100; ++i) deep = Property({deep}, {}, {}, {}, {});
  EXPECT_THROW(load(deep.ToByteArray()), IOException);
}

// "A.txt" holds "j", and "English.lproj/a.txt" holds "en" though its directory size is 9.
const char* const kArchive =
    "00000000 0000000B 00000002"
    "00000005 412E747874  00000013 456E676C6973682E6C70726F6A2F612E747874"
    "00000000 00000005  00000001 00000009  00 00"
    "00000001 6A  00000002 656E";

// An archive is read from its bytes in memory, or from its file as each entry is asked for.
class JarInflaterTest : public testing::TestWithParam<bool> {
 protected:
  // Each call gets a file name of its own, so a test that opens many damaged copies never writes
  // over an earlier one.
  JarInflater Open(const Bytes& archive) {
    if (!GetParam()) return JarInflater(archive);
    const std::string name = "archive" + std::to_string(files_++) + ".dat";
    assets_.Add(name, std::string(archive.begin(), archive.end()));
    return JarInflater(AssetReader::OpenFile(String(name)));
  }

 private:
  // This must outlive the jars, since a jar over a file reads its entries only when asked.
  test::TempAssets assets_;
  int files_ = 0;
};

INSTANTIATE_TEST_SUITE_P(InMemoryOrFromTheFile, JarInflaterTest, testing::Bool());

TEST_P(JarInflaterTest, FindsEntriesWithoutCaseAndByLanguage) {
  const JarInflater jar = Open(FromHex(kArchive));
  EXPECT_EQ(jar.GetData(" a.TXT"), Utf8Bytes("j"));
  EXPECT_FALSE(jar.GetData("b.txt"));

  // With Japanese switched off, the same name finds the entry under English.lproj instead of "j".
  Hooks::Get().IsJapanese = [] { return false; };
  const ScopeExit restore(Hooks::Reset);
  EXPECT_EQ(jar.GetData("a.txt"), Utf8Bytes("en"));
  // The size is taken from the directory, not counted from the data: 9, although "en" has two
  // bytes.
  EXPECT_EQ(jar.GetSize("a.txt"), 9);
}

TEST(JarInflater, AFoldersLooseFilesComeBeforeItsArchive) {
  const test::TempAssets assets;
  const Bytes archive = FromHex(kArchive);
  assets.Add("set/set.dat", std::string(archive.begin(), archive.end()));
  assets.Add("set/names.txt", "loose");
  const JarInflater jar(String("set"));
  // A request for names.inf is answered by the loose names.txt.
  EXPECT_EQ(jar.GetData("names.inf"), Utf8Bytes("loose"));
  EXPECT_EQ(jar.GetData("a.txt"), Utf8Bytes("j"));
  // Exist doesn't report a name that GetData finds only inside the archive.
  EXPECT_FALSE(jar.Exist("a.txt"));
}

TEST_P(JarInflaterTest, SurvivesDamagedArchives) {
  const Bytes archive = FromHex(kArchive);
  const auto readAll = [&](const Bytes& damaged) {
    const JarInflater jar = Open(damaged);
    // Opening is not enough here: with a file behind the jar, damage to an entry's data shows only
    // once that entry is read.
    for (const String& name : jar.GetFiles()) jar.GetData(name);
  };
  EXPECT_GE(test::CountRefusedCopies(archive, readAll), archive.Length() - 1);
}

}  // namespace
}  // namespace fw
