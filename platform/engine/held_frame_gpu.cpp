/*
 * Wraps another GPU and holds a frame's work back until it is known whether the frame changes
 * anything. Each call that draws first updates digests that stand for the contents of its target,
 * and the work is then recorded. FinishFrame drops the record when the touched textures and the
 * screen's colour have the digests they had before; otherwise HandOver replays it, without the
 * segments that left their target as it was. Calls that need real pixels hand the held work over
 * early, and the rest of that frame then goes straight through.
 */
#include "platform/engine/held_frame_gpu.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/gl_written_area.h"

namespace platform {
namespace {

// Starts the digest of each kind of work, so that unlike work never digests alike.
enum class Work : uint64_t {
  // The kinds below count up from this value, so each gets a number of its own.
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
};

struct BindWork {
  TexturePtr target;
};
struct ClearWork {
  ClearRequest request;
};
// A draw held for later. Its geometry is given as offsets into the shared lists, not as pointers,
// because those lists move in memory as they grow. The transform is a copy, since the caller's may
// be gone by the time of the replay.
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

using AnyWork = std::variant<BindWork, ClearWork, DrawWork, DrawAreaWork, GuiGroupWork, GuiWork,
                             BlurWork, ScreenCopyWork>;

// The work into one target, from its binding to the next.
struct Segment {
  TexturePtr target;  // null: the screen
  // Taken when the segment opens; `after` is filled in by CloseSegment and means nothing until
  // then.
  ContentDigest before;
  ContentDigest after;

