/*
 * Builds the text forms of the shapes. Each ToString passes its empty flag and its named numbers
 * to one helper, which does the formatting. The template bodies live only here, so the int and
 * float forms are instantiated at the end for other files to link against; a new shape template
 * needs its lines there too.
 */
#include "framework/base/geometry.h"

namespace fw {
namespace {

// A Point of 1, 2, 3 gives "( X:1 Y:2 H:3 )". Callers must name T, since nested braces offer no
// type to deduce it from.
template <typename T>
String Describe(bool empty, std::initializer_list<std::pair<const char*, T>> fields) {
  if (empty) return "null";
  String text = "(";
  for (const auto& [name, value] : fields) text += String(" ") + name + ":" + value;
  return text + " )";
}

}  // namespace

template <typename T>
String BasicPoint<T>::ToString() const {
  return Describe<T>(this->IsEmpty(), {{"X", X}, {"Y", Y}, {"H", H}});
}

// Not a template, so it needs no instantiation below.
String Location::ToString() const {
  return Describe<int>(IsEmpty(), {{"Xi", Xi}, {"Yi", Yi}, {"Hi", Hi}});
}

template <typename T>
String BasicSize<T>::ToString() const {
  return Describe<T>(this->IsEmpty(), {{"Width", Width}, {"Height", Height}});
}

template <typename T>
String BasicRect<T>::ToString() const {
  return Describe<T>(this->IsEmpty(), {{"X", X}, {"Y", Y}, {"Width", Width}, {"Height", Height}});
}

template <typename T>
String BasicPadding<T>::ToString() const {
  return Describe<T>(this->IsEmpty(),
                     {{"Left", Left}, {"Top", Top}, {"Right", Right}, {"Bottom", Bottom}});
}

template <typename T>
String BasicCircle<T>::ToString() const {
  return Describe<T>(this->IsEmpty(), {{"X", X()}, {"Y", Y()}, {"H", H()}, {"Radius", Radius}});
}

template <typename T>
String BasicCylinder<T>::ToString() const {
  return Describe<T>(
      this->IsEmpty(),
      {{"X", X()}, {"Y", Y()}, {"H", H()}, {"Height", Height}, {"Radius", Radius()}});
}

template struct BasicPoint<int>;
template struct BasicPoint<float>;
template struct BasicSize<int>;
template struct BasicSize<float>;
template struct BasicRect<int>;
template struct BasicRect<float>;
template struct BasicPadding<int>;
template struct BasicPadding<float>;
template struct BasicCircle<int>;
template struct BasicCircle<float>;
template struct BasicCylinder<int>;
template struct BasicCylinder<float>;

}  // namespace fw
