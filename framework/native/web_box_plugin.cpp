#include "framework/native/web_box_plugin.h"

#include <atomic>

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/native/bridge.h"

namespace fw {
namespace {

using namespace bridge;

// The prepared tab: on a phone its activity and intent, here only the fact.
std::atomic<bool> tabPrepared = false;

// A waited call of a task that does nothing, as the platform's empty operations are.
void EmptyTask() {
  CallOnUiThread([] {});
}

// A page that the platform does not show itself opens in the system's browser.
void OpenOutside(const String& url) {
  CallOnUiThread([&url] { Canvas::GetInstance().OpenBrowser(url); });
}

}  // namespace

namespace WebBoxPlugin {

bool Create() {
  return CallOnUiThread([] {
    if (Config::ZARNU_EDITOR) return false;
    tabPrepared = true;
    return true;
  });
}

void SetViewRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) { EmptyTask(); }

void LoadUrl(const String& url) {
  if (Config::ZARNU_EDITOR) return EmptyTask();
  OpenOutside(url);
}

void Dispose() {
  CallOnUiThread([] { tabPrepared = false; });
}

bool Visible() {
  EmptyTask();
  return true;
}

void SetVisible(bool /*visible*/) { EmptyTask(); }

void SetJavaScriptEnabled(bool /*enabled*/) { EmptyTask(); }

void OpenAuthWebView(const String& /*url*/) { EmptyTask(); }

bool IsCreated() { return tabPrepared; }

}  // namespace WebBoxPlugin

namespace WebBoxPluginOld {
namespace {

// Calls the platform's web view on the UI thread, or in the editor answers `inEditor`.
template <typename Result, typename Call>
Result AskView(Result inEditor, Call call) {
  return CallOnUiThread([&]() -> Result {
    if (Config::ZARNU_EDITOR) return inEditor;
    return call(platform::GetDevicePlugin());
  });
}

}  // namespace

// The platform's own answer is not consulted: the call ran.
bool Create() {
  return AskView(false, [](auto& plugin) {
    plugin.webBoxCreate();
    return true;
  });
}

void SetViewRect(int x, int y, int width, int height) {
  AskView(false, [&](auto& plugin) {
    plugin.webBoxSetViewRect(x, y, width, height);
    return true;
  });
}

void LoadUrl(const String& url) {
  const bool shown =
      AskView(true, [&url](auto& plugin) { return plugin.webBoxLoadUrl(url.Utf8()); });
  if (!shown) OpenOutside(url);
}

void Dispose() {
  AskView(false, [](auto& plugin) {
    plugin.webBoxDispose();
    return true;
  });
}

bool Visible() {
  return AskView(false, [](auto& plugin) { return plugin.webBoxVisible(); });
}

void SetVisible(bool visible) {
  AskView(false, [visible](auto& plugin) {
    plugin.webBoxSetVisible(visible);
    return true;
  });
}

void SetJavaScriptEnabled(bool /*enabled*/) { EmptyTask(); }

void OpenAuthWebView(const String& /*url*/) { EmptyTask(); }

}  // namespace WebBoxPluginOld
}  // namespace fw
