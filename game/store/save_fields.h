#pragma once

#include <cstdint>
#include <ranges>

#include "framework/codec/stream_util.h"
#include "game/core/prelude.h"

// A saved record lists its fields once, in a function template that takes a `FieldWriter` or a
// `FieldReader`. Arrays are stored without their length, so the reader sizes them beforehand.

namespace game {

template <typename Stream>
class FieldList {
 public:
  template <typename... Fields>
  void operator()(Fields&... fields) {
    (Each(fields, [this](auto& value) { Self().Value(value); }), ...);
  }

  // Ints that are stored as their low 16 bits.
  template <typename... Fields>
  void Shorts(Fields&... fields) {
    (Each(fields, [this](auto& value) { Self().Short(value); }), ...);
  }

 private:
  Stream& Self() { return static_cast<Stream&>(*this); }

  template <typename Field, typename Action>
  static void Each(Field& field, const Action& action) {
    if constexpr (std::ranges::range<Field> && !std::same_as<std::remove_const_t<Field>, String>) {
      for (auto& item : field) Each(item, action);
    } else {
      action(field);
    }
  }
};

class FieldWriter : public FieldList<FieldWriter> {
 public:
  explicit FieldWriter(OutputStream& out) : out_(out) {}

  void Value(bool value) { StreamUtil::WriteBoolean(out_, value); }
  void Value(int value) { StreamUtil::WriteInt(out_, value); }
  void Value(int64_t value) { StreamUtil::WriteLong(out_, value); }
  void Value(float value) { StreamUtil::WriteFloat(out_, value); }
  void Value(const String& value) { StreamUtil::WriteString(out_, value); }
  template <typename Record>
  void Value(const Record& record) {
    record.Serialize(out_);
  }
  void Short(int value) { StreamUtil::WriteShort(out_, value); }

  // A count, then the items.
  template <typename Item>
  void Counted(const Vector<Item>& list) {
    Value(list.Size());
    (*this)(list);
  }

  // The first `count` items, when the count is a field of its own.
  void First(int count, const Vector<int>& list) {
    for (int i = 0; i < count; ++i) Value(list[i]);
  }

 private:
  OutputStream& out_;
};

class FieldReader : public FieldList<FieldReader> {
 public:
  explicit FieldReader(InputStream& in) : in_(in) {}

  void Value(bool& value) { value = StreamUtil::ReadBoolean(in_); }
  void Value(int& value) { value = StreamUtil::ReadInt(in_); }
  void Value(int64_t& value) { value = StreamUtil::ReadLong(in_); }
  void Value(float& value) { value = StreamUtil::ReadFloat(in_); }
  void Value(String& value) { value = StreamUtil::ReadString(in_); }
  template <typename Record>
  void Value(Record& record) {
    record.Deserialize(in_);
  }
  void Short(int& value) { value = StreamUtil::ReadShort(in_); }

  template <typename Item>
  void Counted(Vector<Item>& list) {
    First(StreamUtil::ReadInt(in_), list);
  }

  // The list grows item by item, so a damaged count runs into the end of the stream instead of
  // reserving gigabytes.
  template <typename Item>
  void First(int count, Vector<Item>& list) {
    list.Clear();
    for (int i = 0; i < count; ++i) {
      list.Add(Item());
      Value(list.LastElement());
    }
  }

 private:
  InputStream& in_;
};

// A number of a save that picks a record of a table or a place of the store must fit what it
// picks as the save loads: one that does not refuses the save there, as a damaged one, where it
// would otherwise fail later in play or in every frame that draws it.
inline void RequireSavedRange(int value, int lowest, int highest, const char* what) {
  if (value < lowest || value > highest) {
    throw IOException(String("The saved ") + what + " " + value + " is outside " + lowest + " to " +
                      highest + ".");
  }
}

// An id of a record that the table holds, or `none` where the save may hold none.
template <typename Table>
void RequireSavedId(int id, const Table& table, const char* what, std::optional<int> none = {}) {
  if (id == none || table.Find(id)) return;
  throw IOException(String("The saved ") + what + " " + id + " is in no record of its table.");
}

}  // namespace game
