#include "platform/gpu/gl/gl_gpu_class.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace platform::gl {

// An area entered for the first time knows nothing of its depth and stencil: what the target
// knew was reckoned for pixels that earlier areas may have kept from being written. An area that
// meets one entered before, which the caller does not do, ends the redraw of those first.
void GlGpu::SetRedrawArea(const std::optional<PixelRect>& area) {
  if (HoldsSoftWork()) {
    softWork_->SetRedrawArea(area);
    return;
  }
  if (area == redrawArea_) return;
  if (!area) {
    EndPasses();
    return;
  }
  if (const std::optional<size_t> known = PassOf(*area)) {
    EnterPass(*known);
    return;
  }
  const auto meets = [&](const AreaPass& pass) { return !IsEmpty(Intersection(pass.area, *area)); };
  if (std::ranges::any_of(passes_, meets)) EndPasses();
  // A clear of the whole target goes in before any area cuts it.
  if (!redrawArea_) WritePendingClear();
  passes_.push_back({.area = *area, .drawArea = drawArea_});
  EnterPass(passes_.size() - 1);
  if (areasMarked_) WriteAreaMark(*area);
}

// Work mostly goes through the areas in the order in which they were entered.
std::optional<size_t> GlGpu::PassOf(const PixelRect& area) const {
  const size_t next = pass_ + 1 < passes_.size() ? pass_ + 1 : 0;
  if (next < passes_.size() && passes_[next].area == area) return next;
  const auto found =
      std::ranges::find_if(passes_, [&](const AreaPass& pass) { return pass.area == area; });
  if (found == passes_.end()) return std::nullopt;
  return static_cast<size_t>(found - passes_.begin());
}

void GlGpu::EnterPass(size_t nth) {
  if (redrawArea_) {
    AreaPass& left = passes_[pass_];
    left.pendingClear = std::exchange(pendingClear_, std::nullopt);
    left.drawArea = drawArea_;
  }
  AreaPass& entered = passes_[nth];
  pass_ = nth;
  redrawArea_ = entered.area;
  pendingClear_ = entered.pendingClear;
  drawArea_ = entered.drawArea;
}

// Each area's waiting clear is written, and of the target's depth and stencil nothing is known
// afterwards. The draw area stays as the areas had it, which is the same in each.
void GlGpu::EndPasses() {
  if (!redrawArea_) return;
  WriteWaitingDraws();
  for (size_t nth = 0; nth < passes_.size(); ++nth) {
    EnterPass(nth);
    WritePendingClear();
  }
  passes_.clear();
  pass_ = 0;
  redrawArea_.reset();
  areasMarked_ = false;
  Written().ForgetAll();
}

// In every area of a redraw, before work that sees the whole target.
void GlGpu::WritePendingClears() {
  WriteWaitingDraws();
  if (!redrawArea_) {
    WritePendingClear();
    return;
  }
  const size_t entered = pass_;
  for (size_t nth = 0; nth < passes_.size(); ++nth) {
    EnterPass(nth);
    WritePendingClear();
  }
  EnterPass(entered);
}

std::optional<PixelRect> GlGpu::CutToAreas(const std::optional<PixelRect>& scissor) const {
  std::optional<PixelRect> cut = scissor;
  for (const std::optional<PixelRect>& limit : {drawArea_, redrawArea_}) {
    if (limit) cut = cut ? Intersection(*cut, *limit) : *limit;
  }
  return cut;
}

PixelRect GlGpu::CutToRedrawArea(const PixelRect& area) const {
  return redrawArea_ ? Intersection(area, *redrawArea_) : area;
}

// A draw into a redraw area waits with geometry of its own.
void GlGpu::WaitInArea(const GlBatch::Settings& settings, QuadsCut&& geometry,
                       const std::optional<PixelRect>& cutTo) {
  WaitingDraw draw = {.settings = settings,
                      .vertices = std::move(geometry.vertices),
                      .indices = std::move(geometry.indices),
                      .pass = pass_,
                      .cutTo = cutTo};
  if (piece_) {
    piece_->draws.push_back(std::move(draw));
    return;
  }
  waiting_.push_back(std::move(draw));
  passes_[pass_].drawWaits = true;
}

void GlGpu::WriteWaitingDraws() {
  WriteDrawsWaitingInAreas();
  if (piece_) {
    for (const WaitingDraw& draw : piece_->draws) {
      batch_.Add(draw.settings, draw.vertices, draw.indices);
    }
    piece_->draws.clear();
    piece_->mayGoOnce = false;
  }
}

// A piece that goes on into more areas keeps its draws: they lie in other areas than the next.
void GlGpu::WriteDrawsWaitingInAreas() {
  for (const WaitingDraw& draw : waiting_) batch_.Add(draw.settings, draw.vertices, draw.indices);
  waiting_.clear();
  for (AreaPass& pass : passes_) pass.drawWaits = false;
}

// The renderer takes the call in each area in turn.
void GlGpu::DrawInAreas(const DrawCall& call, std::span<const PixelRect> areas) {
  if (HoldsSoftWork()) {
    softWork_->DrawInAreas(call, areas);
    return;
  }
  BasicGpu::DrawInAreas(call, areas);
}

