#pragma once

#include <vector>

#include "framework/base/geometry.h"
#include "framework/media/sprite.h"

namespace fw {

// A run of consecutive layers of one frame that are drawn at the same depth.
struct DepthInfo {
  enum : int { DLINE_X1, DLINE_Y1, DLINE_X2, DLINE_Y2, DLINE_SIZE };

  int GetLast() const { return start + length - 1; }
  void SetBoundingRect(int left, int top, int width, int height);
  Rect GetBoundingRect(int dx, int dy) const;
  // Takes the one or two lines of a hidden-line marker, with y multiplied by `yScale`.
  void CreateDepthLines(const Sprite& marker, int yScale);

  int depth = 0;  // already multiplied by `scale`
  int x = 0;      // the foot of a marker rectangle
  int y = 0;
  int scale = 1;
  int start = 0;
  int length = 0;
  bool isDefaultDepth = false;
  Rect bound{0, 0, 0, 0};
  std::vector<int> depthLines;
};

}  // namespace fw
