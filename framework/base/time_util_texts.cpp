// Durations as texts.

#include "framework/base/hooks.h"
#include "framework/base/string_util.h"
#include "framework/base/time_util.h"

namespace fw::TimeUtil {
namespace {

// `pattern` takes the number at "<0>". `patternAfterAnother` serves for the second unit in
// GetTimeText; days are the largest unit and never come second, so theirs is null.
struct Unit {
  int64_t length;
  const char* pattern;
  const char* patternAfterAnother;
};

// Indices into kUnits, whose rows must keep this order from largest to smallest: Amounts and the
// rounding depend on it.
enum : int { kDays, kHours, kMinutes, kSeconds, kUnitCount };

constexpr FixedArray<Unit, kUnitCount> kUnits{{
    {TimeElements::kDay, "<0>日", nullptr},
    {TimeElements::kHour, "<0>時間", "と<0>時間"},
    {TimeElements::kMinute, "<0>分", "と<0>分"},
    {TimeElements::kSecond, "<0>秒", "と<0>秒"},
}};

// How many of each unit a duration holds, from the unit `largest` down.
struct Amounts {
  Amounts(int64_t time, int largest) {
    time = std::max<int64_t>(time, 0);
    for (int unit = largest; unit < kUnitCount; ++unit) {
      of[unit] = time / kUnits[unit].length;
      // Passes the remainder on to the next smaller unit: 3,909,000 ms are 1 hour, then 5 minutes,
      // then 9 seconds. What is left below a second is dropped.
      time %= kUnits[unit].length;
    }
    while (leading < kSeconds && of[leading] == 0) ++leading;
  }

  // When `largest` is the hours, the days are not written, and the search for `leading` relies on
  // a zero there.
  FixedArray<int64_t, kUnitCount> of;
  int leading = kDays;  // The first unit that is not zero, or the seconds.
};

String TwoPlaces(int64_t number, char16_t fill = u'0') {
  return StringUtil::FormatString(String::ValueOf(number), 2, fill);
}

String InWords(const char* pattern, int64_t number) {
  return Hooks::Get().LT(pattern, String::ValueOf(number));
}

int64_t RoundUpToUnits(int64_t time, int largest, int unitCount) {
  const int64_t whole = std::max<int64_t>(time, 0) / TimeElements::kSecond * TimeElements::kSecond;
  const int leading = Amounts(whole, largest).leading;
  // With this many units the seconds are shown anyway, so there is nothing to round. The check
  // also keeps the index below within kUnits.
  if (unitCount < 1 || unitCount > kSeconds - leading) return whole;
  const int64_t step = kUnits[leading + unitCount - 1].length;
  // For 1:05:09 and two units the step is a minute, and 3,909 seconds become 3,960, or 1:06:00.
  return (whole + step - 1) / step * step;
}

}  // namespace

String GetTimeText(int64_t time, bool digital) {
  const Amounts amounts(time, kDays);
  if (digital) {
    const String clock = TwoPlaces(amounts.of[kHours]) + ":" + TwoPlaces(amounts.of[kMinutes]) +
                         ":" + TwoPlaces(amounts.of[kSeconds]);
    // The parentheses matter: a number plus a bare literal would be pointer arithmetic, not text.
    return amounts.leading == kDays ? amounts.of[kDays] + ("d " + clock) : clock;
  }
  String text = InWords(kUnits[amounts.leading].pattern, amounts.of[amounts.leading]);
  const int next = amounts.leading + 1;
  // Only the directly following unit is considered, so 1 day, 0 hours and 5 minutes reads as 1
  // day.
  if (next < kUnitCount && amounts.of[next] != 0) {
    text += InWords(kUnits[next].patternAfterAnother, amounts.of[next]);
  }
  return text;
}

String GetTimeDigital(int64_t time, bool hour, bool minute) {
  const Amounts amounts(time, kDays);
  if (amounts.leading == kDays) return GetTimeText(time, true);
  const String seconds = TwoPlaces(amounts.of[kSeconds]);
  // A longer form wins over a shorter one, and its first number is not padded: 309 seconds give
  // "5:09", or "0:05:09" with `hour`.
  if (hour || amounts.leading == kHours) {
    return amounts.of[kHours] + (":" + TwoPlaces(amounts.of[kMinutes]) + ":" + seconds);
  }
  return minute || amounts.leading == kMinutes ? amounts.of[kMinutes] + (":" + seconds) : seconds;
}

String GetTimeTextUnit(int64_t time, bool useDay, int unitMax, bool fig, char16_t fill) {
  const int largest = useDay ? kDays : kHours;
  // The amounts are taken after rounding, since that can carry into a larger unit: 59 minutes 30
  // seconds in one unit becomes 1 hour.
  const Amounts amounts(RoundUpToUnits(time, largest, unitMax), largest);
  String text = InWords(kUnits[amounts.leading].pattern, amounts.of[amounts.leading]);
  int shown = 1;
  for (int unit = amounts.leading + 1; unit < kUnitCount && shown < unitMax; ++unit) {
    const int64_t amount = amounts.of[unit];
    // A skipped zero does not use up a place, yet no finer unit slips in, because rounding has
    // already brought those to zero.
    if (amount == 0 && !fig) continue;
    if (!Hooks::Get().IsJapanese()) text += " ";
    text += Hooks::Get().LT(kUnits[unit].pattern,
                            fig ? TwoPlaces(amount, fill) : String::ValueOf(amount));
    ++shown;
  }
  return text;
}

}  // namespace fw::TimeUtil
