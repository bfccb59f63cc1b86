#include "platform/gpu/soft/soft_compositor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/gpu/gl/gl_gpu.h"
#include "platform/gpu/gl/gl_texture.h"
#include "platform/gpu/indexed_texels.h"

namespace platform {
namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 40;
constexpr int kPictureSize = 24;
constexpr int kFullByte = 255;
constexpr std::array<uint32_t, 6> kQuad = {0, 1, 2, 0, 2, 3};
// The alphas where the tests and the blending have their edges, besides the random ones.
constexpr std::array<uint8_t, 10> kEdgeAlphas = {0, 1, 2, 3, 4, 127, 252, 253, 254, 255};

// Pixels of a picture with every kind of alpha, from a seed.
std::vector<uint8_t> PictureOf(uint32_t seed, int width, int height) {
  std::mt19937 random(seed);
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (size_t at = 0; at < rgba.size(); at += 4) {
    for (size_t channel = 0; channel < 3; ++channel) rgba[at + channel] = random() & 0xff;
    const uint32_t pick = random() % (kEdgeAlphas.size() * 2);
    rgba[at + 3] = pick < kEdgeAlphas.size() ? kEdgeAlphas[pick] : random() & 0xff;
  }
  return rgba;
}

// The depth of the background. The draws lie at it too, so that they pass the depth test but the
// renderer cannot leave the test out.
constexpr float kLaid = -1000;

// One upright quad of a draw: where it lies, the texels it shows, and its depth and tint.
struct QuadOf {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  float uLeft = 0;
  float vBottom = 0;
  float uRight = 1;
  float vTop = 1;
  float z = kLaid;
  Color tint;
};

struct DrawCase {
  std::string name;
  RenderState state;
  std::vector<QuadOf> quads;
  // Or triangles, each of three corners in turn.
  std::vector<Vertex> triangles;
};

// The same draws given to the renderer and to the compositor, over the same background, give the
// same bytes.
class SoftCompositorTest : public testing::Test {
 protected:
  explicit SoftCompositorTest(int width = kWidth, int height = kHeight)
      : width_(width),
        height_(height),
        gpu_(MakeHeadlessGlGpu(width, height, FrameRedraw::Whole, TargetDrawing::RendererOnly)),
        target_(gpu_->CreateRenderTarget(width, height)),
        picture_(gpu_->CreateTexture(kPictureSize, kPictureSize)),
        pixels_(PictureOf(7, kPictureSize, kPictureSize)),
        background_(gpu_->CreateTexture(width, height)),
        backgroundPixels_(PictureOf(11, width, height)),
        soft_(width, height) {
    picture_->Upload(pixels_);
    background_->Upload(backgroundPixels_);
    gpu_->BindTarget(target_);
    Reset();
  }

  // Both start from the same background, translucent in parts, for the draws to blend over.
  void Reset() {
    gpu_->Clear({.color = Color{0, 0, 0, 0}, .depth = true, .stencil = true});
    soft_.Clear({.color = Color{0, 0, 0, 0}, .depth = true}, Whole(), Whole());
    Give({.name = "background",
          .state = {.colorSource = ColorSource::Texture,
                    .blending = Blending::Off,
                    .depthWrite = true},
          .quads = {{.right = static_cast<float>(width_),
                     .top = static_cast<float>(height_),
                     .z = kLaid}}},
         *background_, backgroundPixels_, width_, height_);
  }

  PixelRect Whole() const { return {0, 0, width_, height_}; }

  void Give(const DrawCase& draw) { Give(draw, *picture_, pixels_, kPictureSize, kPictureSize); }

  // The texels of `indexed`, where it is given, are read from its indices.
  void Give(const DrawCase& draw, const Texture& texture, const std::vector<uint8_t>& texels,
            int width, int height, const IndexedTexels* indexed = nullptr) {
    std::vector<Vertex> vertices = draw.triangles;
    std::vector<uint32_t> indices;
    for (const QuadOf& quad : draw.quads) {
      const auto first = static_cast<uint32_t>(vertices.size());
      vertices.push_back({quad.left, quad.bottom, quad.z, quad.uLeft, quad.vBottom, quad.tint});
      vertices.push_back({quad.right, quad.bottom, quad.z, quad.uRight, quad.vBottom, quad.tint});
      vertices.push_back({quad.right, quad.top, quad.z, quad.uRight, quad.vTop, quad.tint});
      vertices.push_back({quad.left, quad.top, quad.z, quad.uLeft, quad.vTop, quad.tint});
      for (const uint32_t corner : kQuad) indices.push_back(first + corner);
    }
    const bool textured = draw.state.colorSource != ColorSource::Vertex;
    const DrawCall call = {.vertices = vertices,
                           .indices = indices,
                           .texture = textured ? &texture : nullptr,
                           .state = draw.state};
    const TexelsOf held = indexed ? TexelsOf{.width = width, .height = height, .indexed = indexed}
                                  : TexelsOf{width, height, texels};
    const std::optional<TexelsOf> ofTexture =
        textured ? std::optional<TexelsOf>(held) : std::nullopt;
    ASSERT_TRUE(SoftCompositor::CanCompose(call, ofTexture, width_, height_)) << draw.name;
    gpu_->Draw(call);
    soft_.Draw(call, ofTexture, Whole());
  }

