// The GPU service: textures, render targets and triangles.
//
// Geometry is given in pixels of the bound target with y pointing UP, and texture rows run from
// the bottom (v = 0) to the top. Only the GUI calls count from the top-left corner. Everything
// here belongs to the UI thread, except that a texture may be dropped on any thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/content_digest.h"
#include "platform/gpu/opaque_texels.h"
#include "platform/gpu/pixel_rect.h"

namespace platform {

// A colour with straight alpha; each channel runs from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;
};

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

// An RGBA8 texture. It cannot be read back: keep a copy of what you upload.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Render targets also have a depth and a stencil buffer.
  bool IsRenderTarget() const { return isRenderTarget_; }
  TextureFilter Filter() const { return filter_; }
  TextureWrap Wrap() const { return wrap_; }
  void SetFilter(TextureFilter filter) { filter_ = filter; }
  void SetWrap(TextureWrap wrap) { wrap_ = wrap; }

  // Replaces `area` (y counted from the bottom row) with bytes R, G, B, A, lowest row first.
  virtual void Upload(const PixelRect& area, std::span<const uint8_t> rgba) = 0;
  void Upload(std::span<const uint8_t> rgba) { Upload({0, 0, width_, height_}, rgba); }
  // The same, into texels that no draw has sampled since the texture was made: what was drawn
  // from the texture before stays as it was, so the GPU need neither draw it again nor hand over
  // the draws that it holds back.
  virtual void UploadUnsampled(const PixelRect& area, std::span<const uint8_t> rgba) {
    Upload(area, rgba);
  }

  // For a texture that draws sample a little at a time, as a page of many pictures: from now on
  // the copy of its pixels that the GPU keeps for drawing on the CPU may be held packed, each part
  // unpacked once a draw reads it.
  virtual void KeepTexelsPacked() {}

  // What a GPU that compares frames knows of the pixels. An upload makes the colour new.
  ContentDigest& Content() const { return content_; }
  // Of an uploaded texture; a render target has none.
  const OpaqueTexels& Opaque() const { return opaque_; }

 protected:
  Texture(int width, int height, bool isRenderTarget);
  // For an implementation of `Upload`, with the pixels that it takes.
  void NoteUpload(const PixelRect& area, std::span<const uint8_t> rgba) {
    if (!isRenderTarget_) opaque_.Note(area, rgba, width_, height_);
  }

 private:
  int width_ = 0;
  int height_ = 0;
  bool isRenderTarget_ = false;
  TextureFilter filter_ = TextureFilter::Nearest;
  TextureWrap wrap_ = TextureWrap::Clamp;
  mutable ContentDigest content_;
  OpaqueTexels opaque_;
};

using TexturePtr = std::shared_ptr<Texture>;

// Depths run from -kDepthRange (nearest) to kDepthRange (farthest, and what a clear leaves).
inline constexpr float kDepthRange = 1'500'000;

struct Vertex {
  float x = 0;
  float y = 0;
  float z = 0;
  float u = 0;
  float v = 0;
  Color color;
};

// A 4x4 matrix for column vectors, stored column by column.
using Transform = std::array<float, 16>;
inline constexpr Transform kIdentityTransform = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

enum class ColorSource : uint8_t {
  Vertex,
  Texture,
  TextureTimesVertex,
  BlendedTextureTimesVertex,  // the texture is first pulled toward `blendColor`
};

// Which fragments survive, by their alpha.
enum class AlphaTest : uint8_t {
  Off,
  Visible,      // 0.01 and more
  Solid,        // above 0.99
  Translucent,  // up to 0.99
};

// With s the source, d the destination and a the source alpha.
enum class Blending : uint8_t {
  Off,           // s
  Alpha,         // s * a + d * (1 - a)
  Add,           // d + s * a
  Subtract,      // d - s * a, in the alpha channel too
  SubtractOver,  // d - s * a, but alpha becomes d * (1 - a) - a
  Darken,        // d * (1 - a)
};

