/*
 * Turns int and long arrays into stream bytes and back, leaving the element encoding to
 * StreamUtil. The two namespaces mark an absent array differently: through the count, a boolean, a
 * YES or NO byte, or not at all. Data must therefore be read by the counterpart of its writer,
 * with the same count width and element size. Nested arrays are read by handing the reader of one
 * level to ReadCounted for the next.
 */
#include "game/core/stream_util2.h"

namespace game {
namespace {

using StreamUtil2::ReadCounted;
using OptionalInts = std::optional<Array<int>>;

// Element sets the stored size, and values outside its range do not survive: 300 narrowed to
// int8_t becomes 44. An absent array stays absent, so WriteArray still marks it in the count.
template <typename Element>
void WriteNarrowed(OutputStream& out, const OptionalInts& array, int countBytes) {
  std::optional<Array<Element>> narrowed;
  if (array) narrowed.emplace(array->begin(), array->end());
  StreamUtil::WriteArray(out, narrowed, countBytes);
}

template <typename ReadElement>
OptionalInts ReadWidened(InputStream& in, int countBytes, ReadElement readElement) {
  const int count = StreamUtil::ReadCount(in, countBytes);
  // Absent and empty stay distinct: a count of 0 skips the loop and gives an empty array.
  if (count == StreamUtil::kAbsent) return std::nullopt;
  Vector<int> elements;
  for (int i = 0; i < count; ++i) elements.AddElement(readElement(in));
  return elements.ToArray();
}

Array<int> ReadInts(InputStream& in) { return ReadCounted(in, StreamUtil::ReadInt).ToArray(); }

Array<int64_t> ReadLongs(InputStream& in) {
  return ReadCounted(in, StreamUtil::ReadLong).ToArray();
}

// Leaves no trace of an absent array, so the caller must write its own mark or know from elsewhere
// that the array is there.
template <typename T>
void WriteIfPresent(OutputStream& out, const std::optional<Array<T>>& array) {
  if (array) StreamUtil::WriteArray(out, *array);
}

template <typename T>
void WriteBehindYesOrNo(OutputStream& out, const std::optional<Array<T>>& array) {
  StreamUtil::WriteByte(out, array ? Lib::YES : Lib::NO);
  WriteIfPresent(out, array);
}

}  // namespace

namespace StreamUtil2 {

void WriteIntArray(OutputStream& out, const OptionalInts& array, int arrayLengthBytes) {
  StreamUtil::WriteArray(out, array, arrayLengthBytes);
}

void WriteIntArrayAsShortArray(OutputStream& out, const OptionalInts& array, int arrayLengthBytes) {
  WriteNarrowed<int16_t>(out, array, arrayLengthBytes);
}

void WriteIntArrayAsByteArray(OutputStream& out, const OptionalInts& array, int arrayLengthBytes) {
  WriteNarrowed<int8_t>(out, array, arrayLengthBytes);
}

OptionalInts ReadIntArray(InputStream& in, int arrayLengthBytes) {
  return ReadWidened(in, arrayLengthBytes, StreamUtil::ReadInt);
}

OptionalInts ReadIntArrayFromShortArray(InputStream& in, int arrayLengthBytes) {
  return ReadWidened(in, arrayLengthBytes, StreamUtil::ReadShort);
}

OptionalInts ReadIntArrayFromByteArray(InputStream& in, int arrayLengthBytes) {
  return ReadWidened(in, arrayLengthBytes, StreamUtil::ReadByte);
}

// The rows {1, 2} and {3} are stored as 2, 2, 1, 2, 1, 3: the number of rows, then each row behind
// its own length.
void WriteDoubleIntArray(OutputStream& out, const Array<Array<int>>& rows) {
  StreamUtil::WriteArray(out, rows);
}

void WriteTripleIntArray(OutputStream& out, const Array<Array<Array<int>>>& tables) {
  StreamUtil::WriteArray(out, tables);
}

Array<Array<int>> ReadDoubleIntArray(InputStream& in) {
  return ReadCounted(in, ReadInts).ToArray();
}

Array<Array<Array<int>>> ReadTripleIntArray(InputStream& in) {
  return ReadCounted(in, ReadDoubleIntArray).ToArray();
}

// The mark must stay a boolean: Lib's function of the same name uses YES, which is 0, for present,
// so the two forms cannot be exchanged.
void WriteLongArray(OutputStream& out, const std::optional<Array<int64_t>>& array) {
  StreamUtil::WriteBoolean(out, array.has_value());
  WriteIfPresent(out, array);
}

std::optional<Array<int64_t>> ReadLongArray(InputStream& in) {
  if (!StreamUtil::ReadBoolean(in)) return std::nullopt;
  return ReadLongs(in);
}

}  // namespace StreamUtil2

namespace Lib {

// For an absent array the stream does not advance, and DeserializeIntArray would then take
// whatever follows as its count.
void SerializeIntArray(OutputStream& out, const OptionalInts& array) { WriteIfPresent(out, array); }

void SerializeIntDoubleArray(OutputStream& out, const std::optional<Array<Array<int>>>& rows) {
  WriteIfPresent(out, rows);
}

Array<int> DeserializeIntArray(InputStream& in) { return ReadInts(in); }

Array<Array<int>> DeserializeIntDoubleArray(InputStream& in) {
  return StreamUtil2::ReadDoubleIntArray(in);
}

void WriteIntArray(OutputStream& out, const OptionalInts& array) { WriteBehindYesOrNo(out, array); }

void WriteLongArray(OutputStream& out, const std::optional<Array<int64_t>>& array) {
  WriteBehindYesOrNo(out, array);
}

void WriteIntDoubleArray(OutputStream& out, const std::optional<Array<Array<int>>>& rows) {
  WriteBehindYesOrNo(out, rows);
}

// Any byte but YES counts as absent, and nothing after it is consumed.
OptionalInts ReadIntArray(InputStream& in) {
  if (StreamUtil::ReadByte(in) != YES) return std::nullopt;
  return ReadInts(in);
}

std::optional<Array<int64_t>> ReadLongArray(InputStream& in) {
  if (StreamUtil::ReadByte(in) != YES) return std::nullopt;
  return ReadLongs(in);
}

// Here only NO means absent; any other byte leads on to reading the rows.
std::optional<Array<Array<int>>> ReadIntDoubleArray(InputStream& in) {
  if (StreamUtil::ReadByte(in) == NO) return std::nullopt;
  return StreamUtil2::ReadDoubleIntArray(in);
}

Bytes IntArrayToByteArray(const OptionalInts& array) {
  ByteArrayOutputStream out;
  StreamUtil::WriteArray(out, array);
  return out.ToByteArray();
}

// Reverses IntArrayToByteArray. Both leave the count width at its default, so a width given to one
// must be given to the other.
OptionalInts ByteArrayToIntArray(const Bytes& bytes) {
  ByteArrayInputStream in(bytes);
  return StreamUtil::ReadArray<int>(in);
}

}  // namespace Lib
}  // namespace game