  bool CanCompose(const std::vector<Vertex>& triangles, const RenderState& state) {
    const TexelsOf texels = {kPictureSize, kPictureSize, pixels_};
    return SoftCompositor::CanCompose(
        {.vertices = triangles, .texture = picture_.get(), .state = state}, texels, width_,
        height_);
  }

  void ExpectTurnedPicturesAsTheRendererDraws(int turns, int leastComposed);

  // The bytes where the two differ by more than `slack`, with the first of them.
  void ExpectSameBytes(int slack = 0) {
    gpu_->Flush();
    const std::vector<uint8_t> drawn = gpu_->ReadPixels(Whole());
    const std::span<const uint8_t> composed = soft_.Rgba();
    int differing = 0;
    std::string first;
    for (size_t at = 0; at < drawn.size(); ++at) {
      if (std::abs(drawn[at] - composed[at]) <= slack) continue;
      if (differing++ == 0) {
        const size_t pixel = at / 4;
        first = "at (" + std::to_string(pixel % width_) + ", " + std::to_string(pixel / width_) +
                ") channel " + std::to_string(at % 4) + ": renderer " + std::to_string(drawn[at]) +
                ", compositor " + std::to_string(composed[at]);
      }
    }
    EXPECT_EQ(differing, 0) << "the first " << first;
  }

  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<Gpu> gpu_;
  TexturePtr target_;
  TexturePtr picture_;
  std::vector<uint8_t> pixels_;
  TexturePtr background_;
  std::vector<uint8_t> backgroundPixels_;
  SoftCompositor soft_;
};

// The inset that pictures keep from their texels' edges.
constexpr float kInset = 0.005f / kPictureSize;
constexpr float kTrailing = 1 - 0.01f / kPictureSize;
// Three quarters of the picture's side, as the widest zoom lays pictures.
constexpr float kReducedSide = kPictureSize * 3 / 4;

// The picture at three quarters with its corner on quarter pixels, flipped where `flipU` or
// `flipV` asks.
QuadOf ReducedAt(float left, float bottom, bool flipU, bool flipV) {
  return {.left = left,
          .bottom = bottom,
          .right = left + kReducedSide,
          .top = bottom + kReducedSide,
          .uLeft = flipU ? kTrailing : kInset,
          .vBottom = flipV ? kTrailing : kInset,
          .uRight = flipU ? kInset : kTrailing,
          .vTop = flipV ? kInset : kTrailing};
}

constexpr RenderState kSprite = {
    .colorSource = ColorSource::Texture, .alphaTest = AlphaTest::Visible, .depthWrite = true};

// Each state that the store's view draws with, at one texel a pixel and on whole pixels, and at
// three quarters on quarter pixels and mirrored, as the widest zoom lays pictures.
TEST_F(SoftCompositorTest, ComposesEachStateOfTheViewAsTheRendererDraws) {
  const QuadOf atScale = {.left = 3,
                          .bottom = 2,
                          .right = 3 + kPictureSize,
                          .top = 2 + kPictureSize,
                          .uLeft = kInset,
                          .vBottom = kInset,
                          .uRight = kTrailing,
                          .vTop = kTrailing};
  const QuadOf reduced = ReducedAt(20.25f, 10.75f, true, false);
  // Its edges on pixels' centres, where the renderer's rule decides which pixels it takes.
  const QuadOf onCentres = {.left = 30.5f, .bottom = 0.5f, .right = 45.5f, .top = 9.5f};
  QuadOf nearer = atScale;
  nearer.z = kLaid - 1;
  const Color teal = {0, 0.72549f, 0.615686f, 1};
  const Color shade = {0.3f, 0.6f, 0.9f, 0.7f};
  const std::vector<DrawCase> cases = {
      {"visible", kSprite, {atScale, reduced, onCentres}},
      {"solid",
       {.colorSource = ColorSource::Texture, .alphaTest = AlphaTest::Solid, .depthWrite = true},
       {atScale, reduced}},
      {"translucent",
       {.colorSource = ColorSource::Texture, .alphaTest = AlphaTest::Translucent},
       {atScale, reduced}},
      {"untested", {.colorSource = ColorSource::Texture}, {atScale, reduced}},
      {"unblended",
       {.colorSource = ColorSource::Texture, .blending = Blending::Off, .depthWrite = true},
       {atScale, reduced}},
      {"coloured",
       {.colorSource = ColorSource::Vertex, .depthWrite = true},
       {{.left = 2, .bottom = 30, .right = 46, .top = 38, .tint = teal},
        {.left = 5.25f, .bottom = 4.75f, .right = 15.75f, .top = 9.25f, .tint = shade}}},
      {"added",
       {.colorSource = ColorSource::Texture, .blending = Blending::Add},
       {atScale, reduced}},
      // A selection's frame: strips with slanted ends, on quarter pixels, and a triangle whose
      // edges run through pixels' centres, its corners given clockwise.
      {"frame",
       {.colorSource = ColorSource::Vertex, .depthWrite = true},
       {},
       {{5.25f, 20, kLaid, 0, 0, teal},
        {30.25f, 20, kLaid, 0, 0, teal},
        {29.5f, 20.75f, kLaid, 0, 0, teal},
        {5.25f, 20, kLaid, 0, 0, teal},
        {29.5f, 20.75f, kLaid, 0, 0, teal},
        {6, 20.75f, kLaid, 0, 0, teal},
        {10.5f, 30.5f, kLaid, 0, 0, shade},
        {20.5f, 38.5f, kLaid, 0, 0, shade},
        {30.5f, 30.5f, kLaid, 0, 0, shade},
        {2.5f, 2.5f, kLaid, 0, 0, shade},
        {12.5f, 2.5f, kLaid, 0, 0, shade},
        {2.5f, 12.5f, kLaid, 0, 0, shade}}},
      // Coordinates beyond the picture's edges take its edge texels.
      {"clamped",
       {.colorSource = ColorSource::Texture, .blending = Blending::Off},
       {{.left = 4.25f,
         .bottom = 6.75f,
         .right = 40.25f,
         .top = 34.75f,
         .uLeft = -0.3f,
         .vBottom = 1.4f,
         .uRight = 1.2f,
         .vTop = -0.45f}}},
      // Clear texels of a draw that writes depth lay it too, and hide what lies behind them.
      {"laid clear",
       {.colorSource = ColorSource::Texture, .depthWrite = true},
       {nearer, {.left = 0, .bottom = 0, .right = kWidth, .top = kHeight, .z = kLaid}}},
      // Behind the background's depth nothing shows; at it, the draw passes.
      {"behind",
       kSprite,
       {{.left = 0, .bottom = 0, .right = kWidth, .top = kHeight, .z = kLaid + 1}, atScale}},
  };
  for (const DrawCase& draw : cases) {
    SCOPED_TRACE(draw.name);
    Reset();
    Give(draw);
    ExpectSameBytes();
  }
}

// The insets that keep a picture's samples off its neighbours on a sheet, a 200th of a texel at
// its leading end and a 100th at its trailing one, put a pixel's centre exactly on the edge
// between two texels where a picture at three quarters has its sides on pixels' centres: the
// third row or column of the picture's pixels from its leading side, or from its trailing one.
// The renderer's rounding there took the other texel than the compositor's did.
TEST_F(SoftCompositorTest, APictureWithPixelsOnTexelEdgesComposesAsTheRendererDraws) {
  constexpr float kLeading = 0.005f / kPictureSize;
  constexpr float kTrailingEnd = 1 - 0.01f / kPictureSize;
  const auto onCentres = [&](float left, float bottom, bool flipped) {
    const float low = flipped ? 0.01f / kPictureSize : kLeading;
    const float high = flipped ? 1 - 0.005f / kPictureSize : kTrailingEnd;
    return QuadOf{.left = left,
                  .bottom = bottom,
                  .right = left + kReducedSide,
                  .top = bottom + kReducedSide,
                  .uLeft = low,
                  .vBottom = low,
                  .uRight = high,
                  .vTop = high};
  };
  Give({.name = "on texel edges",
        .state = kSprite,
        .quads = {onCentres(1.5f, 0.5f, false), onCentres(21.5f, 1.5f, true),
                  onCentres(3.5f, 20.5f, true), onCentres(27.5f, 21.5f, false)}});
  ExpectSameBytes();
}

// A picture whose texels are all opaque passes the tests that keep opaque pixels, and its colour
// replaces the pixel's but where it is added.
TEST_F(SoftCompositorTest, AnOpaquePictureComposesAsTheRendererDrawsIt) {
  std::vector<uint8_t> opaquePixels = PictureOf(5, kPictureSize, kPictureSize);
  for (size_t alpha = 3; alpha < opaquePixels.size(); alpha += 4) opaquePixels[alpha] = 0xff;
  const TexturePtr opaque = gpu_->CreateTexture(kPictureSize, kPictureSize);
  opaque->Upload(opaquePixels);
  const QuadOf reduced = ReducedAt(10.25f, 4.75f, false, true);
  const std::vector<DrawCase> cases = {
      {"visible", kSprite, {reduced}},
      {"translucent",
       {.colorSource = ColorSource::Texture, .alphaTest = AlphaTest::Translucent},
       {reduced}},
      {"added", {.colorSource = ColorSource::Texture, .blending = Blending::Add}, {reduced}},
  };
  for (const DrawCase& draw : cases) {
    SCOPED_TRACE(draw.name);
    Reset();
    Give(draw, *opaque, opaquePixels, kPictureSize, kPictureSize);
    ExpectSameBytes();
  }
}

// A picture pulled toward a colour, as a highlighted sprite is, and tinted: the renderer mixes the
// texel's value as it reads it, short of the exact fraction.
TEST_F(SoftCompositorTest, ComposesAPicturePulledTowardAColourAsTheRendererDraws) {
  QuadOf reduced = ReducedAt(20.25f, 10.75f, false, false);
  reduced.tint = {1, 0.9f, 0.8f, 1};
  for (const Color& toward : {Color{1, 1, 1, 0.5f}, Color{0.2f, 0.4f, 0.9f, 0.3f}}) {
    Reset();
    Give({.name = "pulled",
          .state = {.colorSource = ColorSource::BlendedTextureTimesVertex,
                    .alphaTest = AlphaTest::Visible,
                    .depthWrite = true,
                    .blendColor = toward},
          .quads = {reduced}});
    ExpectSameBytes();
  }
}

// A picture fading in, tinted by a translucent white: the product of the two alphas rounds as the
// renderer's does, a level below the nearest where the texel's value falls short.
TEST_F(SoftCompositorTest, ComposesAFadingPictureAsTheRendererDraws) {
  for (const float fade : {0.2f, 0.5f, 0.6980392f, 0.9921569f}) {
    SCOPED_TRACE(fade);
    Reset();
    for (const AlphaTest test : {AlphaTest::Solid, AlphaTest::Translucent}) {
      Give({.name = "fade",
            .state = {.colorSource = ColorSource::TextureTimesVertex, .alphaTest = test},
            .quads = {{.left = 1, .bottom = 1, .right = 25, .top = 25, .tint = {1, 1, 1, fade}},
                      {.left = 20.25f,
                       .bottom = 6.75f,
                       .right = 44.25f,
                       .top = 30.75f,
                       .tint = {1, 1, 1, fade}}}});
    }
    ExpectSameBytes();
  }
}

// Quads of more tints than the compositor keeps the tables of, each tint coming back after the
// others, faded and coloured, so that the tables of one tint never serve another.
TEST_F(SoftCompositorTest, ComposesPicturesOfManyTintsInTurnAsTheRendererDraws) {
  constexpr int kTints = 11;
  constexpr int kRounds = 2;
  constexpr int kStep = 2;
  // Off the pixels' centres, so that no centre falls on an edge between two texels.
  constexpr float kAcross = 0.25f;
  constexpr float kUp = 0.75f;
  std::vector<QuadOf> quads;
  for (int round = 0; round < kRounds; ++round) {
    for (int nth = 0; nth < kTints; ++nth) {
      const float shade = static_cast<float>(nth) / kTints;
      const float left = static_cast<float>(kStep * nth + round) + kAcross;
      const float bottom = static_cast<float>(nth + round) + kUp;
      quads.push_back({.left = left,
                       .bottom = bottom,
                       .right = left + kPictureSize,
                       .top = bottom + kPictureSize,
                       .tint = {1 - shade, 0.5f + shade / 2, shade, 0.3f + shade / 2}});
    }
  }
  Give({.name = "tints",
        .state = {.colorSource = ColorSource::TextureTimesVertex, .alphaTest = AlphaTest::Visible},
        .quads = quads});
  ExpectSameBytes();
}

// A picture of few colours, as pixel art is: runs of clear texels of every length between a few
// texels of opaque and translucent colours, and some clear texels of another colour than black.
std::vector<uint8_t> MarginedPictureOf(uint32_t seed, int width, int height) {
  constexpr std::array<uint32_t, 5> kColors = {0xff2040e0, 0x80e0c020, 0xff10a060, 0x01302010,
                                               0x00ffffff};
  constexpr int kLongestClearRun = 30;
  constexpr int kLongestPainted = 6;
  std::mt19937 random(seed);
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
  for (int y = 0; y < height; ++y) {
    int x = static_cast<int>(random() % kLongestClearRun);
    while (x < width) {
      const int painted = 1 + static_cast<int>(random() % kLongestPainted);
      for (int end = std::min(width, x + painted); x < end; ++x) {
        const uint32_t color = kColors[random() % kColors.size()];
        std::memcpy(&rgba[(static_cast<size_t>(y) * width + x) * 4], &color, 4);
      }
      x += static_cast<int>(random() % kLongestClearRun);
    }
  }
  return rgba;
}

// Read from its indices, at one texel a pixel and reduced to the widest zoom's scales, mirrored
// too, a picture of clear margins composes as the renderer draws it: where the clear texels are
// drawn, as by a draw that lays their depth, and where they are not.
TEST_F(SoftCompositorTest, APictureOfFewColoursComposesFromItsIndicesAsTheRendererDraws) {
  constexpr int kMarginedWidth = 40;
  constexpr int kMarginedHeight = 30;
  const std::vector<uint8_t> rgba = MarginedPictureOf(3, kMarginedWidth, kMarginedHeight);
  const TexturePtr texture = gpu_->CreateTexture(kMarginedWidth, kMarginedHeight);
  texture->Upload(rgba);
  IndexedTexels indexed(kMarginedWidth, kMarginedHeight);
  ASSERT_TRUE(indexed.Write({0, 0, kMarginedWidth, kMarginedHeight}, rgba));
  constexpr float kInsetU = 0.005f / kMarginedWidth;
  constexpr float kTrailingU = 1 - 0.01f / kMarginedWidth;
  constexpr float kInsetV = 0.005f / kMarginedHeight;
  constexpr float kTrailingV = 1 - 0.01f / kMarginedHeight;
  const auto placed = [&](float left, float bottom, float scale, bool mirrored) {
    return QuadOf{.left = left,
                  .bottom = bottom,
                  .right = left + kMarginedWidth * scale,
                  .top = bottom + kMarginedHeight * scale,
                  .uLeft = mirrored ? kTrailingU : kInsetU,
                  .vBottom = kInsetV,
                  .uRight = mirrored ? kInsetU : kTrailingU,
                  .vTop = kTrailingV,
                  .tint = {1, 0.8f, 0.6f, 0.7f}};
  };
  const std::vector<QuadOf> quads = {
      placed(4, 5, 1, false), placed(3.25f, 2.75f, 0.75f, false), placed(5.25f, 8.75f, 0.75f, true),
      placed(2.25f, 1.75f, 0.5f, false), placed(4.25f, 3.75f, 0.4f, true)};
  QuadOf behind = {.right = kWidth, .top = kHeight, .z = kLaid};
  const std::vector<std::pair<std::string, RenderState>> states = {
      {"visible", kSprite},
      {"translucent", {.colorSource = ColorSource::Texture, .alphaTest = AlphaTest::Translucent}},
      {"untested", {.colorSource = ColorSource::Texture}},
      {"laid clear", {.colorSource = ColorSource::Texture, .depthWrite = true}},
      {"tinted", {.colorSource = ColorSource::TextureTimesVertex, .alphaTest = AlphaTest::Visible}},
      {"added", {.colorSource = ColorSource::TextureTimesVertex, .blending = Blending::Add}},
  };
  for (const auto& [name, state] : states) {
    for (size_t nth = 0; nth < quads.size(); ++nth) {
      SCOPED_TRACE(name + " " + std::to_string(nth));
      Reset();
      QuadOf quad = quads[nth];
      quad.z = kLaid - 1;
      Give({.name = name, .state = state, .quads = {quad}}, *texture, rgba, kMarginedWidth,
           kMarginedHeight, &indexed);
      // What lies behind shows only where the picture laid no depth.
      Give({.name = "behind", .state = kSprite, .quads = {behind}});
      ExpectSameBytes();
    }
  }
}

// The picture turned about a centre by an angle in degrees, as two triangles whose corners lie
// off the renderer's grid, its texture coordinates kept clear of the texels' outer edges.
std::vector<Vertex> TurnedPicture(float centreX, float centreY, float degrees, float scale,
                                  const Color& tint) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float half = kPictureSize * scale / 2;
  const auto corner = [&](float across, float up, float u, float v) {
    const float x = centreX + across * std::cos(radians) - up * std::sin(radians);
    const float y = centreY + across * std::sin(radians) + up * std::cos(radians);
    return Vertex{x, y, kLaid, u, v, tint};
  };
  const Vertex bottomLeft = corner(-half, -half, kInset, kInset);
  const Vertex bottomRight = corner(half, -half, kTrailing, kInset);
  const Vertex topRight = corner(half, half, kTrailing, kTrailing);
  const Vertex topLeft = corner(-half, half, kInset, kTrailing);
  return {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft};
}

