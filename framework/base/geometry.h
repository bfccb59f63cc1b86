// Small geometry values, each in an int and a float form. A value can be "empty" in place of being
// absent; a default-made one is a plain zero, not empty. X runs across, Y in depth, H is height.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>

#include "framework/base/types.h"
#include "framework/base/vector3d.h"

namespace fw {

class InputStream;
class OutputStream;

// What all shapes share. Shape::Fields(shape) lists the numbers in the order of the stream form.
template <typename Shape>
class GeometryValue {
 public:
  constexpr bool IsEmpty() const { return empty_; }
  // Tells present from empty, not zero from non-zero: a default-made Point is true.
  constexpr explicit operator bool() const { return !empty_; }

  // Writes the numbers big-endian, and no flag. An empty value throws NullReferenceException.
  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

  // All empty values are equal. The int and the float form of a shape cannot be compared.
  template <std::same_as<Shape> Other>
  friend constexpr bool operator==(const Other& a, const Other& b) {
    // The flag decides first; the numbers of an empty value are not looked at.
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() == b.IsEmpty();
    // Fields returns pointers into the shape, so the loop must compare what they point to.
    // Comparing the arrays themselves would compare addresses.
    const auto left = Shape::Fields(a);
    const auto right = Shape::Fields(b);
    for (size_t i = 0; i < left.size(); ++i) {
      // A NaN differs from itself, so a shape that holds one is not equal even to its own copy.
      if (*left[i] != *right[i]) return false;
    }
    return true;
  }

 protected:
  constexpr GeometryValue() = default;
  constexpr explicit GeometryValue(bool empty) : empty_(empty) {}

 private:
  // Private, so a shape passes it through the constructor. That is why each Set builds a new value
  // with the old flag instead of assigning only the numbers.
  bool empty_ = false;
};

namespace geometry_detail {

// Int to float is implicit; float to int must be asked for, and truncates.
template <typename To>
inline constexpr bool kNarrows = std::integral<To>;

// Only float to int goes through ToInt; the other pairs are plain casts.
template <typename To, typename From>
constexpr To Convert(From value) {
  if constexpr (kNarrows<To> && !std::integral<From>) return ToInt(value);
  return static_cast<To>(value);
}

// Chosen by operand type, so that int shapes divide through Div and float shapes with the plain
// operator.
struct Quotient {
  int operator()(int a, int b) const { return Div(a, b); }
  float operator()(float a, float b) const { return a / b; }
};

// Field-by-field arithmetic for a shape of three numbers of type T.
template <typename Shape, typename T>
class Triple : public GeometryValue<Shape> {
 public:
  friend Shape operator+(const Shape& a, const Shape& b) { return Zip(a, b, std::plus<T>()); }
  friend Shape operator-(const Shape& a, const Shape& b) { return Zip(a, b, std::minus<T>()); }
  friend Shape operator*(const Shape& a, const Shape& b) { return Zip(a, b, std::multiplies<T>()); }
  friend Shape operator/(const Shape& a, const Shape& b) { return Zip(a, b, Quotient()); }
  // The number is spread over all three fields, H included: Point(1, 2, 3) * 2 is (2, 4, 6).
  friend Shape operator+(const Shape& a, T n) { return a + Shape(n, n, n); }
  friend Shape operator-(const Shape& a, T n) { return a - Shape(n, n, n); }
  friend Shape operator*(const Shape& a, T n) { return a * Shape(n, n, n); }
  friend Shape operator/(const Shape& a, T n) { return a / Shape(n, n, n); }
  // Goes through the product as well, so even unary plus on an empty value yields one that is not
  // empty.
  friend Shape operator+(const Shape& a) { return a * T{1}; }
  friend Shape operator-(const Shape& a) { return a * T{-1}; }
  // Changes the fields in place and so, unlike a + 1, leaves the empty flag as it was.
  friend Shape& operator++(Shape& a) { return Step(a, 1); }
  friend Shape& operator--(Shape& a) { return Step(a, -1); }

 protected:
  constexpr Triple() = default;
  constexpr explicit Triple(bool empty) : GeometryValue<Shape>(empty) {}

 private:
  // Pairs the fields by position, so the order in Fields and in the constructor must agree or
  // numbers would change places.
  template <typename Operation>
  static Shape Zip(const Shape& a, const Shape& b, Operation operation) {
    const auto l = Shape::Fields(a);
    const auto r = Shape::Fields(b);
    return Shape(operation(*l[0], *r[0]), operation(*l[1], *r[1]), operation(*l[2], *r[2]));
  }

