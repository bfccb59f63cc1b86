/*
 * Checks the stored form of values on streams: what StreamUtil writes, what it reads back, and how
 * it ends on short or damaged data. Values are written to a byte stream and compared as hex, then
 * read again from literal hex, so writer and reader are tested apart. Other tests cover state
 * outside the bytes: the stack of versions on a stream, the queue of fix-ups run after loading,
 * and the global hooks and settings. The last two tests cover the plain data and byte streams.
 */
#include "framework/codec/stream_util.h"

#include <gtest/gtest.h>

#include <sstream>

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/codec/data_streams.h"
#include "framework/codec/stream_geometry.h"
#include "framework/codec/stream_ids.h"
#include "framework/codec/stream_versions.h"
#include "framework/codec/system_streams.h"
#include "tests/support/byte_literals.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

using namespace StreamUtil;
using test::FromHex;
using test::ToHex;
using test::Written;

// Any type with this pair of methods can be stored. The comparison is needed by ExpectForm, which
// checks the value that it reads back.
struct Tag {
  int8_t value = 0;
  void Serialize(OutputStream& os) const { WriteByte(os, value); }
  void Deserialize(InputStream& stream) { value = ReadByte(stream); }
  bool operator==(const Tag&) const = default;
};

// Reads from the literal hex, not from its own output, and wants nothing left over, so a reader
// that takes too few bytes fails too.
template <typename T>
void ExpectForm(const T& value, const std::string& hex) {
  EXPECT_EQ(ToHex(Written([&](OutputStream& os) { WriteTyped(os, value); })), ToHex(FromHex(hex)));
  ByteArrayInputStream stream(FromHex(hex));
  EXPECT_TRUE(ReadTyped<T>(stream) == value) << hex;
  EXPECT_EQ(stream.Available(), 0) << hex;
}

TEST(StreamUtil, WritesAndReadsEachForm) {
  ExpectForm(true, "01");
  ExpectForm<int8_t>(-56, "C8");
  ExpectForm<uint16_t>(65535, "FFFF");
  ExpectForm(258, "00000102");
  ExpectForm<int64_t>(-2, "FFFFFFFF FFFFFFFE");
  ExpectForm(1.0f, "3F800000");
  ExpectForm(1.0, "3FF00000 00000000");
  // A length of -1 marks a null text, and 0 an empty one, so the two stay apart after loading.
  ExpectForm(String(), "FFFFFFFF");
  ExpectForm(String(""), "00000000");
  // The length counts UTF-8 bytes, not characters: one letter, two bytes.
  ExpectForm(String("é"), "00000002 C3A9");
  // The leading 01 says that the array is there, and the count of 2 follows. An absent array is
  // the single byte 00, as below.
  ExpectForm(Array<String>{"a", nullptr}, "01 00000002 00000001 61 FFFFFFFF");
  ExpectForm(std::optional<Array<int>>(), "00");
  // Each optional element has a flag of its own: 01 07 for the tag, 00 for the missing one.
  ExpectForm(Array<std::optional<Tag>>{Tag{7}, std::nullopt}, "01 00000002 01 07 00");
}

TEST(StreamUtil, ReadsFormsThatItNeverWrites) {
  // A flag of 2 reads as false, so not every nonzero byte is true. The last three numbers are
  // ten-thousandths: 2710 in hex is 10000, which gives 1.0, and FFFFD8F0 is -10000, which gives
  // -1.0.
  ByteArrayInputStream stream(FromHex("02 02010000 00002710 00004E20 FFFFD8F0"));
  EXPECT_FALSE(ReadBoolean(stream));
  EXPECT_EQ(ReadIntLE(stream), 258);
  const Vector3D old = ReadVector3D_iOS_OLD(stream);
  EXPECT_EQ(std::tuple(old.x_, old.y_, old.z_), std::tuple(1.0f, 2.0f, -1.0f));
}

TEST(StreamUtil, GeometryDropsTheEmptyFlag) {
  // The fourth argument is the empty flag. It is not among the 12 bytes, so the point reads back
  // without it.
  const Bytes bytes = Written([](OutputStream& os) { WritePoint(os, Point(1, 2, 3, true)); });
  EXPECT_EQ(bytes, FromHex("00000001 00000002 00000003"));
  ByteArrayInputStream stream(bytes);
  EXPECT_EQ(ReadPoint(stream), Point(1, 2, 3));
}

