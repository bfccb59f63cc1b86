#include "platform/gpu/soft/soft_quad_rows.h"

#include <emmintrin.h>  // SSE2, which every x86-64 processor has

#include <bit>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kFullByte = 255;
constexpr int kByteBits = 8;
constexpr int kHalf = 128;  // of a 256th, which rounds a product of two bytes

// A product of two bytes that stand for fractions of 255, divided by 255 as the renderer's
// blending does: by 256, after adding a 256th, and rounded.
constexpr int TimesFraction(int value, int fraction) {
  const int product = value * fraction;
  return (product + (product >> kByteBits) + kHalf) >> kByteBits;
}

// A fragment of alpha 0 adds nothing to any channel, and keeps all of the pixel's.
constexpr bool ClearFragmentsAddNothing() {
  for (int byte = 0; byte <= kFullByte; ++byte) {
    if (TimesFraction(byte, 0) != 0 || TimesFraction(byte, kFullByte) != byte) return false;
  }
  return true;
}
static_assert(ClearFragmentsAddNothing());

// A whole byte times a fraction is the fraction itself, so that a fragment's share of its own
// alpha can be reckoned with its colour's, as a whole byte times its alpha.
constexpr bool AWholeByteKeepsTheFraction() {
  for (int fraction = 0; fraction <= kFullByte; ++fraction) {
    if (TimesFraction(kFullByte, fraction) != fraction) return false;
  }
  return true;
}
static_assert(AWholeByteKeepsTheFraction());

// The four channels of a pixel, each widened to 16 bits in the low half of an SSE2 register: a
// product of two bytes, with the 256th and the half that round it, still fits, so that the four
// channels are blended at once.
constexpr int kMostProduct = kFullByte * kFullByte;
constexpr int kMostRoundedProduct = kMostProduct + (kMostProduct >> kByteBits) + kHalf;
static_assert(kMostRoundedProduct <= UINT16_MAX);

// A pixel's four bytes as one word, R in its lowest byte, so that a colour stays in a register
// from its texel to its pixel.
using Rgba = uint32_t;
static_assert(std::endian::native == std::endian::little);
constexpr int kAlphaShift = kSoftAlpha * kByteBits;

inline Rgba Load(const uint8_t* bytes) {
  Rgba color = 0;
  std::memcpy(&color, bytes, kSoftChannels);
  return color;
}

inline void Store(uint8_t* pixel, Rgba color) { std::memcpy(pixel, &color, kSoftChannels); }

inline int AlphaOf(Rgba color) { return static_cast<int>(color >> kAlphaShift); }

inline __m128i Widened(Rgba color) {
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int32_t>(color)), _mm_setzero_si128());
}

// Each channel over 255 is kept at 255, as the renderer's blending clamps.
inline void StoreClamped(uint8_t* pixel, __m128i channels) {
  const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(channels, channels));
  std::memcpy(pixel, &bytes, kSoftChannels);
}

// `TimesFraction` of each channel.
inline __m128i TimesFractions(__m128i values, __m128i fractions) {
  const __m128i product = _mm_mullo_epi16(values, fractions);
  const __m128i withTheFraction = _mm_add_epi16(product, _mm_srli_epi16(product, kByteBits));
  return _mm_srli_epi16(_mm_add_epi16(withTheFraction, _mm_set1_epi16(kHalf)), kByteBits);
}

// A translucent fragment over the pixel: its colour times its alpha, and for its alpha the alpha
// itself, plus the pixel's times what the alpha leaves.
inline void MixOver(uint8_t* pixel, Rgba source) {
  const int sourceAlpha = AlphaOf(source);
  const __m128i wholeAlpha = _mm_insert_epi16(Widened(source), kFullByte, kSoftAlpha);
  const __m128i shares = TimesFractions(wholeAlpha, _mm_set1_epi16(sourceAlpha));
  const __m128i rest = _mm_set1_epi16(static_cast<int16_t>(kFullByte - sourceAlpha));
  StoreClamped(pixel, _mm_add_epi16(shares, TimesFractions(Widened(Load(pixel)), rest)));
}

inline void AddOver(uint8_t* pixel, Rgba source) {
  const int sourceAlpha = AlphaOf(source);
  const __m128i added = TimesFractions(Widened(source), _mm_set1_epi16(sourceAlpha));
  StoreClamped(pixel, _mm_add_epi16(Widened(Load(pixel)), added));
}

template <Blending blending>
inline void BlendOver(uint8_t* pixel, Rgba source) {
  if constexpr (blending == Blending::Add) {
    AddOver(pixel, source);
  } else if constexpr (blending == Blending::Alpha) {
    if (AlphaOf(source) == kFullByte) {
      Store(pixel, source);
    } else {
      MixOver(pixel, source);
    }
  } else {
    static_assert(blending == Blending::Off);
    Store(pixel, source);
  }
}

inline Rgba Tinted(Rgba texel, const TintedBytes& tinted) {
  constexpr Rgba kByte = kFullByte;
  Rgba color = 0;
#pragma GCC unroll 4
  for (int channel = 0; channel < kSoftChannels; ++channel) {
    const int shift = channel * kByteBits;
    const uint8_t byte = tinted.channels[channel][(texel >> shift) & kByte];
    color |= Rgba{byte} << shift;
  }
  return color;
}

