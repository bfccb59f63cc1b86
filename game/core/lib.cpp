/*
 * Supplies random numbers, filled arrays, sums, date texts and server requests. The random
 * functions share one generator, which the header's Hits, Shuffle and RandomElement also draw from
 * through Random. Server calls share host_: SetHost stores it, GetCgiUrl builds on it, and
 * ConnectPHP requests the result, so SetHost has to come first.
 */
#include "game/core/lib.h"

#include <fmt/chrono.h>

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/http.h"
#include "game/core/chance.h"

namespace game::Lib {
namespace {

// Serves only as a template argument that picks the generator, so it needs no definition.
struct LibChance;

JRandom& Generator() { return ChanceOf<LibChance>(); }

String host_;

const char* PlatformFolder() {
  switch (Config::APPLI_TYPE) {
    case Config::APPLITYPE_ANDROID:
      return "android";
    case Config::APPLITYPE_DOCOMO:
      return "docomo";
    case Config::APPLITYPE_SOFTBANK:
      return "softbank";
    default:
      return "";
  }
}

}  // namespace

int Random() { return Generator().NextInt(); }

// For 0 nothing is drawn, so the generator's sequence does not advance.
int Random(int n) { return n == 0 ? 0 : Generator().NextInt(n); }

// The + 1 makes max reachable: 3 to 5 spans 5 - 3 + 1 = 3 values, added to min as 0, 1 or 2. The
// span must fit an int and must not be 0, as it would be for max = min - 1.
int Random(int min, int max) { return min + Mod(Random(), max - min + 1); }

// Restarts the sequence for every user of Lib's chance, not just for the caller.
void Randomize(int64_t seed) { Generator().SetSeed(seed); }

Array<int> CreateIntArray(int length, int defaultValue) {
  return CreateArray(length, defaultValue);
}

Array<Array<int>> CreateIntDoubleArray(int length1, int length2, int defaultValue) {
  return CreateDoubleArray(length1, length2, defaultValue);
}

Array<Array<Array<int>>> CreateIntTripleArray(int length1, int length2, int length3,
                                              int defaultValue) {
  return CreateArray(length1, CreateDoubleArray(length2, length3, defaultValue));
}

Array<Array<Array<int64_t>>> CreateLongTripleArray(int length1, int length2, int length3,
                                                   int64_t defaultValue) {
  return CreateArray(length1, CreateDoubleArray(length2, length3, defaultValue));
}

int SumIntDoubleArray(const Array<Array<int>>& rows) {
  int sum = 0;
  for (const Array<int>& row : rows) sum += Sum(row);
  return sum;
}

// std::ranges::max requires a non-empty range, hence the test before it.
int MaxValueIn(const Array<int>& array) { return array.IsEmpty() ? 0 : std::ranges::max(array); }

String FormatDateString(int64_t timeVal) {
  // Whole-number division drops the milliseconds: 1999 becomes 1, shown as 1970-01-01 00:00:01.
  const std::time_t seconds = timeVal / 1000;
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(seconds));
}

void Log(const String& str) {
  if (Config::DEBUG) fw::Log::Info(str);
}

// A slash is added only where the host lacks one, so GetCgiUrl can append the platform folder
// directly.
void SetHost(const String& host) { host_ = "http://" + host + (host.EndsWith("/") ? "" : "/"); }

String GetCgiUrl(const String& cgi) {
  if (host_.IsNull()) throw InvalidOperationException("No server host is set.");
  // On Android the path after the host is "android/gm", the PID, "/cgi/" and the script's name.
  return host_ + PlatformFolder() + "/gm" + Config::PID + "/cgi/" + cgi;
}

Bytes ConnectPHP(const String& cgi) { return Http::Connect(GetCgiUrl(cgi), std::nullopt, false); }

void OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName,
                           const String& referrerName) {
  // Keeps what follows the last dot: "a.b.game" gives "game".
  const String shortName = srcPackageName.Substring(srcPackageName.LastIndexOf(u'.') + 1);
  // %3D and %26 are an escaped "=" and "&". Unescaped, the "&" would end the referrer parameter
  // early and split its fields into parameters of the outer address.
  const String referrer = "utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" +
                          shortName + "_" + referrerName + "%26utm_campaign%3Dbanner";
  Canvas::GetInstance().OpenBrowser("market://details?id=" + destPackageName +
                                    "&referrer=" + referrer);
}

bool HasGP() { return PelmoPlugin::IsInstalledApplication("com.android.vending"); }

}  // namespace game::Lib
