/*
 * Computes animated values: given the time passed, the total time, the end value (max) and the
 * start value (min), a function returns the value for that moment. Most of them go through Follow,
 * which scales the time to a share from 0 to 1, bends it with a shape and stretches the result
 * over the way. Halves joins two shapes into an ease at both ends. Only CubicInOut limits its time
 * and result, and it takes start before end; the others need a total time other than 0.
 */
#include "game/core/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/core/prelude.h"

namespace game::Easing {
namespace {

using std::numbers::pi;

// A shape takes the share of the time that has passed, and gives the share of the way.
template <typename Shape>
int Follow(Shape shape, double t, double totaltime, double max, double min) {
  // At share 0 this gives min, and at share 1 max. max may be the smaller of the two, and the
  // value then falls.
  return ToInt((max - min) * shape(t / totaltime) + min);
}

// The first shape over the first half of the time and of the way, and the second over the rest.
template <typename First, typename Second>
auto Halves(First first, Second second) {
  // Each half runs its shape over a full 0 to 1. With squares, u = 0.25 gives 0.5 * 0.5 / 2 =
  // 0.125, and u = 0.75 gives (1 + 0.75) / 2 = 0.875.
  return [=](double u) { return u < 0.5 ? first(2 * u) / 2 : (1 + second(2 * u - 1)) / 2; };
}

template <int kPower>
double PowerIn(double u) {
  double product = 1;
  for (int i = 0; i < kPower; ++i) product *= u;
  return product;
}

// PowerIn turned round in time and way: for squares, u = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
template <int kPower>
double PowerOut(double u) {
  return 1 - PowerIn<kPower>(1 - u);
}

template <int kPower>
auto PowerInOut() {
  return Halves(PowerIn<kPower>, PowerOut<kPower>);
}

// The power alone would start at 2^-10, about 0.001, so the start is set to exactly 0. ExpOut does
// the same for its end.
double ExpIn(double u) { return u == 0 ? 0 : std::pow(2, 10 * (u - 1)); }

double ExpOut(double u) { return u == 1 ? 1 : 1 - std::pow(2, -10 * u); }

// A quarter of a circle. A share above 1 would put a negative number under the root.
double CircleIn(double u) { return 1 - std::sqrt(1 - u * u); }

double CircleOut(double u) { return std::sqrt(1 - (u - 1) * (u - 1)); }

// Backs away before it advances: with overshoot 1, u = 0.25 gives 0.0625 * (0.5 - 1) = -0.03125,
// so the value leaves the range below its start. BackOut passes the end in the same way before it
// settles.
auto BackIn(double overshoot) {
  return [=](double u) { return u * u * ((overshoot + 1) * u - overshoot); };
}

auto BackOut(double overshoot) {
  return [=](double u) { return 1 - BackIn(overshoot)(1 - u); };
}

// A fall and three ever smaller bounces, all arcs of one parabola.
double BounceOut(double u) {
  constexpr double kSpan = 2.75;
  // The apexes are in units of 1 / 2.75 of the time. Each arc meets the next at exactly 1, so
  // there is no jump: at u = 2 / 2.75 the second gives 0.5 * 0.5 + 0.75 and the third 0.25 * 0.25
  // + 0.9375.
  const auto arc = [u](double apex, double height) {
    const double distance = u - apex / kSpan;
    return kSpan * kSpan * distance * distance + height;
  };
  if (u < 1 / kSpan) return arc(0, 0);
  if (u < 2 / kSpan) return arc(1.5, 0.75);
  if (u < 2.5 / kSpan) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

}  // namespace

int Linear(double t, double totaltime, double max, double min) {
  // Multiplies before dividing, so whole inputs stay exact up to the division: 3 of 5 from 0 to 10
  // is 30 / 5 = 6.
  return ToInt((max - min) * t / totaltime + min);
}

int InQuad(double t, double totaltime, double max, double min) {
  return Follow(PowerIn<2>, t, totaltime, max, min);
}

int OutQuad(double t, double totaltime, double max, double min) {
  return Follow(PowerOut<2>, t, totaltime, max, min);
}

int InOutQuad(double t, double totaltime, double max, double min) {
  return Follow(PowerInOut<2>(), t, totaltime, max, min);
}

int InCubic(double t, double totaltime, double max, double min) {
  return Follow(PowerIn<3>, t, totaltime, max, min);
}

int OutCubic(double t, double totaltime, double max, double min) {
  return Follow(PowerOut<3>, t, totaltime, max, min);
}

int InOutCubic(double t, double totaltime, double max, double min) {
  return Follow(PowerInOut<3>(), t, totaltime, max, min);
}

int InQuart(double t, double totaltime, double max, double min) {
  return Follow(PowerIn<4>, t, totaltime, max, min);
}

int OutQuart(double t, double totaltime, double max, double min) {
  return Follow(PowerOut<4>, t, totaltime, max, min);
}

int InOutQuart(double t, double totaltime, double max, double min) {
  return Follow(PowerInOut<4>(), t, totaltime, max, min);
}

int InQuint(double t, double totaltime, double max, double min) {
  return Follow(PowerIn<5>, t, totaltime, max, min);
}

int OutQuint(double t, double totaltime, double max, double min) {
  return Follow(PowerOut<5>, t, totaltime, max, min);
}

int InOutQuint(double t, double totaltime, double max, double min) {
  return Follow(PowerInOut<5>(), t, totaltime, max, min);
}

int InSine(double t, double totaltime, double max, double min) {
  const double way = max - min;
  // One minus the cosine, written out: halfway from 0 to 100 it gives about 29.3 before the
  // conversion.
  return ToInt(-way * std::cos(t / totaltime * pi / 2) + way + min);
}

int OutSine(double t, double totaltime, double max, double min) {
  return Follow([](double u) { return std::sin(u * pi / 2); }, t, totaltime, max, min);
}

int InOutSine(double t, double totaltime, double max, double min) {
  // The sine runs from -1 to 1 over the whole time and is halved and raised to run from 0 to 1.
  return Follow([](double u) { return 0.5 + std::sin((u - 0.5) * pi) / 2; }, t, totaltime, max,
                min);
}

int InExp(double t, double totaltime, double max, double min) {
  return Follow(ExpIn, t, totaltime, max, min);
}

int OutExp(double t, double totaltime, double max, double min) {
  return Follow(ExpOut, t, totaltime, max, min);
}

int InOutExp(double t, double totaltime, double max, double min) {
  return Follow(Halves(ExpIn, ExpOut), t, totaltime, max, min);
}

int InCirc(double t, double totaltime, double max, double min) {
  return Follow(CircleIn, t, totaltime, max, min);
}

int OutCirc(double t, double totaltime, double max, double min) {
  return Follow(CircleOut, t, totaltime, max, min);
}

int InOutCirc(double t, double totaltime, double max, double min) {
  return Follow(Halves(CircleIn, CircleOut), t, totaltime, max, min);
}

int InBack(double t, double totaltime, double max, double min, double s) {
  return Follow(BackIn(s), t, totaltime, max, min);
}

int OutBack(double t, double totaltime, double max, double min, double s) {
  return Follow(BackOut(s), t, totaltime, max, min);
}

int InOutBack(double t, double totaltime, double max, double min, double s) {
  const double overshoot = s * 1.525;  // makes up for the halved way
  return Follow(Halves(BackIn(overshoot), BackOut(overshoot)), t, totaltime, max, min);
}

int OutBounce(double t, double totaltime, double max, double min) {
  return Follow(BounceOut, t, totaltime, max, min);
}

int InBounce(double t, double totaltime, double max, double min) {
  // OutBounce played backwards and taken from the end. At t = 0 it has covered the full way, which
  // leaves min.
  return ToInt(max - OutBounce(totaltime - t, totaltime, max - min, 0));
}

int InOutBounce(double t, double totaltime, double max, double min) {
  // Each half plays a bounce at double speed over half the way. Both formulas give min + way / 2
  // at the middle, where OutBounce starts from 0, so the halves join.
  const double way = max - min;
  if (t < totaltime / 2)
    return ToInt((way - OutBounce(totaltime - 2 * t, totaltime, way, 0)) * 0.5 + min);
  return ToInt(OutBounce(2 * t - totaltime, totaltime, way, 0) * 0.5 + way * 0.5 + min);
}

int CubicInOut(int v0, int v1, int length, int frame) {
  if (frame < 0) return v0;
  // Also catches a length of 0 or less, so the division below is not reached with one.
  if (frame >= length) return v1;
  // Runs from 0 to 2. From 0 to 100 in 10 frames, frame 8 gives 1.6, so toEnd is -0.4 and the
  // result is 50 * (2 - 0.064) = 96.8 before the conversion.
  const float halves = frame / (length * 0.5f);
  const float halfWay = (v1 - v0) * 0.5f;
  const float toEnd = halves - 2;
  const float moved =
      halves < 1 ? halfWay * halves * halves * halves : halfWay * (toEnd * toEnd * toEnd + 2);
  // Float rounding cannot carry the result past either end; min and max put the bounds in order
  // when the value falls.
  return std::clamp(ToInt(v0 + moved), std::min(v0, v1), std::max(v0, v1));
}

}  // namespace game::Easing
