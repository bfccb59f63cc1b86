// The promotion screens in a running store, against a plug-in that answers as a phone's would:
// the install bonus's screen runs the plug-in's flow and the system save keeps what it granted;
// the offer wall's report hands its balance over; the wall itself fails, as nothing serves it.

#include <gtest/gtest.h>

#include "framework/codec/encrypter.h"
#include "framework/codec/intent_util.h"
#include "framework/codec/stream_util.h"
#include "framework/io/storage.h"
#include "game/core/app_data.h"
#include "game/core/screen_bridge.h"
#include "game/online/install_form.h"
#include "game/online/lineup_form.h"
#include "game/online/my_install.h"
#include "game/online/my_lineup.h"
#include "game/online/my_tapjoy.h"
#include "game/online/pelmo_service.h"
#include "game/online/tapjoy_form.h"
#include "platform/files/preferences.h"
#include "tests/support/byte_literals.h"
#include "tests/support/game/in_store_fixture.h"
#include "tests/support/phone_plugin.h"

namespace game {
namespace {

constexpr int kSourceGame = 44;
constexpr int64_t kReceipt = 1'900'000'000'000;

std::string PackedBonus() {
  const Bytes record = ::test::Written([](OutputStream& out) {
    StreamUtil::WriteInt(out, kSourceGame);
    StreamUtil::WriteInt(out, 12000);  // above the base's limit: this game keeps it as it came
    StreamUtil::WriteLong(out, kReceipt);
    StreamUtil::WriteInt(out, InstallManager::STATE_RECEIVE);
    StreamUtil::WriteInt(out, kSourceGame);
    WriteGameAppliStates(out, {{.gid_ = kSourceGame, .flag_ = 1}});
  });
  return IntentUtil::PackSendData(record).Utf8();
}

class PromotionScreensTest : public test::InStoreTest {
 protected:
  void SetUp() override {
    InStoreTest::SetUp();
    phone_ = std::make_unique<::test::PhonePlugin>();
  }
  void TearDown() override { phone_.reset(); }

  std::unique_ptr<::test::PhonePlugin> phone_;
};

TEST_F(PromotionScreensTest, TheInstallBonusArrivesAndTheSystemSaveKeepsIt) {
  phone_->bonusAnswer = {"0", "", PackedBonus()};
  MainScreen::Push(std::make_shared<InstallForm>(InstallForm::TYPE_INSTALL_BONUS));
  game_.WaitForScreen("InstallForm");
  game_.WaitUntilClosed("InstallForm");
  ASSERT_EQ(phone_->bonusRequests.size(), 1u);

  // What the flow stored, read into a fresh manager.
  const Bytes stored = App().GetSysBin(SYSSAVEB::PELMO_SERVICE);
  MyInstall& install = MyInstall::GetInstance();
  install.Init();
  PelmoService::GetInstance().Load(stored);
  const std::vector<InstallManager::InstallDataInfo> records = {{kSourceGame, kReceipt}};
  EXPECT_EQ(install.GetInstallList(), records);
  EXPECT_EQ(install.GetLastReceivedTimeMillis(), kReceipt);
  ASSERT_EQ(install.GetGameAppliStateList().size(), 1u);
  EXPECT_EQ(install.GetGameAppliStateList()[0].gid_, kSourceGame);
  EXPECT_TRUE(PelmoService::GetInstance().Check(PelmoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA));
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));
}

// Without a bonus activity the flow opens the screen that sends the player to the club's guide;
// with no guide page set that fails with a message, after which both screens close and the store
// plays on.
TEST_F(PromotionScreensTest, WithoutABonusActivityTheGuideScreenComesAndGoes) {
  MainScreen::Push(std::make_shared<InstallForm>(InstallForm::TYPE_INSTALL_BONUS));
  game_.WaitForText("Connection failed");
  EXPECT_TRUE(game_.IsOpen("InstallForm:1"));
  Click("No");
  game_.WaitUntilClosed("InstallForm");
  EXPECT_FALSE(game_.IsOpen("InstallForm"));
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));
  EXPECT_TRUE(MyInstall::GetInstance().GetInstallList().empty());
}

TEST_F(PromotionScreensTest, TheReportHandsTheOfferWallsBalanceOver) {
  MyTapjoy& tapjoy = MyTapjoy::GetInstance();
  EXPECT_FALSE(TapjoyForm::AcquireBalance());
  tapjoy.AddBalance(3);
  ASSERT_TRUE(TapjoyForm::AcquireBalance());
  game_.WaitForTopScreen("TapjoyForm");
  EXPECT_FALSE(TapjoyForm::AcquireBalance());
  game_.WaitForText("3 crystals");
  game_.Click(120, 120);
  game_.Run(2);
  EXPECT_TRUE(game_.IsOnTop("TapjoyForm"));
  EXPECT_EQ(tapjoy.GetBalance(), 3);
  game_.WaitForText("Your item has");
  game_.Click(120, 120);
  game_.WaitUntilClosed("TapjoyForm");
  EXPECT_EQ(tapjoy.GetBalance(), 0);
  const auto stored = platform::preferences::Get(Tapjoy::PREFS_KEY);
  ASSERT_TRUE(stored);
  EXPECT_EQ(std::get<int>(*stored), 0);
}

// The packaged lineup, with the maker's app list naming its games: one entry is drawn, and its
// screen reveals the text before it answers. The banner opens the store page, the button closes.
TEST_F(PromotionScreensTest, TheLineupScreenShowsAPickedGame) {
  Bytes apps = ::test::Written([](OutputStream& out) {
    StreamUtil::WriteInt(out, 20260101);
    StreamUtil::WriteString(out, "0,12,22\n139,1,1\n140,1,1\n141,1,1");
  });
  Encrypter::Encode(apps);
  Storage::Write(Storage::MEDIA_DATAFOLDER, true, PelmoBase::APPLIST_FILE, apps);
  MyLineup& lineup = MyLineup::GetInstance();
  lineup.Start();
  ASSERT_TRUE(lineup.CheckShowableLineup());
  EXPECT_EQ(lineup.GetShowableLineups()[0]->GetGameId(), 139) << "the new game comes first";

  const auto screen = std::make_shared<LineupForm>(LineupForm::TYPE_MAIN);
  MainScreen::Push(screen);
  game_.WaitForTopScreen("LineupForm");
  game_.Press(platform::Key::Return);
  EXPECT_TRUE(game_.IsOnTop("LineupForm")) << "keys wait for the text";
  game_.RunUntil([&screen] { return screen->IsRevealed(); }, "the text", 100);
  EXPECT_EQ(screen->GetSelect(), 1);
  game_.Press(platform::Key::Up);
  game_.Run(2);
  EXPECT_EQ(screen->GetSelect(), 0);
  game_.Press(platform::Key::Return);
  game_.Run(2);
  EXPECT_EQ(game_.LastOpenedUrl().rfind("market://details?id=jp.vendoria.harbour", 0), 0u);
  EXPECT_TRUE(game_.IsOnTop("LineupForm"));
  game_.Click("To title screen");
  game_.WaitUntilClosed("LineupForm");
  EXPECT_FALSE(lineup.GetShowableLineups()[0]->GetImage());
}

TEST_F(PromotionScreensTest, TheOfferWallFailsWithAMessage) {
  TapjoyForm::ShowOfferwall();
  game_.WaitForText("Connection failed");
  EXPECT_FALSE(game_.IsOpen("TapjoyForm"));
  Click("No");
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));
}

}  // namespace
}  // namespace game
