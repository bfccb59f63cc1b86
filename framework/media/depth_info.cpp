/*
 * Keeps a layer run's bounding rectangle and turns a hidden-line marker into flat depth lines,
 * four ints to a line.
 */
#include "framework/media/depth_info.h"

namespace fw {

void DepthInfo::SetBoundingRect(int left, int top, int width, int height) {
  bound = Rect(left, top, width, height);
}

Rect DepthInfo::GetBoundingRect(int dx, int dy) const {
  return {bound.X + dx, bound.Y + dy, bound.Width, bound.Height};
}

void DepthInfo::CreateDepthLines(const Sprite& marker, int yScale) {
  depthLines.clear();
  const auto addLine = [&](int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    depthLines.insert(depthLines.end(), {marker.X(), marker.Y() * yScale, marker.X() + dx,
                                         (marker.Y() + dy) * yScale});
  };
  addLine(marker.U(), marker.V());
  addLine(marker.W(), marker.H());
  // With no line to take, a single all-zero line is stored, so the list is not empty after this
  // call.
  if (depthLines.empty()) depthLines.resize(DLINE_SIZE);
}

}  // namespace fw