TEST(StreamUtil, CountWidthAppliesToNestedArraysAndHasALimit) {
  const Array<std::optional<Array<int>>> rows{Array<int>{7}, std::nullopt};
  // The width of 1 holds for the outer count, 02, and for each row's count, 01. The int inside
  // still takes four bytes, and FF marks the null row.
  const Bytes bytes = Written([&](OutputStream& os) { WriteArray(os, rows, 1); });
  EXPECT_EQ(ToHex(bytes), "02 01 00 00 00 07 FF");
  ByteArrayInputStream stream(bytes);
  EXPECT_EQ(ReadArray<std::optional<Array<int>>>(stream, 1), rows);

  ByteArrayOutputStream os;
  // 127 items are refused with a one-byte count, and before anything is written, so the stream
  // stays empty.
  EXPECT_THROW(WriteArray(os, Bytes(127), 1), ArgumentException);
  EXPECT_EQ(os.Size(), 0);
}

TEST(StreamUtil, ReadingIntoAnArrayKeepsItsLength) {
  // The first array has four items for three cells: the fourth is dropped but still consumed, or
  // the next read would start on it. The second replaces just the first cell, and the null array
  // leaves the target as it was.
  ByteArrayInputStream stream(FromHex("04 01020304  01 09  FF"));
  Bytes target(3);
  EXPECT_TRUE(ReadArray(stream, target, 1));
  EXPECT_TRUE(ReadArray(stream, target, 1));
  EXPECT_FALSE(ReadArray(stream, target, 1));
  EXPECT_EQ(ToHex(target), "09 02 03");
}

TEST(StreamUtil, ALengthBeyondTheDataEndsInEndOfData) {
  const Bytes damaged = FromHex("7FFFFFF0 6162");
  ByteArrayInputStream text(damaged);
  try {
    ReadString(text);
    FAIL();
  } catch (const EOFException& error) {
    EXPECT_STREQ(error.what(), "request[2147483632] read[2]");
  }
  ByteArrayInputStream numbers(damaged);
  EXPECT_THROW(ReadArray<int64_t>(numbers), EOFException);
  // The first row has a count of 0 and is read in full, so the data runs out at the second.
  ByteArrayInputStream rows(FromHex("7FFFFFF0 00000000"));
  EXPECT_THROW(ReadArray<Array<int>>(rows), EOFException);
}

TEST(StreamUtil, AVersionNeedsAValidMark) {
  const struct {
    const char* hex;
    int version;
    // Three bytes of mark and four of version leave 1 of 8. In the other cases the version is 0
    // and the stream stands at its start again, with all its bytes left.
    int left;
  } cases[] = {{"564552 00000002 AA", 2, 1},
               {"564552 00000000 AA", 0, 8},
               {"564553 00000002", 0, 7},
               {"564552 000000", 0, 6}};
  for (const auto& [hex, version, left] : cases) {
    ByteArrayInputStream stream(FromHex(hex));
    stream.PushVersion(9);
    {
      VersionObject scope = ReadVersion(stream);
      EXPECT_EQ(std::pair(stream.Version(), stream.Available()), std::pair(version, left)) << hex;
      // The scope is also destroyed at the block's end, and the 9 pushed before must survive both.
      scope.Dispose();
    }
    EXPECT_EQ(stream.Version(), 9);
  }
}

TEST(StreamUtil, ObjectsGoByTheNumbersThatTheApplicationGives) {
  const auto writeId = [](const std::shared_ptr<Tag>& tag) {
    return ToHex(Written([&](OutputStream& os) { WriteId(os, tag); }));
  };
  const auto tag = std::make_shared<Tag>(Tag{5});
  EXPECT_EQ(writeId(tag), "FF FF FF FF");
  EXPECT_EQ(writeId(nullptr), "FF FF FF FF");

  const ScopeExit restore(Hooks::Reset);
  constexpr int kTagId = 7;
  Hooks::Get().ToId = [](const std::any&) { return kTagId; };
  Hooks::Get().FromId = [&](int id, const std::type_info& type) {
    if (id != kTagId) return std::any();
    // For a type other than Tag the hook returns a plain int. That is no pointer to an int, so
    // ReadId<int> must throw.
    return type == typeid(Tag) ? std::any(tag) : std::any(1);
  };
  EXPECT_EQ(writeId(tag), "00 00 00 07");
  // In turn: a known number, the mark for none, a number that the hook doesn't know, and the known
  // one asked for as an int.
  ByteArrayInputStream ids(FromHex("00000007 FFFFFFFF 00000008 00000007"));
  EXPECT_EQ(ReadId<Tag>(ids), tag);
  EXPECT_EQ(ReadId<Tag>(ids), nullptr);
  EXPECT_EQ(ReadId<Tag>(ids), nullptr);
  EXPECT_THROW(ReadId<int>(ids), InvalidCastException);
}