  // Needs a mutable shape, for which Fields yields writable pointers.
  static Shape& Step(Shape& shape, T amount) {
    for (T* field : Shape::Fields(shape)) *field += amount;
    return shape;
  }
};

}  // namespace geometry_detail

// Lengths, products and normalisation work on the ground plane: H takes no part in them.
template <typename T>
struct BasicPoint : geometry_detail::Triple<BasicPoint<T>, T> {
  T X = 0;
  T Y = 0;
  T H = 0;

  static const BasicPoint Null;

  constexpr BasicPoint() = default;
  constexpr BasicPoint(T x, T y, T h, bool empty = false)
      : geometry_detail::Triple<BasicPoint, T>(empty), X(x), Y(y), H(h) {}

  // Truncating to a Point also clears the empty flag.
  template <typename U>
  constexpr explicit(geometry_detail::kNarrows<T>) BasicPoint(const BasicPoint<U>& p)
      : BasicPoint(geometry_detail::Convert<T>(p.X), geometry_detail::Convert<T>(p.Y),
                   geometry_detail::Convert<T>(p.H), !geometry_detail::kNarrows<T> && p.IsEmpty()) {
  }

  // The vector's y is the height, so the last two swap: x 1, y 2, z 3 becomes X 1, Y 3, H 2.
  constexpr explicit BasicPoint(const Vector3D& v) requires std::floating_point<T>
      : BasicPoint(v.x_, v.z_, v.y_) {}

  // An empty point stays empty after Set; assign a new point to make it present.
  constexpr void Set(T x, T y, T h) { *this = BasicPoint(x, y, h, this->IsEmpty()); }

  // The sign tells on which side v lies: (1, 0) with (0, 1) gives 1, and the reverse order gives
  // -1.
  constexpr T Cross(const BasicPoint& v) const { return X * v.Y - Y * v.X; }
  constexpr T Dot(const BasicPoint& v) const { return X * v.X + Y * v.Y; }
  // The sum is formed in T before the cast, so for a Point the squares of X and Y together must
  // fit an int.
  constexpr float Length2() const { return static_cast<float>(Dot(*this)); }
  float Length() const { return std::sqrt(Length2()); }

  // The result is float even for a Point, since unit lengths would truncate: (3, 4, 5) has length
  // 5 and gives (0.6, 0.8, 5).
  BasicPoint<float> Normalize() const {
    const BasicPoint<float> p = *this;
    const float length = Length();
    // A point without length on the ground has no direction and comes back unchanged, which also
    // avoids dividing by zero.
    return length > 0 ? BasicPoint<float>(p.X / length, p.Y / length, p.H) : p;
  }

  void SetLength(float length) requires std::floating_point<T> { *this = Normalize() * length; }

  String ToString() const;
  // One function serves const and mutable shapes: `auto&` makes the pointers const when p is. The
  // order must match the three-number constructor.
  static constexpr auto Fields(auto& p) { return std::array{&p.X, &p.Y, &p.H}; }
};

using Point = BasicPoint<int>;
using PointF = BasicPoint<float>;

// A cell of a grid.
struct Location : geometry_detail::Triple<Location, int> {
  int Xi = 0;
  int Yi = 0;
  int Hi = 0;

  static const Location Null;

  constexpr Location() = default;
  constexpr Location(int xi, int yi, int hi, bool empty = false)
      : Triple(empty), Xi(xi), Yi(yi), Hi(hi) {}
  // Both conversions are implicit and keep the empty flag, so Location and Point can stand in for
  // each other in calls and Location::Null stays empty on the way.
  constexpr Location(const Point& p) : Location(p.X, p.Y, p.H, p.IsEmpty()) {}
  constexpr operator Point() const { return {Xi, Yi, Hi, IsEmpty()}; }

  constexpr void Set(int xi, int yi, int hi) { *this = Location(xi, yi, hi, IsEmpty()); }

  String ToString() const;
  static constexpr auto Fields(auto& l) { return std::array{&l.Xi, &l.Yi, &l.Hi}; }
};

template <typename T>
struct BasicSize : GeometryValue<BasicSize<T>> {
  T Width = 0;
  T Height = 0;

  static const BasicSize Null;

