/*
 * Gives Index and the int vectors one shared byte form, so writer and reader are kept in step in
 * one place.
 */
#include "framework/entities/math/math_values.h"

#include "framework/codec/stream_util.h"

namespace ecs::math {

using fw::StreamUtil::ReadInt;
using fw::StreamUtil::WriteInt;

void Index::Serialize(fw::OutputStream& stream) const { WriteVectorInts(stream, x, y); }

void Index::Deserialize(fw::InputStream& stream) { ReadVectorInts(stream, x, y); }

void WriteVectorInts(fw::OutputStream& stream, int x, int y) {
  WriteInt(stream, x);
  WriteInt(stream, y);
}

// Must take x first, as the writer does.
void ReadVectorInts(fw::InputStream& stream, int& x, int& y) {
  x = ReadInt(stream);
  y = ReadInt(stream);
}

}  // namespace ecs::math
