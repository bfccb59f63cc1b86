#pragma once

// What a nested load needs besides its fields: the version mark of its format, and fix-ups that
// wait until all of it has been read.

#include <functional>

#include "framework/codec/streams.h"

namespace fw::StreamUtil {

// Keeps a version pushed on a stream until it is disposed or its scope ends.
class [[nodiscard]] VersionObject {
 public:
  VersionObject(InputStream& stream, int version);
  VersionObject(const VersionObject&) = delete;
  VersionObject& operator=(const VersionObject&) = delete;
  ~VersionObject() { Dispose(); }

  void Dispose();

 private:
  InputStream* stream_ = nullptr;
};

// "VER" and a code of 1 or more.
void WriteVersion(OutputStream& stream, int code);
// Without a valid mark the version is 0 and nothing is consumed.
VersionObject ReadVersion(InputStream& stream);

// One load at a time may use the fix-ups: push before it, pop after it.
using FinalDeserialize = std::function<void()>;
void AddFinalDeserialize(FinalDeserialize method);
void ClearFinalDeserialize();
void ExecuteFinalDeserialize();
void PushFinalDeserialize();
void PopFinalDeserialize();

}  // namespace fw::StreamUtil
