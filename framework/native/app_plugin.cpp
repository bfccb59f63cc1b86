/*
 * Passes start, end and mail requests to the device plug-in. Init runs on the calling thread; the
 * others go through the UI thread.
 */
#include "framework/native/app_plugin.h"

#include "framework/base/hooks.h"
#include "platform/plugin/device_plugin.h"

namespace fw::AppPlugin {

using platform::GetDevicePlugin;

void Init(int language, bool log) { GetDevicePlugin().init(language, log); }

void Finish() {
  CallOnUiThread([] { GetDevicePlugin().finish(); });
}

void LaunchMailer(const String& subject, const String& text) {
  CallOnUiThread([&] { GetDevicePlugin().launchMailer(subject.Utf8(), text.Utf8()); });
}

}  // namespace fw::AppPlugin
