/*
 * Writes and reads each shape by walking the list of field pointers that its own Fields function
 * supplies. One pair of templates serves the shapes, and the named constants below bind it to
 * concrete types; vectors and the old scaled form have functions of their own.
 */
#pragma once

// Geometry values as fixed sequences of numbers. The empty flag is never stored: an empty value
// is written as its fields stand, and what is read is not empty.

#include "framework/base/fixed_float.h"
#include "framework/base/geometry.h"
#include "framework/codec/stream_arrays.h"

namespace fw::StreamUtil {

// The order that Fields gives is the stored order, with no tags between the values. Changing that
// order or a field's type makes data that is already stored read wrongly.
template <typename Shape>
void WriteShape(OutputStream& os, const Shape& shape) {
  for (const auto* field : Shape::Fields(shape)) WriteTyped(os, *field);
}

template <typename Shape>
Shape ReadShape(InputStream& stream) {
  Shape shape;
  // The declared type of the field selects the reader, so the bytes taken match those that
  // WriteShape put out for the same field.
  for (auto* field : Shape::Fields(shape))
    *field = ReadTyped<std::decay_t<decltype(*field)>>(stream);
  return shape;
}

// These are constant function pointers, called like functions, with the template argument already
// fixed.
constexpr auto WritePoint = WriteShape<Point>;
constexpr auto ReadPoint = ReadShape<Point>;
constexpr auto WritePointF = WriteShape<PointF>;
constexpr auto ReadPointF = ReadShape<PointF>;
constexpr auto WriteLocation = WriteShape<Location>;
constexpr auto ReadLocation = ReadShape<Location>;
constexpr auto WriteCircle = WriteShape<Circle>;
constexpr auto ReadCircle = ReadShape<Circle>;
constexpr auto WriteCircleF = WriteShape<CircleF>;
constexpr auto ReadCircleF = ReadShape<CircleF>;
constexpr auto WriteCylinder = WriteShape<Cylinder>;
constexpr auto ReadCylinder = ReadShape<Cylinder>;
constexpr auto WriteCylinderF = WriteShape<CylinderF>;
constexpr auto ReadCylinderF = ReadShape<CylinderF>;
constexpr auto WriteRect = WriteShape<Rect>;
constexpr auto ReadRect = ReadShape<Rect>;
constexpr auto WriteRectF = WriteShape<RectF>;
constexpr auto ReadRectF = ReadShape<RectF>;
constexpr auto WriteSize = WriteShape<Size>;
constexpr auto ReadSize = ReadShape<Size>;
constexpr auto WriteSizeF = WriteShape<SizeF>;
constexpr auto ReadSizeF = ReadShape<SizeF>;
// Not a shape: the number passes through WriteTyped to its own Serialize, with no presence byte.
constexpr auto WriteFixedFloat = WriteTyped<FixedFloat>;
constexpr auto ReadFixedFloat = ReadTyped<FixedFloat>;

inline void WriteVector3D(OutputStream& os, const Vector3D& vector) { vector.Serialize(os); }

inline Vector3D ReadVector3D(InputStream& stream) {
  Vector3D vector;
  vector.Deserialize(stream);
  return vector;
}

// Takes twelve bytes, one scaled int for each axis in the order x, y, z: 15000, 0, -5000 gives
// 1.5, 0, -0.5.
inline Vector3D ReadVector3D_iOS_OLD(InputStream& stream) {
  Vector3D vector;
  for (float* axis : {&vector.x_, &vector.y_, &vector.z_}) *axis = ReadFloat_iOS_OLD(stream);
  return vector;
}

}  // namespace fw::StreamUtil