enum class Stencil : uint8_t {
  Off,
  TestNonZero,
  WriteOne,   // leaves the colour alone
  WriteZero,  // leaves the colour alone
};

// How triangles become pixels. The depth test is "nearer or equal".
struct RenderState {
  ColorSource colorSource = ColorSource::Vertex;
  AlphaTest alphaTest = AlphaTest::Off;
  Blending blending = Blending::Alpha;
  Stencil stencil = Stencil::Off;
  bool depthTest = true;
  bool depthWrite = false;
  Color blendColor;  // its alpha says how far the texture is pulled

  bool operator==(const RenderState&) const = default;
};

enum class Primitive : uint8_t { Triangles, Lines };

// Sets a draw's pixels apart in the count of filled pixels, so that whoever asks for the count can
// tell what filled them: the meaning is the caller's own.
using FillLabel = int32_t;
inline constexpr FillLabel kNoFillLabel = -1;

// Names the bytes of a draw's vertices and indices, so that a GPU which keeps what it found of a
// draw can know the draw again without reading them. Whoever draws keeps a version for as long as
// the bytes stay as they are, and takes a new one with every change; no version is handed out
// twice in a process.
using DrawVersion = uint64_t;
inline constexpr DrawVersion kUnversioned = 0;  // names nothing: the bytes are read
DrawVersion NewDrawVersion();

struct DrawCall {
  std::span<const Vertex> vertices;
  std::span<const uint32_t> indices;   // empty: the vertices in order
  DrawVersion version = kUnversioned;  // of `vertices` and `indices` alone
  const Texture* texture = nullptr;    // none samples as white
  RenderState state;
  const Transform* transform = nullptr;  // none is the identity
  Primitive primitive = Primitive::Triangles;
  FillLabel fillLabel = kNoFillLabel;
};

// A textured rectangle of the GUI pass, measured from the top-left corner of the GUI group.
struct GuiQuad {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  float uLeft = 0;
  float vTop = 1;
  float uRight = 1;
  float vBottom = 0;
};

// The buffers that a clear resets.
struct ClearRequest {
  std::optional<Color> color;
  bool depth = false;
  bool stencil = false;
};

// The pixels of the draws of one label.
struct LabelledFill {
  FillLabel label = kNoFillLabel;
  int64_t pixels = 0;

  bool operator==(const LabelledFill&) const = default;
};

// The pixels that one target had filled: draws, clears and copies, each counted where it covers
// the target. `pixels` is all of them, and the clears and copies are also given on their own, as
// are the draws that carried a label, by label in ascending order.
struct TargetFill {
  bool isScreen = false;
  int width = 0;
  int height = 0;
  int64_t pixels = 0;
  int64_t cleared = 0;
  int64_t copied = 0;
  int64_t draws = 0;  // the draws that the renderer below was given for it
  // Of them, those that differed from the draw before in their texture alone.
  int64_t drawsAfterATextureAlone = 0;
  // The uploads into a render target of pixels composed on the CPU, and the pixels that they
  // carried. They fill nothing, so `pixels` leaves them out.
  int64_t uploads = 0;
  int64_t uploaded = 0;
  std::vector<LabelledFill> labelled;
};

class Gpu {
 public:
  virtual ~Gpu() = default;

  // Both start transparent black, with the nearest filter and clamped edges.
  virtual TexturePtr CreateTexture(int width, int height) = 0;
  virtual TexturePtr CreateRenderTarget(int width, int height) = 0;
  virtual int MaxTextureSize() const = 0;

  // The size in pixels of the window's drawable area; whoever owns the window keeps it current.
  virtual void SetScreenSize(int width, int height) = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;

  // Directs drawing, clearing and reading to a render target; null means the screen.
  virtual void BindTarget(TexturePtr target) = 0;
  virtual const TexturePtr& BoundTarget() const = 0;

  virtual void Clear(const ClearRequest& request) = 0;
  virtual void Draw(const DrawCall& call) = 0;

