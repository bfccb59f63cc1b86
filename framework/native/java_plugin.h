// The device's locale, time zone and heap. Off a device they are Japan's.
#pragma once

#include "framework/base/types.h"

namespace fw::JavaPlugin {

// The language, then the country.
Array<String> GetDefaultLocale();
String GetDefaultTimeZone();
// Milliseconds east of UTC, without daylight saving; 0 for an unknown zone.
int GetUtcOffset(const String& timezone);
int64_t FreeMemory();
int64_t TotalMemory();

}  // namespace fw::JavaPlugin
