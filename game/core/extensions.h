#pragma once

// Small operations on numbers, texts and collections. Each takes its subject first.

#include <map>
#include <queue>
#include <utility>

#include "game/core/lib.h"
#include "game/core/prelude.h"

namespace game {

namespace IntExtension {

template <typename T, typename... Values>
constexpr bool IsAny([[maybe_unused]] T source, Values... values) {
  return ((source == values) || ...);
}
template <typename T, typename... Values>
constexpr bool IsNone(T source, Values... values) {
  return !IsAny(source, values...);
}

template <typename T>
constexpr T ClampMax(T source, std::type_identity_t<T> max) {
  return source > max ? max : source;
}
template <typename T>
constexpr T ClampMin(T source, std::type_identity_t<T> min) {
  return source < min ? min : source;
}
// The lower limit is tested first, which shows when it lies above the upper one.
template <typename T>
constexpr T Clamp(T source, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return source < min ? min : ClampMax(source, max);
}

}  // namespace IntExtension

namespace EnumExtension = IntExtension;
namespace FloatExtension = IntExtension;

namespace StringExtension {

inline bool IsNullOrEmpty(const String& source) { return source.IsEmpty(); }
String Join(const Array<String>& source, const String& separator);
// Fills "{0}", "{1}"...; a doubled brace stands for itself. A bad format throws.
String FormatWith(const String& source, const Array<String>& args);
inline String FormatTo(const String& source, const String& format) {
  return FormatWith(format, {source});
}
int Parse(const String& source);
inline int ToInt(const String& source) { return Parse(source); }
void Println(const String& source);
// "HelloWorld" gives "Hello World". An empty text throws.
String SeparateUpperCase(const String& source);
String HeadToLowerCase(const String& source);

}  // namespace StringExtension

namespace StringBuilderExtension {

inline String& AppendFormatLine(String& builder, const String& format,
                                const Array<String>& values) {
  return builder += StringExtension::FormatWith(format, values) + "\n";
}
inline String& AppendIndent(String& builder, int level) { return builder += String(u'\t', level); }

}  // namespace StringBuilderExtension

namespace ArrayExtension {

inline bool EqualElements(const std::optional<Array<int>>& source,
                          const std::optional<Array<int>>& dist) {
  return source == dist;
}

template <typename T>
T Random(const Array<T>& array) {
  return Lib::RandomElement(array);
}

template <typename T>
Array<T>& Init(Array<T>& array) {
  for (T& element : array) element = T();
  return array;
}

// These give every element a new value, and report it with its place.
template <typename T>
Array<T>& Alloc1(Array<T>& array,
                 const std::type_identity_t<std::function<void(int, T&)>>& report = {}) {
  for (int index = 0; index < array.Length(); ++index) {
    array[index] = T();
    if (report) report(index, array[index]);
  }
  return array;
}
template <typename T>
Array<Array<T>>& Alloc(Array<Array<T>>& rows,
                       const std::type_identity_t<std::function<void(int, int, T&)>>& report = {}) {
  for (int row = 0; row < rows.Length(); ++row) {
    Alloc1(rows[row], [&](int column, T& value) {
      if (report) report(row, column, value);
    });
  }
  return rows;
}

}  // namespace ArrayExtension

// IsEmpty and IndexOf are members of Vector.
namespace IListExtension {

template <typename T>
using Item = const std::type_identity_t<T>;

template <typename T>
bool IsNullOrEmpty(const std::optional<Vector<T>>& list) {
  return !list || list->IsEmpty();
}

template <typename T>
void AddIfNotContains(Vector<T>& list, Item<T> item) {
  if (!list.Contains(item)) list.AddElement(item);
}

// Does nothing for an index outside the list. An item that the list lacks is inserted.
template <typename T>
void Move(Vector<T>& list, int index, Item<T> item) {
  if (!list.HasIndex(index)) return;
  list.RemoveElement(item);
  list.InsertElementAt(item, index);
}
template <typename T>
void MoveForward(Vector<T>& list, Item<T> item) {
  Move(list, list.IndexOf(item) - 1, item);
}
template <typename T>
void MoveBackward(Vector<T>& list, Item<T> item) {
  Move(list, list.IndexOf(item) + 1, item);
}
template <typename T>
void MoveFirst(Vector<T>& list, Item<T> item) {
  Move(list, 0, item);
}
template <typename T>
void MoveLast(Vector<T>& list, Item<T> item) {
  Move(list, list.Size() - 1, item);
}

template <typename T>
T Random(const Vector<T>& list) {
  if (list.IsEmpty()) throw InvalidOperationException("source length is 0.");
  return Lib::RandomElement(list);
}
template <typename T>
T RandomOrDefault(const Vector<T>& list, Item<T> defaultValue) {
  return list.IsEmpty() ? defaultValue : Random(list);
}

}  // namespace IListExtension

namespace IEnumerableExtension {

template <typename Sequence, typename T = typename Sequence::value_type>
Vector<T> ToVector(const Sequence& sequence) {
  return Vector<T>(Array<T>(sequence.begin(), sequence.end()));
}
template <typename Sequence, typename T = typename Sequence::value_type>
std::queue<T> ToQueue(const Sequence& sequence) {
  return std::queue<T>(std::deque<T>(sequence.begin(), sequence.end()));
}

}  // namespace IEnumerableExtension

namespace IDictionaryExtension {

template <typename Map>
bool IsEmpty(const Map& dictionary) {
  return dictionary.empty();
}
// A missing key gives a value made from nothing.
template <typename Map>
auto GetValue(const Map& dictionary, const typename Map::key_type& key) {
  const auto found = dictionary.find(key);
  return found == dictionary.end() ? typename Map::mapped_type() : found->second;
}

}  // namespace IDictionaryExtension

namespace ObjectExtension {

// A debug text such as "Move (x : 1, y : 2)", with removeNameStr taken out of the type's name.
String ToString2(const String& typeName, const Array<std::pair<String, String>>& fields,
                 const String& removeNameStr);

}  // namespace ObjectExtension

namespace XmlElementExtension {

using Attributes = std::map<String, String>;

template <typename Value>
void SetAttribute(Attributes& element, const String& name, const Value& value) {
  element[name] = String("") + value;
}
// The format gives the number of decimals, as "F2" or as "0.00".
void SetAttribute(Attributes& element, const String& name, float value, const String& format);

}  // namespace XmlElementExtension
}  // namespace game
