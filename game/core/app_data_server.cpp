// AppData's own requests to the game server, and its time over the server's clock.

#include "framework/base/clock_time.h"
#include "framework/base/config.h"
#include "framework/base/jcalendar.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/online/http.h"
#include "game/core/app_data.h"
#include "game/core/save_slots.h"

namespace game {
namespace {

// Builds the addresses of the game server's requests and keeps time by its clock. Each address
// method joins the version and the parameters that are given, and its partner sends the result.
// For time, RefreshServerInfo takes the server's value, and RealTimeProcess then moves the
// application clock on from the device's clock until four hours call for another refresh. The
// weekly check and the calendar fields also start from the server clock.
constexpr int kAppliVersion = 115;
constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kRefreshSeconds = 14400;  // four hours
constexpr int kDaysPerWeek = 7;
constexpr const char* kCheckConnection = "通信を許可し電波状況\nを確認して下さい";

// Begins with "&", so the address in front of it has to contain its "?" already.
String Version() { return String("&ver=") + kAppliVersion; }

}  // namespace

String AppData::MakeQuery(const String& query, const String& param) {
  // Null leaves the parameter out altogether, while an empty string still sends its name: "&cm="
  // with nothing after it.
  return param.IsNull() ? String("") : query + param;
}

String AppData::CgiRegistURL(const String& cm, const String& r) {
  return Config::URL_REGIST + Version() + MakeQuery("&cm=", cm) + MakeQuery("&r=", r);
}

Bytes AppData::CgiRegist(const String& cm, const String& r) {
  return Http::Connect(CgiRegistURL(cm, r), std::nullopt, true);
}

String AppData::CgiRegistScoreURL(const String& m, const String& s, const String& r) {
  return Config::URL_REGIST_SCORE + Version() + MakeQuery("&m=", m) + MakeQuery("&s=", s) +
         MakeQuery("&r=", r);
}

Bytes AppData::CgiRegistScore(const String& m, const String& s, const String& r) {
  return Http::Connect(CgiRegistScoreURL(m, s, r), std::nullopt, false);
}

String AppData::CgiGetScoreURL(const String& m) {
  return Config::URL_GET_SCORE + Version() + MakeQuery("&m=", m);
}

Bytes AppData::CgiGetScore(const String& m) {
  return Http::Connect(CgiGetScoreURL(m), std::nullopt, false);
}

String AppData::CgiRankingURL(const String& m, const String& r, const String& p) {
  return Config::URL_RANKING + Version() + MakeQuery("&m=", m) + MakeQuery("&r=", r) +
         MakeQuery("&p=", p);
}

Bytes AppData::CgiRanking(const String& m, const String& r, const String& p) {
  return Http::Connect(CgiRankingURL(m, r, p), std::nullopt, false);
}

Array<Bytes> AppData::PhpDlFile(const String& dir, const String& file) {
  // Folder "a" and file "b" give "a/b.dat" below the data address; a null folder gives "b.dat".
  const String folder = dir.IsNull() ? String("") : dir + "/";
  return Http::Connect(Config::URL_DATA + folder + file + ".dat", std::nullopt, false, true);
}

String AppData::GetHttpErrorText() {
  const String text = Http::GetErrorText();
  // The connection may have left no text of its own, and the player then reads the general advice.
  return text.IsNull() ? String(kCheckConnection) : text;
}

int64_t AppData::GetServerTime() { return ClockTime::GetTime() / kMillisPerSecond; }

int64_t AppData::GetTime() { return JSystem::CurrentTimeMillis() / kMillisPerSecond; }

bool AppData::RefreshServerInfo() {
  // Cleared first, because 0 is how a failure is recognised below: if the clock throws, the 0
  // stays and the result is false. The application clock then keeps its value, and the next
  // refresh by RealTimeProcess is another four hours away.
  SetSysLong(SYSSAVEL_TIME_SERVER, 0);
  SetSysLong(SYSSAVEL_TIME_REFRESH, 0);
  realTime_ = 0;
  suspend_ = false;
  try {
    SetSysLong(SYSSAVEL_TIME_SERVER, GetServerTime());
  } catch (const std::exception& error) {
    if (Config::DEBUG) Log::Info(String("RefreshServerInfo: ") + error.what());
  }
  if (GetSysLong(SYSSAVEL_TIME_SERVER) == 0) return false;
  const bool running = GetSysLong(SYSSAVEL_TIME_APPLI) != 0;
  SetSysLong(SYSSAVEL_TIME_APPLI, running ? GetSysLong(SYSSAVEL_TIME_SERVER) : GetServerTime());
  return true;
}

// The elapsed whole seconds move both the application clock and the time since the last refresh.
void AppData::RealTimeProcess() {
  if (suspend_) {
    // Forgets the starting point, so the time spent suspended is not counted when the clock
    // resumes.
    realTime_ = 0;
    return;
  }
  const int64_t now = JSystem::CurrentTimeMillis();
  if (realTime_ == 0) realTime_ = now;
  // Unsigned subtraction stays right when the lower 32 bits wrap around between the two readings.
  // It only decides whether a second has passed; the seconds added come from the full 64-bit
  // values.
  const auto elapsed = static_cast<uint32_t>(now) - static_cast<uint32_t>(realTime_);
  if (elapsed < kMillisPerSecond) return;
  const int64_t previous = std::exchange(realTime_, now);
  // 0 means that the application clock has not been started. realTime_ has moved on all the same,
  // so the wait is not added once it starts.
  if (GetSysLong(SYSSAVEL_TIME_APPLI) == 0) return;
  const int64_t seconds = (now - previous) / kMillisPerSecond;
  SetSysLong(SYSSAVEL_TIME_APPLI, GetSysLong(SYSSAVEL_TIME_APPLI) + seconds);
  SetSysLong(SYSSAVEL_TIME_REFRESH, GetSysLong(SYSSAVEL_TIME_REFRESH) + seconds);
  if (GetSysLong(SYSSAVEL_TIME_REFRESH) >= kRefreshSeconds) RefreshServerInfo();
}

// Midnight at the start of the next Monday, in seconds. On a Monday that is the one a week later,
// never the same day.
int64_t AppData::GetNextWeekMondaySec() {
  JCalendar calendar = JCalendar::GetInstance();
  calendar.SetTimeInMillis(ClockTime::GetTime());
  // With Sunday as 1 and Monday as 2, a Wednesday gives (2 - 4 + 7) % 7 = 5 days. Adding the 7
  // keeps the remainder from turning negative.
  const int daysToMonday =
      (JCalendar::MONDAY - calendar.Get(JCalendar::DAY_OF_WEEK) + kDaysPerWeek) % kDaysPerWeek;
  // The day may run past the end of the month, such as 34, and the calendar has to carry it into
  // the next one. Milliseconds are not set here; the division below drops them.
  calendar.Set(
      calendar.Get(JCalendar::YEAR), calendar.Get(JCalendar::MONTH),
      calendar.Get(JCalendar::DAY_OF_MONTH) + (daysToMonday == 0 ? kDaysPerWeek : daysToMonday), 0,
      0, 0);
  return calendar.GetTimeInMillis() / kMillisPerSecond;
}

bool AppData::CheckWeeklyScoreChange() {
  const int64_t now = GetServerTime();
  // The first check only sets the date to wait for.
  if (GetSysLong(SYSSAVEL_NEXT_MON) == 0) SetSysLong(SYSSAVEL_NEXT_MON, GetNextWeekMondaySec());
  if (now == 0 || now < GetSysLong(SYSSAVEL_NEXT_MON)) return false;
  // Counted from the present, not from the old date, so several missed weeks are reported as one
  // change.
  SetSysLong(SYSSAVEL_NEXT_MON, GetNextWeekMondaySec());
  return true;
}

int64_t AppData::GetCalendar() {
  JCalendar calendar = JCalendar::GetInstance();
  calendar.SetTimeInMillis(ClockTime::GetTime());
  countYear = calendar.Get(JCalendar::YEAR);
  // The calendar counts months from 0 and weekdays from 1, so January becomes 1 here and Sunday,
  // below, becomes 0.
  countMonth = calendar.Get(JCalendar::MONTH) + 1;
  countDay = calendar.Get(JCalendar::DAY_OF_MONTH);
  countHour = calendar.Get(JCalendar::HOUR_OF_DAY);
  countWeek = calendar.Get(JCalendar::DAY_OF_WEEK) - 1;
  countMinute = calendar.Get(JCalendar::MINUTE);
  countSecond = calendar.Get(JCalendar::SECOND);
  return calendar.GetTimeInMillis() / kMillisPerSecond;
}

}  // namespace game
