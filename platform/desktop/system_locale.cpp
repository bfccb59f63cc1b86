/*
 * Reads the user's language and time zone from environment variables, with system files as
 * fallback for the zone. The id from SystemTimeZoneId is meant for StandardUtcOffsetMillis, which
 * takes the offset from the rule that ends the zone's file, or parses the id itself as a rule when
 * there is no such file. Nothing is cached.
 */
#include "platform/desktop/system_locale.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kZoneFolder = "/usr/share/zoneinfo/";
constexpr const char* kLocalZoneFile = "/etc/localtime";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// "ja_JP.UTF-8@modifier"
Locale ParseLocaleName(std::string name) {
  name = name.substr(0, name.find_first_of(".@"));
  // "C.UTF-8" has become "C" by now, and so counts as no language.
  if (name.empty() || name == "C" || name == "POSIX") return {"en", "US"};
  const size_t split = name.find_first_of("_-");
  if (split == std::string::npos) return {name, ""};
  return {name.substr(0, split), name.substr(split + 1)};
}

// A POSIX rule begins with the standard time's name and its offset west of UTC: "JST-9",
// "<+0545>-5:45", "EST5EDT,M3.2.0,M11.1.0".
std::optional<int> OffsetOfRule(const std::string& rule) {
  // Without a closing '>', npos + 1 wraps to 0, which the next check rejects along with a rule
  // that has no name. A slash before the number marks a zone name, such as "Etc/GMT+5".
  const size_t start =
      rule.starts_with('<') ? rule.find('>') + 1 : rule.find_first_of("+-0123456789");
  if (start == 0 || start >= rule.size() || rule.find('/') < start) return std::nullopt;
  const bool east = rule[start] == '-';
  const bool hasSign = east || rule[start] == '+';
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  const char* digits = rule.c_str() + start + (hasSign ? 1 : 0);
  if (std::sscanf(digits, "%2d:%2d:%2d", &hours, &minutes, &seconds) < 1) return std::nullopt;
  // "<+0545>-5:45" gives 345 minutes, so 20700000; "EST5EDT" gives -18000000.
  const int millis = ((hours * 60 + minutes) * 60 + seconds) * 1000;
  return east ? millis : -millis;
}

// The last line of a zone file is the POSIX rule for the present and the future.
std::optional<int> OffsetOfZoneFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string lastLine;
  for (std::string line; std::getline(file, line);) lastLine = line;
  return OffsetOfRule(lastLine);
}

// "/usr/share/zoneinfo/Asia/Tokyo" becomes "Asia/Tokyo"; a rule such as "JST-9" passes unchanged.
std::string ZoneNameOfPath(const std::string& path) {
  constexpr std::string_view kMark = "zoneinfo/";
  const size_t mark = path.find(kMark);
  return mark == std::string::npos ? path : path.substr(mark + kMark.size());
}

}  // namespace

Locale SystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string name = Environment(variable);
    // The first variable that is not empty decides, even if it says "C".
    if (!name.empty()) return ParseLocaleName(name);
  }
  return ParseLocaleName("");
}

std::string SystemTimeZoneId() {
  std::string zone = Environment("TZ");
  if (zone.starts_with(':')) zone.erase(0, 1);
  // A TZ that names the local zone file tells no zone, so the link is followed instead.
  if (!zone.empty() && zone != kLocalZoneFile) return ZoneNameOfPath(zone);

  std::error_code notALink;
  zone = std::filesystem::read_symlink(kLocalZoneFile, notALink).string();
  if (!notALink) return ZoneNameOfPath(zone);

  std::ifstream nameFile("/etc/timezone");
  return std::getline(nameFile, zone) && !zone.empty() ? zone : "UTC";
}

std::optional<int> StandardUtcOffsetMillis(const std::string& zoneId) {
  if (zoneId == "UTC" || zoneId == "GMT") return 0;
  if (zoneId.find("..") != std::string::npos) return std::nullopt;
  const std::string path = std::string(kZoneFolder) + zoneId;
  std::error_code error;
  // A folder such as "Asia" is no regular file; parsed as a rule, it has no digits and yields
  // nothing.
  if (std::filesystem::is_regular_file(path, error)) return OffsetOfZoneFile(path);
  return OffsetOfRule(zoneId);
}

}  // namespace platform