  // Cuts the draws and colour clears into the bound target to `area` (y from the bottom), until
  // the next target is bound; null cuts nothing. Depth and stencil clears stay whole.
  virtual void SetDrawArea(const std::optional<PixelRect>& /*area*/) {}

  // The rectangle (y from the top) that offsets and cuts `DrawGui`, and nothing else.
  virtual void SetGuiGroup(const std::optional<PixelRect>& group) = 0;
  // Draws texture times `tint`, ignoring depth and stencil. Serves pictures and glyphs.
  virtual void DrawGui(const Texture& texture, std::span<const GuiQuad> quads, bool alphaBlend,
                       const Color& tint = {}) = 0;

  // Reduces the bound render target to a quarter, blurs it with four taps and scales it back.
  virtual void Blur() = 0;

  // Bytes R, G, B, A of `area` (y from the bottom) of the bound target, lowest row first. The
  // screen can only be read before its frame is presented.
  virtual std::vector<uint8_t> ReadPixels(const PixelRect& area) = 0;

  // Submits the draws that are being held back for merging.
  virtual void Flush() = 0;
  // Ends a frame, and tells whether it needs showing: false when it would only show again the
  // picture that was shown last. Such a frame need not have been drawn at all.
  virtual bool FinishFrame() {
    Flush();
    return true;
  }
  // The rectangles of the screen (y from the bottom) that the frame just ended can have changed,
  // read between FinishFrame and the next frame's work, so that a window which keeps its screen
  // need show only them. All of it, unless the GPU knows which parts its frames redraw.
  virtual std::vector<PixelRect> RedrawnScreenAreas() const {
    return {{0, 0, ScreenWidth(), ScreenHeight()}};
  }
  // The picture shown is lost, say under another window: the next frame is drawn and shown.
  virtual void ForgetShownFrame() {}
  // As that, and what every render target was last drawn with is forgotten too, so that the next
  // frame draws whole each target that it changes, as a first frame does: what a frame drawn
  // whole costs can then be measured.
  virtual void ForgetDrawnFrames() { ForgetShownFrame(); }

  // The pixels filled since the last call, target by target in the order of their first fill.
  // The first call starts the count and returns nothing, so that a GPU whose figure nobody asks
  // for spends nothing on it. Nothing for a GPU that draws nothing.
  virtual std::vector<TargetFill> TakeFilledPixels() { return {}; }
};

// How much of a target a frame that changes it redraws.
enum class FrameRedraw {
  Changed,  // only the pixels that the frame's work can have changed
  Whole,    // all of it, which must look the same
};

// What the screen's colour buffer holds once a frame has been shown.
enum class ShownColors {
  Undefined,  // anything: each frame must draw every pixel
  Kept,       // the frame just shown, until the next frame draws over it
};

// Who draws the work into render targets: the CPU where it composes it as the renderer would
// (pixel art: upright quads of nearest texels), and the renderer for the rest; or the renderer
// alone, as the tests of what the GL layer gives it need. `ByRenderer` takes the first where the
// renderer fills its pixels on the CPU itself, and the second where a GPU fills them: each step
// composed on the CPU there is work that the GPU would have done for almost nothing.
enum class TargetDrawing { ByRenderer, ComposedWherePossible, RendererOnly };

// Keeps track of sizes, draws nothing and reads back transparent black.
std::unique_ptr<Gpu> MakeNullGpu(int screenWidth, int screenHeight);

// The GPU of the process: the one that draws nothing until another is installed.
Gpu& GetGpu();
// Null goes back to the GPU that draws nothing. Textures of an earlier GPU sample as white.
void InstallGpu(std::unique_ptr<Gpu> gpu);

// Binds a target for the length of a scope.
class ScopedTarget {
 public:
  explicit ScopedTarget(TexturePtr target);
  ~ScopedTarget();
  ScopedTarget(const ScopedTarget&) = delete;
  ScopedTarget& operator=(const ScopedTarget&) = delete;

 private:
  TexturePtr previous_;
};

}  // namespace platform
