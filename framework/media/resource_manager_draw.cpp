// Drawing the animations of a resource set.
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"

namespace fw {
namespace {

// A negative frame stays negative, and draws nothing.
int Wrapped(int frame, const Seb& animation) {
  // Without frames the answer is -1, which also avoids a division by zero. With 5 frames, 7
  // becomes 2 and -1 stays -1, as `%` keeps the sign of its left side.
  return animation.GetMaxFrame() == 0 ? -1 : frame % animation.GetMaxFrame();
}

// The frame that is about to be drawn without the caller naming one.
int TakeCurrentFrame(Seb& animation) {
  // The Draw forms without a frame come through here; the Render ones read `GetCurFrame` directly.
  animation.PushThisFrameRender();
  return animation.GetCurFrame();
}

// Draws a frame layer by layer in runs that share a depth, each run's own depth added to the
// caller's. With depth 10, a run of depth 2 over layers 0 to 3 sets 12 and draws four layers, the
// last one included. The depth of the final run stays set on `g`.
template <typename DrawLayer>
void DrawByDepth(Graphics& g, Seb& animation, float depth, int frame, DrawLayer drawLayer) {
  for (const DepthInfo& run : animation.GetDepthInfo(frame, /*scale=*/1, /*defaultDepth=*/0)) {
    g.SetDepth(run.depth + depth);
    for (int layer = run.start; layer <= run.GetLast(); ++layer) drawLayer(layer);
  }
}

}  // namespace

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int sebId) {
  DrawSeb(g, x, y, sebId, TakeCurrentFrame(Deref(seb[sebId])));
}

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int sebId, int frame, int layer) {
  const Seb& animation = Deref(seb[sebId]);
  if (animation.GetMaxFrame() == 0) return;
  animation.DrawFrame(g, x, y, img, &CustomImages, Wrapped(frame, animation), layer);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int sebId, int anchor) {
  DrawSebAnchor(g, x, y, sebId, TakeCurrentFrame(Deref(seb[sebId])), anchor);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int sebId, int frame,
                                    int anchor) {
  DrawSebAnchor(g, x, y, sebId, frame, Seb::kAllLayers, anchor);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int sebId, int frame, int layer,
                                    int anchor) {
  Seb& animation = Deref(seb[sebId]);
  // Wrapped before the anchor is computed, as `GetSebAnchorPosition` takes the frame as given; the
  // second wrapping in `DrawSeb` then changes nothing.
  frame = Wrapped(frame, animation);
  if (frame < 0) return;
  // Computed at the origin, so that the result is a pure shift; x and y come in once, through
  // `DrawSeb`.
  const PointF offset = GetSebAnchorPosition(0, 0, sebId, frame, anchor);
  animation.SetOffset(offset.X, offset.Y);
  // The offset is stored in the animation, which other draws share, so it must be cleared even if
  // drawing throws.
  const ScopeExit clear([&] { animation.ClearOffset(); });
  DrawSeb(g, x, y, sebId, frame, layer);
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int sebId) {
  RenderSeb(g, x, y, depth, sebId, Deref(seb[sebId]).GetCurFrame());
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int sebId, int frame) {
  DrawByDepth(g, Deref(seb[sebId]), depth, frame,
              [&](int layer) { DrawSeb(g, x, y, sebId, frame, layer); });
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int sebId, int frame,
                                int layer) {
  // One depth holds for the whole call, where the form without a layer adds the animation's own
  // depths.
  g.SetDepth(depth);
  DrawSeb(g, x, y, sebId, frame, layer);
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId,
                                      int anchor) {
  RenderSebAnchor(g, x, y, depth, sebId, Deref(seb[sebId]).GetCurFrame(), anchor);
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId,
                                      int frame, int anchor) {
  DrawByDepth(g, Deref(seb[sebId]), depth, frame,
              [&](int layer) { DrawSebAnchor(g, x, y, sebId, frame, layer, anchor); });
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId,
                                      int frame, int layer, int anchor) {
  g.SetDepth(depth);
  DrawSebAnchor(g, x, y, sebId, frame, layer, anchor);
}

PointF ResourceManager::GetSebAnchorPosition(float x, float y, int sebId, int frame,
                                             int anchor) const {
  const Rect bounds = Deref(seb[sebId]).GetBoundingRect(frame);
  // Taking off the rectangle's own origin makes the anchor apply to the frame's bounds and not to
  // the animation's origin: with x = 100 and bounds.X = -8, 108 is passed.
  const Vec2 corner =
      Graphics::GetAnchorPositionF(x - bounds.X, y - bounds.Y, bounds.Width, bounds.Height, anchor);
  return {corner.x, corner.y, 0};
}

}  // namespace fw