  constexpr BasicSize() = default;
  constexpr BasicSize(T width, T height, bool empty = false)
      : GeometryValue<BasicSize>(empty), Width(width), Height(height) {}
  // Accepts int sizes only, so a SizeF does not convert to a Size, not even explicitly.
  template <std::integral U>
  constexpr BasicSize(const BasicSize<U>& s) : BasicSize(T(s.Width), T(s.Height), s.IsEmpty()) {}

  constexpr void Set(T width, T height) { *this = BasicSize(width, height, this->IsEmpty()); }

  String ToString() const;
  static constexpr auto Fields(auto& s) { return std::array{&s.Width, &s.Height}; }
};

using Size = BasicSize<int>;
using SizeF = BasicSize<float>;

// Held as a corner and a size; the right and bottom edges are derived, so moving the corner moves
// them too.
template <typename T>
struct BasicRect : GeometryValue<BasicRect<T>> {
  T X = 0;
  T Y = 0;
  T Width = 0;
  T Height = 0;

  static const BasicRect Null;

  constexpr BasicRect() = default;
  constexpr BasicRect(T x, T y, T width, T height, bool empty = false)
      : GeometryValue<BasicRect>(empty), X(x), Y(y), Width(width), Height(height) {}
  // Each number is truncated on its own, which can shift the far edge: X 0.5 with Width 1.5 ends
  // at 2, but becomes X 0 with Width 1 and ends at 1. The empty flag is kept here, unlike in a
  // truncated point.
  template <typename U>
  constexpr explicit(geometry_detail::kNarrows<T>) BasicRect(const BasicRect<U>& r)
      : BasicRect(geometry_detail::Convert<T>(r.X), geometry_detail::Convert<T>(r.Y),
                  geometry_detail::Convert<T>(r.Width), geometry_detail::Convert<T>(r.Height),
                  r.IsEmpty()) {}

  constexpr void Set(T x, T y, T width, T height) {
    *this = BasicRect(x, y, width, height, this->IsEmpty());
  }

  constexpr T Left() const { return X; }
  constexpr T Top() const { return Y; }
  constexpr T Right() const { return X + Width; }
  constexpr T Bottom() const { return Y + Height; }

  // The first two move the rectangle; the other two resize it.
  constexpr void SetLeft(T left) { X = left; }
  constexpr void SetTop(T top) { Y = top; }
  // Measured from the current X, so set the left edge first. From X 0 and Width 10, SetLeft(2)
  // then SetRight(10) gives Width 8; the other order ends at 12.
  constexpr void SetRight(T right) { Width = right - X; }
  constexpr void SetBottom(T bottom) { Height = bottom - Y; }

  // For ints the half is truncated: X 0 with Width 5 gives 2. The point is present even if the
  // rectangle is empty.
  constexpr BasicPoint<T> Center() const { return {X + Width / 2, Y + Height / 2, 0}; }

  // The left and top edges are inside; the right and bottom edges are not.
  constexpr bool Contains(T x, T y) const {
    // X 0 with Width 10 holds 0 to 9 in whole numbers. With a zero or negative width or height no
    // point can pass.
    return !this->IsEmpty() && X <= x && x < Right() && Y <= y && y < Bottom();
  }

  // Scaling includes the corner. The result is a RectF when either side is float.
  template <typename U>
  auto operator*(U factor) const {
    return Scaled<U>(factor, std::multiplies<>());
  }
  // Two ints divide through Div and give a Rect; a Rect over 4.0f divides as float, so 10 becomes
  // 2.5.
  template <typename U>
  auto operator/(U divisor) const {
    return Scaled<U>(divisor, geometry_detail::Quotient());
  }

  String ToString() const;
  static constexpr auto Fields(auto& r) { return std::array{&r.X, &r.Y, &r.Width, &r.Height}; }

 private:
  // Both operands are converted to the common type R before the operation, so an int rectangle
  // times 1.5f loses nothing: a width of 3 becomes 4.5. The result is built without the flag and
  // is never empty.
  template <typename U, typename Operation, typename R = std::common_type_t<T, U>>
  BasicRect<R> Scaled(U n, Operation scale) const {
    return {scale(R(X), R(n)), scale(R(Y), R(n)), scale(R(Width), R(n)), scale(R(Height), R(n))};
  }
};

using Rect = BasicRect<int>;
using RectF = BasicRect<float>;

// Four independent edge widths; unlike in a rectangle, Right and Bottom are stored numbers and not
// positions.
template <typename T>
struct BasicPadding : GeometryValue<BasicPadding<T>> {
  T Left = 0;
  T Top = 0;
  T Right = 0;
  T Bottom = 0;

