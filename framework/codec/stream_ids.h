#pragma once

// Objects that a stream names by the number that the application gives them, rather than by their
// fields. An object is held by a shared pointer; the application's common control maps it.

#include "framework/base/hooks.h"
#include "framework/codec/stream_util.h"

namespace fw::StreamUtil {

// The number that stands for no object.
constexpr int kNoId = -1;

template <typename T>
void WriteId(OutputStream& os, const std::shared_ptr<T>& data) {
  WriteInt(os, data ? Hooks::Get().ToId(std::any(data)) : kNoId);
}

// Null for the number -1, and for a number that the application knows no object of.
template <typename T>
std::shared_ptr<T> ReadId(InputStream& stream) {
  const int id = ReadInt(stream);
  if (id == kNoId) return nullptr;
  const std::any found = Hooks::Get().FromId(id, typeid(T));
  if (!found.has_value()) return nullptr;
  const auto* object = std::any_cast<std::shared_ptr<T>>(&found);
  if (!object) throw InvalidCastException(String("object ") + id + " is of another type");
  return *object;
}

}  // namespace fw::StreamUtil
