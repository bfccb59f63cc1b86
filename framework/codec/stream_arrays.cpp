/*
 * Converts element counts to and from the width that the caller chose, and writes the integer
 * table that starts with an absence flag. Range checks sit on both sides, except where a count is
 * written in eight bytes, which hold every int.
 */
#include "framework/codec/stream_arrays.h"

namespace fw::StreamUtil {
namespace {

// The limit itself is refused: a one-byte count goes up to 126, and 127 throws. The absent count
// -1 passes.
void CheckCountFits(int count, int limit) {
  if (count < limit) return;
  throw ArgumentException(String("StreamUtil.WriteArray : out of range ") + count + " >= " + limit);
}

// Reading signed lets -1 survive in each width: a single byte FF widens to -1, which is kAbsent,
// and not to 255.
int64_t ReadSignedCount(InputStream& stream, int arrayLengthBytes) {
  switch (arrayLengthBytes) {
    case sizeof(int8_t):
      return ReadByte(stream);
    case sizeof(int16_t):
      return ReadShort(stream);
    case sizeof(int64_t):
      return ReadLong(stream);
    default:
      return ReadInt(stream);
  }
}

}  // namespace

void WriteCount(OutputStream& os, int count, int arrayLengthBytes) {
  switch (arrayLengthBytes) {
    case sizeof(int8_t):
      CheckCountFits(count, INT8_MAX);
      return WriteByte(os, count);
    case sizeof(int16_t):
      CheckCountFits(count, INT16_MAX);
      return WriteShort(os, count);
    case sizeof(int64_t):
      return WriteLong(os, count);
    default:
      CheckCountFits(count, INT32_MAX);
      return WriteInt(os, count);
  }
}

int ReadCount(InputStream& stream, int arrayLengthBytes) {
  const int64_t count = ReadSignedCount(stream, arrayLengthBytes);
  if (count < kAbsent || count > INT32_MAX) {
    throw ArgumentOutOfRangeException(String("an array of ") + count + " elements");
  }
  return static_cast<int>(count);
}

void WriteDoubleIntArray(OutputStream& os, const std::optional<Array<Array<int>>>& data) {
  WriteBoolean(os, !data);
  if (data) WriteArray(os, *data);
}

}  // namespace fw::StreamUtil
