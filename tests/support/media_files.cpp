/*
 * Encodes small pictures, sprite files and archives in memory, so that tests need no files on
 * disk. Each builder writes its fields in a fixed order with counts ahead of the lists. The sprite
 * and archive formats carry no field names, so a change of order or of a condition here breaks
 * whatever reads them.
 */
#include "tests/support/media_files.h"

#include "framework/codec/data_streams.h"
#include "framework/codec/stream_util.h"
#include "framework/media/sprite.h"
#include "platform/files/picture.h"

namespace test {
namespace {

void WriteKey(fw::DataOutputStream& out, const SpriteKey& key) {
  const bool isImage = key.texId >= 0;
  const bool isShape = key.texId <= fw::Sprite::TEXID_FRECT && key.texId >= fw::Sprite::TEXID_LINE;
  for (const int value : {key.frame, key.texId, key.x, key.y}) out.WriteShort(value);
  out.WriteByte(key.blend);
  // Which fields follow depends on texId and blend. An image with blend 0 has no colour but has u,
  // v and mirror; a shape has its colour whatever the blend.
  if (isShape || (isImage && key.blend != 0)) out.WriteInt(static_cast<int>(key.color));
  if (isImage || key.texId == fw::Sprite::TEXID_HIDELINE) {
    out.WriteShort(key.u);
    out.WriteShort(key.v);
  }
  out.WriteShort(key.w);
  out.WriteShort(key.h);
  if (isImage) out.WriteByte(key.mirror);
}

}  // namespace

fw::Bytes PngFile(int width, const std::vector<uint32_t>& pixels) {
  // The height comes from the pixel count: 6 pixels at width 3 make 2 rows. The width must not be
  // 0 and should divide the count.
  platform::Picture picture{width, static_cast<int>(pixels.size()) / width, {}};
  for (const uint32_t pixel : pixels) {
    // Reorders ARGB to RGBA: 0x80FF4020 becomes FF, 40, 20, 80.
    for (const int shift : {16, 8, 0, 24}) picture.rgba.push_back(pixel >> shift & 0xFF);
  }
  return fw::Bytes(platform::EncodePng(picture));
}

fw::Bytes PlainPngFile(int width, int height, uint32_t color) {
  return PngFile(width, std::vector<uint32_t>(width * height, color));
}

fw::Bytes SebFile(int frames, const SpriteLayers& layers) {
  fw::ByteArrayOutputStream bytes;
  fw::DataOutputStream out(bytes);
  out.WriteByte(0xFF);
  out.WriteShort(static_cast<int>(layers.size()));
  out.WriteShort(frames);
  for (const auto& keys : layers) {
    out.WriteShort(static_cast<int>(keys.size()));
    for (const SpriteKey& key : keys) WriteKey(out, key);
  }
  return bytes.ToByteArray();
}

fw::Bytes ArchiveFile(const std::vector<ArchiveEntry>& entries) {
  namespace io = fw::StreamUtil;
  fw::ByteArrayOutputStream block;
  std::vector<int> offsets;
  for (const ArchiveEntry& entry : entries) {
    // Taken before the entry is written, so the first offset is 0 and each is relative to the
    // start of the block, not of the file.
    offsets.push_back(block.Size());
    io::WriteBlock(block, entry.data);
  }
  fw::ByteArrayOutputStream out;
  for (const int value : {0, block.Size(), static_cast<int>(entries.size())})
    io::WriteInt(out, value);
  for (const ArchiveEntry& entry : entries) io::WriteString(out, entry.name);
  for (const int offset : offsets) io::WriteInt(out, offset);
  for (const ArchiveEntry& entry : entries) io::WriteInt(out, entry.data.Length());
  io::Write(out, fw::Bytes(static_cast<int>(entries.size())));
  io::Write(out, block.ToByteArray());
  return out.ToByteArray();
}

}  // namespace test
