#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/gpu/gl/gl_hand_over.h"
#include "platform/gpu/gl/gl_programs.h"
#include "platform/gpu/gl/gl_stream_buffer.h"
#include "platform/gpu/gpu.h"

namespace platform {

// Holds draws back and merges those that share their settings, as a GL draw costs far more than a
// few vertices: the nine copies of an outlined text go out as one. Of the GL state, a draw sets
// only what differs from the draw before it, while nothing else has set any: whoever sets GL state
// itself submits the batch first.
class GlBatch {
 public:
  // The stencil's lowest bit holds the game's clips; the others mark the areas being redrawn.
  static constexpr unsigned kClipBits = 0x01;
  static constexpr unsigned kAreaMarkBits = 0xfe;
  static constexpr int kMostAreaMarks = kAreaMarkBits >> 1;
  static uint8_t AreaMark(int number) { return static_cast<uint8_t>(number << 1); }

  struct Settings {
    RenderState state;
    unsigned texture = 0;
    TextureFilter filter = TextureFilter::Nearest;
    TextureWrap wrap = TextureWrap::Clamp;
    Primitive primitive = Primitive::Triangles;
    std::optional<PixelRect> scissor;  // y from the bottom
    // The stencil's mark of the redraw areas, in its upper bits: a draw with one writes only
    // where the mark is, one that writes the mark writes nothing else, and 0 is none.
    uint8_t areaMark = 0;
    bool writesAreaMark = false;
    std::optional<std::array<float, 2>> tapOffset;
    bool depthOverwrites = false;  // the depth test passes, whatever the buffer holds
    bool writesColor = true;
    int targetWidth = 0;
    int targetHeight = 0;
    Transform transform = kIdentityTransform;

    bool operator==(const Settings&) const = default;
  };

  GlBatch();

  // Empty indices take the vertices in order.
  void Add(const Settings& settings, std::span<const Vertex> vertices,
           std::span<const uint32_t> indices);
  // Draws into the bound framebuffer, and forgets what the GL state holds.
  void Submit();
  // GL hands the work over to the renderer by itself when the bound framebuffer changes.
  void TargetChanged() { handOver_.TookWork(); }
  // The frame has ended and nothing shows it: what it drew is handed over.
  void FrameEnded() { handOver_.FrameEnded(); }
  void DeleteObjects();
  // The GL draws made so far, and of them those whose settings differed from the draw's before
  // in their texture alone: the draws that pictures sharing a texture could have joined.
  int64_t DrawsMade() const { return drawsMade_; }
  int64_t DrawsAfterATextureAlone() const { return drawsAfterATextureAlone_; }

 private:
  void CreateBuffers();
  void CreateSamplers();
  unsigned& SamplerFor(TextureFilter filter, TextureWrap wrap);
  // The uniforms that a program was last given; they stay with it whatever else is drawn.
  struct Uniforms {
    Transform transform = kIdentityTransform;
    std::array<float, 2> toDevice = {};
    Color blendColor;
    std::optional<std::array<float, 2>> tapOffset;
    std::optional<GlPrograms::AlphaRange> alphaRange;

    bool operator==(const Uniforms&) const = default;
  };

  void Draw();
  void CountDraw();
  void ApplySettings();
  void ApplyUniforms(const GlPrograms::Program& program);
  size_t StreamGeometry();

  GlPrograms programs_;
  unsigned vertexArray_ = 0;
  GlStreamBuffer vertexStream_{GlStreamBuffer::Holds::Vertices};
  GlStreamBuffer indexStream_{GlStreamBuffer::Holds::Indices};
  std::array<unsigned, 4> samplers_ = {};
  GlHandOver handOver_;

  Settings settings_;
  // The settings of the last draw, while the GL state still holds them.
  std::optional<Settings> applied_;
  unsigned programInUse_ = 0;              // while `applied_` holds
  std::map<unsigned, Uniforms> uniforms_;  // by program
  int64_t drawsMade_ = 0;
  int64_t drawsAfterATextureAlone_ = 0;
  // The settings of the last draw since the last submit.
  std::optional<Settings> drawnBefore_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace platform
