// The hand-over of held work to the GPU below: a frame that changes nothing is dropped, and of one
// that changes, each target's segments are drawn again whole or only in the areas that changed.

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gpu/held/held_frame_holder.h"
#include "platform/gpu/pixel_rect.h"

namespace platform::held_frames {

namespace {

// A draw of triangles is cut to each area, unless it writes the stencil, which the GPU below may
// keep as a clip of its whole.
bool CutsToAreas(const HeldWork& held) {
  const auto* draw = std::get_if<DrawWork>(&held.work);
  return draw && draw->primitive == Primitive::Triangles && !held.tracked->alwaysRuns;
}

// The quads of a GUI draw may lie far apart, as the texts of a run do, so that the box around them
// meets areas that none of them reaches.
bool AnyPieceMeets(const Tracked& tracked, const PixelRect& area) {
  return std::ranges::any_of(tracked.pieces.All(),
                             [&](const DrawnWork& piece) { return Meets(piece.reach, area); });
}

}  // namespace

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

}  // namespace platform::held_frames
