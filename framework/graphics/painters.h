// The inside of Graphics, for its own source files.
#pragma once

#include "framework/graphics/graphics.h"
#include "framework/graphics/image_painter.h"
#include "framework/graphics/polygon_painter.h"
#include "framework/graphics/text_painter.h"

namespace fw {

struct Graphics::Painters {
  explicit Painters(Graphics& g) : polygons(g), images(g), text(g) {}

  PolygonPainter polygons;
  ImagePainter images;
  TextPainter text;
};

// Removes and returns the top of a stack, if it has one.
template <typename Entry>
std::optional<Entry> PopFrom(std::vector<Entry>& stack) {
  if (stack.empty()) return std::nullopt;
  const Entry top = stack.back();
  stack.pop_back();
  return top;
}

}  // namespace fw