  static const BasicPadding Null;

  constexpr BasicPadding() = default;
  // Explicit, so that a bare number is not silently taken for a padding.
  constexpr explicit BasicPadding(T all) : BasicPadding(all, all, all, all) {}
  constexpr BasicPadding(T left, T top, T right, T bottom, bool empty = false)
      : GeometryValue<BasicPadding>(empty), Left(left), Top(top), Right(right), Bottom(bottom) {}
  template <typename U>
  constexpr explicit(geometry_detail::kNarrows<T>) BasicPadding(const BasicPadding<U>& p)
      : BasicPadding(geometry_detail::Convert<T>(p.Left), geometry_detail::Convert<T>(p.Top),
                     geometry_detail::Convert<T>(p.Right), geometry_detail::Convert<T>(p.Bottom),
                     p.IsEmpty()) {}

  constexpr void Set(T all) { Set(all, all, all, all); }
  constexpr void Set(T left, T top, T right, T bottom) {
    *this = BasicPadding(left, top, right, bottom, this->IsEmpty());
  }

  // The space that both sides take together: (1, 2, 3, 4) gives Width 4 and Height 6.
  constexpr BasicSize<T> Size() const { return {Left + Right, Top + Bottom}; }

  String ToString() const;
  static constexpr auto Fields(auto& p) { return std::array{&p.Left, &p.Top, &p.Right, &p.Bottom}; }
};

using Padding = BasicPadding<int>;
using PaddingF = BasicPadding<float>;

// There are two empty flags, the circle's own and that of Position. IsEmpty, equality and the text
// form go by the circle's own; the position's flag plays no part in them.
template <typename T>
struct BasicCircle : GeometryValue<BasicCircle<T>> {
  BasicPoint<T> Position;
  T Radius = 0;

  static const BasicCircle Null;

  constexpr BasicCircle() = default;
  constexpr BasicCircle(const BasicPoint<T>& position, T radius, bool empty = false)
      : GeometryValue<BasicCircle>(empty), Position(position), Radius(radius) {}
  // The position made from the numbers is present even when the circle is empty.
  constexpr BasicCircle(T x, T y, T h, T radius, bool empty = false)
      : BasicCircle({x, y, h}, radius, empty) {}
  // Passes on bare numbers, so the flag of Position is dropped and only that of the circle
  // survives.
  template <typename U>
  constexpr explicit(geometry_detail::kNarrows<T>) BasicCircle(const BasicCircle<U>& c)
      : BasicCircle(geometry_detail::Convert<T>(c.X()), geometry_detail::Convert<T>(c.Y()),
                    geometry_detail::Convert<T>(c.H()), geometry_detail::Convert<T>(c.Radius),
                    c.IsEmpty()) {}

  constexpr void Set(T x, T y, T h, T radius) { Set({x, y, h}, radius); }
  constexpr void Set(const BasicPoint<T>& position, T radius) {
    *this = BasicCircle(position, radius, this->IsEmpty());
  }

  constexpr T X() const { return Position.X; }
  constexpr T Y() const { return Position.Y; }
  constexpr T H() const { return Position.H; }
  constexpr void SetX(T x) { Position.X = x; }
  constexpr void SetY(T y) { Position.Y = y; }
  constexpr void SetH(T h) { Position.H = h; }

  String ToString() const;
  static constexpr auto Fields(auto& c) {
    return std::array{&c.Position.X, &c.Position.Y, &c.Position.H, &c.Radius};
  }
};

using Circle = BasicCircle<int>;
using CircleF = BasicCircle<float>;

// Wraps a circle and adds a height. H is the height at which the circle lies, Height the
// cylinder's own extent. As with the circle, only the outermost empty flag counts.
template <typename T>
struct BasicCylinder : GeometryValue<BasicCylinder<T>> {
  BasicCircle<T> Circle;
  T Height = 0;

  static const BasicCylinder Null;

  constexpr BasicCylinder() = default;
  constexpr BasicCylinder(const BasicCircle<T>& circle, T height, bool empty = false)
      : GeometryValue<BasicCylinder>(empty), Circle(circle), Height(height) {}
  constexpr BasicCylinder(T x, T y, T h, T radius, T height, bool empty = false)
      : BasicCylinder({x, y, h, radius}, height, empty) {}
  // The inner circle is rebuilt from position and radius, which leaves out its own flag; then the
  // circle's conversion does the numbers. Only the cylinder's flag is carried over.
  template <typename U>
  constexpr explicit(geometry_detail::kNarrows<T>) BasicCylinder(const BasicCylinder<U>& c)
      : BasicCylinder(BasicCircle<T>(BasicCircle<U>(c.Circle.Position, c.Radius())),
                      geometry_detail::Convert<T>(c.Height), c.IsEmpty()) {}

