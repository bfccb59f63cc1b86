// The promotion banner on the shell: the pictures it takes from "banner.dat" in turn, the taps it
// answers, and that it stays idle off the screen, as it lies while banner ads are off.

#include "game/online/game_banner.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/promotion/ad_mob_view.h"
#include "framework/surface/touch_component.h"
#include "tests/support/media_files.h"
#include "tests/support/phone_plugin.h"
#include "tests/support/shell_rig.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

constexpr const char* kSite = "https://site.example/";

std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

class GameBannerTest : public ::testing::Test {
 protected:
  GameBannerTest() {
    Config::URL_SITE = kSite;
    // The invitation and the first two of the site's pictures.
    const Bytes picture = test::PlainPngFile(8, 2, 0xFF2288CC);
    assets_.Add(GameBanner::kArchive,
                ToText(test::ArchiveFile({{GameBanner::FILENAMES[0], picture},
                                          {GameBanner::FILENAMES[1], picture},
                                          {GameBanner::FILENAMES[2], picture},
                                          {GameBanner::kFriendText, Bytes{'H', 'i'}}})));
    banner_.SetLocation(0, 0);
    banner_.SetSize(rig_.window.Width(), 40);
  }
  ~GameBannerTest() override { Config::URL_SITE = nullptr; }

  void Tap(int value) {
    TouchComponent component;
    component.value = value;
    TouchEvent click;
    click.type = TouchEvent::TYPE_CLICK;
    click.component = &component;
    banner_.OnTouchEvent(click);
  }

  test::ShellRig rig_;
  test::PhonePlugin phone_;
  test::TempAssets assets_;
  GameBanner banner_;
};

// The invitation comes first; after it, and after each picture, any other picture of the archive
// but the one on show.
TEST_F(GameBannerTest, RotatesThroughThePicturesOfTheArchive) {
  banner_.Load();
  EXPECT_EQ(banner_.GetCurrent(), GameBanner::kInvitation);
  ASSERT_TRUE(banner_.GetImage());
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    const int before = banner_.GetCurrent();
    banner_.Load();
    EXPECT_NE(banner_.GetCurrent(), before);
    EXPECT_LE(banner_.GetCurrent(), 2);
    seen.insert(banner_.GetCurrent());
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

// While drawn on the screen, with no banner ad, the picture changes every 20 seconds.
TEST_F(GameBannerTest, DrawingRotatesThePictureEveryTwentySeconds) {
  rig_.base->onDraw = [this](Graphics& g) { banner_.Draw(g); };
  rig_.Step();
  EXPECT_EQ(banner_.GetCurrent(), GameBanner::kInvitation);
  constexpr int kFramesPerSecond = 30;
  rig_.Step(19 * kFramesPerSecond);
  EXPECT_EQ(banner_.GetCurrent(), GameBanner::kInvitation);
  rig_.Step(2 * kFramesPerSecond);
  EXPECT_NE(banner_.GetCurrent(), GameBanner::kInvitation);
  EXPECT_NE(banner_.GetCurrent(), GameBanner::kNone);
}

// With banner ads on, the canvas makes the ad's view; the banner starts it ten seconds after it
// was made, stops rotating, and hides itself once the ad has loaded.
TEST_F(GameBannerTest, TheBannerAdTakesOverOnceItHasLoaded) {
  Config::ADMOB_ENABLE = true;
  const ScopeExit adsOff([] {
    Config::ADMOB_ENABLE = false;
    Canvas::GetInstance().UpdateAdMobView();
  });
  ASSERT_TRUE(Canvas::GetInstance().UpdateAdMobView());
  ASSERT_TRUE(Canvas::GetInstance().GetAdMobView());
  EXPECT_EQ(phone_.adViews, 1);

  rig_.base->onDraw = [this](Graphics& g) { banner_.Draw(g); };
  constexpr int kFramesPerSecond = 30;
  rig_.Step(9 * kFramesPerSecond);
  EXPECT_FALSE(phone_.adViewStarted);
  rig_.Step(2 * kFramesPerSecond);
  EXPECT_TRUE(phone_.adViewStarted);
  const int shown = banner_.GetCurrent();
  rig_.Step(25 * kFramesPerSecond);
  EXPECT_EQ(banner_.GetCurrent(), shown) << "no rotation once the ad has started";
  EXPECT_TRUE(banner_.Visible());

  phone_.adViewLoaded = true;
  rig_.Step();
  EXPECT_FALSE(banner_.Visible());
  EXPECT_FALSE(banner_.GetImage());
}

TEST_F(GameBannerTest, ATapOpensTheSiteOrSharesTheInvitation) {
  banner_.Load();
  Tap(1);
  EXPECT_EQ(rig_.window.LastOpenedUrl().rfind(kSite, 0), 0u);
  Tap(GameBanner::kInvitation);
  ASSERT_EQ(phone_.started.size(), 1u);
  EXPECT_EQ(
      phone_.started[0].extras.at(platform::Intent::EXTRA_TEXT),
      "Hi\n" + std::string(kSite) + "friend/?gm=" + std::to_string(Config::PID) + "&dl=store\n\n");
}

// Below the application's bottom edge it draws nothing and never reads the archive.
TEST_F(GameBannerTest, OffTheScreenItStaysIdle) {
  banner_.Load();
  banner_.SetLocation(0, rig_.window.Height());
  EXPECT_FALSE(banner_.Visible());
  rig_.base->onDraw = [this](Graphics& g) { banner_.Draw(g); };
  rig_.Step();
  EXPECT_FALSE(banner_.GetImage());
  EXPECT_EQ(banner_.GetCurrent(), GameBanner::kNone);
}

}  // namespace
}  // namespace game
