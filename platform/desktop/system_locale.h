// The user's language, country and time zone, as the desktop is set up.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct Locale {
  std::string language;  // "ja"
  std::string country;   // "JP", or empty

  bool operator==(const Locale&) const = default;
};

// From LC_ALL, LC_MESSAGES or LANG; en-US when they name no language.
Locale SystemLocale();

// A name of the zone database ("Asia/Tokyo"), or a POSIX rule when TZ holds one; "UTC" when
// unknown.
std::string SystemTimeZoneId();

// The zone's standard offset east of UTC, without daylight saving; nothing for an unknown zone.
std::optional<int> StandardUtcOffsetMillis(const std::string& zoneId);

}  // namespace platform