  constexpr void Set(T x, T y, T h, T radius, T height) { Set({x, y, h, radius}, height); }
  constexpr void Set(const BasicCircle<T>& circle, T height) {
    *this = BasicCylinder(circle, height, this->IsEmpty());
  }

  constexpr T X() const { return Circle.X(); }
  constexpr T Y() const { return Circle.Y(); }
  constexpr T H() const { return Circle.H(); }
  constexpr T Radius() const { return Circle.Radius; }
  constexpr void SetX(T x) { Circle.SetX(x); }
  constexpr void SetY(T y) { Circle.SetY(y); }
  constexpr void SetH(T h) { Circle.SetH(h); }
  constexpr void SetRadius(T radius) { Circle.Radius = radius; }

  String ToString() const;
  // Takes the circle's four pointers and appends Height, which is the order of the five-number
  // constructor. ToString differs: it names Height before Radius.
  static constexpr auto Fields(auto& c) {
    const auto [x, y, h, radius] = BasicCircle<T>::Fields(c.Circle);
    return std::array{x, y, h, radius, &c.Height};
  }
};

using Cylinder = BasicCylinder<int>;
using CylinderF = BasicCylinder<float>;

// The Null values are defined out here because a class is incomplete inside its own body and
// cannot hold a constant of its own type there.
inline constexpr Location Location::Null{0, 0, 0, true};
// With constinit the value is set at compile time, so other static initialisers can use it
// whatever order they run in.
template <typename T>
constinit const BasicPoint<T> BasicPoint<T>::Null{0, 0, 0, true};
template <typename T>
constinit const BasicSize<T> BasicSize<T>::Null{0, 0, true};
template <typename T>
constinit const BasicRect<T> BasicRect<T>::Null{0, 0, 0, 0, true};
template <typename T>
constinit const BasicPadding<T> BasicPadding<T>::Null{0, 0, 0, 0, true};
template <typename T>
constinit const BasicCircle<T> BasicCircle<T>::Null{0, 0, 0, 0, true};
template <typename T>
constinit const BasicCylinder<T> BasicCylinder<T>::Null{0, 0, 0, 0, 0, true};

// The answer of a hit test: where the hit is, and at what share of the move. A miss has a NaN time.
class Hit {
 public:
  PointF CrossPoint;
  float DeltaTime = 0;

  // Counts as a miss although its time is 0, because assign_ stays false. Ask IsHit and do not
  // judge by DeltaTime alone.
  Hit() = default;
  // Implicit, so a test can simply return true or false. A hit made this way has time 1, the whole
  // move, and a NaN CrossPoint, so its place must not be used.
  Hit(bool isHit) : Hit(kNaN, kNaN, kNaN, isHit ? 1.0f : kNaN) {}
  Hit(const PointF& cross, float deltaTime)
      : CrossPoint(cross), DeltaTime(deltaTime), assign_(true) {}
  Hit(float x, float y, float h, float deltaTime) : Hit(PointF(x, y, h), deltaTime) {}

  bool IsHit() const { return assign_ && !std::isnan(DeltaTime); }
  explicit operator bool() const { return IsHit(); }

 private:
  static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

  // Tells a real hit at time 0 from a default-made value. It is also true for Hit(false), which
  // the NaN time turns into a miss.
  bool assign_ = false;
};

// The four grid directions, and their offsets as {dx, dy}.
struct Dir {
  // The values index the offset tables below, so their order must match the rows. END is the count
  // and sizes the tables; it is not a direction.
  enum : int { UP, RIGHT, DOWN, LEFT, END };

  using Offsets = std::array<std::array<int, 2>, END>;
  // Y grows downwards, so UP is {0, -1}.
  static constexpr Offsets VECTOR{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  static constexpr Offsets CELL_OFFSET = VECTOR;
  // Opposite directions cancel out here too: UP {2, -1} and DOWN {-2, 1} add up to zero.
  static constexpr Offsets ISOMETRIC_OFFSET{{{2, -1}, {2, 1}, {-2, 1}, {-2, -1}}};
};

}  // namespace fw
