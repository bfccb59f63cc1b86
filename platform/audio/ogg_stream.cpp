#include "platform/audio/ogg_stream.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

constexpr int kSigned16Bit = 2;  // vorbisfile's word size, in bytes
constexpr int kSigned = 1;
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
constexpr int kCurrentLink = -1;
constexpr size_t kDecodedPieceBytes = 4096;

// The file as vorbisfile reads it: a position in it. The file is read a piece at a time, as the
// samples are wanted, so a clip that plays keeps none of its file in memory.
struct FileSource {
  FileReaderPtr file;
  int64_t position = 0;
};

// vorbisfile is C, so a failed read cannot throw through it: it sees an error, and the stream
// ends there.
size_t ReadSource(void* into, size_t size, size_t count, void* source) {
  FileSource& reading = *static_cast<FileSource*>(source);
  if (size == 0) return 0;
  const auto left =
      static_cast<size_t>(std::max<int64_t>(reading.file->Size() - reading.position, 0));
  const size_t whole = std::min(count, left / size);
  try {
    const size_t bytes = reading.file->ReadAt(reading.position,
                                              std::span(static_cast<uint8_t*>(into), whole * size));
    reading.position += static_cast<int64_t>(bytes);
    return bytes / size;
  } catch (const FileError&) {
    errno = EIO;
    return 0;
  }
}

int SeekSource(void* source, ogg_int64_t offset, int whence) {
  FileSource& reading = *static_cast<FileSource*>(source);
  const ogg_int64_t size = reading.file->Size();
  ogg_int64_t from = 0;
  if (whence == SEEK_CUR) from = reading.position;
  if (whence == SEEK_END) from = size;
  const ogg_int64_t target = from + offset;
  if (target < 0 || target > size) return -1;
  reading.position = target;
  return 0;
}

long TellSource(void* source) {
  return static_cast<long>(static_cast<FileSource*>(source)->position);
}

constexpr ov_callbacks kFileCallbacks = {ReadSource, SeekSource, /*close_func=*/nullptr,
                                         TellSource};

}  // namespace

// vorbisfile keeps a pointer to the source, so the two live together at one address.
struct OggStream::Decoder {
  Decoder() = default;
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() {
    if (converter) SDL_FreeAudioStream(converter);
    if (vorbisOpen) ov_clear(&vorbis);
  }

  // Hands the converter the next piece of the file's samples. False when nothing more can come.
  bool DecodeMore() {
    if (decodedAll) return false;
    std::array<char, kDecodedPieceBytes> piece{};
    int link = 0;
    const long bytes = ov_read(&vorbis, piece.data(), static_cast<int>(piece.size()), kBigEndian,
                               kSigned16Bit, kSigned, &link);
    if (bytes == OV_HOLE) return true;  // a gap in the data: decoding goes on after it
    if (bytes <= 0 || SDL_AudioStreamPut(converter, piece.data(), static_cast<int>(bytes)) != 0) {
      decodedAll = true;
      SDL_AudioStreamFlush(converter);  // the converter's last samples
    }
    return true;
  }

  FileSource source;
  OggVorbis_File vorbis{};
  bool vorbisOpen = false;
  SDL_AudioStream* converter = nullptr;
  bool decodedAll = false;
};

OggStream::OggStream(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}

OggStream::~OggStream() = default;

std::unique_ptr<OggStream> OggStream::Open(FileReaderPtr file, int rate, int channels) {
  if (!file) return nullptr;
  auto decoder = std::make_unique<Decoder>();
  decoder->source.file = std::move(file);
  if (ov_open_callbacks(&decoder->source, &decoder->vorbis, nullptr, 0, kFileCallbacks) != 0)
    return nullptr;
  decoder->vorbisOpen = true;
  const vorbis_info* info = ov_info(&decoder->vorbis, kCurrentLink);
  if (!info) return nullptr;
  decoder->converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                          static_cast<int>(info->rate), AUDIO_S16SYS,
                                          static_cast<Uint8>(channels), rate);
  if (!decoder->converter) return nullptr;
  return std::unique_ptr<OggStream>(new OggStream(std::move(decoder)));
}

size_t OggStream::Read(std::span<uint8_t> output) {
  size_t written = 0;
  while (written < output.size()) {
    const int got = SDL_AudioStreamGet(decoder_->converter, output.data() + written,
                                       static_cast<int>(output.size() - written));
    if (got < 0) break;
    written += static_cast<size_t>(got);
    if (got == 0 && !decoder_->DecodeMore()) break;
  }
  return written;
}

bool OggStream::Rewind() {
  if (ov_pcm_seek(&decoder_->vorbis, 0) != 0) return false;
  SDL_AudioStreamClear(decoder_->converter);
  decoder_->decodedAll = false;
  return true;
}

}  // namespace platform