template <TexelBytes texelBytes>
inline const uint8_t* ColorOf(const uint8_t* texel, const uint8_t* palette) {
  if constexpr (texelBytes == TexelBytes::Indexed) {
    return palette + static_cast<size_t>(*texel) * kSoftChannels;
  } else {
    return texel;
  }
}

// The quad's fields are copied out first: a store of a colour byte could alias them, and the
// compiler would read them again for every pixel.
template <DepthUse depthUse, Blending blending, Shading shading, TexelBytes texelBytes>
void FillRow(const SoftQuadRows& quad, const uint8_t* texelRow, uint8_t* colors, uint32_t* depths) {
  const int columns = quad.columns;
  const int* const texelOffsets = quad.texelOffsets;
  const uint8_t* const palette = quad.palette;
  const TintedBytes* const tinted = quad.tinted;
  const AlphaPasses* const passes =
      shading == Shading::TintedTexels ? &tinted->passes : quad.passes;
  const Rgba flat = Load(quad.flat.data());
  const uint32_t depth = quad.depth;
  // A clear texel costs a handful of instructions, of which the loop's own step would be a third.
#pragma GCC unroll 4
  for (int column = 0; column < columns; ++column) {
    const uint8_t* texel = nullptr;
    if constexpr (shading != Shading::Flat) {
      texel = ColorOf<texelBytes>(texelRow + texelOffsets[column], palette);
      if constexpr (shading != Shading::OpaqueTexels) {
        if (!(*passes)[texel[kSoftAlpha]]) continue;
      }
    }
    if constexpr (depthUse != DepthUse::None) {
      if (depth > depths[column]) continue;
    }
    // Read and tinted only once it is known to be drawn.
    Rgba source = flat;
    if constexpr (shading != Shading::Flat) source = Load(texel);
    if constexpr (shading == Shading::TintedTexels) source = Tinted(source, *tinted);
    if constexpr (depthUse == DepthUse::TestAndWrite) depths[column] = depth;
    uint8_t* const pixel = colors + static_cast<ptrdiff_t>(column) * kSoftChannels;
    // An opaque texel's colour replaces the pixel's, but where it is added.
    if constexpr (shading == Shading::OpaqueTexels && blending != Blending::Add) {
      Store(pixel, source);
    } else {
      BlendOver<blending>(pixel, source);
    }
  }
}

// A flat quad reads no texels, so it has one loop whichever way they are held.
template <DepthUse depthUse, Blending blending, TexelBytes texelBytes>
RowFill RowFillFor(Shading shading) {
  switch (shading) {
    case Shading::Texels:
      return &FillRow<depthUse, blending, Shading::Texels, texelBytes>;
    case Shading::OpaqueTexels:
      return &FillRow<depthUse, blending, Shading::OpaqueTexels, texelBytes>;
    case Shading::TintedTexels:
      return &FillRow<depthUse, blending, Shading::TintedTexels, texelBytes>;
    case Shading::Flat:
      return &FillRow<depthUse, blending, Shading::Flat, TexelBytes::Colors>;
  }
  throw std::invalid_argument("a shading that the compositor does not know");
}

template <DepthUse depthUse, Blending blending>
RowFill RowFillFor(Shading shading, TexelBytes texelBytes) {
  if (texelBytes == TexelBytes::Indexed) {
    return RowFillFor<depthUse, blending, TexelBytes::Indexed>(shading);
  }
  return RowFillFor<depthUse, blending, TexelBytes::Colors>(shading);
}

template <DepthUse depthUse>
RowFill RowFillFor(Blending blending, Shading shading, TexelBytes texelBytes) {
  switch (blending) {
    case Blending::Off:
      return RowFillFor<depthUse, Blending::Off>(shading, texelBytes);
    case Blending::Alpha:
      return RowFillFor<depthUse, Blending::Alpha>(shading, texelBytes);
    case Blending::Add:
      return RowFillFor<depthUse, Blending::Add>(shading, texelBytes);
    default:
      break;
  }
  throw std::invalid_argument("a blending that the compositor does not take");
}

}  // namespace

RowFill RowFillFor(DepthUse depthUse, Blending blending, Shading shading, TexelBytes texelBytes) {
  switch (depthUse) {
    case DepthUse::None:
      return RowFillFor<DepthUse::None>(blending, shading, texelBytes);
    case DepthUse::Test:
      return RowFillFor<DepthUse::Test>(blending, shading, texelBytes);
    case DepthUse::TestAndWrite:
      return RowFillFor<DepthUse::TestAndWrite>(blending, shading, texelBytes);
  }
  throw std::invalid_argument("a use of depth that the compositor does not know");
}

void BlendPixel(Blending blending, uint8_t* pixel,
                const std::array<uint8_t, kSoftChannels>& source) {
  switch (blending) {
    case Blending::Off:
      BlendOver<Blending::Off>(pixel, Load(source.data()));
      return;
    case Blending::Alpha:
      BlendOver<Blending::Alpha>(pixel, Load(source.data()));
      return;
    case Blending::Add:
      BlendOver<Blending::Add>(pixel, Load(source.data()));
      return;
    default:
      break;
  }
  throw std::invalid_argument("a blending that the compositor does not take");
}

}  // namespace platform
