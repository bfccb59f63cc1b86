/*
 * Plays through the windows about a shop: its details and level-ups, bonus rewards, service
 * development, the purchase count, the book of floors and the shop list. A test first writes the
 * state it needs straight into the store, the save or the data tables, then opens a window and
 * taps or presses keys as a player would, and at last compares both what is shown and what the
 * game has stored. The attempts at a service depend on chance, so their tests fix either the
 * clerk's skill or the random seed before the tap that starts the roll.
 */
#include <algorithm>
#include <bit>

#include "game/building/camera.h"
#include "game/screens/runtime/form_texts.h"
#include "game/screens/tenants/bonus_breakdown.h"
#include "game/screens/tenants/sub_form_tenant_buy_sub.h"
#include "game/store/service_development.h"
#include "res/models.h"
#include "tests/game/screens/shop_fixture.h"

namespace game {
namespace {

using Keyboard = platform::Key;
using namespace ServiceDevelopment;

class TenantsTest : public ShopFixture {
 protected:
  static constexpr const char* kRoll = "SubFormServiceChallengeSub";
  static constexpr const char* kRewardGained = "手に入れた";

  const ServiceData& FirstService() const { return ServiceIn(*bakery_, 0); }

  // Leaves the shop one level short with the level-up flagged, so that opening its details window
  // plays and pays the bonus. The payment is 7 hearts times the level: level 2 gives 14 and level
  // 5 gives 35.
  void EarnHeartBonus(int level) {
    Bakery().Model().rewardType_ = ChipModelData::REWARD_TYPE_HEART;
    Bakery().Model().rewardValue_ = 7;
    Bakery().bonus_lv = level - 1;
    Bakery().flag_ |= TenantData::FLG_BONUS_LV_UP;
  }

  // Through the shop's details and its list of services, as a player goes there.
  void OpenFirstServiceDevelopment() {
    Open(Screens::TenantInfo(*bakery_));
    Click("サービス導入");
    ReadTalks();
    ChooseFirstService();
  }

  void ChooseFirstService() {
    // The service is found by its price as the list writes it, so the list must already be in
    // view.
    Click(String("x ") + FirstService().challenge_cost_);
    game_.WaitForTopScreen("SubFormTenantServiceConfirmSub");
  }

  // The result is drawn when the attempt begins, so this looks for a seed that gives it.
  void StartAttemptThatGives(int result) {
    // The loop makes the same draw as the attempt will, with the thresholds of kHardest, so
    // callers first set the clerk's tender_ to 0. The wanted result must be possible for this
    // shop, or the search does not end.
    int seed = 0;
    do {
      AppData::Randomize(++seed);
    } while (ResultOf(AppData::Random(100) + 1, kHardest, Bakery()) != result);
    // The check above has used up the first number of this seed. Seeding again gives that same
    // number to the attempt.
    AppData::Randomize(seed);
    Click("導入する");
    TryToGoBack();
    // A failed ASSERT in a helper leaves only the helper; the calling test runs on.
    ASSERT_TRUE(game_.IsOpen(kRoll));
  }

  static constexpr std::pair<int, int> kWindows[] = {
      {1600, 900}, {1280, 720}, {1024, 768}, {720, 960}};

  // The widgets that the shop's details window shows, in their drawing order, in a window of this
  // size. The window stays open.
  std::vector<SubFormEx::DrawnWidget> DrawTheShopsDetails(int width, int height) {
    // The size is set before the window opens, so the window is made for that shape.
    game_.Resize(width, height);
    const auto window = std::static_pointer_cast<SubFormEx>(Screens::TenantInfo(*bakery_));
    Open(window);
    std::vector<SubFormEx::DrawnWidget> drawn;
    // The callback holds a reference to the local list, and the window outlives this call, so it
    // has to be taken off again before the return. Widgets with an alpha of 0 are left out, since
    // they cover nothing.
    window->onWidgetDrawn_ = [&](const SubFormEx::DrawnWidget& widget) {
      if (widget.alpha > 0) drawn.push_back(widget);
    };
    game_.Run();
    window->onWidgetDrawn_ = nullptr;
    return drawn;
  }

