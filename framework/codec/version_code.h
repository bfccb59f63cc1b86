// Tags a byte image with the version of its format, and refuses an image newer than this program
// knows. An image is its version, 4 bytes big-endian, followed by its own bytes. While an image is
// open for reading, the code reports that image's version; nested images stack.
#pragma once

#include <optional>
#include <vector>

#include "framework/codec/jar_inflater.h"
#include "framework/codec/streams.h"

namespace fw {

class VersionOutputStream;
class VersionInputStream;

class VersionCode {
 public:
  explicit VersionCode(int version) : latest_(version) {}

  int Latest() const { return latest_; }
  void SetLatest(int version) { latest_ = version; }
  // The version of the innermost image being read, else the latest.
  operator int() const { return queue_.empty() ? latest_ : queue_.back(); }

  VersionCode& Push(int version);
  void Pop();

  // A stream that already holds the code's current version.
  VersionOutputStream OpenWrite();
  // Reads the version and keeps it pushed until the stream is disposed. Throws Exception when
  // the image is newer than the latest version, and EndOfStreamException when it holds no tag.
  VersionInputStream OpenRead(Bytes data);
  // Nothing when the archive lacks the file.
  std::optional<VersionInputStream> OpenRead(const JarInflater& jar, const String& file);

 private:
  int latest_ = 0;
  std::vector<int> queue_;
};

// Writes an image behind its version tag.
class VersionOutputStream final : public OutputStream {
 public:
  explicit VersionOutputStream(const VersionCode& code);

  int Size() const { return bytes_.Size(); }
  Bytes ToByteArray() const { return bytes_.ToByteArray(); }

 private:
  void WriteAll(std::span<const uint8_t> bytes) override { bytes_.Write(bytes); }

  ByteArrayOutputStream bytes_;
};

// Reads an image after its version tag.
class VersionInputStream final : public InputStream {
 public:
  VersionInputStream(VersionCode& code, Bytes data);
  VersionInputStream(VersionInputStream&& other) noexcept;
  VersionInputStream(const VersionInputStream&) = delete;
  VersionInputStream& operator=(const VersionInputStream&) = delete;
  VersionInputStream& operator=(VersionInputStream&&) = delete;
  ~VersionInputStream() override { Dispose(); }

  using InputStream::Read;
  int Read() override { return bytes_.Read(); }
  int Available() override { return bytes_.Available(); }
  // Pops the image's version and closes the stream.
  void Dispose();

 private:
  int ReadSome(std::span<uint8_t> buffer) override { return bytes_.Read(buffer); }

  VersionCode* code_ = nullptr;
  ByteArrayInputStream bytes_;
};

}  // namespace fw
