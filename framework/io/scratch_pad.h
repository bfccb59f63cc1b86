#pragma once

// The storage of older phones, which this platform does not have: the scratch pad is empty and
// keeps nothing, and no old save is ever found. The support tool still asks.

#include "framework/codec/data_streams.h"

namespace fw::ScratchPad {

inline int GetSPSize(int /*spid*/) { return 0; }

inline std::unique_ptr<InputStream> Open(int /*spid*/, int /*pos*/, int /*length*/, int /*mode*/) {
  return nullptr;
}
inline std::unique_ptr<DataInputStream> OpenDataInputStream(int /*spid*/, int /*pos*/,
                                                            int /*length*/) {
  return nullptr;
}
inline std::unique_ptr<DataOutputStream> OpenDataOutputStream(int /*spid*/, int /*pos*/,
                                                              int /*length*/) {
  return nullptr;
}

inline std::optional<Bytes> ReadByteArray(int /*spid*/, int /*pos*/, int /*length*/) { return {}; }
inline int ReadInt(int /*spid*/, int /*pos*/) { return 0; }
inline int64_t ReadLong(int /*spid*/, int /*pos*/) { return 0; }
inline void WriteByteArray(int /*spid*/, int /*pos*/, const Bytes& /*data*/) {}
inline void WriteInt(int /*spid*/, int /*pos*/, int /*data*/) {}
inline void WriteLong(int /*spid*/, int /*pos*/, int64_t /*data*/) {}

}  // namespace fw::ScratchPad

namespace fw::RecordUtil {

inline std::optional<Bytes> GetOldSave(const String& /*path*/) { return {}; }

}  // namespace fw::RecordUtil
