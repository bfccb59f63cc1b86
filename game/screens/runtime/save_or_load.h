#pragma once

// Saving and loading with one list of fields: Set reads a field from an input stream, and writes it
// to an output stream.

#include <type_traits>
#include <vector>

#include "framework/base/vector3d.h"
#include "framework/codec/stream_util.h"
#include "game/core/prelude.h"

namespace game {

// A stream of either direction.
class TwoWayStream {
 public:
  TwoWayStream(InputStream& in) : in_(&in) {}
  TwoWayStream(OutputStream& out) : out_(&out) {}

  bool IsReading() const { return in_ != nullptr; }

  template <typename T, typename Read, typename Write>
  void Transfer(T& field, Read read, Write write) const {
    if (in_) {
      field = read(*in_);
    } else {
      write(*out_, field);
    }
  }

 private:
  InputStream* in_ = nullptr;
  OutputStream* out_ = nullptr;
};

namespace MyFormEditor::SaveOrLoad {

void Set(TwoWayStream stream, int& field);
void Set(TwoWayStream stream, int16_t& field);
void Set(TwoWayStream stream, int64_t& field);
float Set(TwoWayStream stream, float& field);
bool Set(TwoWayStream stream, bool& field);
inline bool Set(TwoWayStream stream, bool&& value) { return Set(stream, value); }
void Set(TwoWayStream stream, String& field);
void Set(TwoWayStream stream, Vector3D& field);

template <typename Enum>
requires std::is_enum_v<Enum>
void Set(TwoWayStream stream, Enum& field) {
  int number = static_cast<int>(field);
  Set(stream, number);
  field = static_cast<Enum>(number);
}

// An array that is longer than the saved one keeps its tail.
template <typename T>
void Set(TwoWayStream stream, Array<T>& field) {
  int count = field.Length();
  Set(stream, count);
  if (field.Length() < count) field = Array<T>(count);
  for (int i = 0; i < count; ++i) Set(stream, field[i]);
}

// Of a list of objects, only the length is kept.
template <typename T>
void Set(TwoWayStream stream, std::vector<T>& field) {
  int count = static_cast<int>(field.size());
  Set(stream, count);
  if (stream.IsReading()) field = std::vector<T>(std::max(count, 0));
  if constexpr (std::is_integral_v<T>) {
    for (T& element : field) Set(stream, element);
  }
}

}  // namespace MyFormEditor::SaveOrLoad

namespace MyLib::SaveAndLoad {

using MyFormEditor::SaveOrLoad::Set;

// Reading always replaces the array.
void Set(TwoWayStream stream, Array<int>& field);

}  // namespace MyLib::SaveAndLoad
}  // namespace game
