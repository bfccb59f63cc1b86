/*
 * Decodes one clip through OggStream and judges the bytes that come out. A stream is opened on an
 * in-memory copy of the clip, whole or cut short, and read until a read returns zero. The byte
 * count is then turned into milliseconds and held against the length AudioClipMillis gives, or one
 * pass is compared with another byte for byte.
 */
#include "platform/engine/ogg_stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/files.h"

namespace platform {
namespace {

constexpr const char* kClip = "Data/sound/chime_mp";
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * 2;
constexpr size_t kPieceBytes = 4096;

// The size is capped at the file's own, so resizing shortens the copy and never pads it with
// zeros. The clip must be readable, as ReadAsset's result is dereferenced here.
FileBytesPtr ClipFile(size_t keptBytes = SIZE_MAX) {
  std::vector<uint8_t> file = *ReadAsset(std::string(kClip) + ".ogg");
  file.resize(std::min(file.size(), keptBytes));
  return std::make_shared<const FileBytes>(std::move(file));
}

// A read may fill less than the piece, so just the counted bytes are kept.
std::vector<uint8_t> ReadToTheEnd(OggStream& stream, size_t pieceBytes = kPieceBytes) {
  std::vector<uint8_t> all;
  std::vector<uint8_t> piece(pieceBytes);
  while (const size_t count = stream.Read(piece))
    all.insert(all.end(), piece.begin(), piece.begin() + count);
  return all;
}

// Whole frames are counted first and widened before multiplying: 176400 bytes of 4-byte frames are
// 44100 frames, or 1000 ms at 44100 a second.
int64_t MillisOf(size_t bytes, int rate, int frameBytes) {
  return static_cast<int64_t>(bytes / frameBytes) * 1000 / rate;
}

int64_t ClipMillis() { return AudioClipMillis(*LoadAudioClip(kClip)); }

// The samples of a whole pass last as long as the file's last page says, however they are read.
TEST(OggStreamTest, APassLastsAsLongAsTheClip) {
  for (const size_t pieceBytes : {kPieceBytes, size_t{kFrameBytes}, size_t{1 << 20}}) {
    const auto stream = OggStream::Open(ClipFile(), kRate, kChannels);
    ASSERT_TRUE(stream);
    const std::vector<uint8_t> samples = ReadToTheEnd(*stream, pieceBytes);
    EXPECT_EQ(samples.size() % kFrameBytes, 0u);
    EXPECT_NEAR(MillisOf(samples.size(), kRate, kFrameBytes), ClipMillis(), 1) << pieceBytes;
    std::vector<uint8_t> more(kPieceBytes);
    EXPECT_EQ(stream->Read(more), 0u) << "the end stays the end";
  }
}

TEST(OggStreamTest, RewindingPlaysTheSameSamplesAgain) {
  const auto stream = OggStream::Open(ClipFile(), kRate, kChannels);
  ASSERT_TRUE(stream);
  const std::vector<uint8_t> first = ReadToTheEnd(*stream);
  ASSERT_TRUE(stream->Rewind());
  EXPECT_EQ(ReadToTheEnd(*stream), first);

  std::vector<uint8_t> start(kPieceBytes);
  ASSERT_TRUE(stream->Rewind());
  // 4096 bytes are 1024 stereo frames, so the next rewind starts from inside the clip.
  stream->Read(start);
  ASSERT_TRUE(stream->Rewind());  // in the middle of a pass
  EXPECT_EQ(ReadToTheEnd(*stream), first);
}

// Another device format: a quarter of the bytes for mono at half the rate, as long in time.
TEST(OggStreamTest, ConvertsToTheDevicesFormat) {
  constexpr int kHalfRate = kRate / 2;
  constexpr int kMonoFrameBytes = 2;
  const auto stream = OggStream::Open(ClipFile(), kHalfRate, 1);
  ASSERT_TRUE(stream);
  const std::vector<uint8_t> samples = ReadToTheEnd(*stream);
  // 22050 frames of 2 bytes make a second here, against 44100 of 4 bytes before.
  EXPECT_NEAR(MillisOf(samples.size(), kHalfRate, kMonoFrameBytes), ClipMillis(), 2);
}

TEST(OggStreamTest, DamagedFiles) {
  const auto bytes = [](std::string text) {
    return std::make_shared<const FileBytes>(std::vector<uint8_t>(text.begin(), text.end()));
  };
  EXPECT_FALSE(OggStream::Open(nullptr, kRate, kChannels));
  EXPECT_FALSE(OggStream::Open(bytes(""), kRate, kChannels));
  // Only the four letters that begin an Ogg page, with no header after them.
  EXPECT_FALSE(OggStream::Open(bytes("OggS"), kRate, kChannels));
  EXPECT_FALSE(OggStream::Open(bytes("not a sound at all"), kRate, kChannels));

  // A file cut short gives what it still holds, and then ends.
  const FileBytesPtr whole = ClipFile();
  const auto cut = OggStream::Open(ClipFile(whole->Bytes().size() / 2), kRate, kChannels);
  ASSERT_TRUE(cut);
  const size_t cutBytes = ReadToTheEnd(*cut).size();
  const auto stream = OggStream::Open(whole, kRate, kChannels);
  EXPECT_GT(cutBytes, 0u);
  EXPECT_LT(cutBytes, ReadToTheEnd(*stream).size());
}

}  // namespace
}  // namespace platform
