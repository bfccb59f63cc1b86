/*
 * Turns the state and request of a draw into an integer of feature bits, and that integer into a
 * named shader. FeatureBits decides everything that depends on the draw; Describe and GetName see
 * only the bits, so draws with equal bits get the same shader description. Anything that should
 * change the shader therefore has to reach the bits first. Clears, stencil writes and ordinary
 * drawing are three separate routes, tested in that order when the bits are made and again when
 * they are read.
 */
#include "framework/graphics/shader_builder.h"

#include <algorithm>

#include "framework/base/log.h"
#include "framework/media/image.h"

namespace fw {
namespace {

using Bits = ShaderBuilder;
using platform::AlphaTest;
using platform::Blending;
using platform::ColorSource;
using platform::Stencil;

constexpr int If(bool condition, int bit) { return condition ? bit : 0; }

// Whether multiplying by the vertex colour would change nothing, so that the texture can be used
// alone. An empty colour list counts as white.
bool IsUntinted(const PaintState& state, const RenderMode& mode, const ShaderRequest& request) {
  const auto isWhite = [](const ColorF& c) { return c.r >= 1 && c.g >= 1 && c.b >= 1; };
  return mode.IsReplace() && request.alpha >= Bits::ALPHA_SOLID &&
         state.blend.mode == BlendMode::NONE && std::ranges::all_of(request.colors, isWhite);
}

// The alpha type of the draw as a whole: that of its image, raised by whatever thins it.
int EffectiveAlphaType(const RenderMode& mode, Image* image, const ShaderRequest& request) {
  // Both ends are included, so an alpha of exactly 0.99 is still thinned, while 1 leaves the
  // image's own type in force.
  const bool thinned = request.alpha >= Bits::ALPHA_VISIBLE && request.alpha <= Bits::ALPHA_SOLID;
  if (thinned || mode.op != RenderMode::REPL) return Image::ALPHATYPE_TRANSPARENT;
  if (request.opaTransOrder == OpaTransOrder::Translucent) return Image::ALPHATYPE_TRANSPARENT;
  if (request.opaTransOrder == OpaTransOrder::Solid) return Image::ALPHATYPE_ALPHATEST;
  if (!image) return Image::ALPHATYPE_UNKNOWN;

  const int type = image->GetAlphaType();
  const bool invisible = request.alpha < Bits::ALPHA_VISIBLE;
  // An opaque type would turn blending off, and an invisible draw would then overwrite what lies
  // below. The alpha test type avoids that.
  return invisible && type == Image::ALPHATYPE_OPAQUE ? Image::ALPHATYPE_ALPHATEST : type;
}

// The index tells the passes of an arithmetic draw apart. RenderPasses gives the source pass a
// full destination and a non-zero source, and the dimming pass a source of 0 and a destination
// below full; ADD is recognised by the first trait, SUB by the second.
int OperatorBits(const RenderMode& mode, int alphaType) {
  const auto index = [&](bool isSourcePass) {
    if (mode.IsTranslucent()) return Bits::NAMEBIT_INDEX0;
    return isSourcePass ? Bits::NAMEBIT_INDEX1 : Bits::NAMEBIT_INDEX2;
  };
  switch (mode.op) {
    case RenderMode::ADD:
      return Bits::NAMEBIT_ADD | index(mode.dst == RenderMode::FULL);
    case RenderMode::SUB:
      return Bits::NAMEBIT_SUB | index(mode.src >= 1);
    default:
      return If(alphaType == Image::ALPHATYPE_OPAQUE, Bits::NAMEBIT_OPAQUE);
  }
}

int BatchingBits(int alphaType, OpaTransOrder order) {
  return If(alphaType == Image::ALPHATYPE_TRANSPARENT, Bits::NAMEBIT_TRANSPARENT) |
         If(alphaType == Image::ALPHATYPE_ALPHATEST, Bits::NAMEBIT_ALPHATEST) |
         If(order == OpaTransOrder::Solid, Bits::NAMEBIT_OPATRANS1) |
         If(order == OpaTransOrder::Translucent, Bits::NAMEBIT_OPATRANS2);
}

int FeatureBits(const PaintState& state, Image* image, const ShaderRequest& request) {
  const int clears = If(request.clearColor, Bits::NAMEBIT_CLEAR_COLOR) |
                     If(request.clearDepth, Bits::NAMEBIT_CLEAR_DEPTH) |
                     If(request.clearStencil, Bits::NAMEBIT_CLEAR_STENCIL);
  // A clear ignores all other state, so clears that reset the same buffers share their bits.
  if (clears != 0) return clears;

  int bits = If(state.gui, Bits::NAMEBIT_GUI) | If(image, Bits::NAMEBIT_TEXTURE);
  // Writing the clip leaves out NAMEBIT_USECLIP, so the write is not itself limited by the clip
  // that is in force.
  if (request.clipRegion || state.setFigureClip) {
    const bool mask = state.setFigureClip && state.figureClipMask;
    return bits | Bits::NAMEBIT_SETCLIP | If(mask, Bits::NAMEBIT_MASKMODE);
  }

  // Replacing modes are reduced to the default one, so their differing ratios do not make
  // different shaders.
  const RenderMode mode = state.render.IsReplace() ? RenderMode{} : state.render;
  const int alphaType = EffectiveAlphaType(mode, image, request);
  bits |= If(state.clipEnable, Bits::NAMEBIT_USECLIP);
  bits |= If(state.blend.mode == BlendMode::COLOR, Bits::NAMEBIT_BLEND);
  bits |= If(image && IsUntinted(state, mode, request), Bits::NAMEBIT_UNTICOLOR);
  bits |= OperatorBits(mode, alphaType);
  // GUI shaders carry no batching bits, and Describe skips the batching step for them as well.
  return state.gui ? bits : bits | BatchingBits(alphaType, request.opaTransOrder);
}

ColorSource ColorSourceOf(int bits) {
  if (!(bits & Bits::NAMEBIT_TEXTURE)) return ColorSource::Vertex;
  // The blend is tested before the plain case, but the two do not meet in bits from FeatureBits:
  // an untinted draw has no blend, and a stencil write returns before the blend bit is set.
  if (bits & Bits::NAMEBIT_BLEND) return ColorSource::BlendedTextureTimesVertex;
  const bool plain = bits & (Bits::NAMEBIT_UNTICOLOR | Bits::NAMEBIT_SETCLIP);
  return plain ? ColorSource::Texture : ColorSource::TextureTimesVertex;
}

// Without arithmetic, only an opaque draw goes unblended. A single translucent pass that adds is
// ordinary alpha blending, and the dimming pass is the same for adding and subtracting.
Blending BlendingOf(int bits) {
  const bool adds = bits & Bits::NAMEBIT_ADD;
  if (!adds && !(bits & Bits::NAMEBIT_SUB)) {
    return bits & Bits::NAMEBIT_OPAQUE ? Blending::Off : Blending::Alpha;
  }
  if (bits & Bits::NAMEBIT_INDEX0) return adds ? Blending::Alpha : Blending::SubtractOver;
  if (bits & Bits::NAMEBIT_INDEX1) return adds ? Blending::Add : Blending::Subtract;
  return bits & Bits::NAMEBIT_INDEX2 ? Blending::Darken : Blending::Off;
}

// Depth is written without being tested, so the clear takes effect whatever depth is there
// already.
void DescribeClear(int bits, Shader& shader) {
  shader.state.blending = Blending::Off;
  shader.state.depthTest = false;
  shader.state.depthWrite = bits & Bits::NAMEBIT_CLEAR_DEPTH;
  if (bits & Bits::NAMEBIT_CLEAR_STENCIL) shader.state.stencil = Stencil::WriteZero;
}

void DescribeStencilWrite(int bits, Shader& shader) {
  shader.renderQueue = Shader::QUEUE_TRANSPARENT;
  // The alpha test lets a textured figure mark the stencil in its own shape instead of its whole
  // quad.
  shader.state.alphaTest = AlphaTest::Visible;
  shader.state.stencil = bits & Bits::NAMEBIT_MASKMODE ? Stencil::WriteZero : Stencil::WriteOne;
}

void DescribeBatching(int bits, Shader& shader) {
  shader.state.depthWrite = !(bits & Bits::NAMEBIT_TRANSPARENT);
  // When both type bits are set, transparent wins and the alpha test bit has no effect here.
  if (bits & Bits::NAMEBIT_TRANSPARENT) {
    shader.renderQueue = Shader::QUEUE_TRANSPARENT;
  } else if (bits & Bits::NAMEBIT_ALPHATEST) {
    shader.renderQueue = Shader::QUEUE_ALPHA_TEST;
    shader.state.alphaTest = AlphaTest::Visible;
  }
  // These come after the type bits because they must override the Visible test: the solid half of
  // a split image carries the alpha test bit too, yet has to keep only its solid texels.
  if (bits & Bits::NAMEBIT_OPATRANS1) shader.state.alphaTest = AlphaTest::Solid;
  if (bits & Bits::NAMEBIT_OPATRANS2) shader.state.alphaTest = AlphaTest::Translucent;
  // The destination is dimmed before the source of the same draw is added to it.
  if (bits & Bits::NAMEBIT_INDEX2) --shader.renderQueue;
}

}  // namespace

ShaderBuilder::ShaderBuilder(const PaintState& state, Image* image, const ShaderRequest& request)
    : bits_(FeatureBits(state, image, request)) {}

// Builds the name in a fixed order of parts. GUI, texture, untinted and opaque together give
// "Pelmo/GUI/Unc/Texture-Opaque". The slashes also become folders when OutputShaders writes the
// files, so two variants with one name would overwrite each other.
std::string ShaderBuilder::GetName(int nameBits) {
  std::string name = "Pelmo/";
  const auto add = [&](int bit, const char* part, const char* otherwise = "") {
    name += nameBits & bit ? part : otherwise;
  };
  if (nameBits & NAMEBIT_CLEAR) {
    name += "Clear/";
    add(NAMEBIT_CLEAR_COLOR, "Color");
    add(NAMEBIT_CLEAR_DEPTH, "Depth");
    add(NAMEBIT_CLEAR_STENCIL, "Stencil");
    return name;
  }
  add(NAMEBIT_GUI, "GUI/");
  add(NAMEBIT_SETCLIP, nameBits & NAMEBIT_MASKMODE ? "Mask/" : "Clip/");
  add(NAMEBIT_UNTICOLOR, "Unc/");
  add(NAMEBIT_USECLIP, "Clipped");
  add(NAMEBIT_TEXTURE, "Texture", "Shape");
  add(NAMEBIT_BLEND, "Blend");
  add(NAMEBIT_ADD, "-Add");
  add(NAMEBIT_SUB, "-Sub");
  add(NAMEBIT_INDEX0, "0");
  add(NAMEBIT_INDEX1, "1");
  add(NAMEBIT_INDEX2, "2");
  add(NAMEBIT_OPAQUE, "-Opaque");
  add(NAMEBIT_TRANSPARENT, "-Trans");
  add(NAMEBIT_ALPHATEST, "-Alpha");
  add(NAMEBIT_OPATRANS1, "OT1");
  add(NAMEBIT_OPATRANS2, "OT2");
  return name;
}

Shader ShaderBuilder::Describe(int nameBits) {
  Shader shader = {.name = GetName(nameBits)};
  shader.state.colorSource = ColorSourceOf(nameBits);
  if (nameBits & NAMEBIT_CLEAR) {
    DescribeClear(nameBits, shader);
  } else if (nameBits & NAMEBIT_SETCLIP) {
    DescribeStencilWrite(nameBits, shader);
  } else {
    shader.state.blending = BlendingOf(nameBits);
    // Drawing under a clip passes where the stencil is not zero, which matches the ones and zeros
    // that DescribeStencilWrite puts there.
    if (nameBits & NAMEBIT_USECLIP) shader.state.stencil = Stencil::TestNonZero;
    if (!(nameBits & NAMEBIT_GUI)) DescribeBatching(nameBits, shader);
  }
  return shader;
}

ShaderPtr ShaderBuilder::ToShader() const {
  Log::Info("ｼｪｰﾀﾞｰのﾗﾝﾀｲﾑ生成:" + GetName());
  return std::make_shared<Shader>(Describe(bits_));
}

}  // namespace fw
