// The ads against a plug-in that answers as a phone's would: a full-screen ad is loaded, waited
// for, shown until it closes and released; the banner's height is measured for the layout.

#include <gtest/gtest.h>

#include "framework/base/config.h"
#include "framework/base/errors.h"
#include "framework/base/jsystem.h"
#include "framework/language/language.h"
#include "framework/promotion/ad_mob_view.h"
#include "framework/promotion/interstitial_ad.h"
#include "tests/support/phone_plugin.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

enum PluginState { kLoad = 0, kLoaded = 1, kShow = 2, kClose = 3 };

TEST(InterstitialAdTest, LoadsWaitsShowsUntilClosedAndIsReleased) {
  test::PhonePlugin phone;
  phone.adStates = {kLoad, kLoad, kLoaded, kShow, kShow, kClose};
  InterstitialAd ad;
  EXPECT_THROW(ad.Load(), ArgumentException);
  ad.SetAdUnitId("unit-1");
  ASSERT_TRUE(ad.Load());
  EXPECT_EQ(phone.adUnits, std::vector<std::string>{"unit-1"});
  ad.Show();
  EXPECT_EQ(phone.adShows, 1);
  EXPECT_EQ(phone.adsReleased, 1);
  EXPECT_EQ(ad.GetState(), InterstitialAd::State::None);
  EXPECT_FALSE(InterstitialAd::IsShowingLoading());
}

// An ad that never finishes loading is shown all the same after 20 seconds of the clock; the
// stepped clock lets those pass at once.
TEST(InterstitialAdTest, AnAdStillLoadingIsShownAfterTwentySeconds) {
  test::ShellRig rig;
  test::PhonePlugin phone;
  phone.adStates = {kLoad};
  InterstitialAd ad;
  ad.SetAdUnitId("slow");
  ASSERT_TRUE(ad.Load());
  const int64_t begin = JSystem::CurrentTimeMillis();
  ad.Show();
  EXPECT_GT(JSystem::CurrentTimeMillis() - begin, InterstitialAd::kLoadWaitMillis);
  EXPECT_EQ(phone.adShows, 1);
  EXPECT_FALSE(InterstitialAd::IsShowingLoading());
}

// Without an ad from the plug-in nothing is shown, as on a desktop.
TEST(InterstitialAdTest, WithoutAnAdNothingIsShown) {
  InterstitialAd ad;
  ad.SetAdUnitId("");
  EXPECT_FALSE(ad.Load());
  EXPECT_FALSE(ad.IsLoaded());
  ad.Show();
}

TEST(InterstitialAdTest, TheUnitIdFollowsTheLanguage) {
  const String japanese = Language::Japanese() ? "X" : "Y";
  struct Case {
    const char* text;
    String id;
  };
  const Case cases[] = {
      {"plain-id", "plain-id"},
      {"@ja X @en Y", japanese},
      {"@ja\tX\n@en  Y", japanese},
      {"@fr Z", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AdMobView::ChooseAdUnitId(c.text), c.id);
  }
}

// 50 density-independent pixels at the desktop's density 1.6, at the full resolution; a smart
// banner asks its view, and without one it is 0.
TEST(AdMobViewTest, TheBannerIsMeasuredForTheLayout) {
  test::PhonePlugin phone;
  const int sizeBefore = Config::AD_SIZE;
  const ScopeExit restore([sizeBefore] {
    Config::AD_SIZE = sizeBefore;
    AdMobView::ResetAdHeight();
  });
  Config::AD_SIZE = static_cast<int>(AdSize::BANNER);
  AdMobView::ResetAdHeight();
  EXPECT_EQ(AdMobView::GetAdHeight(), 80);

  Config::AD_SIZE = static_cast<int>(AdSize::SMART_BANNER);
  EXPECT_EQ(AdMobView::GetAdHeight(), 0);
  phone.adViewHeight = 90;
  AdMobView view(AdMobPlugin::CreateAdMobView(Config::AD_SIZE, "unit", Config::AD_LOCATION));
  EXPECT_EQ(AdMobView::GetAdHeight(), 90);
  EXPECT_EQ(phone.adViews, 1);
  view.Start();
  EXPECT_TRUE(view.IsStart());
  EXPECT_FALSE(view.IsLoad());
  phone.adViewLoaded = true;
  EXPECT_TRUE(view.IsLoad());
  view.Dispose();
  EXPECT_EQ(phone.adViews, 0);
}

}  // namespace
}  // namespace fw