  // The screen's buffers are not kept from frame to frame, so its work always counts.
  bool ChangesNothing() const { return target && before == after; }
};

struct HeldWork {
  AnyWork work;
  // An index, because the list of segments may move as it grows.
  size_t segment = 0;
};

// Gives a texture the filter and wrap that a held draw saw, for as long as the draw runs.
class ScopedSampling {
 public:
  ScopedSampling(Texture* texture, const Sampling& sampling)
      : texture_(texture),
        previous_{texture ? texture->Filter() : TextureFilter::Nearest,
                  texture ? texture->Wrap() : TextureWrap::Clamp} {
    Apply(sampling);
  }
  // The game uses the same texture object and may have set another filter since the draw was held,
  // so its present choice has to come back.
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
  // No texture is a valid answer, a null pointer inside a filled optional, and differs from the
  // empty optional for a texture that cannot be kept alive.
  if (!texture) return TexturePtr();
  TexturePtr shared = std::const_pointer_cast<Texture>(texture->weak_from_this().lock());
  if (!shared) return std::nullopt;
  return shared;
}

// Relies on UniqueDigest giving a new value at each call, so that unknown content equals nothing
// seen before.
ContentDigest UnknownContent() { return {UniqueDigest(), UniqueDigest(), UniqueDigest()}; }

void AddArea(Digest& digest, const std::optional<PixelRect>& area) {
  // The flag goes in first, so that no area and an area of zeros digest differently.
  digest.Add(area.has_value());
  if (area) digest.Add(area->x).Add(area->y).Add(area->width).Add(area->height);
}

void AddColor(Digest& digest, const Color& color) {
  digest.Add(color.r).Add(color.g).Add(color.b).Add(color.a);
}

void AddSampled(Digest& digest, const Texture* texture) {
  digest.Add(texture != nullptr);
  if (!texture) return;
  // The texture counts by its content and not by its address: a target redrawn with the same
  // picture leaves the digests of the draws that sample it unchanged.
  digest.Add(texture->Content().color).Add(texture->Width()).Add(texture->Height());
  digest.Add(static_cast<int>(texture->Filter())).Add(static_cast<int>(texture->Wrap()));
}

void AddState(Digest& digest, const RenderState& state) {
  digest.Add(static_cast<int>(state.colorSource)).Add(static_cast<int>(state.alphaTest));
  digest.Add(static_cast<int>(state.blending)).Add(static_cast<int>(state.stencil));
  digest.Add(state.depthTest).Add(state.depthWrite);
  AddColor(digest, state.blendColor);
}

class HeldFrameGpu final : public BasicGpu {
 public:
  // The base class is initialised before gpu_, so the sizes are read while `gpu` still owns the
  // object. The hook is written through the reference into the caller's function and captures this
  // object, so it must not be called after the object is gone.
  HeldFrameGpu(std::unique_ptr<BasicGpu> gpu, std::function<void()>& beforeUpload)
      : BasicGpu(gpu->ScreenWidth(), gpu->ScreenHeight()), gpu_(std::move(gpu)) {
    // The held draws still expect the old pixels.
    beforeUpload = [this] {
      // With nothing held there are no draws to protect, and HandOver would only set the state
      // below again.
      if (!held_.empty()) HandOver();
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
  void ForgetShownFrame() override { shown_ = UniqueDigest(); }
  bool KeepsScreen() const override { return gpu_->KeepsScreen(); }
  std::vector<TargetFill> TakeFilledPixels() override;

 private:
  ContentDigest& ContentOf(const TexturePtr& target) {
    return target ? target->Content() : screen_;
  }
  bool MissesTarget(const DrawCall& call) const;
  uint64_t DrawInputs(const DrawCall& call, const ContentDigest& content) const;
  void Do(AnyWork work);
  void Hold(AnyWork work);
  void BeginHolding();
  void OpenSegment(const TexturePtr& target);
  void CloseSegment();
  void NoteTouched(const TexturePtr& target);
  bool FrameChangesNothing();
  void HandOver();
  void SyncState();
  void Drop();
  void Execute(const AnyWork& work);
  bool Skips(const HeldWork& held) const;

  std::unique_ptr<BasicGpu> gpu_;
  // What the game has set, which the held work sets again below.
  std::optional<PixelRect> drawArea_;
  std::optional<PixelRect> guiGroup_;

  // Made unknown again at the end of each frame. A frame can therefore match the one shown last
  // only if a colour clear of the whole screen gives its digest a known start.
  ContentDigest screen_ = UnknownContent();
  uint64_t shown_ = UniqueDigest();  // the colour of the picture shown last
  // Once a frame has handed work over, the rest of it follows at once.
  bool passing_ = false;

  // Held draws point into the geometry lists below by offset, so Drop empties all of these lists
  // together.
  std::vector<HeldWork> held_;
  std::vector<Segment> segments_;
  // The textures that the held work draws into, each with what it held before.
  std::vector<std::pair<TexturePtr, ContentDigest>> touched_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<GuiQuad> quads_;
};

void HeldFrameGpu::SetScreenSize(int width, int height) {
  if (width == ScreenWidth() && height == ScreenHeight()) return;
  // The held work was made for the old size and has to run before the GPU below changes to the new
  // one.
  HandOver();
  gpu_->SetScreenSize(width, height);
  BasicGpu::SetScreenSize(width, height);
  screen_ = UnknownContent();
  ForgetShownFrame();
}

void HeldFrameGpu::BindTarget(TexturePtr target) {
  if (target == BoundTarget()) return;
  // No DrawAreaWork is recorded for this, so the replay relies on the GPU below dropping its area
  // at a new binding too.
  drawArea_.reset();
  if (passing_) {
    gpu_->BindTarget(target);
  } else {
    // The base class still reports the old target here. If this is the frame's first work, Hold
    // opens a segment for that old target, and the binding is counted there. OpenSegment then
    // starts the new target's segment, before any work into it arrives.
    Hold(BindWork{target});
    OpenSegment(target);
  }
  // Comes last, because `target` is moved from here and is still needed above.
  BasicGpu::BindTarget(std::move(target));
}

void HeldFrameGpu::Clear(const ClearRequest& request) {
  ContentDigest& content = ContentOf(BoundTarget());
  // A clear of the whole target starts a new digest and so forgets the past. That is how two
  // frames that clear and then draw the same things arrive at the same value.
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
  Do(ClearWork{request});
}

// A draw wholly beside the target or its draw area leaves every buffer as it was, as an animation
// that has moved off the screen does. Stencil writes are drawn all the same, because the GPU
// below may keep a clip that they replace.
bool HeldFrameGpu::MissesTarget(const DrawCall& call) const {
  const bool writesStencil =
      call.state.stencil == Stencil::WriteOne || call.state.stencil == Stencil::WriteZero;
  if (writesStencil) return false;
  const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
  PixelRect reach = ReachOf(call.vertices, transform, TargetWidth(), TargetHeight());
  // The draw area can only shrink the reach: a draw over pixels 0 to 50 with an area from 60 to
  // 100 touches nothing.
  if (drawArea_) reach = Intersection(reach, *drawArea_);
  return IsEmpty(reach);
}

// What a draw puts into the bound target depends on: the draw, the target's size and draw area,
// the texture's content, and the depth or stencil it is tested against.
uint64_t HeldFrameGpu::DrawInputs(const DrawCall& call, const ContentDigest& content) const {
  Digest inputs = DigestOf(Work::Draw);
  inputs.Add(TargetWidth()).Add(TargetHeight());
  AddArea(inputs, drawArea_);
  inputs.AddAll(call.vertices).AddAll(call.indices);
  AddSampled(inputs, call.texture);
  AddState(inputs, call.state);
  // A missing transform goes in as the identity, so that it digests like an identity given
  // outright.
  inputs.AddAll(std::span<const float>(call.transform ? *call.transform : kIdentityTransform));
  inputs.Add(static_cast<int>(call.primitive));
  // The buffers count only where the draw reads them; otherwise a change of depth would make an
  // untested draw look new.
  if (call.state.depthTest) inputs.Add(content.depth);
  if (call.state.stencil == Stencil::TestNonZero) inputs.Add(content.stencil);
  return inputs.Value();
}

void HeldFrameGpu::Draw(const DrawCall& call) {
  if (MissesTarget(call)) return;
  ContentDigest& content = ContentOf(BoundTarget());
  // Worked out before any digest changes, since the draw is tested against the depth and stencil
  // that it finds.
  const uint64_t inputs = DrawInputs(call, content);
  const bool writesStencil =
      call.state.stencil == Stencil::WriteOne || call.state.stencil == Stencil::WriteZero;
  if (writesStencil) {
    content.stencil = Digest(content.stencil).Add(inputs).Value();
  } else {
    // The old digest goes into the new one, so the value stands for the whole sequence of draws: A
    // then B differs from B then A.
    content.color = Digest(content.color).Add(inputs).Value();
  }
  if (call.state.depthWrite) content.depth = Digest(content.depth).Add(inputs).Value();

  const std::optional<TexturePtr> texture = Share(call.texture);
  if (!texture) HandOver();
  // The digests above are kept up even when work passes straight through, because later draws that
  // sample this target and the comparison in FinishFrame depend on them.
  if (passing_) {
    gpu_->Draw(call);
    return;
  }
  // The offsets are the lengths of the lists before this draw's geometry is appended: after a draw
  // of 4 vertices, the next has firstVertex 4.
  DrawWork work = {.firstVertex = vertices_.size(),
                   .vertexCount = call.vertices.size(),
                   .firstIndex = indices_.size(),
                   .indexCount = call.indices.size(),
                   .texture = *texture,
                   .sampling = SamplingOf(call.texture),
                   .state = call.state,
                   .primitive = call.primitive};
  if (call.transform) work.transform = *call.transform;
  // The call only lends its spans, so a held draw needs its own copy of the geometry.
  vertices_.insert(vertices_.end(), call.vertices.begin(), call.vertices.end());
  indices_.insert(indices_.end(), call.indices.begin(), call.indices.end());
  Hold(std::move(work));
}

void HeldFrameGpu::SetDrawArea(const std::optional<PixelRect>& area) {
  // Kept here as well as passed on, because the digests include it and SyncState and BeginHolding
  // set it again.
  drawArea_ = area;
  Do(DrawAreaWork{area});
}

void HeldFrameGpu::SetGuiGroup(const std::optional<PixelRect>& group) {
  guiGroup_ = group;
  Do(GuiGroupWork{group});
}

void HeldFrameGpu::DrawGui(const Texture& texture, std::span<const GuiQuad> quads, bool alphaBlend,
                           const Color& tint) {
  ContentDigest& content = ContentOf(BoundTarget());
  Digest inputs = DigestOf(Work::Gui);
  inputs.Add(TargetWidth()).Add(TargetHeight());
  AddArea(inputs, drawArea_);
  // The group is state set by an earlier call, so without it two equal sets of quads under
  // different groups would digest alike.
  AddArea(inputs, guiGroup_);
  inputs.AddAll(quads);
  AddSampled(inputs, &texture);
  inputs.Add(alphaBlend);
  AddColor(inputs, tint);
  content.color = Digest(content.color).Add(inputs.Value()).Value();

  const std::optional<TexturePtr> shared = Share(&texture);
  if (!shared) HandOver();
  if (passing_) {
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
  Hold(std::move(work));
}

void HeldFrameGpu::Blur() {
  if (!BoundTarget()) return;  // the screen is not blurred
  ContentDigest& content = ContentOf(BoundTarget());
  // A blur takes no parameters, so the old colour and the kind of work settle its result.
  content.color = Digest(content.color).Add(DigestOf(Work::Blur).Value()).Value();
  Do(BlurWork{});
}

std::vector<uint8_t> HeldFrameGpu::ReadPixels(const PixelRect& area) {
  // The pixels exist only once the held work has run below.
  HandOver();
  return gpu_->ReadPixels(area);
}

// The copy replaces every colour of the target, whatever it held.
void HeldFrameGpu::CopyScreenTo(const Texture& target) {
  const std::optional<TexturePtr> destination = Share(&target);
  if (!destination) HandOver();
  // Has to come before the exchange of digests below, because it records what the texture held
  // until now.
  if (!passing_) NoteTouched(*destination);
  const uint64_t copy = DigestOf(Work::ScreenCopy)
                            .Add(screen_.color)
                            .Add(target.Width())
                            .Add(target.Height())
                            .Value();
  // The exchange stores the new digest and returns the old one. If they are equal, the texture has
  // this very picture already, and the replay can leave the copy out.
  const bool changes = std::exchange(target.Content().color, copy) != copy;
  if (passing_) {
    gpu_->CopyScreenTo(target);
    return;
  }
  Hold(ScreenCopyWork{*destination, changes});
}

void HeldFrameGpu::Flush() {
  HandOver();
  gpu_->Flush();
}

// Ends the frame and tells whether its picture differs from the one shown last. The two decisions
// are separate: a frame that changes a texture but not the screen is carried out and still returns
// false.
bool HeldFrameGpu::FinishFrame() {
  // Once part of a frame has gone to the GPU below, the frame can no longer be dropped.
  if (!passing_ && FrameChangesNothing()) {
    Drop();
  } else {
    HandOver();
  }
  gpu_->Flush();
  // Reset for each frame, so that the next one is held from its start again.
  passing_ = false;
  const bool shows = screen_.color != shown_;
  if (shows) shown_ = screen_.color;
  // The next frame may be drawn into other buffers.
  screen_ = UnknownContent();
  return shows;
}

std::vector<TargetFill> HeldFrameGpu::TakeFilledPixels() {
  HandOver();
  return gpu_->TakeFilledPixels();
}

// For work that carries all its data with it. Draw and DrawGui do not come this way, because when
// passing they hand the caller's spans on without copying them.
void HeldFrameGpu::Do(AnyWork work) {
  if (passing_) {
    Execute(work);
  } else {
    Hold(std::move(work));
  }
}

void HeldFrameGpu::Hold(AnyWork work) {
  // Opens the first segment, without which the index below would wrap around from zero.
  if (held_.empty()) BeginHolding();
  held_.push_back({std::move(work), segments_.size() - 1});
}

// The held work starts by setting again what the game had set when it began, since the GPU below
// may have been left otherwise by a frame that was dropped.
void HeldFrameGpu::BeginHolding() {
  OpenSegment(BoundTarget());
  const size_t segment = segments_.size() - 1;
  // The binding comes before the draw area, because binding a new target resets the area.
  held_.push_back({BindWork{BoundTarget()}, segment});
  held_.push_back({DrawAreaWork{drawArea_}, segment});
  held_.push_back({GuiGroupWork{guiGroup_}, segment});
}

void HeldFrameGpu::OpenSegment(const TexturePtr& target) {
  // The last segment has to be closed while its target's digest is still what its own work left,
  // before the next segment adds to it.
  CloseSegment();
  // The screen is not noted here, as FrameChangesNothing compares it with the picture shown last.
  if (target) NoteTouched(target);
  segments_.push_back({.target = target, .before = ContentOf(target)});
}

void HeldFrameGpu::CloseSegment() {
  if (segments_.empty()) return;
  Segment& last = segments_.back();
  last.after = ContentOf(last.target);
}

void HeldFrameGpu::NoteTouched(const TexturePtr& target) {
  const auto isTarget = [&](const auto& entry) { return entry.first == target; };
  // Only the first visit in a frame is recorded. A target bound a second time keeps its earlier
  // entry, so the comparison covers all of the frame's work on it.
  if (std::ranges::none_of(touched_, isTarget)) touched_.emplace_back(target, target->Content());
}

bool HeldFrameGpu::FrameChangesNothing() {
  // Touched is not the same as changed. If the last frame cleared and drew a target to the digest
  // D, and this frame does the same, the target passes through other digests but ends at D again
  // and counts as kept.
  const bool keepsTextures = std::ranges::all_of(
      touched_, [](const auto& entry) { return entry.first->Content() == entry.second; });
  return keepsTextures && screen_.color == shown_;
}

void HeldFrameGpu::HandOver() {
  if (held_.empty()) {
    SyncState();
    return;
  }
  // The last segment is still open, and Skips needs its final digest.
  CloseSegment();
  for (const HeldWork& held : held_) {
    if (!Skips(held)) Execute(held.work);
  }
  // Only after the loop, since the draws read their geometry from the lists that this empties.
  Drop();
  passing_ = true;
}

void HeldFrameGpu::SyncState() {
  // Binding comes first here too, or it would undo the draw area set after it.
  gpu_->BindTarget(BoundTarget());
  gpu_->SetDrawArea(drawArea_);
  gpu_->SetGuiGroup(guiGroup_);
}

// Also releases the textures that the held work kept alive. The lists go together because the next
// frame's offsets start from zero again.
void HeldFrameGpu::Drop() {
  held_.clear();
  segments_.clear();
  touched_.clear();
  vertices_.clear();
  indices_.clear();
  quads_.clear();
}

// Work that sets state always runs, because what follows depends on it.
bool HeldFrameGpu::Skips(const HeldWork& held) const {
  const AnyWork& work = held.work;
  // A copy writes into its destination and not into the bound target, so the segment's digests say
  // nothing about it.
  if (const auto* copy = std::get_if<ScreenCopyWork>(&work)) return !copy->changes;
  const bool setsState = std::holds_alternative<BindWork>(work) ||
                         std::holds_alternative<DrawAreaWork>(work) ||
                         std::holds_alternative<GuiGroupWork>(work);
  // Decided for the whole segment, never for a single draw: a clear and the draws after it restore
  // the old picture only together, and leaving out some of them would spoil it.
  return !setsState && segments_[held.segment].ChangesNothing();
}

void HeldFrameGpu::Execute(const AnyWork& work) {
  // Has one overload for each kind of work, and std::visit picks the one that matches; a new kind
  // in AnyWork does not compile until it has one here.
  struct Executor {
    HeldFrameGpu& self;
    BasicGpu& gpu;

    void operator()(const BindWork& bind) const { gpu.BindTarget(bind.target); }
    void operator()(const ClearWork& clear) const { gpu.Clear(clear.request); }
    void operator()(const DrawWork& draw) const {
      // Named so that it lives until the draw returns; an unnamed temporary would restore the old
      // sampling at once.
      const ScopedSampling sampling(draw.texture.get(), draw.sampling);
      // The spans are made at the replay, when the lists have stopped growing.
      gpu.Draw({.vertices = std::span(self.vertices_).subspan(draw.firstVertex, draw.vertexCount),
                .indices = std::span(self.indices_).subspan(draw.firstIndex, draw.indexCount),
                .texture = draw.texture.get(),
                .state = draw.state,
                .transform = draw.transform ? &*draw.transform : nullptr,
                .primitive = draw.primitive});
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

// The two GPUs need each other: the outer one owns the inner, and the inner has to call the outer
// before an upload. A shared function object breaks the circle. Copies of the lambda share it, so
// they all see the hook that the HeldFrameGpu constructor assigns at the end.
std::unique_ptr<Gpu> HoldFrames(
    const std::function<std::unique_ptr<BasicGpu>(std::function<void()> beforeUpload)>& makeGpu) {
  // The hook is set once the holding GPU exists, which is after the GPU below.
  auto beforeUpload = std::make_shared<std::function<void()>>();
  std::unique_ptr<BasicGpu> gpu = makeGpu([beforeUpload] {
    // Still empty while makeGpu runs, when there is no held work yet, so an upload made then
    // simply goes on.
    if (*beforeUpload) (*beforeUpload)();
  });
  return std::make_unique<HeldFrameGpu>(std::move(gpu), *beforeUpload);
}

}  // namespace platform
