#pragma once

// Writes and reads a record's progress fields in one order, each in the form of its type. An array
// is an int count and its elements; an absent one reads as empty.

#include "framework/codec/stream_arrays.h"
#include "game/core/prelude.h"

namespace game {

template <typename... Fields>
void WriteProgress(OutputStream& out, const Fields&... fields) {
  (StreamUtil::detail::WriteElement(out, fields, StreamUtil::kUsualCountBytes), ...);
}

template <typename... Fields>
void ReadProgress(InputStream& in, Fields&... fields) {
  ((fields = StreamUtil::detail::ReadElement<Fields>(in, StreamUtil::kUsualCountBytes)), ...);
}

}  // namespace game
