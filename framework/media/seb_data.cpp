/*
 * Parses an animation file into SebData and finds the sprite a layer shows at a frame. Keys of
 * either version are brought to one slot layout while reading, so later code need not know the
 * version. Bounds are computed from the finished layers before the chunks are read, because
 * recorded pixel bounds start out as a copy of them. The lookup mirrors the keys around a frame
 * first and then interpolates their positions.
 */
#include "framework/media/seb_data.h"

#include <algorithm>

#include "framework/codec/data_streams.h"
#include "framework/codec/stream_util.h"

namespace fw {
namespace {

using S = SpriteSlots;

constexpr int kOpaque = 0xFF;
constexpr int kLastColouredTexId = -6;
constexpr int kBlendMask = 0x0F;
constexpr int kChunkTagLength = 4;
constexpr int kRectChunkTag = 'R' << 24 | 'E' << 16 | 'C' << 8 | 'T';

int CheckedCount(int count) {
  if (count < 0) throw IOException("Seb: negative count " + String::ValueOf(count));
  return count;
}

void ReadShorts(DataInputStream& in, Sprite::Record& key, std::initializer_list<int> slots) {
  for (const int slot : slots) key[slot] = in.ReadShort();
}

// Version 0 has no fields for blend and colour, so shapes carry them in their two mirror words.
void UnpackShapeColour(Sprite::Record& key) {
  // Clearing the mirror words keeps colour bits from being taken for mirroring later. The masks
  // strip sign bits, which would otherwise hide code 0x80 in the first word and spill from the
  // second over alpha and red. Words 0x20FF and 0x8000 give BLEND_ALPHA and colour 0x80FF8000.
  const int first = std::exchange(key[S::SP_REVERS_U], 0) & 0xFFFF;
  const int second = std::exchange(key[S::SP_REVERS_V], 0) & 0xFFFF;
  switch (first >> 8) {
    case 0x20:
      key[S::SP_BLEND] = S::BLEND_ALPHA;
      break;
    case 0x40:
      key[S::SP_BLEND] = S::BLEND_ADD;
      break;
    case 0x80:
      key[S::SP_BLEND] = S::BLEND_SUBTRACT;
      break;
    default:
      break;
  }
  const int alpha = key[S::SP_BLEND] == S::BLEND_NONE ? kOpaque : 0x80;
  key[S::SP_COLOR] = alpha << 24 | (first & 0xFF) << 16 | second;
}

Sprite::Record ReadVersion0Key(DataInputStream& in) {
  Sprite::Record key{};
  for (int slot = S::SP_FRAME_NO; slot <= S::SP_REVERS_V; ++slot) key[slot] = in.ReadShort();
  key[S::SP_COLOR] = -1;
  if (key[S::SP_TEX_ID] < 0) UnpackShapeColour(key);
  return key;
}

// Which fields are present depends on those already read, so the order and conditions of these
// reads are the format itself: one wrong test shifts everything after it.
Sprite::Record ReadVersion1Key(DataInputStream& in) {
  Sprite::Record key{};
  ReadShorts(in, key, {S::SP_FRAME_NO, S::SP_TEX_ID, S::SP_TRANS_X, S::SP_TRANS_Y});
  key[S::SP_BLEND] = in.ReadUnsignedByte();
  const int texId = key[S::SP_TEX_ID];
  const bool isImage = texId >= 0;
  const bool isShape = texId <= S::TEXID_FRECT && texId >= kLastColouredTexId;
  if (isShape || (isImage && key[S::SP_BLEND] != S::BLEND_NONE)) key[S::SP_COLOR] = in.ReadInt();
  if (isImage || texId == S::TEXID_HIDELINE) ReadShorts(in, key, {S::SP_U, S::SP_V});
  ReadShorts(in, key, {S::SP_W, S::SP_H});
  if (isImage) {
    const int flags = in.ReadUnsignedByte();
    key[S::SP_REVERS_U] = flags & 1;
    key[S::SP_REVERS_V] = flags >> 1 & 1;
  }
  return key;
}

Sprite Normalised(Sprite::Record key) {
  const bool opaque = (key[S::SP_COLOR] >> 24 & 0xFF) == kOpaque;
  // At full alpha, blending by alpha changes nothing, so such a key counts as unblended.
  if (opaque && key[S::SP_BLEND] == S::BLEND_ALPHA) key[S::SP_BLEND] = S::BLEND_NONE;
  key[S::SP_BLEND] &= kBlendMask;
  key[S::SP_REVERS_U] &= 1;
  key[S::SP_REVERS_V] &= 1;
  return Sprite(key);
}

SebData::Keys ReadLayer(DataInputStream& in, int version) {
  const int count = CheckedCount(in.ReadShort());
  if (version == 0) in.ReadShort();  // reserved
  SebData::Keys keys;
  for (int i = 0; i < count; ++i) {
    keys.push_back(Normalised(version == 0 ? ReadVersion0Key(in) : ReadVersion1Key(in)));
  }
  return keys;
}

void ComputeBounds(SebData& data) {
  BoundsBuilder whole;
  for (int frame = 0; frame < data.frameCount; ++frame) {
    // A frame with nothing to show still adds an all-zero rectangle. This keeps frameBounds at one
    // entry per frame, and makes the whole include the origin.
    BoundsBuilder bounds;
    for (const SebData::Keys& keys : data.layers) {
      const Sprite sprite = SpriteAt(keys, frame);
      if (sprite.TexId() != S::TEXID_NONE && !sprite.IsDepthMarker()) bounds.Add(sprite);
    }
    data.frameBounds.push_back(bounds.Bounds());
    whole.Add(bounds.Bounds());
  }
  data.bounds = whole.Bounds();
}

void ReadPixelBounds(DataInputStream& in, SebData& data) {
  // Frames the chunk does not cover keep their ordinary bounds, so ComputeBounds must have run
  // before. Entries past the last frame are left unread.
  data.pixelBounds = data.frameBounds;
  const int count = std::min(CheckedCount(in.ReadShort()), data.frameCount);
  for (int frame = 0; frame < count; ++frame) {
    Rect& rect = data.pixelBounds[frame];
    for (int* field : Rect::Fields(rect)) *field = in.ReadShort();
  }
}

void ReadChunk(DataInputStream& in, SebData& data) {
  const int length = in.ReadInt();
  if (length < kChunkTagLength || length > in.Available()) {
    throw IOException("Seb: bad chunk length " + String::ValueOf(length));
  }
  // The length includes the four tag bytes. The whole chunk leaves the stream before its tag is
  // looked at, so one with an unknown tag is skipped.
  ByteArrayInputStream bytes(StreamUtil::Read(in, length));
  DataInputStream chunk(bytes);
  if (chunk.ReadInt() == kRectChunkTag) ReadPixelBounds(chunk, data);
}

void MirrorAxis(Sprite& sprite, int reverse, int position, int source, int size) {
  sprite[reverse] ^= 1;
  // A hidden line has all three values negated. Any other sprite keeps its size and only its start
  // moves: start 3 with size 10 becomes -13.
  if (sprite.TexId() == S::TEXID_HIDELINE) {
    for (const int slot : {position, source, size}) sprite[slot] = -sprite[slot];
  } else {
    sprite[position] = MirroredStart(sprite[position], sprite[size]);
  }
}

Sprite Mirrored(Sprite sprite, bool mirrorX, bool mirrorY) {
  if (mirrorX) MirrorAxis(sprite, S::SP_REVERS_U, S::SP_TRANS_X, S::SP_U, S::SP_W);
  if (mirrorY) MirrorAxis(sprite, S::SP_REVERS_V, S::SP_TRANS_Y, S::SP_V, S::SP_H);
  return sprite;
}

// Fixed point with 12 fraction bits: from 0 to 10, step 1 of 4 gives 10240 / 4096, cut to 2.
int Interpolate(int from, int to, int step, int steps) {
  constexpr int kOne = 4096;
  return from + step * Div((to - from) * kOne, steps) / kOne;
}

}  // namespace

// The file is big-endian: a header, the keys layer by layer, then optional tagged chunks. A
// negative first byte is minus the version; version 0 has no such byte.
SebData SebData::Read(const Bytes& file) {
  ByteArrayInputStream bytes(file);
  DataInputStream in(bytes);
  // In version 0 this byte is the high half of the layer count, so 0x00 0x03 means three layers.
  // 0xFF reads as -1 and means version 1, whose count follows as a whole short.
  const int first = in.ReadByte();
  const int version = std::max(-first, 0);
  if (version > 1) throw IOException("Seb: unknown version " + String::ValueOf(version));
  const int layerCount =
      CheckedCount(version == 0 ? first << 8 | in.ReadUnsignedByte() : in.ReadShort());

  SebData data;
  data.frameCount = CheckedCount(in.ReadShort());
  for (int i = 0; i < layerCount; ++i) data.layers.push_back(ReadLayer(in, version));
  ComputeBounds(data);
  while (in.Available() > 0) ReadChunk(in, data);
  return data;
}

Sprite SpriteAt(const SebData::Keys& keys, int frame, bool mirrorX, bool mirrorY) {
  if (keys.empty() || frame < keys.front().FrameNo() || frame > keys.back().FrameNo()) return {};
  // Searched by hand because the keys of a damaged file may be out of order.
  size_t low = 0;
  size_t high = keys.size() - 1;
  while (low < high) {
    const size_t middle = (low + high) / 2;
    if (keys[middle].FrameNo() < frame) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  const Sprite next = Mirrored(keys[low], mirrorX, mirrorY);
  if (next.FrameNo() == frame) return next;

  // low is above 0 here, as a frame equal to the first key has already returned. keys[low - 1] was
  // tested to lie before the frame and keys[low] lies after it, so steps is positive even when
  // keys are out of order.
  Sprite sprite = Mirrored(keys[low - 1], mirrorX, mirrorY);
  const int step = frame - sprite.FrameNo();
  const int steps = next.FrameNo() - sprite.FrameNo();
  // Everything but the position, such as image, size and colour, stays that of the earlier key.
  sprite[S::SP_FRAME_NO] = frame;
  sprite[S::SP_TRANS_X] = Interpolate(sprite.X(), next.X(), step, steps);
  sprite[S::SP_TRANS_Y] = Interpolate(sprite.Y(), next.Y(), step, steps);
  return sprite;
}

void BoundsBuilder::Add(const Rect& rect) {
  left_ = empty_ ? rect.X : std::min(left_, rect.X);
  top_ = empty_ ? rect.Y : std::min(top_, rect.Y);
  right_ = empty_ ? rect.Right() : std::max(right_, rect.Right());
  bottom_ = empty_ ? rect.Bottom() : std::max(bottom_, rect.Bottom());
  empty_ = false;
}

}  // namespace fw
