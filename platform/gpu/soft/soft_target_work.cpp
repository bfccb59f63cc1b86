#include "platform/gpu/soft/soft_target_work.h"

#include <algorithm>
#include <iterator>

#include "platform/gpu/pixel_rect.h"

namespace platform {
namespace {

// The areas of a redraw, each with the draw area that its own work last set, as the GPU keeps
// them: work goes from one area to another and back, and each carries on where its own stopped.
class AreaState {
 public:
  AreaState(int width, int height, const std::optional<PixelRect>& drawArea)
      : whole_{0, 0, width, height}, drawArea_(drawArea) {}

  void SetDrawArea(const std::optional<PixelRect>& area) { drawArea_ = area; }

  void SetRedrawArea(const std::optional<PixelRect>& area) {
    if (!area) {
      EndAreas();
      return;
    }
    if (const std::optional<size_t> known = Known(*area)) {
      Enter(*known);
      return;
    }
    const auto meets = [&](const Entered& entered) {
      return !platform::IsEmpty(Intersection(entered.area, *area));
    };
    if (std::ranges::any_of(areas_, meets)) EndAreas();
    areas_.push_back({.area = *area, .drawArea = drawArea_});
    Enter(areas_.size() - 1);
  }

  // Where draws and colour clears may write.
  PixelRect Allowed() const { return Cut(Cut(whole_, drawArea_), RedrawArea()); }
  // Where depth clears reach: a draw area does not cut them.
  PixelRect DepthAllowed() const { return Cut(whole_, RedrawArea()); }

 private:
  struct Entered {
    PixelRect area;
    std::optional<PixelRect> drawArea;
  };

  // Each draw goes into its areas in the order in which they were first entered, so the search
  // begins after the area entered last, and mostly ends there.
  std::optional<size_t> Known(const PixelRect& area) const {
    const size_t count = areas_.size();
    size_t nth = entered_ ? *entered_ + 1 : 0;
    for (size_t looked = 0; looked < count; ++looked, ++nth) {
      if (nth == count) nth = 0;
      if (areas_[nth].area == area) return nth;
    }
    return std::nullopt;
  }

  static PixelRect Cut(const PixelRect& area, const std::optional<PixelRect>& limit) {
    return limit ? Intersection(area, *limit) : area;
  }

  std::optional<PixelRect> RedrawArea() const {
    if (!entered_) return std::nullopt;
    return areas_[*entered_].area;
  }

  void Enter(size_t nth) {
    if (entered_) areas_[*entered_].drawArea = drawArea_;
    entered_ = nth;
    drawArea_ = areas_[nth].drawArea;
  }

  // The draw area stays as the last of the areas had it.
  void EndAreas() {
    if (!entered_) return;
    areas_[*entered_].drawArea = drawArea_;
    drawArea_ = areas_.back().drawArea;
    areas_.clear();
    entered_.reset();
  }

  PixelRect whole_;
  std::optional<PixelRect> drawArea_;
  std::vector<Entered> areas_;
  std::optional<size_t> entered_;
};

}  // namespace

DrawCall SoftTargetWork::DrawStep::Call() const {
  return {.vertices = vertices,
          .indices = indices,
          .texture = texture.get(),
          .state = state,
          .transform = transform ? &*transform : nullptr,
          .primitive = primitive,
          .fillLabel = fillLabel};
}

void SoftTargetWork::Draw(const DrawCall& call) { steps_.push_back(StepOf(call)); }

void SoftTargetWork::DrawInAreas(const DrawCall& call, std::span<const PixelRect> areas) {
  steps_.push_back(DrawInAreasStep{.draw = StepOf(call), .areas = {areas.begin(), areas.end()}});
}

// A copy of the call, which the work is composable with as long as the compositor can take it.
SoftTargetWork::DrawStep SoftTargetWork::StepOf(const DrawCall& call) {
  DrawStep step = {.vertices = {call.vertices.begin(), call.vertices.end()},
                   .indices = {call.indices.begin(), call.indices.end()},
                   .state = call.state,
                   .primitive = call.primitive,
                   .fillLabel = call.fillLabel};
  if (call.texture) {
    step.texture = std::const_pointer_cast<Texture>(call.texture->shared_from_this());
    step.filter = call.texture->Filter();
    step.wrap = call.texture->Wrap();
  }
  if (call.transform) step.transform = *call.transform;
  if (composable_) {
    const std::optional<TexelsOf> texels =
        call.texture ? texelsOf_(*call.texture) : std::optional<TexelsOf>();
    composable_ = SoftCompositor::CanCompose(call, texels, width_, height_, &step.placed);
  }
  return step;
}

void SoftTargetWork::Append(SoftTargetWork&& later) {
  composable_ = composable_ && later.composable_;
  std::ranges::move(later.steps_, std::back_inserter(steps_));
  later.steps_.clear();
}

void SoftTargetWork::BeginPiece(std::span<const Vertex> vertices,
                                std::span<const uint32_t> indices) {
  steps_.push_back(PieceBeginStep{.vertices = {vertices.begin(), vertices.end()},
                                  .indices = {indices.begin(), indices.end()}});
}

void SoftTargetWork::ComposeInto(SoftCompositor& compositor, const Filling& filling) const {
  // A binding sets no draw area.
  AreaState areas(compositor.Width(), compositor.Height(), std::nullopt);
  struct Composer {
    SoftCompositor& compositor;
    AreaState& areas;
    const TexelsOfTexture& texelsOf;
    const Filling& filling;
    std::vector<PixelRect>& allowedAreas;  // scratch, for each draw into several areas

    void operator()(const ClearStep& clear) const {
      compositor.Clear(clear.request, areas.Allowed(), areas.DepthAllowed());
      if (clear.request.color) filling.cleared(areas.Allowed());
    }
    void operator()(const DrawStep& draw) const {
      const std::optional<TexelsOf> texels =
          draw.texture ? texelsOf(*draw.texture) : std::optional<TexelsOf>();
      const DrawCall call = draw.Call();
      const PixelRect allowed = areas.Allowed();
      compositor.Draw(call, texels, std::span(&allowed, 1), draw.placed);
      filling.drew(call, allowed);
    }
    void operator()(const DrawInAreasStep& draw) const {
      std::vector<PixelRect>& allowed = allowedAreas;
      allowed.clear();
      for (const PixelRect& area : draw.areas) {
        areas.SetRedrawArea(area);
        allowed.push_back(areas.Allowed());
      }
      const std::optional<TexelsOf> texels =
          draw.draw.texture ? texelsOf(*draw.draw.texture) : std::optional<TexelsOf>();
      const DrawCall call = draw.draw.Call();
      compositor.Draw(call, texels, allowed, draw.draw.placed);
      for (const PixelRect& area : allowed) filling.drew(call, area);
    }
    void operator()(const DrawAreaStep& area) const { areas.SetDrawArea(area.area); }
    void operator()(const RedrawAreaStep& area) const { areas.SetRedrawArea(area.area); }
    // A piece only lets the renderer take its draws in several areas at once.
    void operator()(const PieceBeginStep&) const {}
    void operator()(const PieceEndStep&) const {}
  };
  std::vector<PixelRect> allowedAreas;
  const Composer composer{compositor, areas, texelsOf_, filling, allowedAreas};
  for (const Step& step : steps_) std::visit(composer, step);
}

}  // namespace platform
