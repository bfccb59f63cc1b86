/*
 * Recognizes an optional version mark at the front of a stream and keeps that version pushed on
 * the stream until the VersionObject is disposed. It also holds the list of fix-ups to run once
 * loading is done, with a stack that sets an outer list aside during a nested load.
 */
#include "framework/codec/stream_versions.h"

#include "framework/codec/stream_util.h"

namespace fw::StreamUtil {
namespace {

using Mark = std::array<uint8_t, 3>;
constexpr Mark VersionCodeMark{'V', 'E', 'R'};
constexpr int kMarkedVersionSize = VersionCodeMark.size() + sizeof(int32_t);

std::vector<FinalDeserialize> finalDeserializer_;
std::vector<std::vector<FinalDeserialize>> finalDeserializeStack_;

// Takes seven bytes, three of mark and four of number, or none. Without the mark, or with a number
// below 1, the stream is rewound so that the same bytes are read as ordinary data, and the version
// is 0.
int ReadMarkedVersion(InputStream& stream) {
  if (stream.Available() < kMarkedVersionSize) return 0;
  stream.Mark(kMarkedVersionSize);
  Mark mark;
  ReadInto(stream, mark);
  const int code = mark == VersionCodeMark ? ReadInt(stream) : 0;
  if (code >= 1) return code;
  stream.Reset();
  return 0;
}

}  // namespace

VersionObject::VersionObject(InputStream& stream, int version) : stream_(&stream) {
  stream.PushVersion(version);
}

void VersionObject::Dispose() {
  // Clearing the pointer first makes a second Dispose do nothing, so the version is popped once.
  if (stream_) std::exchange(stream_, nullptr)->PopVersion();
}

void WriteVersion(OutputStream& stream, int code) {
  stream.Write(VersionCodeMark);
  WriteInt(stream, code);
}

// Version 0 is pushed as well, so each object has its own entry to pop.
VersionObject ReadVersion(InputStream& stream) { return {stream, ReadMarkedVersion(stream)}; }

void AddFinalDeserialize(FinalDeserialize method) {
  finalDeserializer_.push_back(std::move(method));
}

void ClearFinalDeserialize() { finalDeserializer_.clear(); }

void ExecuteFinalDeserialize() {
  // By index and by copy: a fix-up may add further ones, which run in this same pass.
  for (size_t i = 0; i < finalDeserializer_.size(); ++i) {
    const FinalDeserialize fixUp = finalDeserializer_[i];
    fixUp();
  }
  ClearFinalDeserialize();
}

void PushFinalDeserialize() {
  finalDeserializeStack_.push_back(std::exchange(finalDeserializer_, {}));
}

// The inner fix-ups run before the outer list returns, since running them clears the current list.
// Without a matching push nothing runs and the list stays.
void PopFinalDeserialize() {
  if (finalDeserializeStack_.empty()) return;
  ExecuteFinalDeserialize();
  finalDeserializer_ = std::move(finalDeserializeStack_.back());
  finalDeserializeStack_.pop_back();
}

}  // namespace fw::StreamUtil
