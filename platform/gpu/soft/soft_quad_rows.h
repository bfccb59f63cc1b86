// The compositor's pixel loops. An upright quad is filled a row at a time, by a loop made for its
// way of testing and writing depth, of blending and of taking its colour, so that no pixel asks
// which; what the pixels of a quad share is reckoned once, before its first row.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gpu/gpu.h"

namespace platform {

inline constexpr int kSoftChannels = 4;  // bytes R, G, B, A
inline constexpr int kSoftAlpha = 3;
inline constexpr int kByteValues = 256;

// For each alpha byte of a texel, whether its fragment is drawn: it passes the test of alpha and
// would change the pixel.
using AlphaPasses = std::array<bool, kByteValues>;
// For each byte of a channel, the byte that it becomes.
using ByteMap = std::array<uint8_t, kByteValues>;

enum class DepthUse : uint8_t { None, Test, TestAndWrite };

// Where a quad's fragments take their colour from.
enum class Shading : uint8_t {
  Texels,        // the texel as it is
  OpaqueTexels,  // the texel as it is, where every texel that the quad samples is opaque
  TintedTexels,  // each byte of the texel mapped by its channel's table
  Flat,          // one colour for the whole quad, which passed the test of alpha
};

// How a quad's texels are held: as their colours, or as the bytes that name them in a palette.
enum class TexelBytes : uint8_t { Colors, Indexed };

// What the texels of a tinted picture show, in every pixel of a quad drawn with one tint.
struct TintedBytes {
  std::array<ByteMap, kSoftChannels> channels = {};
  AlphaPasses passes = {};
};

// What every pixel of one quad shares.
struct SoftQuadRows {
  int columns = 0;
  // For each pixel column, the offset in bytes of its texel within a row of texels.
  const int* texelOffsets = nullptr;
  const uint8_t* palette = nullptr;     // of indexed texels: their colours, 4 bytes each
  const AlphaPasses* passes = nullptr;  // of texels as they are
  const TintedBytes* tinted = nullptr;  // of tinted texels
  std::array<uint8_t, kSoftChannels> flat = {};
  uint32_t depth = 0;  // in the renderer's 24 bits
};

// Fills one row of a quad: the colour and depth of its first pixel, and the row of texels that the
// row samples (none for a flat quad).
using RowFill = void (*)(const SoftQuadRows& quad, const uint8_t* texelRow, uint8_t* colors,
                         uint32_t* depths);
// For the blendings that the compositor takes: none, alpha and additive.
RowFill RowFillFor(DepthUse depthUse, Blending blending, Shading shading, TexelBytes texelBytes);

// One fragment's colour over the pixel's, as the renderer blends it.
void BlendPixel(Blending blending, uint8_t* pixel,
                const std::array<uint8_t, kSoftChannels>& source);

// Whether a fragment whose alpha byte is 0 leaves the pixel as it was, colour and depth.
constexpr bool ClearFragmentsChangeNothing(const RenderState& state) {
  return state.blending != Blending::Off && !state.depthWrite;
}

}  // namespace platform
