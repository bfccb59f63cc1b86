// The bridge to the plug-in's ads: its banner views and its full-screen ads, each held by a
// handle. Every call runs on the UI thread, for which a worker waits; a platform without ads
// answers null, false or -1.
#pragma once

#include "framework/base/types.h"

namespace fw {

class IApplication;

// A plug-in object of the ads; kNoAd stands for none.
using AdHandle = int;
inline constexpr AdHandle kNoAd = 0;

enum class AdSize : int {
  BANNER,
  FULL_BANNER,
  LEADERBOARD,
  MEDIUM_RECTANGLE,
  SMART_BANNER,
  WIDE_SKYSCRAPER
};

namespace AdMobPlugin {

void Init();
IApplication* App();
// The size of the last banner asked for.
int LastAdSize();

AdHandle CreateAdMobView(int adSize, const String& adUnitId, int location);
void RemoveAdMobView(AdHandle view);
void Start(AdHandle view);
bool IsStart(AdHandle view);
bool IsLoad(AdHandle view);
int GetAdHeight(AdHandle view);

// kNoAd when the plug-in fails.
AdHandle LoadInterstitialAd(const String& adUnitId);
int GetInterstitialAdState(AdHandle ad);
void ShowInterstitialAd(AdHandle ad);
void ReleaseInterstitialAd(AdHandle ad);

void SetWeakOmit(bool flag);

}  // namespace AdMobPlugin
}  // namespace fw
