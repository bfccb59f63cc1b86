/*
 * Forwards ad requests through Ask and Tell, which supply the fixed answer where there is no
 * device. Only the application pointer and two atomic values are kept here; the ads themselves
 * stay in the plug-in, known by their handles.
 */
#include "framework/native/ad_mob_plugin.h"

#include <atomic>

#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/native/bridge.h"

namespace fw::AdMobPlugin {
namespace {

using namespace bridge;

constexpr int kNoState = -1;

IApplication* app_ = nullptr;
std::atomic<int> adSize_ = 0;
std::atomic<bool> weakOmit_ = false;

}  // namespace

// App() answers null until this has run.
void Init() { app_ = IApplication::FindCurrentApp(); }

IApplication* App() { return app_; }

int LastAdSize() { return adSize_; }

AdHandle CreateAdMobView(int adSize, const String& adUnitId, int location) {
  if (Config::PRINT) Log::Info("AdMobPlugin CreateAdMobView(" + adUnitId + ")");
  // Stored before the request, so LastAdSize tells the size asked for even when no view is made.
  adSize_ = adSize;
  return Ask(kNoAd, [&](auto& plugin) {
    return plugin.createAdView(adSize, adUnitId.Utf8(), Config::FULLSCREEN, location);
  });
}

// The plug-in's call takes no handle, so the argument has no influence on what is removed.
void RemoveAdMobView(AdHandle /*view*/) {
  Tell([](auto& plugin) { plugin.removeAdView(); });
}

void Start(AdHandle view) {
  Tell([view](auto& plugin) { plugin.startAdView(view); });
}

bool IsStart(AdHandle view) {
  return Ask(false, [view](auto& plugin) { return plugin.isAdViewStarted(view); });
}

bool IsLoad(AdHandle view) {
  return Ask(false, [view](auto& plugin) { return plugin.isAdViewLoaded(view); });
}

int GetAdHeight(AdHandle view) {
  return Ask(0, [view](auto& plugin) { return plugin.getAdViewHeight(view); });
}

AdHandle LoadInterstitialAd(const String& adUnitId) {
  // A failure to start becomes kNoAd, the same answer as without a device, so callers need only
  // one check.
  try {
    return Ask(kNoAd, [&](auto& plugin) { return plugin.startInterstitialAd(adUnitId.Utf8()); });
  } catch (const std::exception& error) {
    Swallow("AdMobPlugin::LoadInterstitialAd", error);
    return kNoAd;
  }
}

int GetInterstitialAdState(AdHandle ad) {
  return Ask(kNoState, [ad](auto& plugin) { return plugin.getInterstitialAdState(ad); });
}

void ShowInterstitialAd(AdHandle ad) {
  Tell([ad](auto& plugin) { plugin.showInterstitialAd(ad); });
}

void ReleaseInterstitialAd(AdHandle ad) {
  Tell([ad](auto& plugin) { plugin.releaseInterstitialAd(ad); });
}

void SetWeakOmit(bool flag) { weakOmit_ = flag; }

}  // namespace fw::AdMobPlugin
