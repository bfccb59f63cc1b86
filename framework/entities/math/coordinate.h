// Conversions between the top view, the isometric view and cell coordinates. Divisions round
// towards zero, float arguments are truncated first, and a step of 0 throws. Each conversion
// that answers a vector answers its own shared one, overwritten by its next call.
#pragma once

#include "framework/entities/math/math_values.h"

namespace ecs::math {

struct Coordinate {
  static int TopViewToIsometricX(int topX, int topY);
  static int TopViewToIsometricY(int topX, int topY);
  static int IsometricToTopViewX(int isoX, int isoY);
  static int IsometricToTopViewY(int isoX, int isoY);

  static const math::Vector2D<int>& TopViewToCellLocation(float x, float y, int stepX, int stepY);
  // Also overwrites the vector of TopViewToCellLocation.
  static const math::Vector2D<int>& IsometricToCellLocation(float x, float y, int topStepX,
                                                            int topStepY);
  static const math::Vector2D<int>& CellLocationToIsometric(int xi, int yi, int stepX, int stepY);

 private:
  static math::Vector2D<int> cacheIsometricToCellLocation_;
  static math::Vector2D<int> cacheCellLocationToIsometric_;
  static math::Vector2D<int> cacheTopViewToCellLocation_;
};

}  // namespace ecs::math