// Turned pictures, faded, added and alpha-tested, at many places and angles within the target:
// wherever the compositor takes one, it draws the renderer's bytes. It takes some of them: the
// others have a pixel's centre too near a texel's edge, or a corner that may snap either way.
void SoftCompositorTest::ExpectTurnedPicturesAsTheRendererDraws(int turns, int leastComposed) {
  const std::vector<std::pair<std::string, RenderState>> states = {
      {"faded", {.colorSource = ColorSource::TextureTimesVertex}},
      {"added", {.colorSource = ColorSource::TextureTimesVertex, .blending = Blending::Add}},
      {"visible", kSprite},
  };
  // Far enough from the target's edges for the largest picture at any angle.
  constexpr float kMostScale = 1;
  constexpr float kReach = kPictureSize * kMostScale * std::numbers::sqrt2_v<float> / 2;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> across(kReach, static_cast<float>(width_) - kReach);
  std::uniform_real_distribution<float> up(kReach, static_cast<float>(height_) - kReach);
  std::uniform_real_distribution<float> angle(-180, 180);
  std::uniform_real_distribution<float> scale(kMostScale / 2, kMostScale);
  std::uniform_int_distribution<int> fade(1, kFullByte);
  for (const auto& [name, state] : states) {
    SCOPED_TRACE(name);
    int composed = 0;
    for (int turn = 0; turn < turns; ++turn) {
      const Color tint = {1, 1, 1, static_cast<float>(fade(random)) / kFullByte};
      const std::vector<Vertex> picture =
          TurnedPicture(across(random), up(random), angle(random), scale(random), tint);
      if (!CanCompose(picture, state)) continue;
      ++composed;
      Reset();
      Give({.name = name, .state = state, .triangles = picture});
      ExpectSameBytes();
    }
    EXPECT_GE(composed, leastComposed);
  }
}

