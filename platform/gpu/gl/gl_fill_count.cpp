/*
 * Adds up, target by target, how much work the drawing code reports. Until the first Take switches
 * counting on, the Add methods return at once. After that each report goes to the tally that
 * TallyOf finds or creates for its target, with areas kept as fractions. Take rounds the sums,
 * hands them out and empties the list, so every figure covers the time between two calls.
 */
#include "platform/gpu/gl/gl_fill_count.h"

#include <algorithm>
#include <cmath>

#include "platform/gpu/placed_geometry.h"

namespace platform {

void GlFillCount::AddTriangles(const Texture* target, int width, int height,
                               std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                               const Transform& transform, const std::optional<PixelRect>& scissor,
                               FillLabel label) {
  if (!counting_) return;
  PixelRect bounds = {0, 0, width, height};
  if (scissor) bounds = Intersection(bounds, *scissor);
  // A draw cut away entirely creates no tally. On a target 100 wide, a scissor from x 90 with
  // width 20 leaves 10 columns.
  if (IsEmpty(bounds)) return;
  const std::optional<double> area = AreaOfTriangles(vertices, indices, transform, bounds);
  if (area) AddDrawn(target, width, height, *area, label);
}

void GlFillCount::AddLines(const Texture* target, int width, int height,
                           std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                           const Transform& transform, FillLabel label) {
  if (!counting_) return;
  // Lines are measured at their full length, without a cut to the target.
  const std::optional<double> length = LengthOfLines(vertices, indices, transform);
  if (length) AddDrawn(target, width, height, *length, label);
}

void GlFillCount::AddDrawn(const Texture* target, int width, int height, double pixels,
                           FillLabel label) {
  Tally& tally = TallyOf(target, width, height);
  tally.pixels += pixels;
  // Labelled pixels are part of the total, not an addition to it.
  if (label != kNoFillLabel) tally.labelled[label] += pixels;
}

void GlFillCount::AddArea(const Texture* target, int width, int height, const PixelRect& area,
                          AreaKind kind) {
  if (!counting_) return;
  const PixelRect inside = Intersection(area, {0, 0, width, height});
  // An area from x -10 with width 30 and height 20 counts as 20 * 20 = 400, both in the total and
  // under its kind.
  const double pixels = double(inside.width) * inside.height;
  Tally& tally = TallyOf(target, width, height);
  tally.pixels += pixels;
  (kind == AreaKind::Clear ? tally.cleared : tally.copied) += pixels;
}

GlFillCount::Tally& GlFillCount::TallyOf(const Texture* target, int width, int height) {
  // The address alone identifies a target, and the size given first stays until the next Take. The
  // returned reference holds only until another tally is added.
  const auto found = std::ranges::find(tallies_, target, &Tally::target);
  if (found != tallies_.end()) return *found;
  const TargetFill fill = {.isScreen = !target, .width = width, .height = height};
  return tallies_.emplace_back(Tally{.target = target, .fill = fill});
}

void GlFillCount::AddDraws(const Texture* target, int width, int height, int64_t draws,
                           int64_t afterATextureAlone) {
  // Without draws, no entry appears for a target that was merely bound.
  if (!counting_ || draws == 0) return;
  TargetFill& fill = TallyOf(target, width, height).fill;
  fill.draws += draws;
  fill.drawsAfterATextureAlone += afterATextureAlone;
}

void GlFillCount::AddUpload(const Texture* target, int width, int height, const PixelRect& area) {
  if (!counting_) return;
  const PixelRect inside = Intersection(area, {0, 0, width, height});
  TargetFill& fill = TallyOf(target, width, height).fill;
  ++fill.uploads;
  // Kept out of `pixels`. Widened before multiplying, so that the product cannot overflow an int.
  fill.uploaded += int64_t{inside.width} * inside.height;
}

std::vector<TargetFill> GlFillCount::Take() {
  counting_ = true;
  std::vector<TargetFill> taken;
  for (Tally& tally : tallies_) {
    // Rounding comes last: three pieces of 0.4 give 1, where rounding each would give 0. Labels
    // are rounded separately, so two of 0.5 report 1 each beside a total of 1.
    tally.fill.pixels = std::llround(tally.pixels);
    tally.fill.cleared = std::llround(tally.cleared);
    tally.fill.copied = std::llround(tally.copied);
    for (const auto& [label, pixels] : tally.labelled) {
      tally.fill.labelled.push_back({label, std::llround(pixels)});
    }
    taken.push_back(tally.fill);
  }
  tallies_.clear();
  return taken;
}

}  // namespace platform
