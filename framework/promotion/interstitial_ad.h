// One full-screen ad: given a unit id, loaded, shown on a worker that waits for it to close, and
// disposed. While a showing waits for its ad to load, the screen carries a "loading" notice.
#pragma once

#include <atomic>

#include "framework/native/ad_mob_plugin.h"

namespace fw {

class Graphics;

class InterstitialAd {
 public:
  // As the plug-in reports it; None also without a plug-in object.
  enum class State : int { None = -1, Load, Loaded, Show, Close };
  // How long a showing waits for the ad to load.
  static constexpr int kLoadWaitMillis = 20'000;

  InterstitialAd() = default;
  virtual ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  // A text of one id, or of "@ja" and "@en" each followed by one.
  void SetAdUnitId(const String& adUnitId);
  // Throws ArgumentException while no unit id is set; true when the plug-in made an ad.
  bool Load();
  State GetState() const;
  bool IsLoaded() const;
  // Blocks a worker until the ad has been shown and closed.
  void Show();
  virtual void Dispose();

  static void DisableShowLoading() { showLoading_ = false; }
  static bool IsShowingLoading() { return showLoading_; }
  // Over everything else, while a showing waits.
  static void DrawLoading(Graphics& g);

 private:
  void WaitForTheLoad();

  String adUnitId_;
  AdHandle object_ = kNoAd;
  static inline std::atomic<bool> showLoading_ = false;
};

}  // namespace fw
