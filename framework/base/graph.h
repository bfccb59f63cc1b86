// Curves that move a value over a number of frames.
#pragma once

#include <array>
#include <cstdint>

namespace fw::Graph {

// The value at `frame` of a move from v0 (frame 0) to v1 (frame `length`), never outside the two.
// `edging` is in percent: 0 is linear, 100 starts fast and comes to rest, -100 starts at rest.
int Easing(int v0, int v1, int length, int frame, int edging);
int64_t Easing(int64_t v0, int64_t v1, int64_t length, int64_t frame, int edging);
float Easing(float v0, float v1, float length, float frame, float edging);

// A move that slows down by the same amount each frame and arrives at frame `length`.
int Lerp(int v1, int v2, int length, int frame);

inline constexpr int kBezierEnd = 4096;

// {x, y} of a quadratic curve at t, which runs from 0 to kBezierEnd.
std::array<int, 2> Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t);
std::array<float, 2> BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int t);

}  // namespace fw::Graph
