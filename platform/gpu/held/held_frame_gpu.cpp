// The game's calls as the held frames take them: each piece of work is digested and tracked as it
// comes, and held back until the frame ends or something asks for its pixels.

#include "platform/gpu/held/held_frame_gpu.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gpu/held/held_frame_holder.h"
#include "platform/gpu/placed_geometry.h"

namespace platform::held_frames {

namespace {

uint64_t SampledColorOf(const DrawCall& call) {
  return call.texture ? call.texture->Content().color : 0;
}

// A GUI quad's corners in the target, from the group's top left corner.
std::array<Vertex, 4> CornersOf(const GuiQuad& quad, float left, float top) {
  return {{{.x = left + quad.left, .y = top - quad.top},
           {.x = left + quad.right, .y = top - quad.top},
           {.x = left + quad.right, .y = top - quad.bottom},
           {.x = left + quad.left, .y = top - quad.bottom}}};
}

// Work whose tracking is of the whole of it keeps to itself: a stencil write, which the GPU below
// may keep as a clip, and work that samples a target drawn earlier in the frame.
bool MayJoin(const Tracked& tracked) {
  return !tracked.alwaysRuns && tracked.writesColor && !tracked.carriedFrom;
}

void AddTracked(Tracked& joined, Tracked&& next) {
  joined.pieces.Add(next.pieces.All());
  joined.reach = Union(joined.reach, next.reach).value_or(PixelRect{});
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

}  // namespace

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
    tracked.reach = Union(tracked.reach, area).value_or(PixelRect{});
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
    tracked.reach = Union(tracked.reach, piece.reach).value_or(PixelRect{});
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

}  // namespace platform::held_frames

namespace platform {

std::unique_ptr<Gpu> HoldFrames(
    const std::function<std::unique_ptr<BasicGpu>(BeforeUpload beforeUpload)>& makeGpu,
    FrameRedraw redraw) {
  // The hook is set once the holding GPU exists, which is after the GPU below.
  auto beforeUpload = std::make_shared<BeforeUpload>();
  std::unique_ptr<BasicGpu> gpu = makeGpu([beforeUpload](const Texture& texture) {
    if (*beforeUpload) (*beforeUpload)(texture);
  });
  return std::make_unique<held_frames::HeldFrameGpu>(std::move(gpu), *beforeUpload, redraw);
}

}  // namespace platform
