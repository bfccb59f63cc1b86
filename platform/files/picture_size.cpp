#include "platform/files/picture_size.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The header chunk comes first: its length and type, then the width and the height.
constexpr size_t kPngWidthAt = 16;
constexpr size_t kPngHeaderEnd = 24;

constexpr uint8_t kJpegMark = 0xFF;
constexpr uint8_t kJpegStart = 0xD8;
constexpr uint8_t kJpegScanStart = 0xDA;
constexpr uint8_t kFirstFrameStart = 0xC0;
constexpr uint8_t kLastFrameStart = 0xCF;
// Among the frame starts' codes, these mark tables and an extension instead.
constexpr std::array<uint8_t, 3> kNotFrameStarts = {0xC4, 0xC8, 0xCC};
constexpr uint8_t kFirstRestart = 0xD0;
constexpr uint8_t kLastRestart = 0xD7;
constexpr uint8_t kTemporary = 0x01;
// A segment's mark and code, then its length, which counts itself but not the mark.
constexpr size_t kSegmentHead = 4;
constexpr size_t kMarkBytes = 2;
// In a frame start, the precision byte comes before the height and the width.
constexpr size_t kFrameHeightAt = 5;
constexpr size_t kFrameWidthAt = 7;
constexpr size_t kFrameSizeEnd = 9;

int64_t BigEndian(std::span<const uint8_t> bytes) {
  int64_t value = 0;
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

std::optional<PictureSize> PngSize(std::span<const uint8_t> file) {
  if (file.size() < kPngHeaderEnd) return std::nullopt;
  return PictureSize{.width = BigEndian(file.subspan(kPngWidthAt, 4)),
                     .height = BigEndian(file.subspan(kPngWidthAt + 4, 4))};
}

bool IsFrameStart(uint8_t code) {
  return code >= kFirstFrameStart && code <= kLastFrameStart &&
         std::ranges::find(kNotFrameStarts, code) == kNotFrameStarts.end();
}

bool StandsAlone(uint8_t code) {
  return code == kTemporary || (code >= kFirstRestart && code <= kLastRestart);
}

// The segments are walked up to the frame start, which every picture has before its scan.
std::optional<PictureSize> JpegSize(std::span<const uint8_t> file) {
  size_t at = kMarkBytes;
  while (at + kSegmentHead <= file.size()) {
    if (file[at] != kJpegMark) return std::nullopt;
    const uint8_t code = file[at + 1];
    if (code == kJpegMark) {
      ++at;  // a fill byte
      continue;
    }
    if (StandsAlone(code)) {
      at += kMarkBytes;
      continue;
    }
    if (code == kJpegScanStart) return std::nullopt;
    if (IsFrameStart(code)) {
      if (at + kFrameSizeEnd > file.size()) return std::nullopt;
      return PictureSize{.width = BigEndian(file.subspan(at + kFrameWidthAt, 2)),
                         .height = BigEndian(file.subspan(at + kFrameHeightAt, 2))};
    }
    at += kMarkBytes + static_cast<size_t>(BigEndian(file.subspan(at + kMarkBytes, 2)));
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> DeclaredSize(std::span<const uint8_t> file) {
  if (file.size() >= kPngSignature.size() && std::ranges::equal(file.first(8), kPngSignature)) {
    return PngSize(file);
  }
  if (file.size() >= kMarkBytes && file[0] == kJpegMark && file[1] == kJpegStart) {
    return JpegSize(file);
  }
  return std::nullopt;
}

}  // namespace platform
