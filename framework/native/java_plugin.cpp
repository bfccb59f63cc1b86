#include "framework/native/java_plugin.h"

#include "framework/base/zarnu_util.h"
#include "framework/native/bridge.h"
#include "platform/desktop/system_locale.h"

namespace fw::JavaPlugin {
namespace {

constexpr float kMillisPerHour = 3'600'000;

// In hours. The system's zone database lacks these names, or may have moved them since.
constexpr std::pair<const char*, float> kShortZoneNames[] = {
    {"HST", -10},    {"AST", -9},    {"PST", -8},        {"PST8PDT", -8}, {"MST", -7},
    {"MST7MDT", -7}, {"Navajo", -7}, {"PNT", -7},        {"CST", -6},     {"CST6CDT", -6},
    {"Cuba", -5},    {"EST", -5},    {"EST5EDT", -5},    {"IET", -5},     {"Jamaica", -5},
    {"PRT", -4},     {"CNT", -3.5},  {"AGT", -3},        {"BET", -3},     {"Eire", 0},
    {"CET", 1},      {"ECT", 1},     {"MET", 1},         {"Poland", 1},   {"ART", 2},
    {"CAT", 2},      {"EET", 2},     {"Egypt", 2},       {"Israel", 2},   {"Libya", 2},
    {"Turkey", 2},   {"EAT", 3},     {"W-SU", 3},        {"Iran", 3.5},   {"NET", 4},
    {"PLT", 5},      {"IST", 5.5},   {"BST", 6},         {"VST", 7},      {"CTT", 8},
    {"Hongkong", 8}, {"PRC", 8},     {"Singapore", 8},   {"JST", 9},      {"Japan", 9},
    {"ROK", 9},      {"ACT", 9.5},   {"AET", 10},        {"SST", 11},     {"Kwajalein", 12},
    {"NST", 12},     {"NZ", 12},     {"NZ-CHAT", 12.75}, {"MIT", 13},
};

}  // namespace

Array<String> GetDefaultLocale() {
  if (!bridge::OnDevice()) return {"ja", "JP"};
  const platform::Locale locale = platform::SystemLocale();
  return {locale.language, locale.country};
}

String GetDefaultTimeZone() {
  return bridge::OnDevice() ? platform::SystemTimeZoneId() : "Asia/Tokyo";
}

int GetUtcOffset(const String& timezone) {
  const std::string id = timezone.Utf8();
  for (const auto& [name, hours] : kShortZoneNames) {
    if (id == name) return ToInt(hours * kMillisPerHour);
  }
  return platform::StandardUtcOffsetMillis(id).value_or(0);
}

int64_t FreeMemory() { return TotalMemory() - ZarnuUtil::GetManagedUsedSize(); }

int64_t TotalMemory() { return ZarnuUtil::GetManagedHeapSize(); }

}  // namespace fw::JavaPlugin
