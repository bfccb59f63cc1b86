#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

#include "game/core/prelude.h"
#include "game/core/util.h"
#include "game/core/util_arrays.h"

// The general half of the game's helper library. Drawing is in lib_drawing.h, and the array
// encodings in stream_util2.h.
namespace game::Lib {

// Chance, from a generator of Lib's own.
int Random();
// 0 to |n| - 1; 0 for 0.
int Random(int n);
// Both ends included.
int Random(int min, int max);
inline int Random(const Array<int>& range) { return Random(range[0], range[1]); }
void Randomize(int64_t seed);
// True in `rate` cases out of 100.
inline bool Hits(int rate) { return Random(100) < rate; }

template <typename T>
T Choose(bool yes, T hit, T miss) {
  return yes ? hit : miss;
}
template <typename T>
T Choose(int rate, T hit, T miss) {
  return Choose(Hits(rate), hit, miss);
}

// Appends source to v, and shuffles as many of v's first places as source has elements.
template <typename T>
Vector<T> Shuffle(const Vector<T>& source, Vector<T> v = {}) {
  for (const T& element : source) v.AddElement(element);
  for (int i = source.Size() - 1; i >= 1; --i) Util::ArrayChange(v, Random(i + 1), i);
  return v;
}

// An empty vector gives a T made from nothing, such as a null pointer.
template <typename T>
T RandomElement(const Vector<T>& vector) {
  return vector.IsEmpty() ? T() : vector[Random(vector.Size())];
}
template <typename T>
T RandomElement(const Array<T>& array) {
  if (array.IsEmpty()) throw InvalidOperationException("array length is 0.");
  return array[Random(array.Length())];
}

constexpr int Max(int a, int b) { return std::max(a, b); }
constexpr int Min(int a, int b) { return std::min(a, b); }

using Util::ArrayChange;
using Util::ArrayCopy;
using Util::ArrayInit;
using Util::Easing2;
using Util::Search;
using Util::Sum;

template <typename T>
void InitArray(Array<T>& array, const T& value) {
  array.Fill(value);
}
template <typename T>
Array<T> CopyArray(const Array<T>& array) {
  return array;
}
template <typename T>
Vector<T> CloneVector(const Vector<T>& source) {
  return source;
}

template <typename T>
Array<T> CreateArray(int length, const T& defaultValue) {
  return Array<T>(length, defaultValue);
}
// One call of the factory for each element, in index order.
template <std::invocable Factory>
auto CreateArray(int length, Factory factory) requires(!std::is_pointer_v<Factory>) {
  Array<std::invoke_result_t<Factory>> array(length);
  for (auto& element : array) element = factory();
  return array;
}
template <typename T>
Array<Array<T>> CreateDoubleArray(int length1, int length2, const T& defaultValue) {
  return Array<Array<T>>(length1, Array<T>(length2, defaultValue));
}
template <typename T>
Array<Vector<T>> CreateVectorArray(int length) {
  return Array<Vector<T>>(length);
}
Array<int> CreateIntArray(int length, int defaultValue);
Array<Array<int>> CreateIntDoubleArray(int length1, int length2, int defaultValue);
Array<Array<Array<int>>> CreateIntTripleArray(int length1, int length2, int length3,
                                              int defaultValue);
Array<Array<Array<int64_t>>> CreateLongTripleArray(int length1, int length2, int length3,
                                                   int64_t defaultValue);

int SumIntDoubleArray(const Array<Array<int>>& rows);
// 0 for an empty array.
int MaxValueIn(const Array<int>& array);
inline bool CompareIntArrays(const Array<int>& a, const Array<int>& b) { return a == b; }

// How many elements from start up to, but not including, end equal value; end -1 is the length.
template <typename T>
int Count(const Array<T>& array, const std::type_identity_t<T>& value, int start = 0,
          int end = -1) {
  const int stop = end == -1 ? array.Length() : end;
  int count = 0;
  for (int i = start; i < stop; ++i) {
    if (array[i] == value) ++count;
  }
  return count;
}

// Appends to dst, row by row, the elements that pass the test.
template <typename T, typename Predicate>
void Where(const Array<Array<T>>& src, Vector<T>& dst, Predicate predicate) {
  for (const Array<T>& row : src) {
    for (const T& element : row) {
      if (predicate(element)) dst.AddElement(element);
    }
  }
}

template <typename List>
bool CheckLength(const List& list, int index) {
  return list.HasIndex(index);
}
template <typename T>
bool CheckLength(const Array<Array<T>>& rows, int index1, int index2) {
  return rows.HasIndex(index1) && rows[index1].HasIndex(index2);
}
template <typename T>
bool CheckSize(const Vector<T>& vector, int index) {
  return vector.HasIndex(index);
}
// A place for a breakpoint; it checks nothing.
template <typename T>
void CheckSizeAssert(const Vector<T>&, int) {}

// A month counts as one day of 24 hours, and "time" is in seconds.
constexpr int ConvertMonthToHour(int month) { return month * 24; }
constexpr int ConvertYearToHour(int year) { return ConvertMonthToHour(year * 12); }
constexpr int ConvertMinuteToTime(int minute) { return minute * 60; }
constexpr int ConvertHourToTime(int hour) { return ConvertMinuteToTime(hour * 60); }
constexpr int ConvertMonthToTime(int month) { return ConvertHourToTime(ConvertMonthToHour(month)); }
constexpr int ConvertHourToMillis(int hour) { return ConvertHourToTime(hour) * 1000; }
constexpr int ConvertTimeToHour(int time) { return time / ConvertHourToTime(1); }
constexpr int ConvertTimeToMinute(int time) { return time / ConvertMinuteToTime(1); }

// Milliseconds since 1970 as "yyyy-MM-dd HH:mm:ss" in UTC.
String FormatDateString(int64_t timeVal);

// Logs in debug builds only.
void Log(const String& str);

void SetHost(const String& host);
// The address of one of the game's server scripts. SetHost must have been called.
String GetCgiUrl(const String& cgi);
// Requests that script without a body and without the status check, and returns the reply.
Bytes ConnectPHP(const String& cgi);

// Opens the platform store's page of another application.
void OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName,
                           const String& referrerName);
// True when the platform store is installed.
bool HasGP();

}  // namespace game::Lib