TEST_F(SoftCompositorTest, ComposesTurnedPicturesAsTheRendererDraws) {
  ExpectTurnedPicturesAsTheRendererDraws(40, 10);
}

// Far from the target's origin a float's last place is coarser: the renderer's floats stray
// further from the exact plane, and fewer pictures are sure enough to compose.
class WideSoftCompositorTest : public SoftCompositorTest {
 protected:
  WideSoftCompositorTest() : SoftCompositorTest(2000, 60) {}
};

TEST_F(WideSoftCompositorTest, ComposesTurnedPicturesFarOutAsTheRendererDraws) {
  ExpectTurnedPicturesAsTheRendererDraws(300, 15);
}

// A pixel's centre that falls on the edge between two texels may take either in the renderer's
// floats, and a picture that the target's edge cuts has its sides moved by the cut, so such
// triangles are left to it.
TEST_F(SoftCompositorTest, LeavesPicturesItCannotBeSureOfToTheRenderer) {
  constexpr RenderState kFaded = {.colorSource = ColorSource::TextureTimesVertex};
  const Color half = {1, 1, 1, 0.5f};
  // At half size, every pixel's centre lies on the edge between two texels.
  const std::vector<Vertex> halved = {{0, 0, kLaid, 0, 0, half},   {12, 0, kLaid, 1, 0, half},
                                      {12, 12, kLaid, 1, 1, half}, {0, 0, kLaid, 0, 0, half},
                                      {12, 12, kLaid, 1, 1, half}, {0, 12, kLaid, 0, 1, half}};
  EXPECT_FALSE(CanCompose(halved, kFaded));
  EXPECT_TRUE(CanCompose(TurnedPicture(24, 20, 3, 1, half), kFaded));
  EXPECT_FALSE(CanCompose(TurnedPicture(6, 20, 3, 1, half), kFaded));
}

