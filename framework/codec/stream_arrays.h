#pragma once

// The forms that depend on a value's declared type: arrays behind a count of 1, 2, 4 or 8 bytes,
// and single values. Something that may be absent is a std::optional or a std::shared_ptr; reading
// an absent array into a plain Array gives an empty one. An unsupported type does not compile.

#include "framework/codec/stream_util.h"

namespace fw {

class FixedFloat;

namespace StreamUtil {

constexpr int kUsualCountBytes = 4;

// Any width but 1, 2 and 8 means 4. Writing throws when the count does not fit the width.
void WriteCount(OutputStream& os, int count, int arrayLengthBytes);
// The count, or kAbsent.
int ReadCount(InputStream& stream, int arrayLengthBytes);

template <typename T>
void WriteArray(OutputStream& os, const Array<T>& array, int arrayLengthBytes = kUsualCountBytes);
template <typename T>
void WriteArray(OutputStream& os, const std::optional<Array<T>>& array,
                int arrayLengthBytes = kUsualCountBytes);
// Nothing when the array is absent or the stream is exhausted.
template <typename T>
std::optional<Array<T>> ReadArray(InputStream& stream, int arrayLengthBytes = kUsualCountBytes);

namespace detail {

template <typename T>
struct Nullable : std::false_type {
  using Value = T;
};
template <typename T>
struct Nullable<std::optional<T>> : std::true_type {
  using Value = T;
  static std::optional<T> Of(T value) { return value; }
};
template <typename T>
struct Nullable<std::shared_ptr<T>> : std::true_type {
  using Value = T;
  static std::shared_ptr<T> Of(T value) { return std::make_shared<T>(std::move(value)); }
};

template <typename T>
constexpr bool kIsArray = false;
template <typename T>
constexpr bool kIsArray<Array<T>> = true;
template <typename T>
concept ArrayElement = kIsArray<typename Nullable<T>::Value>;

// The forms that carry no presence byte.
template <typename T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, String> ||
    std::same_as<T, FixedFloat>;

template <Plain T>
void WritePlain(OutputStream& os, const T& value) {
  if constexpr (std::same_as<T, String>)
    WriteString(os, value);
  else if constexpr (std::same_as<T, FixedFloat>)
    value.Serialize(os);
  else if constexpr (std::same_as<T, float>)
    WriteFloat(os, value);
  else if constexpr (std::same_as<T, double>)
    WriteDouble(os, value);
  else if constexpr (std::is_enum_v<T> || sizeof(T) == 4)
    WriteInt(os, static_cast<int>(value));
  else if constexpr (sizeof(T) == 1)
    WriteByte(os, value);
  else if constexpr (sizeof(T) == 2)
    WriteShort(os, value);
  else
    WriteLong(os, static_cast<int64_t>(value));
}

template <Plain T>
T ReadPlain(InputStream& stream) {
  T value{};
  if constexpr (std::same_as<T, String>)
    value = ReadString(stream);
  else if constexpr (std::same_as<T, FixedFloat>)
    value.Deserialize(stream);
  else if constexpr (std::same_as<T, bool>)
    value = ReadBoolean(stream);
  else if constexpr (std::same_as<T, float>)
    value = ReadFloat(stream);
  else if constexpr (std::same_as<T, double>)
    value = ReadDouble(stream);
  else if constexpr (std::is_enum_v<T> || sizeof(T) == 4)
    value = static_cast<T>(ReadInt(stream));
  else if constexpr (sizeof(T) == 1)
    value = static_cast<T>(ReadByte(stream));
  else if constexpr (sizeof(T) == 2)
    value = static_cast<T>(ReadShort(stream));
  else
    value = static_cast<T>(ReadLong(stream));
  return value;
}

template <typename T>
const auto* Present(const T& value) {
  if constexpr (Nullable<T>::value)
    return value ? &*value : nullptr;
  else
    return &value;
}

template <typename T>
T FromOptional(std::optional<typename Nullable<T>::Value> value) {
  if (!value) return T{};
  if constexpr (Nullable<T>::value)
    return Nullable<T>::Of(std::move(*value));
  else
    return std::move(*value);
}

template <typename T>
void WriteElement(OutputStream& os, const T& element, int arrayLengthBytes) {
  if constexpr (Plain<T>)
    WritePlain(os, element);
  else if constexpr (ArrayElement<T>)
    WriteArray(os, element, arrayLengthBytes);
  else
    WriteObject(os, Present(element));
}

template <typename T>
T ReadElement(InputStream& stream, int arrayLengthBytes) {
  using Value = typename Nullable<T>::Value;
  if constexpr (Plain<T>) {
    return ReadPlain<T>(stream);
  } else if constexpr (ArrayElement<T>) {
    // Rows that take no bytes would let a damaged count fill the memory.
    if (stream.Available() <= 0) throw EOFException("The data ends inside an array.");
    return FromOptional<T>(ReadArray<typename Value::value_type>(stream, arrayLengthBytes));
  } else {
    return FromOptional<T>(ReadObject<Value>(stream));
  }
}

}  // namespace detail

template <typename T>
void WriteArray(OutputStream& os, const Array<T>& array, int arrayLengthBytes) {
  WriteCount(os, array.Length(), arrayLengthBytes);
  for (const T& element : array) detail::WriteElement(os, element, arrayLengthBytes);
}

template <typename T>
void WriteArray(OutputStream& os, const std::optional<Array<T>>& array, int arrayLengthBytes) {
  if (array) {
    WriteArray(os, *array, arrayLengthBytes);
  } else {
    WriteCount(os, kAbsent, arrayLengthBytes);
  }
}

template <typename T>
std::optional<Array<T>> ReadArray(InputStream& stream, int arrayLengthBytes) {
  if (stream.Available() <= 0) return std::nullopt;
  const int count = ReadCount(stream, arrayLengthBytes);
  if (count == kAbsent) return std::nullopt;
  Cells<T> elements;
  for (int i = 0; i < count; ++i) {
    elements.push_back(detail::ReadElement<T>(stream, arrayLengthBytes));
  }
  return Array<T>(std::move(elements));
}

// Reads over the front of `target`, which keeps its length. False when the array is absent.
template <typename T>
bool ReadArray(InputStream& stream, Array<T>& target, int arrayLengthBytes = kUsualCountBytes) {
  if (stream.Available() <= 0) return true;
  std::optional<Array<T>> read = ReadArray<T>(stream, arrayLengthBytes);
  if (!read) return false;
  std::move(read->begin(), read->begin() + std::min(read->Length(), target.Length()),
            target.begin());
  return true;
}

// A single value by its declared type. Unlike an array's row, an array here has a presence byte.
template <typename T>
void WriteTyped(OutputStream& os, const T& value) {
  if constexpr (detail::ArrayElement<T>) {
    WriteBoolean(os, detail::Present(value) != nullptr);
    if (!detail::Present(value)) return;
  }
  detail::WriteElement(os, value, kUsualCountBytes);
}

template <typename T>
T ReadTyped(InputStream& stream) {
  if constexpr (detail::ArrayElement<T>) {
    if (!ReadBoolean(stream)) return T{};
  }
  return detail::ReadElement<T>(stream, kUsualCountBytes);
}

// Begins with a byte that is 01 when the table is ABSENT.
void WriteDoubleIntArray(OutputStream& os, const std::optional<Array<Array<int>>>& data);

}  // namespace StreamUtil
}  // namespace fw
