/*
 * Draws one row of a quad into a buffer of colour bytes, with or without a depth test. RowFillFor
 * turns four run-time choices into template arguments, one layer at a time, and returns a pointer
 * to the FillRow built for that mix, so its pixel loop has none of them left to make. That loop
 * finds a colour, may drop it by alpha or depth, and blends the rest in place. BlendPixel puts a
 * single colour through the same blends.
 */
#include "platform/engine/soft_quad_rows.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kFullByte = 255;

// A product of two bytes that stand for fractions of 255, divided by 255 as the renderer's
// blending does: by 256, after adding a 256th, and rounded.
constexpr int TimesFraction(int value, int fraction) {
  // The first shift supplies the extra 256th, and kHalf the rounding. For 128 * 255 the product is
  // 32640, its shift gives 127, and 32895 >> 8 is 128, so a full fraction returns the value
  // unchanged.
  constexpr int kHalf = 128;
  constexpr int kByteBits = 8;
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
// FillRow can drop a texel by its alpha before blending. These identities mean that dropping one
// of alpha 0 leaves the pixel just as Alpha or Add blending would; a change of rounding that broke
// this would stop the build.
static_assert(ClearFragmentsAddNothing());

// A translucent fragment over the pixel. Each channel takes the same steps, but for the source's
// share of the alpha, which is its alpha whole, so that the compiler can take the four at once.
inline void MixOver(uint8_t* pixel, const uint8_t* source) {
  const int sourceAlpha = source[kSoftAlpha];
  const int rest = kFullByte - sourceAlpha;
  std::array<int, kSoftChannels> shares;
  for (int channel = 0; channel < kSoftAlpha; ++channel) {
    shares[channel] = TimesFraction(source[channel], sourceAlpha);
  }
  // Alpha scaled by itself would make an opaque pixel translucent: source alpha 128 over pixel
  // alpha 255 gives 128 + 127 = 255 this way, but 64 + 127 = 191 the other.
  shares[kSoftAlpha] = sourceAlpha;
  for (int channel = 0; channel < kSoftChannels; ++channel) {
    const int blended = shares[channel] + TimesFraction(pixel[channel], rest);
    pixel[channel] = static_cast<uint8_t>(std::min(blended, kFullByte));
  }
}

inline void AddOver(uint8_t* pixel, const uint8_t* source) {
  const int sourceAlpha = source[kSoftAlpha];
  for (int channel = 0; channel < kSoftChannels; ++channel) {
    // Alpha is weighted by itself here, unlike in MixOver, so a source alpha of 128 adds 64. The
    // pixel is not dimmed first, so sums can pass 255; without the clamp, 200 + 100 would wrap to
    // 44.
    const int added = pixel[channel] + TimesFraction(source[channel], sourceAlpha);
    pixel[channel] = static_cast<uint8_t>(std::min(added, kFullByte));
  }
}

template <Blending blending>
inline void BlendOver(uint8_t* pixel, const uint8_t* source) {
  if constexpr (blending == Blending::Add) {
    AddOver(pixel, source);
  } else if constexpr (blending == Blending::Alpha) {
    // MixOver would give the same bytes at alpha 255, where the pixel's share falls to 0; the copy
    // saves the arithmetic.
    if (source[kSoftAlpha] == kFullByte) {
      std::memcpy(pixel, source, kSoftChannels);
    } else {
      MixOver(pixel, source);
    }
  } else {
    static_assert(blending == Blending::Off);
    std::memcpy(pixel, source, kSoftChannels);
  }
}

std::array<uint8_t, kSoftChannels> Tinted(const uint8_t* texel, const TintedBytes& tinted) {
  std::array<uint8_t, kSoftChannels> color;
  for (int channel = 0; channel < kSoftChannels; ++channel) {
    color[channel] = tinted.channels[channel][texel[channel]];
  }
  return color;
}

// The quad's fields are copied out first: a store of a colour byte could alias them, and the
// compiler would read them again for every pixel.
template <TexelBytes texelBytes>
inline const uint8_t* ColorOf(const uint8_t* texel, const uint8_t* palette) {
  if constexpr (texelBytes == TexelBytes::Indexed) {
    return palette + static_cast<size_t>(*texel) * kSoftChannels;
  } else {
    return texel;
  }
}

template <DepthUse depthUse, Blending blending, Shading shading, TexelBytes texelBytes>
void FillRow(const SoftQuadRows& quad, const uint8_t* texelRow, uint8_t* colors, uint32_t* depths) {
  const int columns = quad.columns;
  const int* const texelOffsets = quad.texelOffsets;
  const uint8_t* const palette = quad.palette;
  const TintedBytes* const tinted = quad.tinted;
  const AlphaPasses* const passes =
      shading == Shading::TintedTexels ? &tinted->passes : quad.passes;
  const std::array<uint8_t, kSoftChannels> flat = quad.flat;
  const uint32_t depth = quad.depth;
  for (int column = 0; column < columns; ++column) {
    const uint8_t* source = flat.data();
    // Declared outside the branch because source may point into it until the blend.
    std::array<uint8_t, kSoftChannels> tintedColor;
    if constexpr (shading != Shading::Flat) {
      // The offset counts bytes, so it must already include the texel's size: the third texel is
      // at 2 when indexed, and at 8 when it holds four channels.
      const uint8_t* texel = ColorOf<texelBytes>(texelRow + texelOffsets[column], palette);
      if constexpr (shading != Shading::OpaqueTexels) {
        // The table is indexed by the alpha before tinting, even for a tinted quad. A texel
        // dropped here also leaves the stored depth alone, so it hides nothing drawn later.
        if (!(*passes)[texel[kSoftAlpha]]) continue;
      }
      source = texel;
      if constexpr (shading == Shading::TintedTexels) {
        tintedColor = Tinted(texel, *tinted);
        source = tintedColor.data();
      }
    }
    if constexpr (depthUse != DepthUse::None) {
      // A tie is drawn: against a stored 500, a quad at 500 draws and one at 501 does not.
      if (depth > depths[column]) continue;
    }
    if constexpr (depthUse == DepthUse::TestAndWrite) depths[column] = depth;
    uint8_t* const pixel = colors + static_cast<ptrdiff_t>(column) * kSoftChannels;
    // An opaque texel's colour replaces the pixel's, but where it is added.
    if constexpr (shading == Shading::OpaqueTexels && blending != Blending::Add) {
      std::memcpy(pixel, source, kSoftChannels);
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

// The layers build 63 loops: 3 uses of depth, times 3 blendings, times 7, which is three texel
// shadings in two texel forms plus the flat one. A new enumerator needs a case in its layer, or it
// ends in a throw.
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

// Looks at neither depth nor an alpha table. A blending without a case throws before the pixel is
// touched.
void BlendPixel(Blending blending, uint8_t* pixel,
                const std::array<uint8_t, kSoftChannels>& source) {
  switch (blending) {
    case Blending::Off:
      BlendOver<Blending::Off>(pixel, source.data());
      return;
    case Blending::Alpha:
      BlendOver<Blending::Alpha>(pixel, source.data());
      return;
    case Blending::Add:
      BlendOver<Blending::Add>(pixel, source.data());
      return;
    default:
      break;
  }
  throw std::invalid_argument("a blending that the compositor does not take");
}

}  // namespace platform
