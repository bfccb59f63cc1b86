// Where the vertex program puts a draw's points, and what their triangles reach and cover: the
// questions that the GL layer, the held frames, the compositor and the framework's covers ask of
// vertices before anything is drawn.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/gpu.h"

namespace platform {

// Where the vertex program puts a point, in pixels: the transform's first two rows; and its depth,
// the third.
float PlacedX(const Vertex& vertex, const Transform& transform);
float PlacedY(const Vertex& vertex, const Transform& transform);
float PlacedZ(const Vertex& vertex, const Transform& transform);

// An upright quad as placed, and the texture coordinates along its sides: u along x, v along y.
struct PlacedQuad {
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;
  float uLeft = 0;
  float uRight = 0;
  float vBottom = 0;
  float vTop = 0;
};

// None unless there are four corners and each lies on a corner of their box, with u changing only
// across and v only up, as an upright picture's do. The box may have no area.
std::optional<PlacedQuad> PlaceQuad(std::span<const Vertex> corners, const Transform& transform);

// The nearest and farthest depths at which the vertex program puts these points. A point whose
// depth is not a number could lie at any.
struct DepthBounds {
  float nearest = 0;
  float farthest = 0;
};
DepthBounds DepthBoundsOf(std::span<const Vertex> vertices, const Transform& transform);

// The pixels of a target of this size that triangles or lines through these points, placed by the
// transform as the vertex program places them, can touch. A pixel is added on every side for the
// rasteriser's rounding.
PixelRect ReachOf(std::span<const Vertex> vertices, const Transform& transform, int width,
                  int height);

// The whole pixels that a quad of two triangles, (0 1 2) and (0 2 3), covers exactly: none when
// its placed corners are not those of an upright rectangle on pixel edges.
std::optional<PixelRect> PixelRectangleOf(std::span<const Vertex> vertices,
                                          std::span<const uint32_t> indices,
                                          const Transform& transform);
// The pixels that lie wholly inside such a quad, on whole pixels or not.
std::optional<PixelRect> InnerPixelsOf(std::span<const Vertex> vertices,
                                       std::span<const uint32_t> indices,
                                       const Transform& transform);
// The same for each quad of a call of such quads that do not overlap one another, so that none
// covers a pixel of another; none for any other call, or one of more quads than are compared.
inline constexpr size_t kMostQuadsCompared = 64;
std::optional<std::vector<PixelRect>> InnerPixelsOfQuads(std::span<const Vertex> vertices,
                                                         std::span<const uint32_t> indices,
                                                         const Transform& transform);

// The corners of the nth quad of a call whose triangles pair into quads, (0 1 2) and (0 2 3)
// each; none where they do not. In the order of `kQuadTriangles`, they are a quad of their own.
inline constexpr std::array<uint32_t, 6> kQuadTriangles = {0, 1, 2, 0, 2, 3};
std::optional<std::array<Vertex, 4>> QuadCorners(std::span<const Vertex> vertices,
                                                 std::span<const uint32_t> indices, size_t nth);

// The pixels that the triangles, three indices each or three vertices where there are none, cover
// within `bounds` once placed, in fractions of a pixel; a triangle with a corner that is not a
// number covers none. None where an index names no vertex.
std::optional<double> AreaOfTriangles(std::span<const Vertex> vertices,
                                      std::span<const uint32_t> indices, const Transform& transform,
                                      const PixelRect& bounds);
// The pixels that lines, two indices or vertices each, light: one for each step along the longer
// axis. None where an index names no vertex.
std::optional<double> LengthOfLines(std::span<const Vertex> vertices,
                                    std::span<const uint32_t> indices, const Transform& transform);

}  // namespace platform
