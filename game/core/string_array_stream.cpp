/*
 * Splits one line into fields and reads them from left to right, so callers must ask for values in
 * the order in which the line holds them. Every read here ends in GetString, which moves the
 * shared cursor pos_; the number readers parse what it returns. GetList and GetItem call each
 * other to follow nested lists. Init starts again with a new line, and after Close any read
 * throws.
 */
#include "game/core/string_array_stream.h"

#include "framework/base/boxed_values.h"

namespace game {

StringArrayStream::StringArrayStream(const String& line, const String& separator) {
  Init(line, separator);
}

void StringArrayStream::Init(const String& line, const String& separator) {
  // An empty line gives no fields at all, so even the first GetString throws.
  stream_ = line.IsEmpty() ? Array<String>() : line.Split(separator);
  pos_ = 0;
}

void StringArrayStream::Close() {
  stream_ = {};
  pos_ = 0;
}

String StringArrayStream::GetString() {
  // The cursor moves before the check, so a failed read still uses up a place. The message counts
  // from 1: a missing index 0 is reported as field 1.
  const int field = pos_++;
  if (!stream_.HasIndex(field)) {
    throw IndexOutOfRangeException(String("The line has no field ") + (field + 1) + ".");
  }
  return stream_[field];
}

int StringArrayStream::GetInt() { return JInteger::ParseInt(GetString()); }

int16_t StringArrayStream::GetShort() { return JShort::ParseShort(GetString()); }

int64_t StringArrayStream::GetLong() { return JLong::ParseLong(GetString()); }

// Wraps instead of throwing: a field of 200 comes back as -56.
int8_t StringArrayStream::GetByte() { return static_cast<int8_t>(GetInt()); }

template <typename T>
T StringArrayStream::GetItem() {
  if constexpr (std::is_same_v<T, String>) {
    return GetString();
  } else if constexpr (std::is_same_v<T, uint8_t>) {
    // The cast undoes the sign that GetByte gave: 200 becomes -56 and then 200 again.
    return static_cast<uint8_t>(GetByte());
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return GetShort();
  } else if constexpr (std::is_same_v<T, int>) {
    return GetInt();
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return GetLong();
  } else {
    std::optional<T> inner = GetList<typename T::value_type>();
    // T is an array here and cannot express an absent list, so a negative count is accepted at the
    // outermost level alone.
    if (!inner) throw OverflowException("An inner list has a negative count.");
    return std::move(*inner);
  }
}

// The items are read one by one because a nested item takes a varying number of fields. For
// Array<int> items, the fields 2, 1, 7, 2, 8, 9 give the lists {7} and {8, 9}. A count of 0 gives
// an empty list, which is not the same as nullopt.
template <typename T>
std::optional<Array<T>> StringArrayStream::GetList() {
  const int count = GetInt();
  if (count < 0) return std::nullopt;
  Cells<T> items;
  for (int i = 0; i < count; ++i) items.push_back(GetItem<T>());
  return Array<T>(std::move(items));
}

std::optional<Bytes> StringArrayStream::GetByteArray() { return GetList<uint8_t>(); }

std::optional<Array<int>> StringArrayStream::GetIntArray() { return GetList<int>(); }

std::optional<Array<int16_t>> StringArrayStream::GetShortArray() { return GetList<int16_t>(); }

std::optional<Array<String>> StringArrayStream::GetStringArray() { return GetList<String>(); }

std::optional<Array<Array<int>>> StringArrayStream::GetIntDoubleArray() {
  return GetList<Array<int>>();
}

std::optional<Array<Array<int16_t>>> StringArrayStream::GetShortDoubleArray() {
  return GetList<Array<int16_t>>();
}

std::optional<Array<Array<int64_t>>> StringArrayStream::GetLongDoubleArray() {
  return GetList<Array<int64_t>>();
}

std::optional<Array<Array<Array<int>>>> StringArrayStream::GetIntTripleArray() {
  return GetList<Array<Array<int>>>();
}

void StringArrayStream::ReadColumn(Array<int>& column) {
  column = GetIntArray().value_or(Array<int>());
}

void StringArrayStream::ReadColumn(Array<String>& column) {
  column = GetStringArray().value_or(Array<String>());
}

void StringArrayStream::ReadColumn(Array<Array<int>>& column) {
  column = GetIntDoubleArray().value_or(Array<Array<int>>());
}

}  // namespace game
