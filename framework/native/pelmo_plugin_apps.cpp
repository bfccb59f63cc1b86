// Other applications: launching them, and sharing with them.
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/native/async_thread.h"
#include "framework/native/bridge.h"
#include "framework/native/list_text.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/server_settings.h"

namespace fw::PelmoPlugin {
namespace {

using namespace bridge;
using platform::Intent;

enum LobiType { kLobiChat, kLobiRanking };

// Both Lobi values have an action of their own. Any other number falls through to ACTION_MAIN, so
// an unknown type still gives a usable action and never null.
const char* LobiAction(int type) {
  if (type == kLobiChat) return "net.pelmotech.android.LOBI_CHAT";
  return type == kLobiRanking ? "net.pelmotech.android.LOBI_RANKING" : Intent::ACTION_MAIN;
}

// In "name=value&name=value". Names are trimmed; values are neither trimmed nor decoded.
String FindValue(const String& pairs, const String& key) {
  // Each turn handles one pair. For key "ref" in "id=5&ref=a%20b", the first turn has equals 2 and
  // end 4, and moves position to 5. The second has equals 8 and no separator, so end is the
  // length, 14, and the five units "a%20b" are returned. With duplicate names the first one wins.
  for (int position = 0; position < pairs.Length();) {
    const int equals = pairs.IndexOf(u'=', position);
    // A tail without an equals sign holds no pair, so the search ends there.
    if (equals < 0) break;
    const int separator = pairs.IndexOf(u'&', equals);
    const int end = separator < 0 ? pairs.Length() : separator;
    if (pairs.Substring(position, equals - position).Trim() == key) {
      return pairs.Substring(equals + 1, end - equals - 1);
    }
    // After the last pair this is one past the length, which ends the loop.
    position = end + 1;
  }
  // Null means the name is absent, while "name=" gives an empty value.
  return nullptr;
}

}  // namespace

bool IsInstalledApplication(const String& packageName) {
  return Ask(false,
             [&](auto& plugin) { return plugin.isInstalledApplication(packageName.Utf8()); });
}

String InstalledApplicationList() {
  return Ask(String(), [](auto& plugin) { return ToString(plugin.installedApplicationList()); });
}

bool LaunchApplication(const String& package, const String& args, bool notInstalledMarket) {
  return Ask(false, [&](auto& plugin) {
    const bool launched = plugin.launchApplication(package.Utf8(), args.Utf8());
    // The market page is only an offer. The result stays false even when it has been opened, so
    // callers must not read it as a launch.
    if (!launched && notInstalledMarket) {
      Canvas::GetInstance().OpenBrowser("market://details?id=" + package);
    }
    return launched;
  });
}

String GetLaunchArguments() {
  return Ask(String(""), [](auto& plugin) { return plugin.getLaunchArguments(); });
}

Answer LaunchBonusFlow(const String& data, int requestCode) {
  // A fixed answer of three entries, the last of them null, is given off a device, before any
  // asynchronous call is started.
  if (!OnDevice()) return Array<String>{"-2", "", nullptr};
  return native::StringUtil::GetStrArray(AsyncThread::CallStatic(
      [&](auto& plugin) { return plugin.launchBonusFlowAsync(data.Utf8(), requestCode); }));
}

bool ClosePelmoClub() {
  // The fallback is the editor flag itself: the editor answers true, as if the club had closed,
  // and other builds answer false.
  return Ask(Config::ZARNU_EDITOR, [](auto& plugin) { return plugin.closePelmoClub(); });
}

String GetInstallReferrer(const String& key) {
  const String referrer =
      Ask(String(), [](auto& plugin) { return ToString(plugin.getInstallReferrer()); });
  // A null key asks for the whole referrer. Any other key is looked up in it and gives null when
  // it isn't there.
  return key.IsNull() ? referrer : FindValue(referrer, key);
}

void LaunchLobi(const String& data, int type, int number) {
  const bool launched = Ask(false, [&](auto& plugin) {
    const Intent intent = CreateLobiIntent(data, type, number);
    // Starting an intent that no activity handles fails on Android, so this is asked first. A
    // false here leads to the guide page below, as does the fallback.
    if (!plugin.hasActivityFor(intent)) return false;
    plugin.startActivity(intent);
    return true;
  });
  if (!launched) Canvas::GetInstance().OpenBrowser(ServerSettings::ClubGuidePage());
}

Intent CreateLobiIntent(const String& data, int type, int /*number*/) {
  // CLEAR_TASK takes effect only together with NEW_TASK, so the two flags must stay paired.
  return {.action = LobiAction(type),
          .package = "net.pelmotech.android.pelmoclub",
          .className = "net.pelmotech.android.pelmoclub.LobiMain",
          .flags = Intent::FLAG_ACTIVITY_NEW_TASK | Intent::FLAG_ACTIVITY_CLEAR_TASK,
          .extras = {{"net.pelmotech.android.LobiDataVersion", "100"},
                     {"net.pelmotech.android.LobiData", data.Utf8()}}};
}

void ShowShareChooser(const String& text, const String& url, const String& imagePath) {
  if (!OnDevice()) return;
  Intent intent = {.action = Intent::ACTION_SEND, .type = "text/plain"};
  // A tab joins the two parts. Without a link the text goes out alone, with no trailing tab.
  const String message = url.IsEmpty() ? text : text + "\t" + url;
  if (!message.IsEmpty()) intent.extras[Intent::EXTRA_TEXT] = message.Utf8();
  if (!imagePath.IsEmpty()) {
    // A picture turns the whole intent into an image, though any text stays in its extras. The
    // flag beside it lets the receiving application read the stream's URI.
    intent.type = "image/png";
    intent.flags = Intent::FLAG_GRANT_READ_URI_PERMISSION;
    intent.extras[Intent::EXTRA_STREAM] = imagePath.Utf8();
  }
  CallOnUiThread([&] { PlayerPlugin().startActivity(intent); });
}

}  // namespace fw::PelmoPlugin
