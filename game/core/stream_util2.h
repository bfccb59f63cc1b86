#pragma once

// The game's encodings of arrays and lists, on top of StreamUtil. They differ in how they mark an
// absent array, and stored saves rely on each.

#include <queue>

#include "framework/codec/stream_arrays.h"
#include "game/core/prelude.h"

namespace game {

namespace StreamUtil2 {

using StreamUtil::kUsualCountBytes;

// A count of 1, 2, 4 or 8 bytes, -1 for none, then the elements as ints, shorts or bytes.
void WriteIntArray(OutputStream& out, const std::optional<Array<int>>& array,
                   int arrayLengthBytes = kUsualCountBytes);
void WriteIntArrayAsShortArray(OutputStream& out, const std::optional<Array<int>>& array,
                               int arrayLengthBytes);
void WriteIntArrayAsByteArray(OutputStream& out, const std::optional<Array<int>>& array,
                              int arrayLengthBytes);
std::optional<Array<int>> ReadIntArray(InputStream& in, int arrayLengthBytes = kUsualCountBytes);
std::optional<Array<int>> ReadIntArrayFromShortArray(InputStream& in, int arrayLengthBytes);
std::optional<Array<int>> ReadIntArrayFromByteArray(InputStream& in, int arrayLengthBytes);

// An int count, then what readItem reads that many times. A negative count throws.
template <typename ReadItem>
auto ReadCounted(InputStream& in, ReadItem readItem) {
  const int count = StreamUtil::ReadInt(in);
  if (count < 0) throw OverflowException(String("Negative count: ") + count);
  Vector<std::invoke_result_t<ReadItem, InputStream&>> items;
  for (int i = 0; i < count; ++i) items.AddElement(readItem(in));
  return items;
}

// An int count at every level, and no absent form.
void WriteDoubleIntArray(OutputStream& out, const Array<Array<int>>& rows);
void WriteTripleIntArray(OutputStream& out, const Array<Array<Array<int>>>& tables);
Array<Array<int>> ReadDoubleIntArray(InputStream& in);
Array<Array<Array<int>>> ReadTripleIntArray(InputStream& in);

// A boolean that is true when present, an int count and the elements. The readers of lists and
// queues also take an exhausted stream as absent.
void WriteLongArray(OutputStream& out, const std::optional<Array<int64_t>>& array);
std::optional<Array<int64_t>> ReadLongArray(InputStream& in);

// An element is a number, an array (optional or not), or an object that serialises itself.
template <typename T>
void WriteList(OutputStream& out, const std::optional<Vector<T>>& list) {
  StreamUtil::WriteBoolean(out, list.has_value());
  if (!list) return;
  StreamUtil::WriteInt(out, list->Size());
  for (const T& element : *list) {
    if constexpr (Serializable<T>) {
      element.Serialize(out);
    } else {
      StreamUtil::detail::WriteElement(out, element, kUsualCountBytes);
    }
  }
}

template <typename T>
std::optional<Vector<T>> ReadList(InputStream& in) {
  if (in.Available() <= 0 || !StreamUtil::ReadBoolean(in)) return std::nullopt;
  return ReadCounted(in, [](InputStream& stream) {
    if constexpr (Serializable<T>) {
      T element;
      element.Deserialize(stream);
      return element;
    } else {
      return StreamUtil::detail::ReadElement<T>(stream, kUsualCountBytes);
    }
  });
}

template <typename T>
auto ReadArrayList(InputStream& in) {
  return ReadList<std::optional<Array<T>>>(in);
}
inline auto ReadIntArrayList(InputStream& in) { return ReadArrayList<int>(in); }
inline void WriteIntList(OutputStream& out, const std::optional<Vector<int>>& list) {
  WriteList(out, list);
}
inline auto ReadIntList(InputStream& in) { return ReadList<int>(in); }

// The oldest element first.
template <typename T>
void WriteQueue(OutputStream& out, std::optional<std::queue<T>> queue) {
  std::optional<Vector<T>> list;
  if (queue) {
    list.emplace();
    for (; !queue->empty(); queue->pop()) list->AddElement(std::move(queue->front()));
  }
  WriteList(out, list);
}

template <typename T>
std::optional<std::queue<T>> ReadQueue(InputStream& in) {
  const std::optional<Vector<T>> list = ReadList<T>(in);
  if (!list) return std::nullopt;
  return std::queue<T>(std::deque<T>(list->begin(), list->end()));
}

}  // namespace StreamUtil2

namespace Lib {

// An int count and the elements. An absent array writes nothing at all.
void SerializeIntArray(OutputStream& out, const std::optional<Array<int>>& array);
void SerializeIntDoubleArray(OutputStream& out, const std::optional<Array<Array<int>>>& rows);
Array<int> DeserializeIntArray(InputStream& in);
Array<Array<int>> DeserializeIntDoubleArray(InputStream& in);

// A byte that is YES when present (the opposite of a boolean), an int count and the elements.
inline constexpr int8_t YES = 0;
inline constexpr int8_t NO = 1;
void WriteIntArray(OutputStream& out, const std::optional<Array<int>>& array);
void WriteLongArray(OutputStream& out, const std::optional<Array<int64_t>>& array);
void WriteIntDoubleArray(OutputStream& out, const std::optional<Array<Array<int>>>& rows);
std::optional<Array<int>> ReadIntArray(InputStream& in);
std::optional<Array<int64_t>> ReadLongArray(InputStream& in);
std::optional<Array<Array<int>>> ReadIntDoubleArray(InputStream& in);

// In the framework's array form.
Bytes IntArrayToByteArray(const std::optional<Array<int>>& array);
std::optional<Array<int>> ByteArrayToIntArray(const Bytes& bytes);

}  // namespace Lib
}  // namespace game
