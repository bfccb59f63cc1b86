// What the canvas asks of the platform: links, typed text and vibration.
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/log.h"
#include "framework/form/form_manager_base.h"
#include "framework/language/language.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/promotion/ad_mob_view.h"
#include "platform/input/input.h"
#include "platform/window/window.h"

namespace fw {
namespace {

constexpr int kVibrationMillis = 100;

// Links come from texts of any origin, and the desktop would as readily open a file or a program.
bool IsWebOrStoreLink(const String& url) {
  const String lower = url.ToLower();
  const bool hasControls = std::ranges::any_of(url, [](char16_t unit) { return unit < u' '; });
  return !hasControls && (lower.StartsWith("http://") || lower.StartsWith("https://") ||
                          lower.StartsWith("market://"));
}

// The parameter goes before the fragment, and only a question mark in front of the fragment counts
// as a query. With the code "en", "page?x=1#top" becomes "page?x=1&_lh=en#top" and "page#top"
// becomes "page?_lh=en#top".
String WithLanguageParameter(const String& url) {
  const int hash = url.LastIndexOf(u'#');
  const int end = hash < 0 ? url.Length() : hash;
  const String address = url.Substring(0, end);
  return address + (address.Contains(u'?') ? "&" : "?") + "_lh=" + Language::GetLanguageCode() +
         url.Substring(end);
}

// The address without its query and fragment: a link's query may carry the installation's key.
String WithoutQuery(const String& url) {
  const int query = url.IndexOf(u'?');
  const int hash = url.IndexOf(u'#');
  // The earlier mark wins: "page#a?b" has its hash at 4 and its question mark at 6, so "page" is
  // left.
  int end = url.Length();
  if (query >= 0) end = query;
  if (hash >= 0 && hash < end) end = hash;
  return url.Substring(0, end);
}

}  // namespace

bool Canvas::OpenBrowser(const String& url) {
  // Set by the lambda and read below, so CallOnUiThread has to have run it by the time it returns.
  // It stays false for a refused link as well as for a failed opening.
  bool opened = false;
  const auto open = [&] {
    IApplication& app = IApplication::GetCurrentApp();
    if (Config::ZARNU_EDITOR) app.openBrowsing_ = true;
    FormManagerBase::ProcessEvent(AppEventType::Browser, {url});
    // Noted before the attempt, so a failed opening counts too.
    lastOpenBrowserFrame_ = app.GetTotalFrames();
    opened = platform::Window::Current().OpenUrl(WithLanguageParameter(url).Utf8());
  };
  if (IsWebOrStoreLink(url)) Guarded("Canvas::OpenBrowser", [&] { CallOnUiThread(open); });
  if (!opened) Log::Info("ブラウザの起動に失敗しました。" + WithoutQuery(url));
  return opened;
}

String Canvas::ImeOnBlock(const String& text, int displayMode, int inputMode) {
  String entered = PelmoPlugin::ImeOnBlock(text, displayMode, inputMode);
  // The box took the releases of whatever was held when it opened.
  CallOnUiThread([] { platform::Input::GetInstance().ReleaseAll(); });
  return entered;
}

void Canvas::Vibrator(bool on) {
  if (on) Vibrator(kVibrationMillis);
}

// The pattern starts with 0, so Vibrator(true) ends up as {0, 100}.
void Canvas::Vibrator(int milliseconds) { Vibrator(std::vector<int64_t>{0, milliseconds}); }

void Canvas::Vibrator(const std::vector<int64_t>& pattern) { PelmoPlugin::Vibrator(pattern); }

bool Canvas::UpdateAdMobView() {
  if (!Config::ADMOB_ENABLE) return RemoveAdMobView();
  if (adMobView_ || adMobViewCreating_ || !IApplication::GetReadyAd()) return false;
  IApplication* app = IApplication::FindCurrentApp();
  if (!app) return false;
  // Set before queuing, as the lambda may run after this method returns: another call in between
  // then starts no second banner.
  adMobViewCreating_ = true;
  app->RunOnUiThread(
      [this] {
        // Clears the flag even when no ad comes back or creation throws, so that a later call can
        // try again.
        const ScopeExit done([this] { adMobViewCreating_ = false; });
        const AdHandle view = AdMobPlugin::CreateAdMobView(
            Config::AD_SIZE, AdMobView::ChooseAdUnitId(Config::AD_UNIT_ID), Config::AD_LOCATION);
        if (view != kNoAd) adMobView_ = std::make_shared<AdMobView>(view);
      },
      /*wait=*/false);
  return true;
}

bool Canvas::RemoveAdMobView() {
  if (!adMobView_) return false;
  // Others may still share the view, so dropping this pointer alone need not end it.
  adMobView_->Dispose();
  adMobView_.reset();
  return true;
}

}  // namespace fw
