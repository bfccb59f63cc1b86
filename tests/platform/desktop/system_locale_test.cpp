/*
 * Sets the locale and time zone variables of the process, and checks what is read from them.
 */
#include "platform/desktop/system_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

constexpr int kMinute = 60'000;

TEST(SystemLocale, ComesFromTheEnvironment) {
  // Either of these could override LANG, which the cases vary.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  // The encoding after a dot and the modifier after an at sign are dropped; C and an empty name
  // give US English.
  const std::pair<const char*, Locale> cases[] = {{"ja_JP.UTF-8", {"ja", "JP"}},
                                                  {"de_DE@euro", {"de", "DE"}},
                                                  {"fr", {"fr", ""}},
                                                  {"C.UTF-8", {"en", "US"}},
                                                  {"", {"en", "US"}}};
  for (const auto& [name, locale] : cases) {
    setenv("LANG", name, 1);
    EXPECT_EQ(SystemLocale(), locale) << name;
  }
  // LANG is still empty from the last case, so ko can only come from LC_ALL.
  setenv("LC_ALL", "ko_KR", 1);
  EXPECT_EQ(SystemLocale().language, "ko");
}

TEST(SystemZone, ReadsTheStandardOffsetOfARule) {
  // POSIX rules count westward, so -9 means nine hours ahead of UTC: 9 * 60 = 540 minutes.
  // Daylight saving is left out, so EST5EDT gives -300.
  setenv("TZ", "JST-9", 1);
  EXPECT_EQ(StandardUtcOffsetMillis(SystemTimeZoneId()), 540 * kMinute);
  EXPECT_EQ(StandardUtcOffsetMillis("<+0545>-5:45"), 345 * kMinute);
  EXPECT_EQ(StandardUtcOffsetMillis("EST5EDT,M3.2.0,M11.1.0"), -300 * kMinute);
  EXPECT_EQ(StandardUtcOffsetMillis("Nowhere/Port-au-Prince"), std::nullopt);
}

TEST(SystemZone, ReadsTheStandardOffsetOfANamedZone) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/Asia/Tokyo")) GTEST_SKIP() << "No tzdata.";
  EXPECT_EQ(StandardUtcOffsetMillis("Asia/Tokyo"), 540 * kMinute);
  EXPECT_EQ(StandardUtcOffsetMillis("America/St_Johns"), -210 * kMinute);
}

}  // namespace
}  // namespace platform