// A corner halfway between two steps of the renderer's grid may snap to either. A turned picture
// there is left to the renderer, since its texels move with the corner; a triangle of one colour,
// such as a selection's frame, is composed all the same.
TEST_F(SoftCompositorTest, ComposesAFrameWhoseCornerMaySnapEitherWay) {
  constexpr float kHalfwayBetweenSteps = 10 + 128.5f / 256;
  std::vector<Vertex> turned = TurnedPicture(24, 20, 3, 1, {1, 1, 1, 0.5f});
  turned[0].x = kHalfwayBetweenSteps;
  turned[3].x = kHalfwayBetweenSteps;
  EXPECT_FALSE(CanCompose(turned, {.colorSource = ColorSource::TextureTimesVertex}));
  EXPECT_TRUE(CanCompose(turned, {.colorSource = ColorSource::Vertex}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

constexpr int kTargetSize = 16;
constexpr RenderState kOpaqueWithDepth = {.blending = Blending::Off, .depthWrite = true};

// Work that the compositor cannot take goes to the renderer, between work that it composes, and
// the target shows what each drew.
class ComposedTargetTest : public testing::Test {
 protected:
  ComposedTargetTest()
      : gpu_(MakeHeadlessGlGpu(kTargetSize, kTargetSize)),
        target_(gpu_->CreateRenderTarget(kTargetSize, kTargetSize)) {}

  void Square(float left, float bottom, float size, float z, const Color& color,
              const RenderState& state) {
    const std::array<Vertex, 4> corners = {{{left, bottom, z, 0, 0, color},
                                            {left + size, bottom, z, 0, 0, color},
                                            {left + size, bottom + size, z, 0, 0, color},
                                            {left, bottom + size, z, 0, 0, color}}};
    gpu_->Draw({.vertices = corners, .indices = kQuad, .state = state});
  }

  std::array<uint8_t, 4> At(int x, int y) {
    const std::vector<uint8_t> rgba = gpu_->ReadPixels({x, y, 1, 1});
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
  }

  void Rebind() {
    gpu_->BindTarget(nullptr);
    gpu_->BindTarget(target_);
  }

  std::unique_ptr<Gpu> gpu_;
  TexturePtr target_;
};

TEST_F(ComposedTargetTest, WorkTheRendererDrawsBetweenComposedWorkKeepsItsPlace) {
  constexpr std::array<uint8_t, 4> kRedBytes = {255, 0, 0, 255};
  constexpr std::array<uint8_t, 4> kGreenBytes = {0, 255, 0, 255};
  constexpr std::array<uint8_t, 4> kBlueBytes = {0, 0, 255, 255};
  // A subtraction takes from the alpha too.
  constexpr std::array<uint8_t, 4> kSubtractedBytes = {127, 0, 0, 0};
  gpu_->BindTarget(target_);
  gpu_->Clear({.color = Color{0, 0, 0, 1}, .depth = true, .stencil = true});
  Square(0, 0, 8, -100, {1, 0, 0, 1}, kOpaqueWithDepth);
  // Reading the pixels draws what is held; the depth laid before still hides what lies behind.
  EXPECT_EQ(At(1, 1), kRedBytes);
  Square(4, 4, 8, 100, {0, 1, 0, 1}, {.blending = Blending::Off});
  // A subtraction is the renderer's alone: it draws over the composed colour.
  Rebind();
  Square(0, 0, 4, 0, {0.5f, 0, 0, 1}, {.blending = Blending::Subtract, .depthTest = false});
  // The compositor takes the renderer's colour back before it draws again.
  Rebind();
  Square(12, 12, 4, 0, {0, 0, 1, 1}, {.blending = Blending::Off, .depthTest = false});
  gpu_->FinishFrame();
  EXPECT_EQ(At(5, 5), kRedBytes);
  EXPECT_EQ(At(10, 10), kGreenBytes);
  EXPECT_EQ(At(1, 1), kSubtractedBytes);
  EXPECT_EQ(At(13, 13), kBlueBytes);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A picture that the renderer drew first, and so kept alone, is read back for the compositor.
TEST_F(ComposedTargetTest, APictureTheRendererDrewFirstIsComposedFromItsPixels) {
  const std::vector<uint8_t> texels = {10, 20, 30, 255, 40, 50, 60, 255};
  const TexturePtr picture = gpu_->CreateTexture(2, 1);
  picture->Upload(texels);
  const std::array<Vertex, 4> corners = {
      {{0, 0, 0, 0, 0, {}}, {2, 0, 0, 1, 0, {}}, {2, 1, 0, 1, 1, {}}, {0, 1, 0, 0, 1, {}}}};
  const RenderState copy = {
      .colorSource = ColorSource::Texture, .blending = Blending::Off, .depthTest = false};
  gpu_->Draw({.vertices = corners, .indices = kQuad, .texture = picture.get(), .state = copy});
  gpu_->FinishFrame();
  gpu_->BindTarget(target_);
  gpu_->Draw({.vertices = corners, .indices = kQuad, .texture = picture.get(), .state = copy});
  gpu_->FinishFrame();
  EXPECT_EQ(gpu_->ReadPixels({0, 0, 2, 1}), texels);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A selection's frame whose corner may snap either way stays with the composed work around it, so
// the renderer neither takes the target's work back nor copies the pictures that it samples.
TEST_F(ComposedTargetTest, AFrameOffTheGridLeavesTheTargetComposed) {
  const TexturePtr picture = gpu_->CreateTexture(2, 2);
  picture->Upload(std::vector<uint8_t>(16, 255));
  const std::array<Vertex, 4> corners = {
      {{0, 0, 0, 0, 0, {}}, {8, 0, 0, 1, 0, {}}, {8, 8, 0, 1, 1, {}}, {0, 8, 0, 0, 1, {}}}};
  constexpr float kHalfwayBetweenSteps = 10 + 128.5f / 256;
  const std::array<Vertex, 3> frame = {{{2.25f, 12.25f, 0, 0, 0, {0, 1, 0, 1}},
                                        {kHalfwayBetweenSteps, 12.25f, 0, 0, 0, {0, 1, 0, 1}},
                                        {kHalfwayBetweenSteps, 14.75f, 0, 0, 0, {0, 1, 0, 1}}}};
  gpu_->BindTarget(target_);
  gpu_->Clear({.color = Color{0, 0, 0, 1}, .depth = true, .stencil = true});
  gpu_->Draw({.vertices = corners,
              .indices = kQuad,
              .texture = picture.get(),
              .state = {.colorSource = ColorSource::Texture, .depthWrite = true}});
  gpu_->Draw({.vertices = frame, .state = {.colorSource = ColorSource::Vertex}});
  gpu_->FinishFrame();
  EXPECT_FALSE(dynamic_cast<const GlTexture&>(*target_).HasDepthStencil());
  EXPECT_EQ(dynamic_cast<const GlTexture&>(*picture).Names().texture, 0u);
}

// A target that only the compositor draws into needs no depth and stencil of the renderer's. The
// renderer makes them when it first draws there, and its draws then meet the depth composed.
TEST_F(ComposedTargetTest, TheRendererMakesItsDepthOnlyWhenItDrawsInTheTarget) {
  constexpr std::array<uint8_t, 4> kRedBytes = {255, 0, 0, 255};
  constexpr std::array<uint8_t, 4> kBlackBytes = {0, 0, 0, 255};
  const auto& target = dynamic_cast<const GlTexture&>(*target_);
  gpu_->BindTarget(target_);
  gpu_->Clear({.color = Color{0, 0, 0, 1}, .depth = true, .stencil = true});
  Square(0, 0, 8, -100, {1, 0, 0, 1}, kOpaqueWithDepth);
  EXPECT_EQ(At(1, 1), kRedBytes);
  EXPECT_FALSE(target.HasDepthStencil());
  // A subtraction is the renderer's alone; behind the red square it fails the depth test.
  Square(0, 0, 12, 100, {1, 1, 1, 1}, {.blending = Blending::Subtract});
  gpu_->FinishFrame();
  EXPECT_TRUE(target.HasDepthStencil());
  EXPECT_EQ(At(1, 1), kRedBytes);
  EXPECT_NE(At(10, 10), kBlackBytes);
}

}  // namespace
}  // namespace platform
