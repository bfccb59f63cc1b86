#pragma once

// What the held frames keep of the work of a frame: each kind of work as the game asked for it,
// the segments of work that draw into one target, and what is known of each target from the
// frame before.

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gpu/held/color_cover.h"
#include "platform/gpu/held/depth_cover.h"
#include "platform/gpu/held/known_draws.h"
#include "platform/gpu/held/later_covers.h"
#include "platform/gpu/held/redraw_damage.h"

namespace platform::held_frames {

// Starts the digest of each kind of work, so that unlike work never digests alike.
enum class Work : uint64_t {
  ColorClear = 0x4845'4C44'0001,
  DepthClear,
  StencilClear,
  Draw,
  Gui,
  Blur,
  ScreenCopy,
};

inline Digest DigestOf(Work work) { return Digest(static_cast<uint64_t>(work)); }

struct Sampling {
  TextureFilter filter = TextureFilter::Nearest;
  TextureWrap wrap = TextureWrap::Clamp;

  bool operator==(const Sampling&) const = default;
};

struct ClearWork {
  ClearRequest request;
};
struct DrawWork {
  size_t firstVertex = 0;
  size_t vertexCount = 0;
  size_t firstIndex = 0;
  size_t indexCount = 0;
  TexturePtr texture;
  Sampling sampling;
  RenderState state;
  std::optional<Transform> transform;
  Primitive primitive = Primitive::Triangles;
  FillLabel fillLabel = kNoFillLabel;
};
struct DrawAreaWork {
  std::optional<PixelRect> area;
};
struct GuiGroupWork {
  std::optional<PixelRect> group;
};
struct GuiWork {
  TexturePtr texture;
  Sampling sampling;
  size_t firstQuad = 0;
  size_t quadCount = 0;
  bool alphaBlend = false;
  Color tint;
};
struct BlurWork {};
struct ScreenCopyWork {
  TexturePtr destination;
  bool changes = true;  // false when the copy holds this picture already
};

using AnyWork = std::variant<ClearWork, DrawWork, DrawAreaWork, GuiGroupWork, GuiWork, BlurWork,
                             ScreenCopyWork>;

// The texture that a piece of work samples or copies into; none for work that only sets state.
inline const Texture* TextureUsedBy(const AnyWork& work) {
  if (const auto* draw = std::get_if<DrawWork>(&work)) return draw->texture.get();
  if (const auto* gui = std::get_if<GuiWork>(&work)) return gui->texture.get();
  if (const auto* copy = std::get_if<ScreenCopyWork>(&work)) return copy->destination.get();
  return nullptr;
}

// The work into one target, from its binding to the next.
struct Segment {
  TexturePtr target;  // null: the screen
  ContentDigest before;
  ContentDigest after;
  // What the game had set as the segment began, which each redraw of it sets again.
  std::optional<PixelRect> drawArea;
  std::optional<PixelRect> guiGroup;
  size_t firstWork = 0;
  size_t endWork = 0;

  // The screen's buffers are not kept from frame to frame, so its work always counts.
  bool ChangesNothing() const { return target && before == after; }
};

// The pieces of held work: shared with the facts of a versioned draw, which keep them from frame
// to frame, or its own. Most of a frame's draws come again as they were, and their pieces then
// need no copy; work that another joins takes a copy of its own first.
class HeldPieces {
 public:
  HeldPieces() = default;
  HeldPieces(std::initializer_list<DrawnWork> pieces) : own_(pieces) {}
  explicit HeldPieces(std::vector<DrawnWork> pieces) : own_(std::move(pieces)) {}
  explicit HeldPieces(SharedPieces shared) : shared_(std::move(shared)) {}

  std::span<const DrawnWork> All() const {
    if (shared_) return *shared_;
    return own_;
  }
  void Add(std::span<const DrawnWork> pieces) {
    OwnAll();
    own_.insert(own_.end(), pieces.begin(), pieces.end());
  }

 private:
  void OwnAll() {
    if (!shared_) return;
    own_.assign(shared_->begin(), shared_->end());
    shared_.reset();
  }

  SharedPieces shared_;
  std::vector<DrawnWork> own_;
};

// What is known of a piece of held work that puts pixels into its target.
struct Tracked {
  // Piece by piece, with what it samples as it samples it; kept for the next frame's match.
  HeldPieces pieces;
  // The pieces' digests with a render target that it samples as it was before this frame, when
  // the frame drew into the target earlier: a match then says that only the target's own change
  // reaches through. Empty when they are those of the pieces.
  std::vector<uint64_t> matchDigests;
  PixelRect reach;          // of all its pieces
  bool alwaysRuns = false;  // a stencil write, which the GPU below may keep as a clip
  bool writesColor = true;
  const Texture* carriedFrom = nullptr;  // a target drawn earlier in this frame that it samples
  // How it lays that target over its pixels; none: anywhere in its reach.
  std::vector<TexelMap> maps;
  bool nearestTexel = false;  // it samples that target by the nearest texel
  // Where it sets the colour, whatever the pixels held.
  std::vector<ColorCover> covers;
};

struct HeldWork {
  AnyWork work;
  size_t segment = 0;
  std::optional<Tracked> tracked;  // none for work that only sets state
};

// What a render target, or a screen that keeps its colours, was last drawn with, so that its next
// frame can be matched against it.
struct TargetRecord {
  bool isScreen = false;
  std::weak_ptr<Texture> target;  // of a render target
  uint64_t color = 0;             // what the work left
  std::vector<DrawnWork> work;
  std::vector<PixelRect> changed;  // the pixels that that frame may have changed
};

inline bool IsRecordOf(const TargetRecord& record, const Texture* target) {
  if (record.isScreen) return target == nullptr;
  return !record.target.expired() && record.target.lock().get() == target;
}

// How a target is drawn this frame: whole, or only in `areas`, which may be none.
struct TargetRedraw {
  const Texture* target = nullptr;  // null: the screen
  std::vector<size_t> segments;
  bool whole = true;
  std::vector<PixelRect> areas;
  std::vector<PixelRect> changed;
  std::optional<Damage> damage;  // of a target drawn in part, which knows where its areas lie
  bool planned = false;
  // Of a render target drawn: the pixels that its work really changed, where the GPU below knows
  // them, once asked; they may be far fewer than `changed`.
  std::optional<std::vector<PixelRect>> knownChange;
  bool changeAsked = false;
};

}  // namespace platform::held_frames