  void TapThroughRoll() {
    // Asks whether the roll is open, not whether it is on top, because a talk may stand over it
    // while it still waits for taps. The limit of 40 turns a roll that never closes into a failure
    // instead of a hang.
    for (int taps = 0; taps < 40 && game_.IsOpen(kRoll); ++taps) TapAnywhere();
    ASSERT_FALSE(game_.IsOpen(kRoll));
  }
};

TEST_F(TenantsTest, ALevelIsRefusedWithoutTheDPointsAndAtTheTop) {
  // One point short is the nearest case that must be refused: a talk explains it, and neither the
  // level nor the points change.
  const int cost = Bakery().GetRequireDPoint();
  SetDPoints(cost - 1);
  Open(Screens::TenantInfo(*bakery_));
  Click("レベルアップ");
  EXPECT_TRUE(ReadTalks());
  EXPECT_EQ(Bakery().tenant_lv, 0);
  EXPECT_EQ(App().GetDPoint(), cost - 1);
  Back();

  // At level 9 there are points to spare, so only the top level can be what stops the purchase.
  Bakery().tenant_lv = 9;
  SetDPoints(9999);
  Open(Screens::TenantInfo(*bakery_));
  Click("レベルアップ");
  EXPECT_TRUE(game_.Shows("MAX"));
  EXPECT_EQ(App().GetDPoint(), 9999);
}

// A level-up spends its points at the first press, so its caption and price stay in sight: in no
// window, wide or tall, does anything drawn after them lie over them.
TEST_F(TenantsTest, NothingLiesOverTheLevelUpsPriceInAnyWindow) {
  const String readings[] = {FormTexts::LT("レベルアップ"),
                             String::ValueOf(Bakery().GetRequireDPoint())};
  for (const auto& [width, height] : kWindows) {
    const std::vector<SubFormEx::DrawnWidget> drawn = DrawTheShopsDetails(width, height);

    for (const String& reading : readings) {
      const auto shown = std::ranges::find(drawn, reading, &SubFormEx::DrawnWidget::text);
      ASSERT_NE(shown, drawn.end()) << reading.Utf8();
      const auto covers = [&](const SubFormEx::DrawnWidget& widget) {
        return widget.area.Overlaps(shown->area);
      };
      // The list is in drawing order, so only widgets after the reading can lie over it; the
      // background drawn before it does not count.
      const auto cover = std::find_if(std::next(shown), drawn.end(), covers);
      // The message is built only when the check fails, and then cover points at a real widget,
      // not at the end of the list.
      EXPECT_EQ(cover, drawn.end()) << reading.Utf8() << " under a widget at " << cover->area.x
                                    << ", " << cover->area.y << " in " << width << " x " << height;
    }
    Back();
  }
}

// The bonus bar at the window's foot and its five icons stand whole in view across, also in an
// upright view of the window's own width, where the bar's reach past the frame would leave the last
// icon off the view's edge.
TEST_F(TenantsTest, TheBonusBarAndItsIconsStandInViewAtEveryShape) {
  for (const auto& [width, height] : kWindows) {
    const std::vector<SubFormEx::DrawnWidget> drawn = DrawTheShopsDetails(width, height);

    // Read after the resize, since the width of the view depends on the window's shape.
    const int view = SubFormEx::GetGameWidth();
    for (const SubFormEx::DrawnWidget& widget : drawn) {
      EXPECT_GE(widget.area.x, 0) << width << " x " << height;
      EXPECT_LE(widget.area.x + widget.area.w, view)
          << "a widget of " << widget.area.w << " x " << widget.area.h << " at " << widget.area.x
          << ", " << widget.area.y << " in " << width << " x " << height;
    }
    Back();
  }
}

// The keys would move to a button and press it if there were one, so an unchanged level shows that
// nothing took them.
TEST_F(TenantsTest, AShopUnderConstructionHasNoButtons) {
  bakery_->construction_cnt = 500;
  Open(Screens::TenantInfo(*bakery_));
  EXPECT_TRUE(game_.Shows("工事中"));
  Press(Keyboard::Down);
  Press(Keyboard::Return);
  EXPECT_EQ(Bakery().tenant_lv, 0);
}

TEST_F(TenantsTest, ABonusLevelIsPaidOnceWhetherOrNotItsFireworkEnds) {
  SetHearts(0);
  EarnHeartBonus(2);
  // Pushed directly instead of through Open, so that only 10 frames pass and the window closes
  // before the bonus has been paid. Closing it then has to pay the 14 hearts.
  FormManager::GetInstance().Push(Screens::TenantInfo(*bakery_));
  game_.Run(10);
  EXPECT_EQ(App().GetHeart(), 0);
  Back();
  EXPECT_EQ(App().GetHeart(), 14);

  EarnHeartBonus(5);
  Open(Screens::TenantInfo(*bakery_));
  // This time the window stays open long enough to pay by itself. Neither closing it nor opening
  // it once more may add to the 49 hearts.
  game_.Run(60);
  EXPECT_EQ(App().GetHeart(), 14 + 35);
  EXPECT_TRUE(game_.Shows("全て達成しました。"));
  Back();
  Open(Screens::TenantInfo(*bakery_));
  Back();
  EXPECT_EQ(App().GetHeart(), 14 + 35);
}

TEST_F(TenantsTest, TheFirstSaleTicketOpensItsMenu) {
  EarnHeartBonus(1);
  // Must follow EarnHeartBonus, which sets the reward to hearts.
  Bakery().Model().rewardType_ = ChipModelData::REWARD_TYPE_EVENTBOX;
  Bakery().Model().reward_saleId_ = 1;
  const int tickets = Store().saleType_num[1];
  Open(Screens::TenantInfo(*bakery_));
  EXPECT_TRUE(ReadTalks());
  EXPECT_EQ(Store().saleType_num[1], tickets + 1);
  EXPECT_TRUE(Store().menu_find[MenuData::ID_EVENT]);
}

TEST_F(TenantsTest, TheBreakdownTotalsWhatTheShopGains) {
  constexpr int kBeyond32Bits = 35;
  constexpr int kTenthFloor = 17;
  SpFloorData& spFloor = Data::spFloorData()[kBeyond32Bits];
  spFloor.quality_ = 11;
  spFloor.topic_ = 12;
  spFloor.income_ = 13;
  Store().clerk_id.Fill(PlayerData::CLERK_ID_NONE);
  Tenant& high = Build(MODEL::BAKERY, {8, kTenthFloor});
  // The floors are bits of a 64-bit mask. Floor 35 lies past the reach of an int, so the 1 is
  // widened before the shift.
  high.tenantData->flg_spFloor = int64_t{1} << kBeyond32Bits;

  Open(Screens::TenantInfo(high));
  Click("ﾎﾞｰﾅｽ情報");
  // The buzz of 42 is 12 from the special floor and 30 from the height, the same 30 that the next
  // test expects on k10F. The clerks were cleared above so that they add nothing.
  EXPECT_TRUE(game_.Shows("Quality+11 Buzz+42 Price+13")) << game_.Describe();
  EXPECT_EQ(high.tenantData->GetTopic(), high.Model().topic_[0] + 42);
}

// The breakdown is built apart from the shop's own sums, and the two must agree.
TEST_F(TenantsTest, TheBreakdownAgreesWithTheShopOnEveryFloor) {
  constexpr int kB1F = OFF_GFLOOR - 1;
  constexpr int k4F = OFF_GFLOOR + 3;
  constexpr int k5F = OFF_GFLOOR + 4;
  constexpr int k10F = OFF_GFLOOR + 9;
  constexpr int k20F = OFF_GFLOOR + 19;
  const ChipModelData* facility = nullptr;
  for (const ChipModelData& model : Data::chipModelData()) {
    if (!facility && model.kind_ == ChipModelData::KIND_FACILITY) facility = &model;
  }
  ASSERT_TRUE(facility);
  // The liked floor is named twice on purpose: on k20F each entry gives its own row of 50 beside
  // the row of 30 for the height, which makes 3 rows and 130 in all.
  Data::chipModelData()[MODEL::BAKERY].like_floor_text = {"20", "20"};
  Store().clerk_id.Fill(PlayerData::CLERK_ID_NONE);

  struct Case {
    int model;
    int floor;
    int topic;  // that the floor adds
    int rows;
  };
  const Case cases[] = {
      {MODEL::BAKERY, kB1F, 10, 1}, {MODEL::BAKERY, k4F, 0, 0},
      {MODEL::BAKERY, k5F, 20, 1},  {MODEL::BAKERY, k10F, 30, 1},
      {facility->id_, k10F, 0, 0},  {MODEL::BAKERY, k20F, 30 + 2 * 50, 3},
  };
  int x = 0;
  for (const Case& c : cases) {
    Tenant& shop = Build(c.model, {x, c.floor});
    // Moves on by the width of the shop just built, so that shops on the same floor do not
    // overlap.
    x += Data::chipModelData()[c.model].size_yoko_;
    TenantData& data = *shop.tenantData;
    data.SetParamData();
    const std::vector<BonusSource> sources = ListBonusSources(data);
    int topic = 0;
    for (const BonusSource& source : sources) {
      for (const BonusSource::Gain& gain : source.gains) {
        // A source may raise several parameters; only its buzz goes into the sum that is compared
        // with GetTopic.
        if (gain.parameter == TenantData::PID_TOPIC) topic += gain.value;
      }
    }
    const String where = AppData::GetFloorText(c.floor) + " " + shop.Model().name_;
    EXPECT_EQ(std::ssize(sources), c.rows) << where;
    EXPECT_EQ(topic, c.topic) << where;
    EXPECT_EQ(data.GetTopic(), shop.Model().topic_[0] + topic) << where;
  }
}

TEST_F(TenantsTest, DevelopingAServiceCostsHeartsAndPaysOnce) {
  const ServiceData& service = FirstService();
  // A clerk whose skill equals the difficulty makes the attempt sure to release the service, so
  // this test needs no seed.
  Data::clerkData()[Store().GetClerkIdFromFloor(OFF_GFLOOR)].tender_ = service.challenge_difficult_;
  SetHearts(service.challenge_cost_ - 1);
  OpenFirstServiceDevelopment();
  Click("導入する");
  EXPECT_TRUE(ReadTalks());
  EXPECT_EQ(App().GetHeart(), service.challenge_cost_ - 1);
  EXPECT_EQ(Bakery().service_challengeNum[0], 0);

  SetHearts(service.challenge_cost_);
  const int64_t money = App().GetMoney();
  const int topic = Bakery().GetTopic();
  Click("導入する");
  TryToGoBack();
  ASSERT_TRUE(game_.IsOnTop(kRoll));
  // The result is stored as soon as the roll begins, while the screen keeps it back until the roll
  // gets there.
  EXPECT_EQ(Bakery().slot_release, 1);
  EXPECT_FALSE(game_.Shows(kRewardGained)) << "the roll has yet to reach the release";
  game_.WaitForText(kRewardGained);
  EXPECT_EQ(App().GetMoney(), money) << "the reward is paid as the window closes";
  TapThroughRoll();
  EXPECT_TRUE(ReadTalks());
  EXPECT_EQ(App().GetHeart(), 0);
  EXPECT_EQ(Bakery().service_challengeNum[0], 1);
  EXPECT_EQ(App().GetMoney(), money + service.reward_money_);
  // The buzz is compared only after the windows are closed, and it has risen by the service's own
  // figure.
  Back();
  EXPECT_EQ(Bakery().GetTopic(), topic + service.topic_);
}

// Opening a service slot starts the shop's topic bonus, which doubles its buzz after the services
// are added: a service developed while it runs raises buzz by twice the figure its window shows.
TEST_F(TenantsTest, AServiceDevelopedDuringTheBonusOfANewSlotAddsTwiceItsBuzz) {
  const ServiceData& service = FirstService();
  Data::clerkData()[Store().GetClerkIdFromFloor(OFF_GFLOOR)].tender_ = service.challenge_difficult_;
  SetHearts(service.challenge_cost_);
  Bakery().Clik_slotRelease();
  game_.Run(kSettle);  // the shop takes up its bonus
  // Taken while the bonus runs, so the difference at the end holds only the new service, doubled.
  const int topic = Bakery().GetTopic();
  OpenFirstServiceDevelopment();
  Click("導入する");
  TryToGoBack();
  TapThroughRoll();
  ReadTalks();
  Back();
  // The index of the lowest set bit names the released service: a mask of 4 gives 2. The check
  // below it makes sure that no other bit is set.
  const int released = std::countr_zero(static_cast<unsigned>(Bakery().slot_release));
  ASSERT_EQ(Bakery().slot_release, 1 << released);
  ASSERT_TRUE(Bakery().Check(TenantData::FLG_TOPIC_BONUS));
  EXPECT_EQ(Bakery().GetTopic(), topic + 2 * ServiceIn(*bakery_, released).topic_);
}

TEST_F(TenantsTest, AFailureAddsFivePointsWhichMayStillFinishTheService) {
  const int cost = FirstService().challenge_cost_;
  Data::clerkData()[Store().GetClerkIdFromFloor(OFF_GFLOOR)].tender_ = 0;
  // From 90 points a failure leads to 95, and a second one to 100, which starts the service. The
  // hearts are just enough for two attempts, since a failure costs the full price too.
  Bakery().service_challenge_points[0] = 90;
  SetHearts(2 * cost);
  const int64_t money = App().GetMoney();
  OpenFirstServiceDevelopment();
  StartAttemptThatGives(FAIL);
  game_.WaitForTopScreen(kTalk);
  TapThroughRoll();
  EXPECT_EQ(Bakery().service_challenge_points[0], 95);
  EXPECT_EQ(Bakery().slot_release, 0);
  EXPECT_EQ(App().GetHeart(), cost);
  EXPECT_EQ(App().GetMoney(), money);

  ChooseFirstService();
  StartAttemptThatGives(FAIL);
  TapThroughRoll();
  // The second failure finished the service, so no talk is left to read after the roll, and the
  // reward is paid as for a success.
  EXPECT_FALSE(ReadTalks());
  EXPECT_TRUE(Bakery().service_onOff[0]);
  EXPECT_EQ(Bakery().service_challengeNum[0], 2);
  EXPECT_EQ(App().GetHeart(), 0);
  EXPECT_EQ(App().GetMoney(), money + FirstService().reward_money_);
}

// A success adds 75 points, so the first one usually leaves the service short of starting: what
// Poppy says then tells the player what it still takes.
TEST_F(TenantsTest, TheFirstSuccessSaysWhatStartsTheService) {
  Data::clerkData()[Store().GetClerkIdFromFloor(OFF_GFLOOR)].tender_ = 0;
  SetHearts(FirstService().challenge_cost_);
  OpenFirstServiceDevelopment();
  StartAttemptThatGives(SUCCESS);
  TapThroughRoll();
  game_.WaitForTopScreen(kTalk);
  game_.WaitForText("100%");
  ReadTalks();
  // 75 points are short of the 100 that start a service, so no slot is released and the list still
  // calls it not introduced.
  EXPECT_EQ(Bakery().service_challenge_points[0], 75);
  EXPECT_EQ(Bakery().slot_release, 0);
  EXPECT_TRUE(game_.Shows("未導入"));
}

// The expected results fit a roll that must be above a threshold: against kHardest these are 60
// and 90, and a sale of 20 lowers them to 40 and 70, so that 41 and 71 pass. At difficulty 0 the
// sale's lower limit of 1 applies, which a roll of 1 does not exceed.
TEST_F(TenantsTest, ASaleInSeasonLowersTheThresholdsButNotBelowOne) {
  EXPECT_EQ(ResultOf(1, 0, Bakery()), GREATSUCCESS);
  EXPECT_EQ(ResultOf(60, kHardest, Bakery()), FAIL);
  EXPECT_EQ(ResultOf(90, kHardest, Bakery()), SUCCESS);

  SaleData& sale = Data::saleData()[0];
  // The bonus belongs to a season, so the sale is given the current one, and the shop must be
  // marked as holding that sale.
  sale.season_id_ = Calendar().GetSeasonId();
  sale.season_bonus_type_ = SaleData::SB_SERVICE;
  sale.season_bonus_ = 20;
  Bakery().saleId_ = sale.id_;
  Bakery().flag_ |= TenantData::FLG_ON_SALE;
  EXPECT_EQ(ResultOf(1, 0, Bakery()), FAIL);
  EXPECT_EQ(ResultOf(41, kHardest, Bakery()), SUCCESS);
  EXPECT_EQ(ResultOf(71, kHardest, Bakery()), GREATSUCCESS);
}

TEST_F(TenantsTest, ThePurchaseCountKeepsToWhatIsForSaleAndGoingBackBuysNothing) {
  constexpr int kHearts = 999;
  ChipModelData& model = Bakery().Model();
  model.max_buildable_num_ = model.GetMaxBuildableNum() + 2;
  SetHearts(kHearts);
  const auto window =
      std::static_pointer_cast<MyFormBase>(std::make_shared<SubFormTenantBuySub>(MODEL::BAKERY));
  Open(window);
  const auto countShown = [this](int count) { return game_.Shows(String::ValueOf(count) + "/2"); };
  EXPECT_TRUE(countShown(1));
  // The count starts at 1 of 2. Three presses for more stop at 2, and two for fewer stop at 1, so
  // both ends are pushed past once.
  for (int press = 0; press < 3; ++press) ClickAt(194, 140);  // more
  EXPECT_TRUE(countShown(2));
  for (int press = 0; press < 2; ++press) ClickAt(194, 190);  // fewer
  EXPECT_TRUE(countShown(1));

  Back();
  EXPECT_FALSE(game_.IsOpen("SubFormTenantBuySub"));
  EXPECT_EQ(window->result_, 0);
  EXPECT_EQ(App().GetHeart(), kHearts);
}

TEST_F(TenantsTest, TheBookOfFloorsWrapsRoundAndMayBeEmpty) {
  // With no floor found there is no page to turn to, and the key must still leave the window able
  // to close.
  Store().spFloor_numFind.Fill(false);
  Open(Screens::SpFloorList());
  Press(Keyboard::Left);
  Back();
  EXPECT_FALSE(game_.IsOpen("SubFormSpFloorSub"));

  for (const int id : {0, 2, 5}) Store().spFloor_numFind[id] = true;
  Open(Screens::SpFloorList());
  Press(Keyboard::Left);
  // Pages count the floors found, not their ids: going left from the first of 0, 2 and 5 wraps to
  // page 3, which is floor 5. The tap then goes forward and wraps back to floor 0.
  EXPECT_TRUE(game_.Shows("3 / 3"));
  EXPECT_TRUE(game_.Shows(Data::spFloorData()[5].name_));
  ClickAt(200, 74);
  EXPECT_TRUE(game_.Shows(Data::spFloorData()[0].name_));
}

TEST_F(TenantsTest, TheShopListLeadsBackToItsMenuOrToAShop) {
  Bakery().report_month_minus[PlayerData::THIS_YEAR][3] = 1200;
  Open(Screens::FacilityList());
  EXPECT_LT(game_.FindText("Bakery").value().y, game_.FindText("Lockers").value().y);
  Press(Keyboard::Left);
  EXPECT_TRUE(game_.Shows("-1,200G"));
  Back();
  EXPECT_TRUE(game_.IsOnTop("SubFormMenuInfoSub"));
  Back();

  Open(Screens::FacilityList());
  Click("Bakery");
  // The first tap selects the shop and the second goes to it. This one skips the frames that the
  // fixture's Click lets pass, so the camera is still on its way when the state is read.
  game_.Click("Bakery");
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));
  EXPECT_EQ(MainScreen::State(), MainState::FOCUS);
  EXPECT_EQ(Camera::GetInstance().cursor_address, (Address{14, OFF_GFLOOR}));
}

TEST_F(TenantsTest, ARequestListsOnlyItsModelAndReportsAChoice) {
  // The request has to name its model before the list is made from it.
  Data::questionnaireData()[0].tenantId_ = MODEL::BAKERY;
  const auto list = std::static_pointer_cast<MyFormBase>(Screens::CompatFacilityList(0));
  Open(list);
  EXPECT_FALSE(game_.Shows("Lockers"));
  Click("Bakery");
  Click("Bakery");
  EXPECT_EQ(list->result_, Screens::kShopChosen);
}

}  // namespace
}  // namespace game
