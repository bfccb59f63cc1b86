// Splitting a frame into depth runs at its invisible markers, and drawing by them.
#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "framework/media/seb_data.h"

namespace fw {
namespace {

// Expects run.scale to be set, as the lines are made with it. The depth becomes the smallest of
// the line values at even indexes and the one at DLINE_X1.
void StartAtHiddenLine(DepthInfo& run, const Sprite& marker) {
  run.CreateDepthLines(marker, run.scale);
  run.depth = run.depthLines[DepthInfo::DLINE_X1];
  for (size_t i = 0; i < run.depthLines.size(); i += 2) {
    run.depth = std::min(run.depth, run.depthLines[i]);
  }
}

// A marker one unit high gives its depth by its Y, any other by its height: at scale 2, Y 12 with
// H 1 gives 24, and H 30 gives 60. A value equal to ignoreDepth leaves the default depth in place.
// The run's point, where DepthMethod is asked when drawing, is the middle of the marker's bottom
// row.
void StartAtMarkerRect(DepthInfo& run, const Sprite& marker, int ignoreDepth) {
  const int value = marker.H() == 1 ? marker.Y() : marker.H();
  run.isDefaultDepth = value == ignoreDepth;
  if (!run.isDefaultDepth) run.depth = value * run.scale;
  run.x = marker.X() + marker.W() / 2;
  run.y = marker.Y() + marker.H() - 1;
}

// run.length must be set already, since GetLast ends the loop. With nothing visible the run keeps
// the rectangle it had; otherwise each side is one larger than the bounds, so width 16 becomes 17.
void MeasureRun(DepthInfo& run, const Array<Sprite>& sprites) {
  BoundsBuilder builder;
  for (int layer = run.start; layer <= run.GetLast(); ++layer) {
    if (sprites[layer].IsVisible()) builder.Add(sprites[layer]);
  }
  if (builder.IsEmpty()) return;
  const Rect bounds = builder.Bounds();
  run.SetBoundingRect(bounds.X, bounds.Y, bounds.Width + 1, bounds.Height + 1);
}

}  // namespace

// A marker ends the run before it and sets the depth of the one after it; layers ahead of the
// first marker get the default depth. Sprite, sprite, marker, invisible, sprite gives one run of
// layers 0 to 1 and one of layer 4.
std::vector<DepthInfo> Seb::BuildDepthRuns(int frame, int scale, int defaultDepth,
                                           int ignoreDepth) const {
  const Array<Sprite> sprites = GetSprites(frame);
  const DepthInfo defaultRun{.depth = defaultDepth * scale, .scale = scale, .isDefaultDepth = true};
  std::vector<DepthInfo> runs;
  DepthInfo run = defaultRun;
  const auto endRunBefore = [&](int layer) {
    run.length = layer - run.start;
    // Two markers in a row, or a marker with only invisible layers after it, leave an empty run,
    // which is dropped.
    if (run.length <= 0) return;
    MeasureRun(run, sprites);
    runs.push_back(run);
  };

  for (int layer = 0; layer < sprites.Length(); ++layer) {
    const Sprite& sprite = sprites[layer];
    if (sprite.IsDepthMarker()) {
      endRunBefore(layer);
      run = defaultRun;
      run.start = layer + 1;
      if (sprite.TexId() == TEXID_HIDELINE) {
        StartAtHiddenLine(run, sprite);
      } else {
        StartAtMarkerRect(run, sprite, ignoreDepth);
      }
    } else if (layer == run.start && !sprite.IsVisible()) {
      // Only invisible layers at the head of a run are trimmed. Later ones stay inside, as a run
      // is one unbroken span.
      ++run.start;
    }
  }
  endRunBefore(sprites.Length());
  return runs;
}

const std::vector<DepthInfo>& Seb::GetDepthInfo(int frame, int scale) {
  return GetDepthInfo(frame, scale, defaultDepth_);
}

const std::vector<DepthInfo>& Seb::GetDepthInfo(int frame, int scale, int defaultDepth,
                                                int ignoreDepth) {
  static const std::vector<DepthInfo> kNone;
  const int index = GetFlipFrame(frame);
  if (index < 0 || index >= GetMaxFrame()) return kNone;

  auto known = depthInfoList_.find(index);
  if (known == depthInfoList_.end()) {
    known = depthInfoList_.emplace(index, BuildDepthRuns(index, scale, defaultDepth, ignoreDepth))
                .first;
  }
  // Runs are rescaled in place, so a reference handed out earlier shows the new scale too: depth
  // 24 at scale 2 becomes 36 at scale 3. A frame's runs change scale together, so a first one that
  // matches ends the loop.
  for (DepthInfo& run : known->second) {
    if (run.scale == scale) break;
    run.depth = Div(run.depth, run.scale) * scale;
    run.scale = scale;
  }
  return known->second;
}

void Seb::RenderByDepth(Graphics& g, const PointF& pos, std::optional<float> depth, int frame,
                        int layer, const std::function<void(int layer)>& drawLayer) {
  const float baseDepth = depth.value_or(pos.Y);
  // A single layer skips the runs, so neither their depths nor DepthMethod affects it.
  if (layer != kAllLayers) {
    g.SetDepth(baseDepth);
    drawLayer(layer);
    return;
  }
  // The shift puts the given depth in place of DepthMethod's value at pos and keeps the distances
  // between runs. Given 50, with 40 at pos and 46 at a run's point, that run is drawn at 56.
  const float shift = DepthMethod && depth ? *depth - DepthMethod(pos.X, pos.Y) : 0;
  for (const DepthInfo& run : GetDepthInfo(frame, 1)) {
    g.SetDepth(DepthMethod ? DepthMethod(pos.X + run.x, pos.Y + run.y) + shift
                           : baseDepth + run.depth);
    for (int i = run.start; i <= run.GetLast(); ++i) drawLayer(i);
  }
}

void Seb::Render(Graphics& g, float x, float y, int frame) { Render(g, PointF(x, y, 0), frame); }

void Seb::Render(Graphics& g, float x, float y, float depth, int frame) {
  Render(g, PointF(x, y, 0), depth, frame);
}

void Seb::Render(Graphics& g, const PointF& pos, int frame) {
  RenderLayer(g, pos, frame, kAllLayers);
}

void Seb::Render(Graphics& g, const PointF& pos, float depth, int frame) {
  RenderLayer(g, pos, depth, frame, kAllLayers);
}

void Seb::Render(Graphics& g, const PointF& pos, float depth, int frame, const DepthInfo& run) {
  g.SetDepth(DepthMethod ? DepthMethod(pos.X + run.x, pos.Y + run.y) : run.depth + depth);
  for (int i = run.start; i <= run.GetLast(); ++i) Draw(g, pos.X, pos.Y - pos.H, frame, i);
}

void Seb::RenderLayer(Graphics& g, float x, float y, int frame, int layer) {
  RenderLayer(g, PointF(x, y, 0), frame, layer);
}

void Seb::RenderLayer(Graphics& g, float x, float y, float depth, int frame, int layer) {
  RenderLayer(g, PointF(x, y, 0), depth, frame, layer);
}

void Seb::RenderLayer(Graphics& g, const PointF& pos, int frame, int layer) {
  // Passing no depth differs from passing pos.Y: with DepthMethod set, its values are then used
  // unshifted. H lifts the picture only, while the depth still follows Y.
  RenderByDepth(g, pos, std::nullopt, frame, layer,
                [&](int i) { Draw(g, pos.X, pos.Y - pos.H, frame, i); });
}

void Seb::RenderLayer(Graphics& g, const PointF& pos, float depth, int frame, int layer) {
  RenderByDepth(g, pos, depth, frame, layer,
                [&](int i) { Draw(g, pos.X, pos.Y - pos.H, frame, i); });
}

void Seb::RenderAnchor(Graphics& g, float x, float y, float depth, int anchor) {
  RenderAnchor(g, PointF(x, y, 0), depth, anchor);
}

void Seb::RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int anchor) {
  RenderAnchor(g, PointF(x, y, 0), depth, frame, anchor);
}

void Seb::RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int layer,
                       int anchor) {
  RenderAnchor(g, PointF(x, y, 0), depth, frame, layer, anchor);
}

void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int anchor) {
  // Comes first because it may set currentFrame_ back to 0, and the next call reads it.
  PushThisFrameRender();
  RenderAnchor(g, pos, depth, currentFrame_, anchor);
}

void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int anchor) {
  RenderAnchor(g, pos, depth, frame, kAllLayers, anchor);
}

void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int layer,
                       int anchor) {
  // The depth is worked out at pos itself, before the anchor moves the drawing.
  RenderByDepth(g, pos, depth, frame, layer,
                [&](int i) { DrawAnchor(g, pos.X, pos.Y - pos.H, frame, i, anchor); });
}

}  // namespace fw
