// The matching of held frames: each target's work this frame against what the last frame drew
// into it, which finds the areas that changed, and the record of it kept for the next frame.

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/gpu/held/held_frame_holder.h"

namespace platform::held_frames {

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
    coloured = Union(coloured, tracked->reach);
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

}  // namespace platform::held_frames
