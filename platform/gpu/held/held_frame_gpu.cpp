#include "platform/gpu/held/held_frame_gpu.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gpu/gl_written_area.h"
#include "platform/gpu/held/color_cover.h"
#include "platform/gpu/held/depth_cover.h"
#include "platform/gpu/held/known_draws.h"
#include "platform/gpu/held/later_covers.h"
#include "platform/gpu/held/redraw_damage.h"

namespace platform {
namespace {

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

Digest DigestOf(Work work) { return Digest(static_cast<uint64_t>(work)); }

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
const Texture* TextureUsedBy(const AnyWork& work) {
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

bool IsRecordOf(const TargetRecord& record, const Texture* target) {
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

// A render target is redrawn in up to this many areas. The GPU below composes one on the CPU
// where it can, placing each draw's quads once for all the areas that they meet, so that an area
// costs it little beside its pixels; on the screen, each area is a draw of its own for each piece
// of work that meets it.
constexpr size_t kMostAreasOfATarget = 128;

// GUI quads laid over a sampled target one by one; beyond this many, their whole reach.
constexpr size_t kMostMappedQuads = 16;

// Gives a texture the filter and wrap that a held draw saw, for as long as the draw runs.
class ScopedSampling {
 public:
  ScopedSampling(Texture* texture, const Sampling& sampling)
      : texture_(texture),
        previous_{texture ? texture->Filter() : TextureFilter::Nearest,
                  texture ? texture->Wrap() : TextureWrap::Clamp} {
    Apply(sampling);
  }
  ~ScopedSampling() { Apply(previous_); }
  ScopedSampling(const ScopedSampling&) = delete;
  ScopedSampling& operator=(const ScopedSampling&) = delete;

 private:
  void Apply(const Sampling& sampling) {
    if (!texture_) return;
    texture_->SetFilter(sampling.filter);
    texture_->SetWrap(sampling.wrap);
  }

  Texture* texture_ = nullptr;
  Sampling previous_;
};

Sampling SamplingOf(const Texture* texture) {
  if (!texture) return {};
  return {texture->Filter(), texture->Wrap()};
}

// A texture that a held draw keeps alive; none when it is not owned by a shared pointer.
std::optional<TexturePtr> Share(const Texture* texture) {
  if (!texture) return TexturePtr();
  TexturePtr shared = std::const_pointer_cast<Texture>(texture->weak_from_this().lock());
  if (!shared) return std::nullopt;
  return shared;
}

ContentDigest UnknownContent() { return {UniqueDigest(), UniqueDigest(), UniqueDigest()}; }

void AddArea(Digest& digest, const std::optional<PixelRect>& area) {
  digest.Add(area.has_value());
  if (area) digest.Add(area->x).Add(area->y).Add(area->width).Add(area->height);
}

void AddColor(Digest& digest, const Color& color) {
  digest.Add(color.r).Add(color.g).Add(color.b).Add(color.a);
}

// `color` is the digest of the texture's colour that the work is known by.
void AddSampled(Digest& digest, const Texture* texture, uint64_t color) {
  digest.Add(texture != nullptr);
  if (!texture) return;
  digest.Add(color).Add(texture->Width()).Add(texture->Height());
  digest.Add(static_cast<int>(texture->Filter())).Add(static_cast<int>(texture->Wrap()));
}

bool WritesStencil(const RenderState& state) {
  return state.stencil == Stencil::WriteOne || state.stencil == Stencil::WriteZero;
}

bool Meets(const TexelSpan& span, int first, int count) {
  return span.last >= first && span.first < first + count;
}

// The pixels whose centres can take one of `texels` through a map that samples the nearest texel:
// those that a filtered map could reach, less the columns and rows at its sides that take none.
PixelRect SampledThroughNearest(const TexelMap& map, const PixelRect& texels, int textureWidth,
                                int textureHeight) {
  PixelRect pixels = CarriedThrough(map, texels, textureWidth, textureHeight);
  const auto columnMeets = [&](int x) {
    return Meets(ColumnsSampledAt(map, x, textureWidth), texels.x, texels.width);
  };
  const auto rowMeets = [&](int y) {
    return Meets(RowsSampledAt(map, y, textureHeight), texels.y, texels.height);
  };
  while (pixels.width > 0 && !columnMeets(pixels.x)) {
    ++pixels.x;
    --pixels.width;
  }
  while (pixels.width > 0 && !columnMeets(pixels.x + pixels.width - 1)) --pixels.width;
  while (pixels.height > 0 && !rowMeets(pixels.y)) {
    ++pixels.y;
    --pixels.height;
  }
  while (pixels.height > 0 && !rowMeets(pixels.y + pixels.height - 1)) --pixels.height;
  return pixels;
}

// What is left of `areas` once `covered` is taken out of each, into `left`, which it clears first.
void UncoveredInto(std::span<const PixelRect> areas, const PixelRect& covered,
                   std::vector<PixelRect>& left) {
  left.clear();
  for (const PixelRect& area : areas) {
    const PixelRect hole = Intersection(area, covered);
    if (IsEmpty(hole)) {
      left.push_back(area);
      continue;
    }
    for (const PixelRect& strip : Around(area, hole)) {
      if (!IsEmpty(strip)) left.push_back(strip);
    }
  }
}

// Takes `covered` out of `areas` in place; `spare` is a buffer that it may swap in for them.
void Uncover(std::vector<PixelRect>& areas, const PixelRect& covered,
             std::vector<PixelRect>& spare) {
  UncoveredInto(areas, covered, spare);
  std::swap(areas, spare);
}

// The box around the parts of `areas` within `bounds`; none where they lie beside it.
std::optional<PixelRect> PartsWithin(std::span<const PixelRect> areas, const PixelRect& bounds) {
  std::optional<PixelRect> box;
  for (const PixelRect& area : areas) {
    const PixelRect part = Intersection(area, bounds);
    if (!IsEmpty(part)) box = GlWrittenArea::Union(box, part);
  }
  return box;
}

// Work that tests depth may lose to what earlier work, in this frame or the last, laid nearer,
// which then shows through it.
bool PaintsOverAllBefore(const AnyWork& work) {
  const auto* draw = std::get_if<DrawWork>(&work);
  return !draw || !draw->state.depthTest;
}

size_t PlaceOfMatched(size_t matchedBefore) { return 2 * matchedBefore + 1; }
size_t PlaceOfUnmatched(size_t matchedBefore) { return 2 * matchedBefore; }

// The parts of changed areas that no later cover paints over. A frame at the widest zoom weighs a
// thousand changes and more, each cut into a few pieces, so the buffers are kept from one change
// to the next.
class Unpainted {
 public:
  explicit Unpainted(const LaterCovers& covers) : covers_(covers) {}

  // The parts of `area` that none of the covers after `place` paints over, until the next call.
  // Past `mostPieces` pieces it seeks no more covers, and keeps the rest.
  std::span<const PixelRect> PartsOf(const PixelRect& area, size_t place, size_t mostPieces) {
    covers_.Meeting(area, place, meeting_);
    left_.assign(1, area);
    for (const ColorCover* cover : meeting_) {
      if (left_.empty() || left_.size() > mostPieces) break;
      const std::optional<PixelRect> met = PartsWithin(left_, cover->pixels);
      if (!met) continue;
      PaintedPixels(*cover, *met, painted_);
      for (const PixelRect& painted : painted_) Uncover(left_, painted, spare_);
    }
    return left_;
  }

 private:
  const LaterCovers& covers_;
  std::vector<const ColorCover*> meeting_;
  std::vector<PixelRect> left_;
  std::vector<PixelRect> spare_;
  std::vector<PixelRect> painted_;
};

// Adds the change at `place` where no later cover paints over it.
void AddUnlessPaintedOver(Damage& damage, const PixelRect& change, size_t place,
                          Unpainted& unpainted) {
  constexpr size_t kMostPieces = 64;
  for (const PixelRect& piece : unpainted.PartsOf(change, place, kMostPieces)) damage.Add(piece);
}

void AddState(Digest& digest, const RenderState& state) {
  digest.Add(static_cast<int>(state.colorSource)).Add(static_cast<int>(state.alphaTest));
  digest.Add(static_cast<int>(state.blending)).Add(static_cast<int>(state.stencil));
  digest.Add(state.depthTest).Add(state.depthWrite);
  AddColor(digest, state.blendColor);
}

// A draw of more quads than this is a crowd of sprites, which hide little of what lies behind.
constexpr size_t kMostCoveringQuads = 64;

// Where draws have written into one of the bound target's buffers since its last clear; all of it
// until the first clear.
class WrittenSinceClear {
 public:
  // Keeps the buffer of the areas, since each binding of a target starts again.
  void Forget() {
    known_ = false;
    written_.Clear();
  }
  void Cleared() {
    known_ = true;
    written_.Clear();
  }
  void Add(const PixelRect& area) { written_.Add(area); }
  bool Meets(const PixelRect& area) const { return !known_ || written_.Meets(area); }
  // Into `left`, which it clears first: the parts of `area` that no draw has written into; none
  // while anything may have been. `spare` is a buffer for the work.
  void Beside(const PixelRect& area, std::vector<PixelRect>& left,
              std::vector<PixelRect>& spare) const {
    left.clear();
    if (!known_) return;
    left.push_back(area);
    const PixelRect below = {0, 0, area.x + area.width, area.y + area.height};
    for (const PixelRect& written : written_.Areas()) {
      const PixelRect cut = Intersection(written, below);
      if (!IsEmpty(cut)) Uncover(left, cut, spare);
    }
  }
  // None while anything may have been written anywhere.
  std::optional<std::vector<PixelRect>> Within(int width, int height) const {
    if (!known_) return std::nullopt;
    return written_.Within(width, height);
  }

 private:
  bool known_ = false;
  PixelAreas written_;
};

// What the bound target's depth may hold beside what its last clear left, as the GPU below knows
// it, so that a draw can be known to pass the depth test: where no draw has written a depth since,
// or in front of every depth written. Where every depth written came with a colour that took
// nothing of what the pixel held, a draw that fails the test there finds such a colour.
class DepthSinceClear {
 public:
  void Forget() {
    written_.Forget();
    notWhole_.Forget();
    nearest_ = kAnyDepth;
  }
  void Cleared() {
    written_.Cleared();
    notWhole_.Cleared();
    nearest_ = std::numeric_limits<float>::infinity();
  }
  // The two triangles of an upright quad reach the same pixels, which once added are held.
  void Written(std::span<const DrawnWork> pieces, float nearest, bool withWholeColor) {
    std::optional<PixelRect> last;
    for (const DrawnWork& piece : pieces) {
      if (piece.reach == last) continue;
      last = piece.reach;
      written_.Add(piece.reach);
      if (!withWholeColor) notWhole_.Add(piece.reach);
    }
    nearest_ = std::min(nearest_, nearest);
  }
  // For a draw within the depth range, no farther than `farthest`.
  bool Passes(const PixelRect& area, float farthest) const {
    constexpr float kDepthRounding = 1;
    return !written_.Meets(area) || farthest + kDepthRounding <= nearest_;
  }
  // Into `parts`, which it clears first: the parts of `area` where a fragment of such a draw that
  // sets its pixel's colour, whatever the pixel held, leaves a colour that owes nothing to what
  // the target held before its clear: where it passes the test, or fails it behind a depth that
  // came with such a colour. `spare` is a buffer for the work.
  void SetWholly(const PixelRect& area, float farthest, std::vector<PixelRect>& parts,
                 std::vector<PixelRect>& spare) const {
    if (Passes(area, farthest)) {
      parts.assign(1, area);
      return;
    }
    notWhole_.Beside(area, parts, spare);
  }
  const WrittenSinceClear& Written() const { return written_; }

 private:
  WrittenSinceClear written_;
  // Where a depth may have come with a colour that kept some of what the pixel held.
  WrittenSinceClear notWhole_;
  // Before the first clear, any depth may have been written.
  static constexpr float kAnyDepth = -std::numeric_limits<float>::infinity();

  float nearest_ = kAnyDepth;  // of the depths written since the clear
};

class HeldFrameGpu final : public BasicGpu {
 public:
  HeldFrameGpu(std::unique_ptr<BasicGpu> gpu, BeforeUpload& beforeUpload, FrameRedraw redraw)
      : BasicGpu(gpu->ScreenWidth(), gpu->ScreenHeight()), gpu_(std::move(gpu)), redraw_(redraw) {
    // The held draws that use the texture still expect its old pixels. A texture that no held
    // work uses, such as one just made, takes its pixels without handing the frame's work over.
    beforeUpload = [this](const Texture& texture) {
      if (HoldsWorkWith(texture)) HandOver();
    };
  }

  TexturePtr CreateTexture(int width, int height) override {
    return gpu_->CreateTexture(width, height);
  }
  TexturePtr CreateRenderTarget(int width, int height) override {
    return gpu_->CreateRenderTarget(width, height);
  }
  int MaxTextureSize() const override { return gpu_->MaxTextureSize(); }
  void SetScreenSize(int width, int height) override;
  void BindTarget(TexturePtr target) override;
  void Clear(const ClearRequest& request) override;
  void Draw(const DrawCall& call) override;
  void SetDrawArea(const std::optional<PixelRect>& area) override;
  void SetGuiGroup(const std::optional<PixelRect>& group) override;
  void DrawGui(const Texture& texture, std::span<const GuiQuad> quads, bool alphaBlend,
               const Color& tint) override;
  void Blur() override;
  std::vector<uint8_t> ReadPixels(const PixelRect& area) override;
  void CopyScreenTo(const Texture& target) override;
  void Flush() override;
  bool FinishFrame() override;
  std::vector<PixelRect> RedrawnScreenAreas() const override { return screenRedrawn_; }
  void ForgetShownFrame() override;
  void ForgetDrawnFrames() override;
  bool KeepsScreen() const override { return gpu_->KeepsScreen(); }
  std::vector<TargetFill> TakeFilledPixels() override;

 private:
  ContentDigest& ContentOf(const TexturePtr& target) {
    return target ? target->Content() : screen_;
  }
  // Of the bound target, with a segment open that knows what it held before.
  ContentDigest& HeldContent();
  void ForgetScreenBuffers();
  // `reach` is the draw's `ReachOf`, found once for all that a draw asks.
  bool MissesTarget(const DrawCall& call, const PixelRect& reach) const;
  // What is known of the call: from the last frame where it carries a version, else nothing yet.
  DrawFacts& FactsOf(const DrawCall& call, DrawFacts& unversioned);
  // Likewise of the call's quads in view, once `QuadsNotHidden` has found them; `digest` is the
  // call's.
  DrawFacts& FactsOfQuadsInView(const DrawCall& call, uint64_t digest, DrawFacts& unversioned);
  bool HiddenBehindDepth(const DrawCall& call, const PixelRect& reach) const;
  // The quads of a call that can show, as a call of their own.
  struct QuadsInView {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> quads;  // of the call, in order
  };
  // Into `inView`, which it clears first; false where it leaves none of them out.
  bool QuadsNotHidden(const DrawCall& call, DrawFacts& facts, QuadsInView& inView) const;
  bool LeavesQuadOut(const DrawCall& call, size_t nth, const PixelRect& reach, bool mayHide) const;
  // Holds back a draw that is not hidden.
  void HoldDraw(const DrawCall& call, DrawFacts& facts);
  bool JoinsLastWork(const AnyWork& work, Tracked& tracked);
  bool JoinsLastDraw(AnyWork& last, const AnyWork& work);
  PixelRect ReachOf(const DrawCall& call) const;
  uint64_t DrawDigest(const DrawCall& call, uint64_t sampledColor) const;
  std::vector<DrawnWork> PiecesOfDraw(const DrawCall& call, uint64_t drawDigest) const;
  // Each found once, and kept with the facts.
  const PixelRect& ReachOf(const DrawCall& call, DrawFacts& facts) const;
  const std::optional<std::vector<PixelRect>>& QuadReachesOf(const DrawCall& call,
                                                             DrawFacts& facts) const;
  const SharedPieces& PiecesOf(const DrawCall& call, DrawFacts& facts) const;
  uint64_t BytesOf(const DrawCall& call, DrawFacts& facts) const;
  const DepthBounds& DepthOf(const DrawCall& call, DrawFacts& facts) const;
  bool WritesDepthWithWholeColor(const DrawCall& call, DrawFacts& facts) const;
  uint64_t GuiDigest(const Texture& texture, bool alphaBlend, const Color& tint,
                     uint64_t sampledColor) const;
  std::vector<DrawnWork> PiecesOfGui(std::span<const GuiQuad> quads, uint64_t guiDigest) const;
  PixelRect GuiAllowed() const;
  struct GuiOrigin {
    float left = 0;
    float top = 0;
  };
  GuiOrigin GuiGroupOrigin() const;
  std::vector<ColorCover> GuiCoverOf(const Texture& texture, std::span<const GuiQuad> quads,
                                     bool alphaBlend, const Color& tint) const;
  Tracked TrackDraw(const DrawCall& call, DrawFacts& facts);
  Tracked TrackGui(const Texture& texture, std::span<const GuiQuad> quads, bool alphaBlend,
                   const Color& tint);
  Tracked TrackClear(const ClearRequest& request) const;
  std::optional<std::vector<PixelRect>> ClearedAreas(const ClearRequest& request) const;
  Tracked TrackClearOnly(const ClearRequest& request, uint64_t digest,
                         const std::vector<PixelRect>& areas) const;
  const ContentDigest* ContentBeforeFrame(const Texture* texture) const;
  std::vector<ColorCover> CoverOf(const DrawCall& call, DrawFacts& facts);
  bool KeepsColor() const;
  void Hold(AnyWork work, std::optional<Tracked> tracked = std::nullopt);
  void NoteHandedOver(const Texture* target);
  void OpenSegment();
  void CloseSegment();
  void NoteTouched(const TexturePtr& target);
  bool FrameChangesNothing();
  bool HoldsWorkWith(const Texture& texture) const;
  void HandOver();
  void HandOverFrame();
  void ExecuteSegments(std::vector<TargetRedraw>& redraws);
  void NoteScreenRedrawn(const std::vector<TargetRedraw>& redraws);
  void SyncState();
  void Drop();
  void ForgetRecordOf(const Texture* target);

  std::vector<TargetRedraw> RedrawsOfFrame() const;
  void PlanBeforeDrawing(std::span<TargetRedraw> redraws, size_t nth);
  void AskChange(TargetRedraw& redraw);
  void Plan(TargetRedraw& redraw, std::span<const TargetRedraw> earlier);
  Damage DamageSince(const TargetRecord& record, const TargetRedraw& redraw,
                     std::span<const TargetRedraw> earlier);
  bool MustRedrawWhole(const TargetRedraw& redraw, const TargetRecord* record) const;
  const ClearWork* OpeningClear(const Segment& segment) const;
  bool CopiesScreenBeforeItsEnd(const Segment& screen) const;
  // Into `work`, which it clears first; with the held work that each piece belongs to, when
  // `owners` is given.
  void WorkOf(const TargetRedraw& redraw, bool forMatching, std::vector<DrawnWork>& work,
              std::vector<size_t>* owners = nullptr) const;
  std::vector<PixelRect> CarriedChange(const Tracked& tracked,
                                       std::span<const TargetRedraw> earlier) const;
  std::vector<LaterCover> CoversAsTheyWere(std::span<const size_t> owners,
                                           const WorkMatch& match) const;
  void AddKeptChange(Damage& damage, const TargetRecord& record, const Segment& segment) const;
  void Remember(const TargetRedraw& redraw);
  void NarrowRecordedChange(std::span<TargetRedraw> redraws);
  const TargetRecord* RecordOf(const Texture* target) const;
  PixelRect WholeOf(const Texture* target) const;

  void ExecuteSegment(const Segment& segment, const TargetRedraw* redraw);
  void ExecuteInAreas(const Segment& segment, const TargetRedraw& redraw);
  void BeginPiece(const DrawWork& draw, const TrianglesByArea* sorted);
  void DrawInAreasMet(const HeldWork& held, const TargetRedraw& redraw, std::vector<uint32_t>& met);
  // Valid while the held work stays as it is.
  DrawCall CallOf(const DrawWork& draw) const;
  const TrianglesByArea* SortByArea(const HeldWork& held, const Damage& damage,
                                    const PixelRect& whole, std::vector<uint32_t>& met);
  void BeginSegment(const Segment& segment, const std::optional<PixelRect>& redrawArea);
  bool RunsWithin(const HeldWork& held, const PixelRect& area, const TrianglesByArea* sorted,
                  size_t nth) const;
  void ExecuteWithin(const HeldWork& held, size_t area, const TrianglesByArea* sorted);
  void Execute(const AnyWork& work);
  bool Skips(const HeldWork& held) const;

  std::unique_ptr<BasicGpu> gpu_;
  FrameRedraw redraw_ = FrameRedraw::Changed;
  // What the game has set, which the held work sets again below.
  std::optional<PixelRect> drawArea_;
  std::optional<PixelRect> guiGroup_;

  ContentDigest screen_ = UnknownContent();
  uint64_t shown_ = UniqueDigest();  // the colour of the picture shown last
  // What the frame finished last drew of the screen, for the window to show.
  std::vector<PixelRect> screenRedrawn_;
  // Whether the frame has planned the screen, so that `screenRedrawn_` holds what it redrew.
  bool screenPlanned_ = false;
  // Once a frame has handed work over, what is left of it cannot be dropped.
  bool handedOver_ = false;
  // The targets that this frame has drawn into beside the held work, which it draws whole and
  // keeps no record of.
  std::vector<const Texture*> handedOverTargets_;
  DepthSinceClear depth_;      // of the bound target
  WrittenSinceClear stencil_;  // of the bound target
  // Where the bound target's depth is known from its held work.
  DepthCover depthCover_;

  std::vector<HeldWork> held_;
  std::vector<Segment> segments_;
  // The textures that the held work draws into, each with what it held before.
  std::vector<std::pair<TexturePtr, ContentDigest>> touched_;
  // Targets that this frame's work blurs, whose pixels each depend on their neighbours'.
  std::vector<const Texture*> blurred_;
  // Where the held work last copies the screen, as it stands at that moment.
  std::optional<size_t> lastScreenCopy_;
  std::vector<TargetRecord> records_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<GuiQuad> quads_;
  // Kept from frame to frame with their buffers: a draw's triangles sorted by area, which hold
  // only the draw being redrawn, so that the copies of its corners are made for one draw at a
  // time.
  TriangleSorter sorter_;
  TrianglesByArea sortedDraw_;
  std::vector<PixelRect> areasMet_;  // of the draw being redrawn
  KnownDraws knownDraws_;
  // Kept from draw to draw with their buffers, for the draw being held: the quads of a call that
  // are in view, its covers as they are found, and the parts of a quad that paint over what the
  // target held.
  QuadsInView quadsInView_;
  std::vector<ColorCover> coversFound_;
  std::vector<PixelRect> coverParts_;
  std::vector<PixelRect> spareParts_;
  // Kept from frame to frame with their buffers, for the target being planned: its pieces of work
  // as matched with the last frame's, and the held work that each belongs to.
  std::vector<DrawnWork> workNow_;
  std::vector<size_t> workOwners_;
};

void HeldFrameGpu::SetScreenSize(int width, int height) {
  if (width == ScreenWidth() && height == ScreenHeight()) return;
  HandOver();
  gpu_->SetScreenSize(width, height);
  BasicGpu::SetScreenSize(width, height);
  screen_ = UnknownContent();
  ForgetShownFrame();
}

void HeldFrameGpu::BindTarget(TexturePtr target) {
  if (target == BoundTarget()) return;
  drawArea_.reset();
  depth_.Forget();
  stencil_.Forget();
  depthCover_.Forget();
  BasicGpu::BindTarget(std::move(target));
  OpenSegment();
}

void HeldFrameGpu::Clear(const ClearRequest& request) {
  ContentDigest& content = HeldContent();
  if (request.color) {
    // A clear cut to a draw area keeps the rest of what was there.
    Digest color = drawArea_ ? Digest(content.color) : Digest();
    color.Add(DigestOf(Work::ColorClear).Value()).Add(TargetWidth()).Add(TargetHeight());
    AddArea(color, drawArea_);
    AddColor(color, *request.color);
    content.color = color.Value();
  }
  if (request.depth) content.depth = DigestOf(Work::DepthClear).Value();
  if (request.stencil) content.stencil = DigestOf(Work::StencilClear).Value();
  // Before it counts as cleared.
  Tracked tracked = TrackClear(request);
  if (request.depth) {
    depth_.Cleared();
    depthCover_.Forget();
  }
  if (request.stencil) stencil_.Cleared();
  Hold(ClearWork{request}, std::move(tracked));
}

Tracked HeldFrameGpu::TrackClear(const ClearRequest& request) const {
  Digest digest = request.color ? DigestOf(Work::ColorClear) : Digest();
  if (request.depth) digest.Add(DigestOf(Work::DepthClear).Value());
  if (request.stencil) digest.Add(DigestOf(Work::StencilClear).Value());
  digest.Add(TargetWidth()).Add(TargetHeight());
  if (request.color) {
    AddArea(digest, drawArea_);
    AddColor(digest, *request.color);
  }
  const PixelRect whole = {0, 0, TargetWidth(), TargetHeight()};
  if (!request.color) {
    if (const std::optional<std::vector<PixelRect>> areas = ClearedAreas(request)) {
      return TrackClearOnly(request, digest.Value(), *areas);
    }
  }
  // A draw area cuts the colour alone.
  const PixelRect colored = drawArea_ ? Intersection(*drawArea_, whole) : whole;
  const bool colorOnly = !request.depth && !request.stencil;
  const PixelRect reach = colorOnly ? colored : whole;
  return {.pieces = {{digest.Value(), reach}},
          .reach = reach,
          .writesColor = request.color.has_value(),
          .covers = request.color ? std::vector{ColorCover{.pixels = colored}}
                                  : std::vector<ColorCover>()};
}

// A clear of the depth or stencil alone changes only the pixels that draws have written into them
// since their last clear, so a layer that comes or goes reaches only as far as the layer before
// it drew; none while that is not known.
std::optional<std::vector<PixelRect>> HeldFrameGpu::ClearedAreas(
    const ClearRequest& request) const {
  std::vector<PixelRect> areas;
  for (const auto* written :
       {request.depth ? &depth_.Written() : nullptr, request.stencil ? &stencil_ : nullptr}) {
    if (!written) continue;
    const std::optional<std::vector<PixelRect>> within =
        written->Within(TargetWidth(), TargetHeight());
    if (!within) return std::nullopt;
    areas.insert(areas.end(), within->begin(), within->end());
  }
  return areas;
}

// Each area is a piece of its own. A clear of the stencil runs in every area all the same, as
// stencil writes do, since the GPU below may keep a clip that it ends.
Tracked HeldFrameGpu::TrackClearOnly(const ClearRequest& request, uint64_t digest,
                                     const std::vector<PixelRect>& areas) const {
  Tracked tracked = {.alwaysRuns = request.stencil, .writesColor = false};
  for (const PixelRect& area : areas) {
    Digest pieceDigest(digest);
    AddArea(pieceDigest, area);
    const DrawnWork piece = {pieceDigest.Value(), area};
    tracked.pieces.Add(std::span(&piece, 1));
    tracked.reach = GlWrittenArea::Union(tracked.reach, area).value_or(PixelRect{});
  }
  return tracked;
}

// A draw wholly beside the target or its draw area leaves every buffer as it was, as an animation
// that has moved off the screen does. Stencil writes are drawn all the same, because the GPU
// below may keep a clip that they replace.
bool HeldFrameGpu::MissesTarget(const DrawCall& call, const PixelRect& reach) const {
  if (WritesStencil(call.state)) return false;
  return IsEmpty(reach);
}

// A draw that lies behind the depth of held work on every pixel it can reach changes nothing
// either, so that a sprite that moves behind an opaque one leaves the frame as it was.
bool HeldFrameGpu::HiddenBehindDepth(const DrawCall& call, const PixelRect& reach) const {
  return depthCover_.Hides(call, reach);
}

PixelRect HeldFrameGpu::ReachOf(const DrawCall& call) const {
  const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
  const PixelRect reach =
      platform::ReachOf(call.vertices, transform, TargetWidth(), TargetHeight());
  return drawArea_ ? Intersection(reach, *drawArea_) : reach;
}

// What a draw puts into the bound target depends on: its geometry, and all that this digest holds
// (the target's size and draw area, the texture's content, the state and transform), and, apart
// from these, the depth or stencil it is tested against.
uint64_t HeldFrameGpu::DrawDigest(const DrawCall& call, uint64_t sampledColor) const {
  Digest digest = DigestOf(Work::Draw);
  digest.Add(TargetWidth()).Add(TargetHeight());
  AddArea(digest, drawArea_);
  AddSampled(digest, call.texture, sampledColor);
  AddState(digest, call.state);
  digest.AddAll(std::span<const float>(call.transform ? *call.transform : kIdentityTransform));
  digest.Add(static_cast<int>(call.primitive));
  return digest.Value();
}

std::vector<DrawnWork> HeldFrameGpu::PiecesOfDraw(const DrawCall& call, uint64_t drawDigest) const {
  const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
  return platform::PiecesOf(drawDigest, call.vertices, call.indices, transform, call.primitive,
                            TargetWidth(), TargetHeight(), drawArea_);
}

uint64_t SampledColorOf(const DrawCall& call) {
  return call.texture ? call.texture->Content().color : 0;
}

DrawFacts& HeldFrameGpu::FactsOf(const DrawCall& call, DrawFacts& unversioned) {
  const uint64_t digest = DrawDigest(call, SampledColorOf(call));
  if (call.version == kUnversioned) {
    unversioned = {.digest = digest};
    return unversioned;
  }
  return knownDraws_.Of(call.version, digest);
}

DrawFacts& HeldFrameGpu::FactsOfQuadsInView(const DrawCall& call, uint64_t digest,
                                            DrawFacts& unversioned) {
  if (call.version == kUnversioned) {
    unversioned = {.digest = digest};
    return unversioned;
  }
  return knownDraws_.OfQuads(call.version, quadsInView_.quads, digest);
}

const PixelRect& HeldFrameGpu::ReachOf(const DrawCall& call, DrawFacts& facts) const {
  if (!facts.reach) facts.reach = ReachOf(call);
  return *facts.reach;
}

// None where the call is not of quads, each with the corners of two triangles.
const std::optional<std::vector<PixelRect>>& HeldFrameGpu::QuadReachesOf(const DrawCall& call,
                                                                         DrawFacts& facts) const {
  if (facts.quadReaches) return *facts.quadReaches;
  std::optional<std::vector<PixelRect>>& known = facts.quadReaches.emplace();
  const size_t quadIndices = kQuadTriangles.size();
  const size_t quads = call.indices.size() / quadIndices;
  const bool ofQuads =
      quads > 1 && call.indices.size() % quadIndices == 0 && call.primitive == Primitive::Triangles;
  if (!ofQuads) return known;
  std::vector<PixelRect> reaches;
  reaches.reserve(quads);
  for (size_t nth = 0; nth < quads; ++nth) {
    const std::optional<std::array<Vertex, 4>> corners =
        QuadCorners(call.vertices, call.indices, nth);
    if (!corners) return known;
    DrawCall quad = call;
    quad.vertices = *corners;
    quad.indices = kQuadTriangles;
    reaches.push_back(ReachOf(quad));
  }
  known = std::move(reaches);
  return known;
}

const SharedPieces& HeldFrameGpu::PiecesOf(const DrawCall& call, DrawFacts& facts) const {
  if (!facts.pieces) {
    facts.pieces = std::make_shared<const std::vector<DrawnWork>>(PiecesOfDraw(call, facts.digest));
  }
  return facts.pieces;
}

uint64_t HeldFrameGpu::BytesOf(const DrawCall& call, DrawFacts& facts) const {
  if (!facts.bytes) facts.bytes = Digest().AddAll(call.vertices).AddAll(call.indices).Value();
  return *facts.bytes;
}

const DepthBounds& HeldFrameGpu::DepthOf(const DrawCall& call, DrawFacts& facts) const {
  const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
  if (!facts.depth) facts.depth = DepthBoundsOf(call.vertices, transform);
  return *facts.depth;
}

bool HeldFrameGpu::WritesDepthWithWholeColor(const DrawCall& call, DrawFacts& facts) const {
  if (!facts.writesDepthWithWholeColor) {
    facts.writesDepthWithWholeColor = platform::WritesDepthWithWholeColor(call);
  }
  return *facts.writesDepthWithWholeColor;
}

// Of a render target that this frame's work has drawn into.
const ContentDigest* HeldFrameGpu::ContentBeforeFrame(const Texture* texture) const {
  if (!texture || !texture->IsRenderTarget()) return nullptr;
  const auto found = std::ranges::find_if(
      touched_, [&](const auto& entry) { return entry.first.get() == texture; });
  return found == touched_.end() ? nullptr : &found->second;
}

// The pixels that the draw paints over whatever they held: those of its quads that no test can
// stop. Quads of one draw may overlap, since a later one then paints over an earlier one's pixels.
std::vector<ColorCover> HeldFrameGpu::CoverOf(const DrawCall& call, DrawFacts& facts) {
  const Painting painting = PaintingOf(call);
  if (painting == Painting::Nowhere) return {};
  const PixelRect& reach = ReachOf(call, facts);
  const DepthBounds& depth = DepthOf(call, facts);
  // Which a point that is not a number is not.
  const bool withinDepth = depth.nearest >= -kDepthRange && depth.farthest <= kDepthRange;
  const size_t quads = call.indices.size() / kQuadTriangles.size();
  if (quads > kMostCoveringQuads) return {};
  // Gathered in a buffer kept from draw to draw, so that a draw that paints over nothing, as
  // many do, allocates nothing for them.
  std::vector<ColorCover>& covers = coversFound_;
  covers.clear();
  for (size_t nth = 0; nth < quads; ++nth) {
    const QuadShape* shape = facts.quadShapes.Of(call, nth);
    if (!shape || !shape->inside) continue;
    const PixelRect cut = Intersection(*shape->inside, reach);
    if (IsEmpty(cut) || (call.state.depthTest && !withinDepth)) continue;
    ColorCover cover;
    if (painting == Painting::OpaqueTexels) {
      cover.map = shape->map;
      if (!cover.map) continue;
      cover.texture = call.texture;
    }
    if (call.state.depthTest) {
      depth_.SetWholly(cut, depth.farthest, coverParts_, spareParts_);
    } else {
      coverParts_.assign(1, cut);
    }
    for (const PixelRect& part : coverParts_) {
      cover.pixels = part;
      covers.push_back(cover);
    }
  }
  return std::vector<ColorCover>(covers.begin(), covers.end());
}

// Whether the bound target may keep colours of the last frame: its work so far did not begin by
// clearing the colour of all of it. Only then is it worth knowing what paints over them.
bool HeldFrameGpu::KeepsColor() const {
  if (segments_.empty()) return true;
  const Segment& segment = segments_.back();
  for (size_t at = segment.firstWork; at < held_.size(); ++at) {
    if (!held_[at].tracked) continue;
    const auto* clear = std::get_if<ClearWork>(&held_[at].work);
    return !clear || !clear->request.color || segment.drawArea;
  }
  return true;
}

Tracked HeldFrameGpu::TrackDraw(const DrawCall& call, DrawFacts& facts) {
  const PixelRect& reach = ReachOf(call, facts);
  Tracked tracked = {.pieces = HeldPieces(PiecesOf(call, facts)),
                     .reach = reach,
                     .alwaysRuns = WritesStencil(call.state),
                     .writesColor = !WritesStencil(call.state),
                     .covers = KeepsColor() ? CoverOf(call, facts) : std::vector<ColorCover>()};
  if (const ContentDigest* before = ContentBeforeFrame(call.texture)) {
    for (const DrawnWork& piece : PiecesOfDraw(call, DrawDigest(call, before->color))) {
      tracked.matchDigests.push_back(piece.digest);
    }
    tracked.carriedFrom = call.texture;
    tracked.nearestTexel = call.texture->Filter() == TextureFilter::Nearest;
    const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
    if (const std::optional<TexelMap> map = TexelMapOf(call.vertices, call.indices, transform)) {
      tracked.maps.push_back(*map);
    }
  }
  return tracked;
}

void HeldFrameGpu::Draw(const DrawCall& call) {
  DrawFacts unversioned;
  DrawFacts& facts = FactsOf(call, unversioned);
  const PixelRect& reach = ReachOf(call, facts);
  if (MissesTarget(call, reach) || HiddenBehindDepth(call, reach)) return;
  if (QuadsNotHidden(call, facts, quadsInView_)) {
    if (quadsInView_.indices.empty()) return;
    DrawCall rest = call;
    rest.vertices = quadsInView_.vertices;
    rest.indices = quadsInView_.indices;
    rest.version = kUnversioned;
    DrawFacts unversionedRest;
    HoldDraw(rest, FactsOfQuadsInView(call, facts.digest, unversionedRest));
    return;
  }
  HoldDraw(call, facts);
}

// A call of sprites that share a texture may hold a particle behind a wall, or a sprite beyond
// the target's edge, beside others in view: as a call of its own would be, its quads are left out
// one by one; not when the call is not of quads, or when none of them is left out. Most calls
// leave none out, so the quads in view are gathered only once one is found that is not.
bool HeldFrameGpu::QuadsNotHidden(const DrawCall& call, DrawFacts& facts,
                                  QuadsInView& inView) const {
  const std::optional<std::vector<PixelRect>>& reaches = QuadReachesOf(call, facts);
  if (!reaches) return false;
  const size_t quads = reaches->size();
  const bool mayHide = call.state.depthTest && !depthCover_.KnowsNothing();
  const auto leavesOut = [&](size_t nth) {
    return LeavesQuadOut(call, nth, (*reaches)[nth], mayHide);
  };
  size_t firstLeftOut = 0;
  while (firstLeftOut < quads && !leavesOut(firstLeftOut)) ++firstLeftOut;
  if (firstLeftOut == quads) return false;
  inView.vertices.clear();
  inView.indices.clear();
  inView.quads.clear();
  for (size_t nth = 0; nth < quads; ++nth) {
    const bool leftOut = nth == firstLeftOut || (nth > firstLeftOut && leavesOut(nth));
    if (leftOut) continue;
    const std::array<Vertex, 4> corners = QuadCorners(call.vertices, call.indices, nth).value();
    inView.quads.push_back(static_cast<uint32_t>(nth));
    const auto first = static_cast<uint32_t>(inView.vertices.size());
    inView.vertices.insert(inView.vertices.end(), corners.begin(), corners.end());
    for (const uint32_t index : kQuadTriangles) inView.indices.push_back(first + index);
  }
  return true;
}

// Whether the `nth` quad of the call, drawn as a call of its own, would miss the target or lie
// hidden. `reach` is the quad's.
bool HeldFrameGpu::LeavesQuadOut(const DrawCall& call, size_t nth, const PixelRect& reach,
                                 bool mayHide) const {
  // A quad's call has the state of the whole, so only the depth test needs its corners.
  if (MissesTarget(call, reach)) return true;
  if (!mayHide) return false;
  const std::array<Vertex, 4> corners = QuadCorners(call.vertices, call.indices, nth).value();
  DrawCall quad = call;
  quad.vertices = corners;
  quad.indices = kQuadTriangles;
  return depthCover_.Hides(quad, reach);
}

void HeldFrameGpu::HoldDraw(const DrawCall& call, DrawFacts& facts) {
  // Before the draw's own depth counts.
  Tracked tracked = TrackDraw(call, facts);
  ContentDigest& content = HeldContent();
  Digest inputs(facts.digest);
  inputs.Add(BytesOf(call, facts));
  if (call.state.depthTest) inputs.Add(content.depth);
  if (call.state.stencil == Stencil::TestNonZero) inputs.Add(content.stencil);
  if (WritesStencil(call.state)) {
    content.stencil = Digest(content.stencil).Add(inputs.Value()).Value();
  } else {
    content.color = Digest(content.color).Add(inputs.Value()).Value();
  }
  if (call.state.depthWrite) {
    content.depth = Digest(content.depth).Add(inputs.Value()).Value();
    const bool wholeColor = KeepsColor() && WritesDepthWithWholeColor(call, facts);
    depth_.Written(tracked.pieces.All(), DepthOf(call, facts).nearest, wholeColor);
  }
  if (WritesStencil(call.state)) stencil_.Add(tracked.reach);

  // A texture that no shared pointer owns may be gone by the frame's end.
  const std::optional<TexturePtr> texture = Share(call.texture);
  if (!texture) {
    HandOver();
    NoteHandedOver(BoundTarget().get());
    gpu_->Draw(call);
    return;
  }
  DrawWork work = {.firstVertex = vertices_.size(),
                   .vertexCount = call.vertices.size(),
                   .firstIndex = indices_.size(),
                   .indexCount = call.indices.size(),
                   .texture = *texture,
                   .sampling = SamplingOf(call.texture),
                   .state = call.state,
                   .primitive = call.primitive,
                   .fillLabel = call.fillLabel};
  if (call.transform) work.transform = *call.transform;
  vertices_.insert(vertices_.end(), call.vertices.begin(), call.vertices.end());
  indices_.insert(indices_.end(), call.indices.begin(), call.indices.end());
  Hold(std::move(work), std::move(tracked));
  depthCover_.Note(call, *texture, drawArea_, TargetWidth(), TargetHeight(), facts.quadShapes);
}

void HeldFrameGpu::SetDrawArea(const std::optional<PixelRect>& area) {
  drawArea_ = area;
  Hold(DrawAreaWork{area});
}

void HeldFrameGpu::SetGuiGroup(const std::optional<PixelRect>& group) {
  guiGroup_ = group;
  Hold(GuiGroupWork{group});
}

// All that GUI quads depend on but their own places.
uint64_t HeldFrameGpu::GuiDigest(const Texture& texture, bool alphaBlend, const Color& tint,
                                 uint64_t sampledColor) const {
  Digest digest = DigestOf(Work::Gui);
  digest.Add(TargetWidth()).Add(TargetHeight());
  AddArea(digest, drawArea_);
  AddArea(digest, guiGroup_);
  AddSampled(digest, &texture, sampledColor);
  digest.Add(alphaBlend);
  AddColor(digest, tint);
  return digest.Value();
}

// The pixels that the GUI pass may write: the group's, within the draw area.
PixelRect HeldFrameGpu::GuiAllowed() const {
  const PixelRect group = guiGroup_.value_or(PixelRect{0, 0, TargetWidth(), TargetHeight()});
  const PixelRect allowed = {group.x, TargetHeight() - group.y - group.height, group.width,
                             group.height};
  return drawArea_ ? Intersection(allowed, *drawArea_) : allowed;
}

// A GUI quad's corners in the target, from the group's top left corner.
std::array<Vertex, 4> CornersOf(const GuiQuad& quad, float left, float top) {
  return {{{.x = left + quad.left, .y = top - quad.top},
           {.x = left + quad.right, .y = top - quad.top},
           {.x = left + quad.right, .y = top - quad.bottom},
           {.x = left + quad.left, .y = top - quad.bottom}}};
}

// The GUI pass measures from the top, and the quads from the group's top left corner.
HeldFrameGpu::GuiOrigin HeldFrameGpu::GuiGroupOrigin() const {
  const PixelRect group = guiGroup_.value_or(PixelRect{0, 0, TargetWidth(), TargetHeight()});
  return {.left = static_cast<float>(group.x), .top = static_cast<float>(TargetHeight() - group.y)};
}

std::vector<DrawnWork> HeldFrameGpu::PiecesOfGui(std::span<const GuiQuad> quads,
                                                 uint64_t guiDigest) const {
  const auto [left, top] = GuiGroupOrigin();
  const PixelRect allowed = GuiAllowed();
  std::vector<DrawnWork> pieces;
  for (const GuiQuad& quad : quads) {
    const std::array<Vertex, 4> corners = CornersOf(quad, left, top);
    const PixelRect reach = Intersection(
        platform::ReachOf(corners, kIdentityTransform, TargetWidth(), TargetHeight()), allowed);
    if (IsEmpty(reach)) continue;
    pieces.push_back({Digest(guiDigest).AddAll(std::span(&quad, 1)).Value(), reach});
  }
  return pieces;
}

// The pixels that GUI quads paint over whatever they held: all of a quad drawn without blending,
// and of a blended one with an opaque tint, those that sample only opaque texels.
std::vector<ColorCover> HeldFrameGpu::GuiCoverOf(const Texture& texture,
                                                 std::span<const GuiQuad> quads, bool alphaBlend,
                                                 const Color& tint) const {
  if (quads.size() > kMostCoveringQuads || (alphaBlend && tint.a != 1)) return {};
  const auto [left, top] = GuiGroupOrigin();
  const PixelRect allowed = GuiAllowed();
  std::vector<ColorCover> covers;
  for (const GuiQuad& quad : quads) {
    const std::array<Vertex, 4> corners = CornersOf(quad, left, top);
    const std::optional<PixelRect> inside =
        InnerPixelsOf(corners, kQuadTriangles, kIdentityTransform);
    if (!inside) continue;
    ColorCover cover = {.pixels = Intersection(*inside, allowed)};
    if (IsEmpty(cover.pixels)) continue;
    if (alphaBlend) {
      cover.map = TexelMapOf(quad, left, top);
      if (!cover.map) continue;
      cover.texture = &texture;
    }
    covers.push_back(cover);
  }
  return covers;
}

Tracked HeldFrameGpu::TrackGui(const Texture& texture, std::span<const GuiQuad> quads,
                               bool alphaBlend, const Color& tint) {
  const uint64_t digest = GuiDigest(texture, alphaBlend, tint, texture.Content().color);
  Tracked tracked = {.pieces = HeldPieces(PiecesOfGui(quads, digest)),
                     .covers = GuiCoverOf(texture, quads, alphaBlend, tint)};
  for (const DrawnWork& piece : tracked.pieces.All()) {
    tracked.reach = GlWrittenArea::Union(tracked.reach, piece.reach).value_or(PixelRect{});
  }
  const auto [left, top] = GuiGroupOrigin();
  if (const ContentDigest* before = ContentBeforeFrame(&texture)) {
    const uint64_t beforeDigest = GuiDigest(texture, alphaBlend, tint, before->color);
    for (const DrawnWork& piece : PiecesOfGui(quads, beforeDigest)) {
      tracked.matchDigests.push_back(piece.digest);
    }
    tracked.carriedFrom = &texture;
    tracked.nearestTexel = texture.Filter() == TextureFilter::Nearest;
    const bool mapsEach = quads.size() <= kMostMappedQuads;
    for (const GuiQuad& quad : quads) {
      const std::optional<TexelMap> map = mapsEach ? TexelMapOf(quad, left, top) : std::nullopt;
      if (!map) {
        tracked.maps.clear();
        break;
      }
      tracked.maps.push_back(*map);
    }
  }
  return tracked;
}

void HeldFrameGpu::DrawGui(const Texture& texture, std::span<const GuiQuad> quads, bool alphaBlend,
                           const Color& tint) {
  ContentDigest& content = HeldContent();
  const uint64_t inputs =
      Digest(GuiDigest(texture, alphaBlend, tint, texture.Content().color)).AddAll(quads).Value();
  content.color = Digest(content.color).Add(inputs).Value();

  const std::optional<TexturePtr> shared = Share(&texture);
  if (!shared) {
    HandOver();
    NoteHandedOver(BoundTarget().get());
    gpu_->DrawGui(texture, quads, alphaBlend, tint);
    return;
  }
  GuiWork work = {.texture = *shared,
                  .sampling = SamplingOf(&texture),
                  .firstQuad = quads_.size(),
                  .quadCount = quads.size(),
                  .alphaBlend = alphaBlend,
                  .tint = tint};
  quads_.insert(quads_.end(), quads.begin(), quads.end());
  Hold(std::move(work), TrackGui(texture, quads, alphaBlend, tint));
}

void HeldFrameGpu::Blur() {
  if (!BoundTarget()) return;  // the screen is not blurred
  depthCover_.Forget();
  ContentDigest& content = HeldContent();
  content.color = Digest(content.color).Add(DigestOf(Work::Blur).Value()).Value();
  blurred_.push_back(BoundTarget().get());
  const uint64_t digest = DigestOf(Work::Blur).Value();
  const PixelRect whole = {0, 0, TargetWidth(), TargetHeight()};
  Hold(BlurWork{}, Tracked{.pieces = {{digest, whole}}, .reach = whole});
}

std::vector<uint8_t> HeldFrameGpu::ReadPixels(const PixelRect& area) {
  HandOver();
  return gpu_->ReadPixels(area);
}

// The copy replaces every colour of the target, whatever it held.
void HeldFrameGpu::CopyScreenTo(const Texture& target) {
  const std::optional<TexturePtr> destination = Share(&target);
  const uint64_t copy = DigestOf(Work::ScreenCopy)
                            .Add(screen_.color)
                            .Add(target.Width())
                            .Add(target.Height())
                            .Value();
  if (!destination) {
    HandOver();
    NoteHandedOver(&target);
    target.Content().color = copy;
    gpu_->CopyScreenTo(target);
    return;
  }
  NoteTouched(*destination);
  lastScreenCopy_ = held_.size();
  const bool changes = std::exchange(target.Content().color, copy) != copy;
  Hold(ScreenCopyWork{*destination, changes});
}

void HeldFrameGpu::Flush() {
  HandOver();
  gpu_->Flush();
}

bool HeldFrameGpu::FinishFrame() {
  // Unless the screen is planned, the frame counts as having drawn it whole.
  if (!screenPlanned_) screenRedrawn_ = {WholeOf(nullptr)};
  if (!handedOver_ && FrameChangesNothing()) {
    Drop();
  } else {
    HandOverFrame();
  }
  gpu_->FinishFrame();
  handedOver_ = false;
  handedOverTargets_.clear();
  screenPlanned_ = false;
  const bool shows = screen_.color != shown_;
  if (shows) shown_ = screen_.color;
  ForgetScreenBuffers();
  // What this frame did not draw again is forgotten.
  knownDraws_.EndFrame();
  return shows;
}

// The next frame may be drawn into other buffers: of the screen's, only the colours may be kept.
void HeldFrameGpu::ForgetScreenBuffers() {
  const ContentDigest unknown = UnknownContent();
  screen_.depth = unknown.depth;
  screen_.stencil = unknown.stencil;
  if (!gpu_->KeepsScreen()) screen_.color = unknown.color;
}

void HeldFrameGpu::ForgetShownFrame() {
  shown_ = UniqueDigest();
  ForgetRecordOf(nullptr);
}

void HeldFrameGpu::ForgetDrawnFrames() {
  records_.clear();
  ForgetShownFrame();
}

std::vector<TargetFill> HeldFrameGpu::TakeFilledPixels() {
  HandOver();
  return gpu_->TakeFilledPixels();
}

void HeldFrameGpu::Hold(AnyWork work, std::optional<Tracked> tracked) {
  if (segments_.empty()) OpenSegment();
  if (tracked && JoinsLastWork(work, *tracked)) return;
  held_.push_back({std::move(work), segments_.size() - 1, std::move(tracked)});
}

// Work whose tracking is of the whole of it keeps to itself: a stencil write, which the GPU below
// may keep as a clip, and work that samples a target drawn earlier in the frame.
bool MayJoin(const Tracked& tracked) {
  return !tracked.alwaysRuns && tracked.writesColor && !tracked.carriedFrom;
}

void AddTracked(Tracked& joined, Tracked&& next) {
  joined.pieces.Add(next.pieces.All());
  joined.reach = GlWrittenArea::Union(joined.reach, next.reach).value_or(PixelRect{});
  joined.covers.insert(joined.covers.end(), next.covers.begin(), next.covers.end());
}

// GUI quads that follow the last held ones with the same texture and settings.
bool JoinsLastGuiQuads(AnyWork& last, const AnyWork& work) {
  auto* joined = std::get_if<GuiWork>(&last);
  const auto* gui = std::get_if<GuiWork>(&work);
  if (!joined || !gui) return false;
  const bool sameSettings = joined->texture == gui->texture && joined->sampling == gui->sampling &&
                            joined->alphaBlend == gui->alphaBlend && joined->tint == gui->tint;
  if (!sameSettings || gui->firstQuad != joined->firstQuad + joined->quadCount) return false;
  joined->quadCount += gui->quadCount;
  return true;
}

// Work that follows the last held work into the same target, with the same settings, joins it, so
// that the pieces of a picture drawn one by one, as a balloon's corners, edges and tail, reach the
// GPU below as one draw. Nothing else can lie between the two: every other call is held as work
// of its own or opens a segment. Each piece of the joined work is matched and redrawn as before.
bool HeldFrameGpu::JoinsLastWork(const AnyWork& work, Tracked& tracked) {
  if (held_.empty()) return false;
  HeldWork& last = held_.back();
  const bool inThisSegment = last.segment == segments_.size() - 1;
  if (!inThisSegment || !last.tracked || !MayJoin(*last.tracked) || !MayJoin(tracked)) return false;
  if (!JoinsLastDraw(last.work, work) && !JoinsLastGuiQuads(last.work, work)) return false;
  AddTracked(*last.tracked, std::move(tracked));
  return true;
}

// Triangles that follow the last held ones with the same texture and settings. The draw's indices
// then count from the first of the joined vertices.
bool HeldFrameGpu::JoinsLastDraw(AnyWork& last, const AnyWork& work) {
  auto* joined = std::get_if<DrawWork>(&last);
  const auto* draw = std::get_if<DrawWork>(&work);
  if (!joined || !draw) return false;
  const bool sameSettings =
      joined->texture == draw->texture && joined->sampling == draw->sampling &&
      joined->state == draw->state && joined->transform == draw->transform &&
      joined->primitive == Primitive::Triangles && draw->primitive == Primitive::Triangles &&
      joined->fillLabel == draw->fillLabel;
  // Empty indices would take the vertices in order.
  const bool indexed = joined->indexCount > 0 && draw->indexCount > 0;
  const bool follows = draw->firstVertex == joined->firstVertex + joined->vertexCount &&
                       draw->firstIndex == joined->firstIndex + joined->indexCount;
  if (!sameSettings || !indexed || !follows) return false;
  const auto shift = static_cast<uint32_t>(joined->vertexCount);
  for (uint32_t& index : std::span(indices_).subspan(draw->firstIndex, draw->indexCount)) {
    index += shift;
  }
  joined->vertexCount += draw->vertexCount;
  joined->indexCount += draw->indexCount;
  return true;
}

// Each segment starts by setting again what the game had set when it began, since the GPU below
// may have been left otherwise by a frame that was dropped.
void HeldFrameGpu::OpenSegment() {
  // A target bound and left again without work has no segment.
  const bool lastIsEmpty = !segments_.empty() && segments_.back().firstWork == held_.size();
  if (lastIsEmpty) segments_.pop_back();
  CloseSegment();
  const TexturePtr& target = BoundTarget();
  if (target) NoteTouched(target);
  segments_.push_back({.target = target,
                       .before = ContentOf(target),
                       .drawArea = drawArea_,
                       .guiGroup = guiGroup_,
                       .firstWork = held_.size()});
}

ContentDigest& HeldFrameGpu::HeldContent() {
  if (segments_.empty()) OpenSegment();
  return ContentOf(BoundTarget());
}

void HeldFrameGpu::CloseSegment() {
  if (segments_.empty()) return;
  Segment& last = segments_.back();
  last.after = ContentOf(last.target);
  last.endWork = held_.size();
}

void HeldFrameGpu::NoteTouched(const TexturePtr& target) {
  const auto isTarget = [&](const auto& entry) { return entry.first == target; };
  if (std::ranges::none_of(touched_, isTarget)) touched_.emplace_back(target, target->Content());
}

bool HeldFrameGpu::FrameChangesNothing() {
  const bool keepsTextures = std::ranges::all_of(
      touched_, [](const auto& entry) { return entry.first->Content() == entry.second; });
  return keepsTextures && screen_.color == shown_;
}

// Whether held work samples the texture, draws into it or copies into it.
bool HeldFrameGpu::HoldsWorkWith(const Texture& texture) const {
  const auto usesIt = [&](const HeldWork& held) { return TextureUsedBy(held.work) == &texture; };
  const auto drawsIntoIt = [&](const Segment& segment) { return segment.target.get() == &texture; };
  return std::ranges::any_of(held_, usesIt) || std::ranges::any_of(segments_, drawsIntoIt);
}

// In the middle of a frame: what is held is drawn, and the rest of the frame is held anew. The
// target bound now has more work to come, so it is drawn whole, for the rest of the frame and the
// next; the others are drawn as at the frame's end.
void HeldFrameGpu::HandOver() {
  if (held_.empty()) {
    SyncState();
    return;
  }
  CloseSegment();
  NoteHandedOver(BoundTarget().get());
  std::vector<TargetRedraw> redraws = RedrawsOfFrame();
  ExecuteSegments(redraws);
  NoteScreenRedrawn(redraws);
  Drop();
  SyncState();
  handedOver_ = true;
}

void HeldFrameGpu::NoteHandedOver(const Texture* target) {
  ForgetRecordOf(target);
  handedOverTargets_.push_back(target);
}

void HeldFrameGpu::HandOverFrame() {
  CloseSegment();
  std::vector<TargetRedraw> redraws = RedrawsOfFrame();
  ExecuteSegments(redraws);
  NoteScreenRedrawn(redraws);
  Drop();
  SyncState();
}

// The screen is planned where it keeps its colours and the frame draws into it; what each part of
// the frame redrew of it adds up.
void HeldFrameGpu::NoteScreenRedrawn(const std::vector<TargetRedraw>& redraws) {
  const auto ofScreen = [](const TargetRedraw& redraw) { return redraw.target == nullptr; };
  const auto screen = std::ranges::find_if(redraws, ofScreen);
  if (screen == redraws.end()) return;
  Damage redrawn(ScreenWidth(), ScreenHeight());
  if (screenPlanned_) {
    for (const PixelRect& area : screenRedrawn_) redrawn.Add(area);
  }
  for (const PixelRect& area : screen->changed) redrawn.Add(area);
  redrawn.Settle();
  screenRedrawn_.assign(redrawn.Areas().begin(), redrawn.Areas().end());
  screenPlanned_ = true;
}

void HeldFrameGpu::ExecuteSegments(std::vector<TargetRedraw>& redraws) {
  for (const Segment& segment : segments_) {
    const auto ofTarget = [&](const TargetRedraw& redraw) {
      return redraw.target == segment.target.get();
    };
    const auto redraw = std::ranges::find_if(redraws, ofTarget);
    if (redraw == redraws.end()) {
      ExecuteSegment(segment, nullptr);
      continue;
    }
    if (!redraw->planned) PlanBeforeDrawing(redraws, static_cast<size_t>(redraw - redraws.begin()));
    ExecuteSegment(segment, &*redraw);
  }
  NarrowRecordedChange(redraws);
}

// Once a render target is drawn, the GPU below may know the pixels that its work really changed,
// which may be far fewer than its redraw areas; the next frame need weigh only those as changed.
void HeldFrameGpu::NarrowRecordedChange(std::span<TargetRedraw> redraws) {
  for (TargetRedraw& redraw : redraws) {
    if (!redraw.planned || !redraw.target) continue;
    AskChange(redraw);
    if (!redraw.knownChange) continue;
    const auto ofTarget = [&](const TargetRecord& record) {
      return IsRecordOf(record, redraw.target);
    };
    const auto record = std::ranges::find_if(records_, ofTarget);
    if (record != records_.end()) record->changed = *redraw.knownChange;
  }
}

void HeldFrameGpu::SyncState() {
  gpu_->BindTarget(BoundTarget());
  gpu_->SetDrawArea(drawArea_);
  gpu_->SetGuiGroup(guiGroup_);
}

// What was handed over may have been drawn only in part, so the depth it left is not known.
void HeldFrameGpu::Drop() {
  depthCover_.Forget();
  held_.clear();
  segments_.clear();
  touched_.clear();
  blurred_.clear();
  lastScreenCopy_.reset();
  vertices_.clear();
  indices_.clear();
  quads_.clear();
}

void HeldFrameGpu::ForgetRecordOf(const Texture* target) {
  std::erase_if(records_, [&](const TargetRecord& record) {
    const bool gone = !record.isScreen && record.target.expired();
    return gone || IsRecordOf(record, target);
  });
}

// Targets in the order in which this frame first draws into them, so that a target is planned
// and drawn before the work that samples what this frame drew into it. The screen counts only
// where its colours are kept from frame to frame.
std::vector<TargetRedraw> HeldFrameGpu::RedrawsOfFrame() const {
  std::vector<TargetRedraw> redraws;
  for (size_t nth = 0; nth < segments_.size(); ++nth) {
    const Texture* target = segments_[nth].target.get();
    if (!target && !gpu_->KeepsScreen()) continue;
    const auto ofTarget = [&](const TargetRedraw& redraw) { return redraw.target == target; };
    auto redraw = std::ranges::find_if(redraws, ofTarget);
    if (redraw == redraws.end()) {
      redraws.push_back({.target = target});
      redraw = redraws.end() - 1;
    }
    redraw->segments.push_back(nth);
  }
  return redraws;
}

// A target is planned as its first segment is about to be drawn, once the targets before it have
// been drawn, so that what they really changed can be asked of the GPU below.
void HeldFrameGpu::PlanBeforeDrawing(std::span<TargetRedraw> redraws, size_t nth) {
  for (TargetRedraw& earlier : redraws.first(nth)) AskChange(earlier);
  Plan(redraws[nth], redraws.first(nth));
  Remember(redraws[nth]);
  redraws[nth].planned = true;
}

// Only a target drawn in one segment has been drawn whole by the time a later one is planned.
void HeldFrameGpu::AskChange(TargetRedraw& redraw) {
  if (redraw.changeAsked || !redraw.target || redraw.segments.size() != 1) return;
  redraw.changeAsked = true;
  redraw.knownChange = gpu_->TakeKnownChange(*redraw.target);
}

// The pieces of work into the target, known by the digests that the last frame kept, or by
// those that match them.
void HeldFrameGpu::WorkOf(const TargetRedraw& redraw, bool forMatching,
                          std::vector<DrawnWork>& work, std::vector<size_t>* owners) const {
  work.clear();
  if (owners) owners->clear();
  for (const size_t nth : redraw.segments) {
    const Segment& segment = segments_[nth];
    for (size_t at = segment.firstWork; at < segment.endWork; ++at) {
      const std::optional<Tracked>& tracked = held_[at].tracked;
      if (!tracked) continue;
      const bool matchesOtherwise = forMatching && !tracked->matchDigests.empty();
      const std::span<const DrawnWork> pieces = tracked->pieces.All();
      for (size_t piece = 0; piece < pieces.size(); ++piece) {
        DrawnWork drawn = pieces[piece];
        if (matchesOtherwise) drawn.digest = tracked->matchDigests[piece];
        work.push_back(drawn);
        if (owners) owners->push_back(at);
      }
    }
  }
}

const TargetRecord* HeldFrameGpu::RecordOf(const Texture* target) const {
  const auto found = std::ranges::find_if(
      records_, [&](const TargetRecord& record) { return IsRecordOf(record, target); });
  return found == records_.end() ? nullptr : &*found;
}

PixelRect HeldFrameGpu::WholeOf(const Texture* target) const {
  if (!target) return {0, 0, ScreenWidth(), ScreenHeight()};
  return {0, 0, target->Width(), target->Height()};
}

// A target is drawn in part only where its last drawing is known, the frame draws into it once,
// and its depth and stencil start cleared, so that only its colours carry over.
bool HeldFrameGpu::MustRedrawWhole(const TargetRedraw& redraw, const TargetRecord* record) const {
  if (redraw_ == FrameRedraw::Whole || redraw.segments.size() != 1) return true;
  if (std::ranges::find(handedOverTargets_, redraw.target) != handedOverTargets_.end()) return true;
  if (std::ranges::find(blurred_, redraw.target) != blurred_.end()) return true;
  if (!redraw.target && CopiesScreenBeforeItsEnd(segments_[redraw.segments.front()])) return true;
  const Segment& segment = segments_[redraw.segments.front()];
  if (!record || record->color != segment.before.color) return true;
  const ClearWork* clear = OpeningClear(segment);
  return !clear || !clear->request.depth || !clear->request.stencil;
}

// A copy of the screen in the middle of its work would see the last frame's pixels where this one
// is not drawn again; one after all of it sees the frame's picture either way.
bool HeldFrameGpu::CopiesScreenBeforeItsEnd(const Segment& screen) const {
  if (!lastScreenCopy_) return false;
  for (size_t at = *lastScreenCopy_; at < screen.endWork; ++at) {
    if (held_[at].tracked) return true;
  }
  return false;
}

// The segment's first work that puts pixels into its target, when it is a clear.
const ClearWork* HeldFrameGpu::OpeningClear(const Segment& segment) const {
  for (size_t at = segment.firstWork; at < segment.endWork; ++at) {
    if (held_[at].tracked) return std::get_if<ClearWork>(&held_[at].work);
  }
  return nullptr;
}

void HeldFrameGpu::Plan(TargetRedraw& redraw, std::span<const TargetRedraw> earlier) {
  if (redraw.segments.size() == 1 && segments_[redraw.segments.front()].ChangesNothing()) {
    redraw.whole = false;
    return;
  }
  const TargetRecord* record = RecordOf(redraw.target);
  if (MustRedrawWhole(redraw, record)) {
    redraw.changed = {WholeOf(redraw.target)};
    return;
  }
  Damage damage = DamageSince(*record, redraw, earlier);
  damage.Settle();
  redraw.whole = damage.IsWhole();
  redraw.areas.assign(damage.Areas().begin(), damage.Areas().end());
  redraw.changed = redraw.areas;
  redraw.damage = std::move(damage);
}

// The pixels that the work which differs from the last frame's can reach, in either frame, and
// those that show what changed in a target drawn earlier.
Damage HeldFrameGpu::DamageSince(const TargetRecord& record, const TargetRedraw& redraw,
                                 std::span<const TargetRedraw> earlier) {
  const Segment& segment = segments_[redraw.segments.front()];
  std::vector<size_t>& owners = workOwners_;
  WorkOf(redraw, true, workNow_, &owners);
  const std::vector<DrawnWork>& now = workNow_;
  const WorkMatch match = MatchWork(record.work, now);
  const PixelRect whole = WholeOf(redraw.target);
  const LaterCovers covers(CoversAsTheyWere(owners, match), whole.width, whole.height);
  Unpainted unpainted(covers);
  Damage damage(whole.width, whole.height,
                redraw.target ? kMostAreasOfATarget : Damage::kMostAreas);
  size_t matchedBefore = 0;
  for (size_t nth = 0; nth < record.work.size(); ++nth) {
    if (match.beforeMatched[nth]) {
      ++matchedBefore;
      continue;
    }
    AddUnlessPaintedOver(damage, record.work[nth].reach, PlaceOfUnmatched(matchedBefore),
                         unpainted);
  }
  matchedBefore = 0;
  std::optional<size_t> lastCarried;
  for (size_t nth = 0; nth < now.size(); ++nth) {
    const Tracked& tracked = *held_[owners[nth]].tracked;
    if (!match.nowMatched[nth]) {
      AddUnlessPaintedOver(damage, now[nth].reach, PlaceOfUnmatched(matchedBefore), unpainted);
      continue;
    }
    if (tracked.carriedFrom && lastCarried != owners[nth]) {
      for (const PixelRect& change : CarriedChange(tracked, earlier)) {
        AddUnlessPaintedOver(damage, change, PlaceOfMatched(matchedBefore), unpainted);
      }
      lastCarried = owners[nth];
    }
    ++matchedBefore;
  }
  const bool clearsColor = OpeningClear(segment)->request.color && !segment.drawArea;
  if (!clearsColor) AddKeptChange(damage, record, segment);
  return damage;
}

// A matched draw that samples a target drawn earlier in this frame shows the target's change.
std::vector<PixelRect> HeldFrameGpu::CarriedChange(const Tracked& tracked,
                                                   std::span<const TargetRedraw> earlier) const {
  const auto ofSource = [&](const TargetRedraw& redraw) {
    return redraw.target == tracked.carriedFrom;
  };
  const auto source = std::ranges::find_if(earlier, ofSource);
  if (source == earlier.end()) return {tracked.reach};
  const std::vector<PixelRect>& changedTexels =
      source->knownChange ? *source->knownChange : source->changed;
  if (changedTexels.empty()) return {};
  if (tracked.maps.empty()) return {tracked.reach};
  const Texture& texture = *tracked.carriedFrom;
  std::vector<PixelRect> change;
  for (const TexelMap& map : tracked.maps) {
    for (const PixelRect& texels : changedTexels) {
      const PixelRect pixels =
          tracked.nearestTexel
              ? SampledThroughNearest(map, texels, texture.Width(), texture.Height())
              : CarriedThrough(map, texels, texture.Width(), texture.Height());
      change.push_back(Intersection(pixels, tracked.reach));
    }
  }
  return change;
}

// The covers of the work whose every piece is matched with the last frame's, and that no depth
// test can stop, by their place. Such work paints over earlier work the same way in both frames,
// so what changed before it under its cover changed nothing that either frame shows.
std::vector<LaterCover> HeldFrameGpu::CoversAsTheyWere(std::span<const size_t> owners,
                                                       const WorkMatch& match) const {
  std::vector<LaterCover> covers;
  size_t matchedBefore = 0;
  for (size_t first = 0; first < owners.size();) {
    size_t end = first;
    while (end < owners.size() && owners[end] == owners[first]) ++end;
    const bool asItWas = std::all_of(match.nowMatched.begin() + first,
                                     match.nowMatched.begin() + end, std::identity{});
    if (asItWas && PaintsOverAllBefore(held_[owners[first]].work)) {
      for (const ColorCover& cover : held_[owners[first]].tracked->covers) {
        covers.push_back({.place = PlaceOfMatched(matchedBefore), .cover = &cover});
      }
    }
    matchedBefore += static_cast<size_t>(
        std::count(match.nowMatched.begin() + first, match.nowMatched.begin() + end, true));
    first = end;
  }
  return covers;
}

// Where the frame does not clear the colour first, a pixel that the last frame changed may
// change again under the same work, unless a piece of it paints the pixel over. Only pixels that
// some work colours can change. Each area that the last frame changed is uncovered apart, so that
// many small ones stay as exact as a few large ones.
void HeldFrameGpu::AddKeptChange(Damage& damage, const TargetRecord& record,
                                 const Segment& segment) const {
  // Of one changed area, past which it seeks no more covers: at the widest zoom the covers of a
  // crowd's sprites cut an area into a few hundred, and the walls behind them paint those over.
  constexpr size_t kMostPieces = 256;
  // What this frame's changed work redraws anyway needs no cover.
  std::vector<PixelRect> left;
  for (const PixelRect& area : record.changed) {
    if (!damage.Holds(area)) left.push_back(area);
  }
  std::optional<PixelRect> coloured;
  // Each in the order of its work, from the first place on, found by the cells that it meets,
  // since each of a few changed areas meets few of the frame's covers.
  std::vector<LaterCover> covers;
  for (size_t at = segment.firstWork; at < segment.endWork; ++at) {
    const std::optional<Tracked>& tracked = held_[at].tracked;
    if (!tracked || !tracked->writesColor) continue;
    coloured = GlWrittenArea::Union(coloured, tracked->reach);
    for (const ColorCover& cover : tracked->covers) {
      covers.push_back({.place = covers.size() + 1, .cover = &cover});
    }
  }
  if (left.empty() || !coloured) return;
  const PixelRect whole = WholeOf(segment.target.get());
  const LaterCovers byPlace(std::move(covers), whole.width, whole.height);
  constexpr size_t kBeforeEveryCover = 0;
  Unpainted unpainted(byPlace);
  for (const PixelRect& area : left) {
    for (const PixelRect& piece : unpainted.PartsOf(area, kBeforeEveryCover, kMostPieces)) {
      damage.Add(Intersection(piece, *coloured));
    }
  }
}

// The record takes the buffer of the target's last one, so that a target drawn frame after frame
// keeps one for its thousands of pieces.
void HeldFrameGpu::Remember(const TargetRedraw& redraw) {
  std::vector<DrawnWork> work;
  const auto ofTarget = [&](const TargetRecord& record) {
    return IsRecordOf(record, redraw.target);
  };
  if (const auto last = std::ranges::find_if(records_, ofTarget); last != records_.end()) {
    work = std::move(last->work);
  }
  ForgetRecordOf(redraw.target);
  const bool handedOver =
      std::ranges::find(handedOverTargets_, redraw.target) != handedOverTargets_.end();
  if (handedOver) return;
  WorkOf(redraw, false, work);
  const Segment& last = segments_[redraw.segments.back()];
  records_.push_back({.isScreen = !last.target,
                      .target = last.target,
                      .color = last.after.color,
                      .work = std::move(work),
                      .changed = redraw.changed});
}

void HeldFrameGpu::ExecuteSegment(const Segment& segment, const TargetRedraw* redraw) {
  if (!redraw || redraw->whole) {
    BeginSegment(segment, std::nullopt);
    for (size_t at = segment.firstWork; at < segment.endWork; ++at) {
      if (!Skips(held_[at])) Execute(held_[at].work);
    }
    return;
  }
  if (!redraw->areas.empty()) ExecuteInAreas(segment, *redraw);
  gpu_->SetRedrawArea(std::nullopt);
}

// A draw of triangles is cut to each area, unless it writes the stencil, which the GPU below may
// keep as a clip of its whole.
bool CutsToAreas(const HeldWork& held) {
  const auto* draw = std::get_if<DrawWork>(&held.work);
  return draw && draw->primitive == Primitive::Triangles && !held.tracked->alwaysRuns;
}

// Each area is redrawn with the work that meets it, a draw's triangles sorted by area first. Each
// piece of work goes into all the areas it meets before the next, so that the GPU below takes a
// texture and a state once for them all, and only its cut changes from area to area.
void HeldFrameGpu::ExecuteInAreas(const Segment& segment, const TargetRedraw& redraw) {
  const PixelRect whole = WholeOf(segment.target.get());
  std::vector<uint32_t> met;
  for (const PixelRect& area : redraw.areas) BeginSegment(segment, area);
  for (size_t at = segment.firstWork; at < segment.endWork; ++at) {
    const HeldWork& held = held_[at];
    // A copy of the screen takes the picture that all the areas have completed by then.
    if (const auto* copy = std::get_if<ScreenCopyWork>(&held.work)) {
      if (copy->changes) Execute(held.work);
      continue;
    }
    if (CutsToAreas(held) && gpu_->DrawsInAreasAtOnce()) {
      DrawInAreasMet(held, redraw, met);
      continue;
    }
    const TrianglesByArea* triangles = SortByArea(held, *redraw.damage, whole, met);
    const bool piece = CutsToAreas(held);
    if (piece) BeginPiece(std::get<DrawWork>(held.work), triangles);
    for (size_t area = 0; area < redraw.areas.size(); ++area) {
      if (!RunsWithin(held, redraw.areas[area], triangles, area)) continue;
      gpu_->SetRedrawArea(redraw.areas[area]);
      ExecuteWithin(held, area, triangles);
    }
    if (piece) gpu_->EndPieceInAreas();
  }
}

// A GPU below that takes a draw whole for all the areas it meets needs neither its triangles
// sorted by area nor a draw for each area.
void HeldFrameGpu::DrawInAreasMet(const HeldWork& held, const TargetRedraw& redraw,
                                  std::vector<uint32_t>& met) {
  redraw.damage->AreasMeeting(held.tracked->reach, met);
  if (met.empty()) return;
  areasMet_.clear();
  for (const uint32_t area : met) areasMet_.push_back(redraw.areas[area]);
  const DrawWork& draw = std::get<DrawWork>(held.work);
  const ScopedSampling sampling(draw.texture.get(), draw.sampling);
  gpu_->DrawInAreas(CallOf(draw), areasMet_);
}

DrawCall HeldFrameGpu::CallOf(const DrawWork& draw) const {
  return {.vertices = std::span(vertices_).subspan(draw.firstVertex, draw.vertexCount),
          .indices = std::span(indices_).subspan(draw.firstIndex, draw.indexCount),
          .texture = draw.texture.get(),
          .state = draw.state,
          .transform = draw.transform ? &*draw.transform : nullptr,
          .primitive = draw.primitive,
          .fillLabel = draw.fillLabel};
}

// The triangles of a draw that meet any area: those that were sorted, or else all of them.
void HeldFrameGpu::BeginPiece(const DrawWork& draw, const TrianglesByArea* sorted) {
  if (sorted) {
    gpu_->BeginPieceInAreas(sorted->metVertices, sorted->metIndices);
    return;
  }
  gpu_->BeginPieceInAreas(std::span(vertices_).subspan(draw.firstVertex, draw.vertexCount),
                          std::span(indices_).subspan(draw.firstIndex, draw.indexCount));
}

// The triangles of a draw that is cut to the areas and meets one, sorted by the areas that they
// meet; null for other work.
const TrianglesByArea* HeldFrameGpu::SortByArea(const HeldWork& held, const Damage& damage,
                                                const PixelRect& whole,
                                                std::vector<uint32_t>& met) {
  if (!CutsToAreas(held)) return nullptr;
  damage.AreasMeeting(held.tracked->reach, met);
  if (met.empty()) return nullptr;
  const DrawWork& draw = std::get<DrawWork>(held.work);
  const bool sortable = sorter_.Sort(
      std::span(vertices_).subspan(draw.firstVertex, draw.vertexCount),
      std::span(indices_).subspan(draw.firstIndex, draw.indexCount),
      draw.transform.value_or(kIdentityTransform), whole.width, whole.height, damage, sortedDraw_);
  return sortable ? &sortedDraw_ : nullptr;
}

void HeldFrameGpu::BeginSegment(const Segment& segment,
                                const std::optional<PixelRect>& redrawArea) {
  gpu_->BindTarget(segment.target);
  gpu_->SetRedrawArea(redrawArea);
  gpu_->SetDrawArea(segment.drawArea);
  gpu_->SetGuiGroup(segment.guiGroup);
}

// The quads of a GUI draw may lie far apart, as the texts of a run do, so that the box around them
// meets areas that none of them reaches.
bool AnyPieceMeets(const Tracked& tracked, const PixelRect& area) {
  return std::ranges::any_of(tracked.pieces.All(),
                             [&](const DrawnWork& piece) { return Meets(piece.reach, area); });
}

// Work that sets state always runs, because what follows depends on it. A draw sorted by area runs
// where some of its triangles lie, GUI quads where one of them lies, and other work where its
// reach meets the area.
bool HeldFrameGpu::RunsWithin(const HeldWork& held, const PixelRect& area,
                              const TrianglesByArea* sorted, size_t nth) const {
  if (!held.tracked || held.tracked->alwaysRuns) return true;
  if (sorted && CutsToAreas(held)) return !sorted->IndicesIn(nth).empty();
  if (std::holds_alternative<GuiWork>(held.work)) return AnyPieceMeets(*held.tracked, area);
  return Meets(held.tracked->reach, area);
}

bool HeldFrameGpu::Skips(const HeldWork& held) const {
  const AnyWork& work = held.work;
  if (const auto* copy = std::get_if<ScreenCopyWork>(&work)) return !copy->changes;
  const bool setsState =
      std::holds_alternative<DrawAreaWork>(work) || std::holds_alternative<GuiGroupWork>(work);
  return !setsState && segments_[held.segment].ChangesNothing();
}

// A draw's triangles that cannot reach the area are left out, so that each area costs the GPU
// below only the geometry that lies in it.
void HeldFrameGpu::ExecuteWithin(const HeldWork& held, size_t area, const TrianglesByArea* sorted) {
  if (!CutsToAreas(held) || !sorted || sorted->AllIn(area)) {
    Execute(held.work);
    return;
  }
  // Empty indices would take all the vertices.
  if (sorted->IndicesIn(area).empty()) return;
  const DrawWork& draw = std::get<DrawWork>(held.work);
  const ScopedSampling sampling(draw.texture.get(), draw.sampling);
  gpu_->Draw({.vertices = sorted->VerticesIn(area),
              .indices = sorted->IndicesIn(area),
              .texture = draw.texture.get(),
              .state = draw.state,
              .transform = draw.transform ? &*draw.transform : nullptr,
              .primitive = draw.primitive,
              .fillLabel = draw.fillLabel});
}

void HeldFrameGpu::Execute(const AnyWork& work) {
  struct Executor {
    HeldFrameGpu& self;
    BasicGpu& gpu;

    void operator()(const ClearWork& clear) const { gpu.Clear(clear.request); }
    void operator()(const DrawWork& draw) const {
      const ScopedSampling sampling(draw.texture.get(), draw.sampling);
      gpu.Draw(self.CallOf(draw));
    }
    void operator()(const DrawAreaWork& area) const { gpu.SetDrawArea(area.area); }
    void operator()(const GuiGroupWork& group) const { gpu.SetGuiGroup(group.group); }
    void operator()(const GuiWork& gui) const {
      const ScopedSampling sampling(gui.texture.get(), gui.sampling);
      gpu.DrawGui(*gui.texture, std::span(self.quads_).subspan(gui.firstQuad, gui.quadCount),
                  gui.alphaBlend, gui.tint);
    }
    void operator()(const BlurWork&) const { gpu.Blur(); }
    void operator()(const ScreenCopyWork& copy) const { gpu.CopyScreenTo(*copy.destination); }
  };
  std::visit(Executor{*this, *gpu_}, work);
}

}  // namespace

std::unique_ptr<Gpu> HoldFrames(
    const std::function<std::unique_ptr<BasicGpu>(BeforeUpload beforeUpload)>& makeGpu,
    FrameRedraw redraw) {
  // The hook is set once the holding GPU exists, which is after the GPU below.
  auto beforeUpload = std::make_shared<BeforeUpload>();
  std::unique_ptr<BasicGpu> gpu = makeGpu([beforeUpload](const Texture& texture) {
    if (*beforeUpload) (*beforeUpload)(texture);
  });
  return std::make_unique<HeldFrameGpu>(std::move(gpu), *beforeUpload, redraw);
}

}  // namespace platform
