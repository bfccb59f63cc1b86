/*
 * Converts points between a flat top view, its isometric projection and cell numbers, in integer
 * arithmetic. An isometric point is first turned back into the top view, where a cell is a plain
 * rectangle, and then divided by the cell steps.
 */
#include "framework/entities/math/coordinate.h"

#include "framework/base/numbers.h"

namespace ecs::math {

math::Vector2D<int> Coordinate::cacheIsometricToCellLocation_;
math::Vector2D<int> Coordinate::cacheCellLocationToIsometric_;
math::Vector2D<int> Coordinate::cacheTopViewToCellLocation_;

int Coordinate::TopViewToIsometricX(int topX, int topY) { return topX - topY; }

int Coordinate::TopViewToIsometricY(int topX, int topY) { return (topX + topY) / 2; }

// Undoes the projection up to the lost halves: top (3, 0) projects to (3, 1) and comes back as (2,
// 0).
int Coordinate::IsometricToTopViewX(int isoX, int isoY) { return isoY + isoX / 2; }

int Coordinate::IsometricToTopViewY(int isoX, int isoY) { return isoY - isoX / 2; }

const math::Vector2D<int>& Coordinate::TopViewToCellLocation(float x, float y, int stepX,
                                                             int stepY) {
  cacheTopViewToCellLocation_.x = fw::Div(fw::ToInt(x), stepX);
  cacheTopViewToCellLocation_.y = fw::Div(fw::ToInt(y), stepY);
  return cacheTopViewToCellLocation_;
}

const math::Vector2D<int>& Coordinate::IsometricToCellLocation(float x, float y, int topStepX,
                                                               int topStepY) {
  const int ix = fw::ToInt(x);
  const int iy = fw::ToInt(y);
  // Half a step moves the border between cells 0 and 1 to the middle of the step: with a step of
  // 32, top x 15 gives 31 / 32 = 0 and 16 gives 32 / 32 = 1.
  const int topX = IsometricToTopViewX(ix, iy) + topStepX / 2;
  const int topY = IsometricToTopViewY(ix, iy) + topStepY / 2;
  const math::Vector2D<int>& cell = TopViewToCellLocation(topX, topY, topStepX, topStepY);
  cacheIsometricToCellLocation_.x = cell.x;
  cacheIsometricToCellLocation_.y = cell.y;
  return cacheIsometricToCellLocation_;
}

const math::Vector2D<int>& Coordinate::CellLocationToIsometric(int xi, int yi, int stepX,
                                                               int stepY) {
  cacheCellLocationToIsometric_.x = xi * stepX - yi * stepY;
  cacheCellLocationToIsometric_.y = (xi * stepX + yi * stepY) / 2;
  return cacheCellLocationToIsometric_;
}

}  // namespace ecs::math
