// The stream forms of the base library's values, which lie here because it knows no streams.

#include "framework/base/fixed_float.h"
#include "framework/base/geometry.h"
#include "framework/base/jstring.h"
#include "framework/base/string_util.h"
#include "framework/codec/jar_inflater.h"
#include "framework/codec/stream_util.h"

namespace fw {
namespace {

void WriteField(OutputStream& stream, int value) { StreamUtil::WriteInt(stream, value); }
void WriteField(OutputStream& stream, float value) { StreamUtil::WriteFloat(stream, value); }
void ReadField(InputStream& stream, int& value) { value = StreamUtil::ReadInt(stream); }
void ReadField(InputStream& stream, float& value) { value = StreamUtil::ReadFloat(stream); }

}  // namespace

template <typename Shape>
void GeometryValue<Shape>::Serialize(OutputStream& stream) const {
  if (empty_) ThrowNullReference();
  for (const auto* field : Shape::Fields(static_cast<const Shape&>(*this)))
    WriteField(stream, *field);
}

template <typename Shape>
void GeometryValue<Shape>::Deserialize(InputStream& stream) {
  for (auto* field : Shape::Fields(static_cast<Shape&>(*this))) ReadField(stream, *field);
}

template class GeometryValue<Point>;
template class GeometryValue<PointF>;
template class GeometryValue<Location>;
template class GeometryValue<Size>;
template class GeometryValue<SizeF>;
template class GeometryValue<Rect>;
template class GeometryValue<RectF>;
template class GeometryValue<Padding>;
template class GeometryValue<PaddingF>;
template class GeometryValue<Circle>;
template class GeometryValue<CircleF>;
template class GeometryValue<Cylinder>;
template class GeometryValue<CylinderF>;

void Vector3D::Serialize(OutputStream& stream) const {
  for (const float component : {x_, y_, z_}) WriteField(stream, component);
}

void Vector3D::Deserialize(InputStream& stream) {
  for (float* component : {&x_, &y_, &z_}) ReadField(stream, *component);
}

void FixedFloat::Serialize(OutputStream& stream) const { StreamUtil::WriteLong(stream, value_); }

void FixedFloat::Deserialize(InputStream& stream) { value_ = StreamUtil::ReadLong(stream); }

Array<String> StringUtil::LoadStringArray(InputStream& stream, bool zeroSkip) {
  return Split(JString::New(StreamUtil::Read(stream)), "\n", false, zeroSkip, false);
}

std::optional<Array<String>> StringUtil::LoadStringArray(JarInflater& jar, const String& fileName,
                                                         bool zeroSkip) {
  auto stream = jar.GetInputStream(fileName);
  if (!stream) return std::nullopt;
  return LoadStringArray(*stream, zeroSkip);
}

}  // namespace fw
