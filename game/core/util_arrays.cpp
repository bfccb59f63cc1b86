/*
 * Edits lists of ints, parses nested number lists from text, and packs lists into bytes and back.
 * The text parsers all run through ParsePieces, where each deeper level hands over the parser of
 * the level below it. Pack and Unpack share one byte layout and must change together.
 */
#include "game/core/util_arrays.h"

#include "framework/base/boxed_values.h"
#include "framework/base/string_util.h"
#include "framework/codec/stream_arrays.h"

namespace game::Util {
namespace {

// The element type follows from what parse returns, so nesting needs no code of its own.
// GetInt2Array cuts "1,2&3" into "1,2" and "3", and GetIntArray turns these into {1, 2} and {3}.
template <typename Parse>
auto ParsePieces(const String& text, const char* separator, Parse parse) {
  const Array<String> pieces = StringUtil::Split(text, separator);
  Array<std::invoke_result_t<Parse, const String&>> values(pieces.Length());
  std::ranges::transform(pieces, values.begin(), parse);
  return values;
}

uint8_t ParseUnsignedByte(const String& text) {
  const int value = JInteger::ParseInt(text);
  // Parsing as int first lets 128 to 255 through, while 256 and -1 throw instead of wrapping.
  if (!std::in_range<uint8_t>(value)) throw OverflowException(text + " does not fit a byte.");
  return static_cast<uint8_t>(value);
}

template <typename T>
Bytes Pack(const Array<T>& values) {
  ByteArrayOutputStream out;
  StreamUtil::WriteArray(out, values);
  return out.ToByteArray();
}

// The type that read returns sets both T and the bytes taken per element, so it must match the
// type that was packed.
template <typename T>
Array<T> Unpack(const Bytes& src, int size, T (*read)(InputStream&)) {
  ByteArrayInputStream in(src);
  const int count = StreamUtil::ReadInt(in);
  const int length = size == -1 ? count : size;
  Vector<T> values;
  // Stops at the stored count, so a larger size never reads past the last element. With a count of
  // 3, size 2 reads two elements; size 5 reads three, and SetSize adds the other two places.
  for (int i = 0; i < std::min(count, length); ++i) values.AddElement(read(in));
  values.SetSize(length);
  return values.ToArray();
}

}  // namespace

int SearchLast(const Array<int>& list, int key) {
  // An empty list starts at -1, which is also the answer when key is not found.
  int index = list.Length() - 1;
  while (index >= 0 && list[index] != key) --index;
  return index;
}

Array<int> ArrayRemove(const Array<int>& list, int index) {
  // Works on a copy, so the caller's list keeps its element.
  Vector<int> rest(list);
  rest.RemoveElementAt(index);
  return rest.ToArray();
}

Array<int> ArrayExpand(const Array<int>& list, int newLength, int value) {
  Array<int> expanded(newLength, value);
  // The smaller length bounds the copy, so a shorter newLength cuts the list: {1, 2, 3} becomes
  // {1, 2} for 2, and {1, 2, 3, 0, 0} for 5 with value 0.
  std::copy_n(list.begin(), std::min(list.Length(), newLength), expanded.begin());
  return expanded;
}

// Changes the caller's list in place and returns that same list, which must hold at least one
// element. With value 9, {1, 2, 3} becomes {9, 1, 2} to the right and {2, 3, 9} to the left.
Array<int>& ArrayShift(Array<int>& list, bool shiftRight, int value) {
  if (shiftRight) {
    std::shift_right(list.begin(), list.end(), 1);
    list[0] = value;
  } else {
    std::shift_left(list.begin(), list.end(), 1);
    list[list.Length() - 1] = value;
  }
  return list;
}

Array<int> GetIntArray(const String& src) {
  return ParsePieces(src, ",", [](const String& piece) { return JInteger::ParseInt(piece); });
}

Array<int16_t> GetShortArray(const String& src) {
  return ParsePieces(src, ",", [](const String& piece) { return JShort::ParseShort(piece); });
}

Bytes GetByteArray(const String& src) { return ParsePieces(src, ",", ParseUnsignedByte); }

Array<int8_t> GetSByteArray(const String& src) {
  return ParsePieces(src, ",", [](const String& piece) { return JByte::ParseByte(piece); });
}

Array<Array<int16_t>> GetShort2Array(const String& src) {
  return ParsePieces(src, "&", GetShortArray);
}

Array<Array<int>> GetInt2Array(const String& src) { return ParsePieces(src, "&", GetIntArray); }

Array<Array<Array<int>>> GetInt3Array(const String& src) {
  return ParsePieces(src, "@", GetInt2Array);
}

Array<Array<Array<Array<int>>>> GetInt4Array(const String& src) {
  return ParsePieces(src, "#", GetInt3Array);
}

Array<Array<Array<Array<Array<int>>>>> GetInt5Array(const String& src) {
  return ParsePieces(src, "$", GetInt4Array);
}

Bytes BooleanToByteArray(const Array<bool>& bools) { return Pack(bools); }

Array<bool> SbyteArrayToBoolean(const Bytes& src, int size) {
  return Unpack(src, size, StreamUtil::ReadBoolean);
}

Bytes IntToByteArray(const Array<int>& ints) { return Pack(ints); }

Array<int> SbyteArrayToInt(const Bytes& src, int size) {
  return Unpack(src, size, StreamUtil::ReadInt);
}

}  // namespace game::Util
