/*
 * Gives the game its plain random draws, index searches over arrays, hit tests, cell layout, and
 * text for numbers and types. The only state is the generator behind Random, which lasts one game,
 * so Randomize decides the draws of whoever calls Random afterwards. The four index searches share
 * one template and differ only in the comparison and measure they pass.
 */
#include "game/core/app_utilities.h"

#include <functional>

#include "framework/language/language.h"
#include "game/core/chance.h"

namespace game {
namespace {

struct AppUtilitiesChance;

JRandom& Generator() { return ChanceOf<AppUtilitiesChance>(); }

// Widened before the absolute value is taken, because that of the smallest int does not fit in an
// int.
int64_t Magnitude(int value) { return std::abs(int64_t{value}); }

template <typename Better, typename Measure = std::identity>
int IndexOfBest(const Array<int>& array, Better better, Measure measure = {}) {
  if (array.IsEmpty()) return -1;
  // min_element finds the element that comes first under `better`, so passing std::greater yields
  // the largest.
  return static_cast<int>(std::ranges::min_element(array, better, measure) - array.begin());
}

}  // namespace

// Zero is answered without a draw, so it does not advance the sequence.
int AppUtilities::Random(int n) { return n == 0 ? 0 : Generator().NextInt(n); }

void AppUtilities::Randomize(int64_t seed) { Generator().SetSeed(seed); }

int AppUtilities::GetMinIndex(const Array<int>& array) { return IndexOfBest(array, std::less()); }

int AppUtilities::GetMaxIndex(const Array<int>& array) {
  return IndexOfBest(array, std::greater());
}

int AppUtilities::GetMinAbsIndex(const Array<int>& array) {
  return IndexOfBest(array, std::less(), Magnitude);
}

int AppUtilities::GetMaxAbsIndex(const Array<int>& array) {
  return IndexOfBest(array, std::greater(), Magnitude);
}

bool AppUtilities::ColRect(int left1, int top1, int right1, int bottom1, int left2, int top2,
                           int right2, int bottom2) {
  return right1 >= left2 && bottom1 >= top2 && right2 >= left1 && bottom2 >= top1;
}

bool AppUtilities::ColRect(int x, int y, int left, int top, int right, int bottom) {
  return left < x && x < right && top < y && y < bottom;
}

AppUtilities::Cell AppUtilities::GetEvenlyDivisionArea(int left, int right, int padding, int index,
                                                       int max) {
  const int width = Div(right - left - padding * (max - 1), max);
  // From 0 to 110 with padding 10 and max 3, width is 30; index 5 becomes place 2, giving left 80,
  // right 110, center 95.
  const int place = max == 1 ? 0 : std::min(index, max - 1);
  const int cellLeft = left + place * (padding + width);
  return {cellLeft, cellLeft + width, cellLeft + width / 2};
}

String AppUtilities::CommaSeparate(int64_t value) {
  constexpr int kGroup = 3;
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Working from the right keeps the places still to come valid. "-123456" gets a comma at 4 and
  // stops at 1, so none follows the sign.
  for (int place = std::ssize(text) - kGroup; place > firstDigit; place -= kGroup) {
    text.insert(place, ",");
  }
  return text;
}

bool AppUtilities::Jp() { return Language::Japanese(); }

String AppUtilities::GetPrimitiveAlias(const std::type_info& type) {
  static constexpr std::pair<const std::type_info*, const char*> kAliases[] = {
      {&typeid(bool), "bool"},     {&typeid(uint8_t), "byte"},    {&typeid(int8_t), "sbyte"},
      {&typeid(int16_t), "short"}, {&typeid(uint16_t), "ushort"}, {&typeid(int), "int"},
      {&typeid(unsigned), "uint"}, {&typeid(int64_t), "long"},    {&typeid(uint64_t), "ulong"},
      {&typeid(float), "float"},   {&typeid(double), "double"},   {&typeid(String), "string"}};
  for (const auto& [aliased, alias] : kAliases) {
    if (*aliased == type) return alias;
  }
  return type.name();
}

}  // namespace game
