#include "platform/audio/ogg_stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/files/files.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

constexpr const char* kClip = "Data/sound/chime_mp";
// Longer than two of the longest pages, so that its length is read from its ends alone.
constexpr const char* kLongClip = "Data/sound/main_upper_all";
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * 2;
constexpr size_t kPieceBytes = 4096;

// The stream reads its file as it plays, so each case is given a file of its own.
class OggStreamTest : public testing::Test {
 protected:
  FileReaderPtr FileOf(std::span<const uint8_t> bytes) {
    const std::string path = folder_.Path() + "/" + std::to_string(files_++) + ".ogg";
    WriteFile(path, bytes);
    return FileReader::Open(path);
  }

  FileReaderPtr FileOf(std::string_view text) {
    return FileOf(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }

  FileReaderPtr ClipFile(size_t keptBytes = SIZE_MAX, const char* clip = kClip) {
    std::vector<uint8_t> file = *ReadAsset(std::string(clip) + ".ogg");
    file.resize(std::min(file.size(), keptBytes));
    return FileOf(file);
  }

 private:
  test::TempFolder folder_;
  int files_ = 0;
};

std::vector<uint8_t> ReadToTheEnd(OggStream& stream, size_t pieceBytes = kPieceBytes) {
  std::vector<uint8_t> all;
  std::vector<uint8_t> piece(pieceBytes);
  while (const size_t count = stream.Read(piece))
    all.insert(all.end(), piece.begin(), piece.begin() + count);
  return all;
}

int64_t MillisOf(size_t bytes, int rate, int frameBytes) {
  return static_cast<int64_t>(bytes / frameBytes) * 1000 / rate;
}

int64_t ClipMillis(const char* clip = kClip) { return AudioClipMillis(*LoadAudioClip(clip)); }

// The samples of a whole pass last as long as the file's last page says, however they are read.
TEST_F(OggStreamTest, APassLastsAsLongAsTheClip) {
  const struct {
    const char* clip;
    size_t pieceBytes;
  } cases[] = {{kClip, kPieceBytes},
               {kClip, size_t{kFrameBytes}},
               {kClip, size_t{1 << 20}},
               {kLongClip, kPieceBytes}};
  for (const auto& [clip, pieceBytes] : cases) {
    SCOPED_TRACE(testing::Message() << clip << " in pieces of " << pieceBytes);
    const auto stream = OggStream::Open(ClipFile(SIZE_MAX, clip), kRate, kChannels);
    ASSERT_TRUE(stream);
    const std::vector<uint8_t> samples = ReadToTheEnd(*stream, pieceBytes);
    EXPECT_EQ(samples.size() % kFrameBytes, 0u);
    EXPECT_NEAR(MillisOf(samples.size(), kRate, kFrameBytes), ClipMillis(clip), 1);
    std::vector<uint8_t> more(kPieceBytes);
    EXPECT_EQ(stream->Read(more), 0u) << "the end stays the end";
  }
}

TEST_F(OggStreamTest, RewindingPlaysTheSameSamplesAgain) {
  const auto stream = OggStream::Open(ClipFile(), kRate, kChannels);
  ASSERT_TRUE(stream);
  const std::vector<uint8_t> first = ReadToTheEnd(*stream);
  ASSERT_TRUE(stream->Rewind());
  EXPECT_EQ(ReadToTheEnd(*stream), first);

  std::vector<uint8_t> start(kPieceBytes);
  ASSERT_TRUE(stream->Rewind());
  stream->Read(start);
  ASSERT_TRUE(stream->Rewind());  // in the middle of a pass
  EXPECT_EQ(ReadToTheEnd(*stream), first);
}

// Another device format: a quarter of the bytes for mono at half the rate, as long in time.
TEST_F(OggStreamTest, ConvertsToTheDevicesFormat) {
  constexpr int kHalfRate = kRate / 2;
  constexpr int kMonoFrameBytes = 2;
  const auto stream = OggStream::Open(ClipFile(), kHalfRate, 1);
  ASSERT_TRUE(stream);
  const std::vector<uint8_t> samples = ReadToTheEnd(*stream);
  EXPECT_NEAR(MillisOf(samples.size(), kHalfRate, kMonoFrameBytes), ClipMillis(), 2);
}

TEST_F(OggStreamTest, DamagedFiles) {
  EXPECT_FALSE(OggStream::Open(nullptr, kRate, kChannels));
  EXPECT_FALSE(OggStream::Open(FileOf(""), kRate, kChannels));
  EXPECT_FALSE(OggStream::Open(FileOf("OggS"), kRate, kChannels));
  EXPECT_FALSE(OggStream::Open(FileOf("not a sound at all"), kRate, kChannels));

  // A file cut short gives what it still holds, and then ends.
  const FileReaderPtr whole = ClipFile();
  const auto cut = OggStream::Open(ClipFile(whole->Size() / 2), kRate, kChannels);
  ASSERT_TRUE(cut);
  const size_t cutBytes = ReadToTheEnd(*cut).size();
  const auto stream = OggStream::Open(whole, kRate, kChannels);
  EXPECT_GT(cutBytes, 0u);
  EXPECT_LT(cutBytes, ReadToTheEnd(*stream).size());
}

}  // namespace
}  // namespace platform
