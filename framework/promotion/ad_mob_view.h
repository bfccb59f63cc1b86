// The one banner ad view, which the canvas makes and removes as the setting asks, and the
// banner's height, which the layout leaves free at the edge of the screen.
#pragma once

#include "framework/native/ad_mob_plugin.h"

namespace fw {

class AdMobView {
 public:
  explicit AdMobView(AdHandle admob);
  virtual ~AdMobView() = default;

  void Start();
  bool IsStart() const;
  bool IsLoad() const;
  virtual void Dispose();

  // In the application's units: a smart banner's as the view reports it, any other the
  // device's 50 density-independent pixels.
  static int GetAdHeight();
  // A text of one id, or of "@ja" and "@en" each followed by one.
  static String ChooseAdUnitId(const String& text);
  // Forgets the height measured so far.
  static void ResetAdHeight();

 private:
  static inline AdHandle admob_ = kNoAd;
  static inline int adHeight_ = -1;
};

}  // namespace fw