void GlGpu::BeginPieceInAreas(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  if (HoldsSoftWork()) {
    softWork_->BeginPiece(vertices, indices);
    return;
  }
  EndPieceInAreas();
  piece_ = PieceInAreas{.vertices = vertices, .indices = indices};
}

void GlGpu::EndPieceInAreas() {
  if (HoldsSoftWork()) {
    softWork_->EndPiece();
    return;
  }
  if (!piece_) return;
  if (SendsPieceOnce()) {
    WaitWithPieceOnce();
  } else {
    for (WaitingDraw& draw : piece_->draws) {
      passes_[draw.pass].drawWaits = true;
      waiting_.push_back(std::move(draw));
    }
  }
  piece_.reset();
}

// Where each of its draws is scissored or cut to its area, one at least is scissored, and they
// differ in nothing else. Only render targets keep marks. The stencil of the screen may come in
// other buffers from frame to frame; and where it lasts, as in a back buffer that is copied from
// and never swapped, the areas that the view's copy meets lie scattered over the window, so that
// testing the stencil over the box around them, and writing the marks, would cost the renderer
// far more than the draws that they save.
bool GlGpu::SendsPieceOnce() const {
  const std::vector<WaitingDraw>& draws = piece_->draws;
  if (!piece_->mayGoOnce || draws.size() < 2 || !OwnTarget()) return false;
  const auto scissored = [](const WaitingDraw& draw) { return draw.settings.scissor.has_value(); };
  const auto first = std::ranges::find_if(draws, scissored);
  if (first == draws.end() || first->settings.primitive != Primitive::Triangles) return false;
  const auto sameButWhereKept = [&](const WaitingDraw& draw) {
    GlBatch::Settings settings = draw.settings;
    settings.scissor = first->settings.scissor;
    return draw.KeptTo() && settings == first->settings;
  };
  return std::ranges::all_of(draws, sameButWhereKept);
}

// The piece's draws in its areas give way to one of its whole geometry, and each of those areas
// counts as holding a waiting draw.
void GlGpu::WaitWithPieceOnce() {
  GlTexture& target = *OwnTarget();
  MarkRedrawAreas(target);
  const std::vector<WaitingDraw>& draws = piece_->draws;
  const WaitingDraw& scissored = *std::ranges::find_if(
      draws, [](const WaitingDraw& draw) { return draw.settings.scissor.has_value(); });
  WaitingDraw once = {.settings = scissored.settings,
                      .vertices = {piece_->vertices.begin(), piece_->vertices.end()},
                      .indices = {piece_->indices.begin(), piece_->indices.end()},
                      .pass = scissored.pass};
  std::optional<PixelRect> box;
  for (const WaitingDraw& draw : draws) {
    box = Union(box, *draw.KeptTo());
    passes_[draw.pass].drawWaits = true;
  }
  once.settings.scissor = box.value_or(PixelRect{});
  once.settings.areaMark = GlBatch::AreaMark(target.AreaMarkNumber());
  waiting_.push_back(std::move(once));
}

// Once for each redraw of a target, with a number that no pixel outside its areas holds: after
// the last number, or while the buffer may hold anything, the marks are cleared first.
void GlGpu::MarkRedrawAreas(GlTexture& target) {
  if (areasMarked_) return;
  int& number = target.AreaMarkNumber();
  if (number == 0 || number == GlBatch::kMostAreaMarks) {
    ClearAreaMarks();
    number = 0;
  }
  ++number;
  areasMarked_ = true;
  for (const AreaPass& pass : passes_) WriteAreaMark(pass.area);
}

// The marks go into the stencil alone, beside the clips, which no draw that tests a clip sees.
void GlGpu::WriteAreaMark(const PixelRect& area) {
  GlBatch::Settings settings = SettingsFor(nullptr, {.blending = Blending::Off});
  settings.state.depthTest = false;
  settings.writesColor = false;
  settings.writesAreaMark = true;
  settings.areaMark = GlBatch::AreaMark(OwnTarget()->AreaMarkNumber());
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  const PixelRect inside = Intersection(area, {0, 0, TargetWidth(), TargetHeight()});
  if (IsEmpty(inside)) return;
  AppendQuadOver(inside, vertices, indices);
  filled_.AddArea(BoundTarget().get(), TargetWidth(), TargetHeight(), inside,
                  GlFillCount::AreaKind::Clear);
  batch_.Add(settings, vertices, indices);
}

// Of the whole target, whatever area is being redrawn.
void GlGpu::ClearAreaMarks() {
  batch_.Submit();
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(GlBatch::kAreaMarkBits);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  const PixelRect whole = {0, 0, TargetWidth(), TargetHeight()};
  filled_.AddArea(BoundTarget().get(), TargetWidth(), TargetHeight(), whole,
                  GlFillCount::AreaKind::Clear);
}

void GlGpu::BeforeWorkInArea() {
  if (redrawArea_ && passes_[pass_].drawWaits) WriteDrawsWaitingInAreas();
}

}  // namespace platform::gl
