// Decodes an Ogg Vorbis file a piece at a time, into interleaved signed 16-bit
// samples in the machine's byte order at the rate and channel count asked for. A clip that plays
// then costs the decoder's state and a piece of its file at a time, not all of its samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/files/files.h"

namespace platform {

class OggStream {
 public:
  // Null when the file is not an Ogg Vorbis file that can be decoded.
  static std::unique_ptr<OggStream> Open(FileReaderPtr file, int rate, int channels);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  // Fills the front of `output` with the samples that follow, whole sample frames only, and says
  // how many bytes it wrote: fewer than asked only at the end of the file, or of what of it could
  // be decoded.
  size_t Read(std::span<uint8_t> output);
  // Back to the first sample. False when the file cannot go back there.
  bool Rewind();

  struct Decoder;

 private:
  explicit OggStream(std::unique_ptr<Decoder> decoder);

  std::unique_ptr<Decoder> decoder_;
};

}  // namespace platform
