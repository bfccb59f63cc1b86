/*
 * Ties an open image to the version stack of its VersionCode: opening pushes the tag, disposing
 * pops it. Pop takes whatever was pushed last, so nested streams must be disposed innermost first,
 * and the VersionCode must outlive them.
 */
#include "framework/codec/version_code.h"

#include "framework/codec/stream_util.h"

namespace fw {

VersionCode& VersionCode::Push(int version) {
  queue_.push_back(version);
  return *this;
}

void VersionCode::Pop() {
  if (!queue_.empty()) queue_.pop_back();
}

VersionOutputStream VersionCode::OpenWrite() { return VersionOutputStream(*this); }

VersionInputStream VersionCode::OpenRead(Bytes data) {
  return VersionInputStream(*this, std::move(data));
}

std::optional<VersionInputStream> VersionCode::OpenRead(const JarInflater& jar,
                                                        const String& file) {
  if (!jar.Exist(file)) return std::nullopt;
  std::optional<Bytes> data = jar.GetData(file);
  if (!data) return std::nullopt;
  return VersionInputStream(*this, std::move(*data));
}

VersionOutputStream::VersionOutputStream(const VersionCode& code) {
  // The code converts to its current version, so an image written while an older one is open
  // carries the older version.
  StreamUtil::WriteInt(bytes_, code);
}

VersionInputStream::VersionInputStream(VersionCode& code, Bytes data) : bytes_(std::move(data)) {
  const int version = StreamUtil::ReadInt(bytes_);
  if (version > code.Latest()) {
    throw Exception(
        "書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。");
  }
  // Pushed only after the check, since a constructor that throws runs no destructor to pop it.
  code.Push(version);
  code_ = &code;
}

// The source loses code_, so its destructor does not pop a second time.
VersionInputStream::VersionInputStream(VersionInputStream&& other) noexcept
    : code_(std::exchange(other.code_, nullptr)), bytes_(std::move(other.bytes_)) {}

void VersionInputStream::Dispose() {
  if (!code_) return;
  code_->Pop();
  code_ = nullptr;
  bytes_.Close();
}

}  // namespace fw
