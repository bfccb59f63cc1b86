#pragma once

#include <span>

#include "framework/base/vector3d.h"
#include "framework/graphics/matrix.h"
#include "game/core/prelude.h"

// Plane geometry. Angles are degrees, clockwise from straight up. A point of contact is handed back
// as (x, 0, y).
namespace game::Util {

// Whether a segment meets the arc that runs clockwise from arc1 to arc2 round (cx, cy).
bool CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float cr,
                     float arc1x, float arc1y, float arc2x, float arc2y, Vector3D* cross = nullptr);
bool CheckHitLineArc(float x1, float y1, float x2, float y2, float cx, float cy, float cr,
                     float startAngle, float arcAngle, Vector3D* cross = nullptr);
// Whether two circles touch while each moves by its v.
bool CheckHitCircle(float x1, float y1, float vx1, float vy1, float radius1, float x2, float y2,
                    float vx2, float vy2, float radius2, Vector3D* cross = nullptr);

// The polygons are convex. The edge that closes each is not tested for crossings.
bool IsContainPoint(std::span<const Vec2> polygon, float x, float z);
bool CheckContainPolygons(std::span<const Vec2> polygon1, std::span<const Vec2> polygon2);
// Each two points are a segment.
bool CheckHitLines(std::span<const Vec2> points1, std::span<const Vec2> points2);
// Touching counts.
bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                       float b2y);
bool CheckHitLinePoint(int x, int y, int x1, int y1, int x2, int y2);
// Whether p lies within r of the endless line through (x, y) along v.
bool CheckHitCylinder(float x, float y, float vx, float vy, float r, float px, float py);

float GetDistanceSq(float x1, float y1, float x2, float y2);
Vec2 GetTriangleCenter(float x1, float y1, float x2, float y2, float x3, float y3);
Vec2 GetNormalVector(float x1, float y1, float x2, float y2);
float GetVectorScaleSq(const Array<float>& vec);
float GetVectorScale(const Array<float>& vec);
// 0 to 180; 0 when either vector is nearly nothing.
float VecToAngle(float x1, float y1, float z1, float x2, float y2, float z2);
// Into 0 to 360.
float AdjustAngle(float angle);
int AdjustAngle(int angle);
Vec2 RotatePoint(float x, float y, float angle);
// The foot of p on the line a1-a2, in a plane whose x is halved; nothing when a1 is a2.
std::optional<Vec2i> GetCrossIsometriPlane(int a1x, int a1y, int a2x, int a2y, int px, int py);

}  // namespace game::Util