TEST(StreamUtil, FixUpsRunWhenTheirOwnLoadEnds) {
  String order = "";
  AddFinalDeserialize([&] { order += "outer"; });
  // No push came before this pop, so "outer" must stay waiting.
  PopFinalDeserialize();
  PushFinalDeserialize();
  // A fix-up may add another while the queue runs. The new one goes to the end, so "a" comes
  // before "b".
  AddFinalDeserialize([&] { AddFinalDeserialize([&] { order += "b"; }); });
  AddFinalDeserialize([&] { order += "a"; });
  PopFinalDeserialize();
  EXPECT_EQ(order, "ab");
  ExecuteFinalDeserialize();
  EXPECT_EQ(order, "abouter");
}

TEST(StreamUtil, StoredTextsAreTranslatedWhenSwitchedOn) {
  const test::TempAssets assets;
  // Each row holds a text, a tab and its translation, with line breaks written as backslash and n.
  // The stored text has CR LF and still matches the first row.
  assets.Add("translate_table.txt", "A\\nB\tC\\nD\n123\tnumber");
  ByteArrayInputStream stream(FromHex("00000004 410D0A42  00000003 313233"));
  Config::SAVEDATA_LOCALIZE = true;
  const ScopeExit restore([] { Config::SAVEDATA_LOCALIZE = false; });
  EXPECT_EQ(ReadString(stream), "C\nD");
  // This text stays as it is, although the table has a row for it.
  EXPECT_EQ(ReadString(stream), "123");
  EXPECT_EQ(ToHex(Written([](OutputStream& os) { WriteString(os, nullptr); })), "FF FF FF FF");
}

TEST(DataStreams, AreBigEndianOverAnyStream) {
  std::stringbuf buffer;
  SystemOutputStream target(buffer);
  DataOutputStream writer(target);
  writer.WriteShort(-2);
  writer.WriteUTF("abc");
  writer.WriteByte(0x3F);
  // The length is given because the text holds a zero byte, where a plain literal would end.
  EXPECT_EQ(buffer.str(), std::string("\xFF\xFE\0\3abc?", 8));

  SystemInputStream source(buffer);
  DataInputStream reader(source);
  reader.Mark(2);
  EXPECT_EQ(reader.ReadShort(), -2);
  reader.Reset();
  EXPECT_EQ(reader.ReadUnsignedShort(), 65534);
  EXPECT_EQ(reader.ReadUTF(), "abc");
  // Only 3F is left, and the missing bytes count as zeros: 3F000000 is 0.5. ReadInt doesn't fill
  // up like this but throws.
  EXPECT_EQ(reader.ReadFloat(), 0.5f);
  EXPECT_THROW(reader.ReadInt(), EndOfStreamException);
}

TEST(ByteStreams, ReadASliceAndStopAtItsEnd) {
  // The slice is 02 03 04: one read and a skip of two end it, although the array goes on with 05.
  ByteArrayInputStream slice(FromHex("00 01 02 03 04 05"), 2, 3);
  EXPECT_EQ(slice.Read(), 2);
  EXPECT_EQ(slice.Skip(5), 2);
  EXPECT_EQ(slice.Read(), -1);

  ByteListOutputStream list;
  for (int i = 0; i < 600; ++i) list.Write(i);
  // Each write keeps the low byte: 510 is 1FE in hex, and 512 starts again at 00.
  EXPECT_EQ(ToHex(list.ToByteArray(510, 4)), "FE FF 00 01");
  Bytes chunk(3);
  list.ToByteArray(598, 2, chunk);
  EXPECT_EQ(ToHex(chunk), "56 57 00");
  // One byte is left for three cells. The second cell held 57 from the call before, so the 00
  // shows that the rest is cleared.
  list.ToByteArray(599, 3, chunk);
  EXPECT_EQ(ToHex(chunk), "57 00 00");
  EXPECT_THROW(ByteListOutputStream(0), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace fw
