#pragma once

#include <array>

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

// Frames, boxes and gradients.
namespace game::Shape {

// One of the three columns, or rows, of a nine-slice frame. Only the middle one is stretched.
struct Slice {
  float start = 0;
  float length = 0;
  int sourceStart = 0;
  int sourceLength = 0;
};
std::array<Slice, 3> SliceAxis(float start, float length, int sourceStart, int sourceLength);
void DrawSlice(Graphics& g, const ImagePtr& image, const Slice& column, const Slice& row);

// Cuts the source into three by three equal cells. A swidth of -1 takes the whole image's size.
void DrawNineSlice(Graphics& g, const ImagePtr& image, float x, float y, float width, float height,
                   int u = 0, int v = 0, int swidth = -1, int sheight = -1);

// A frame whose sides are `edge` units deep, at their own size, around the stretched middle of
// the image, so that a frame drawn smaller than its picture keeps its outline whole.
void DrawFramed(Graphics& g, const ImagePtr& image, float x, float y, float width, float height,
                int edge);

// One-unit outlines from the outside in. In a box the last colour fills, unless it is transparent.
void DrawBox(Graphics& g, float x, float y, float w, float h, const Array<int>& colors);
void DrawRect(Graphics& g, float x, float y, float w, float h, const Array<int>& colors);

// In opaque bands that are `step` thick.
void FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                        int step);
void FillGradationRectH(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                        int step);

}  // namespace game::Shape
