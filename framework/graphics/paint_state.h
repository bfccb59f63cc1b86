#pragma once

#include "platform/gpu/gpu.h"

namespace fw {

using ColorF = platform::Color;

// A pixel operator with the shares, out of 255, that source and destination have in it.
struct RenderMode {
  enum Operator : int { REPL, ADD, SUB };
  static constexpr int FULL = 255;

  int op = REPL;
  int src = FULL;
  int dst = 0;

  // Ratios of an addition that sum to 256 are taken to mean 255.
  static constexpr RenderMode Make(int op, int src, int dst) {
    const bool oneTooMany = op == ADD && src + dst == FULL + 1;
    return {op, src, oneTooMany ? dst - 1 : dst};
  }
  constexpr bool IsReplace() const {
    return src >= FULL && (op == REPL || (op == ADD && dst == 0));
  }
  constexpr bool IsTranslucent() const { return src + dst == FULL; }

  bool operator==(const RenderMode&) const = default;
};

// What is done to the colours of a draw before they meet the destination.
struct BlendMode {
  enum Kind : int { NONE, COLOR, LIGHT, GRAYSCALE };

  int mode = NONE;
  int argb = 0;
  ColorF color = {0, 0, 0, 0};
};

// The part of a drawing context's state that decides the passes and materials of a draw.
struct PaintState {
  RenderMode render;
  BlendMode blend;
  int renderQueue = 0;
  bool gui = false;  // draws reach the screen at once instead of being batched
  bool clipEnable = false;
  bool setFigureClip = false;  // draws write the stencil instead of colour
  bool figureClipMask = false;
};

}  // namespace fw
