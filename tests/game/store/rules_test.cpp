#include "framework/codec/streams.h"
#include "game/building/tenant.h"
#include "game/core/data/popup_data.h"
#include "game/core/data/tutorial_data.h"
#include "game/store/define.h"
#include "game/store/delay_event.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/rival.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/simulation.h"
#include "game/store/store_commands.h"
#include "game/store/tenant_data.h"
#include "game/store/vip_manager.h"
#include "tests/support/rules/rules_fixture.h"

namespace game {
namespace {

using namespace test;

class StoreRulesTest : public RulesTest {
 protected:
  static TenantData& Shop(int modelId, int x = 12) {
    return *BuildShop(modelId, x, OFF_GFLOOR).tenantData;
  }
  static AppData& Game() { return AppData::GetInstance(); }
};

Script::Line Line(Script::Type kind, int argument) { return {static_cast<int>(kind), argument}; }

void LiftAll(auto&... conditions) { ((conditions = -1), ...); }

void LiftStoreConditions(auto& r) {
  LiftAll(r.appear_rank_, r.appear_year_, r.appear_month_, r.appear_week_, r.appear_money_,
          r.appear_heart_, r.appear_completeQuestNum_, r.appear_customerNum_, r.appear_profit_,
          r.appear_requireTenant_);
}

TEST_F(StoreRulesTest, AShopsBonusesAddUpBeforeTheDoublingAndTheSaleComesLast) {
  TenantData& shop = Shop(kBakery);
  shop.tenant_lv = 4;  // every curve gives 50
  shop.tenant_bonusParam[TenantData::BONUSP_QUALITY] = 3;
  shop.tenant_bonusParam[TenantData::BONUSP_TOPIC] = 4;
  SpFloorData& market = Data::spFloorData()[0];
  market.quality_ = 5;
  market.topic_ = 6;
  market.income_ = 20;
  shop.flg_spFloor = 1;
  Store().clerk_id.Fill(1);
  Data::clerkData()[1].bonus_tenantKind_ = ChipModelData::KIND_FOOD;
  Data::clerkData()[1].bonus_param_ = 8;
  shop.Model().like_floor_text = Array<String>{String("1")};  // worth 5 on the ground floor
  SaleData& sale = Data::saleData()[0];
  sale.income_ = 15;
  sale.topic_ = 9;
  shop.flag_ = TenantData::FLG_TOPIC_BONUS | TenantData::FLG_ON_SALE;

  shop.SetParamData();
  EXPECT_EQ(shop.GetQuality(), 50 + 3 + 5 + 8 + 5);
  EXPECT_EQ(shop.GetTopic(), (50 + 4 + 6 + 5) * 2 + 9);
  EXPECT_EQ(shop.GetIncome(), 70 - 10);  // a cut of 10.5 rounds to even
  EXPECT_EQ(shop.bonus_num, 3);
}

TEST_F(StoreRulesTest, TakingsAndCappedUpkeepReachThePurseAndBothReports) {
  TenantData& shop = Shop(kBakery);
  const int64_t before = Game().GetMoney();
  shop.Proc_income(700);
  shop.SetUpkeep(12000);
  shop.stock = 0;
  shop.Update_month();
  EXPECT_EQ(Game().GetMoney() - before, 700 - 9999);
  EXPECT_EQ(shop.stock, 10);
  EXPECT_EQ(Store().GetMonthIncome(PlayerData::REPORT_TENANT), 700);

  Store().Update_year();
  EXPECT_EQ(shop.GetReportYear(PlayerData::LAST_YEAR), 700 - 9999);
  EXPECT_EQ(shop.GetReportYear(PlayerData::THIS_YEAR), 0);
  EXPECT_EQ(Store().GetMonthIncome(PlayerData::REPORT_TENANT), 0);
}

TEST_F(StoreRulesTest, AMonthPaysForEachStairAndEachPostedClerk) {
  const auto costOfAMonth = [] {
    const int64_t before = Game().GetMoney();
    Store().Update_month();
    return before - Game().GetMoney();
  };
  Store().clerk_id.Fill(PlayerData::CLERK_ID_NONE);
  ChipModelData& stair = Data::chipModelData()[ChipModelData::ID_BUILDING_STAIR];
  stair.upkeep_[0] = 0;
  const int64_t facilities = costOfAMonth();

  stair.upkeep_[0] = 30;  // a new store has two
  Data::clerkData()[1].salary_ = 120;
  Data::clerkData()[2].salary_ = 80;
  Data::clerkData()[3].salary_ = 1000;  // not hired
  Store().clerk_id[0] = 1;
  Store().clerk_id[1] = 2;
  EXPECT_EQ(costOfAMonth() - facilities, 2 * 30 + 120 + 80);
}

TEST_F(StoreRulesTest, AShopsRecordKeepsItsLayout) {
  TenantData& shop = Shop(kBakery);
  shop.report_month_minus[0][1] = 0x21;
  shop.flg_equipBonus = int64_t{0x42} << 56;
  ByteArrayOutputStream out;
  shop.Serialize(out);
  const Bytes record = out.ToByteArray();
  ASSERT_EQ(record.Length(), 569);
  EXPECT_EQ(record[21], 10);  // quality
  EXPECT_EQ(record[40 + 16 + 7], 0x21);
  EXPECT_EQ(record[426], 0xFF);  // an empty service slot
  EXPECT_EQ(record[471], 0x42);
}

// The first shop of a kind is announced, with its points, as it opens, and only once in a game:
// neither a second shop of the kind nor the game saved and loaded again announces it again.
TEST_F(StoreRulesTest, TheFirstShopOfAKindIsAnnouncedOnceInAGame) {
  const auto opensAt = [](int x) {
    Tenant& cell = BuildShop(kBakery, x, OFF_GFLOOR);
    cell.construction_cnt = 1;
    cell.Update();
  };
  const auto announcements = [] {
    const std::string first = "AddInfoBar " + std::to_string(PopupData::ID_DPOINT_INIT_BUILD_BONUS);
    return std::ranges::count_if(StandIns().calls, [&first](const std::string& call) {
      return call.starts_with(first + " ");
    });
  };
  opensAt(12);
  EXPECT_EQ(announcements(), 1);
  opensAt(14);
  EXPECT_EQ(announcements(), 1) << "a second shop of the kind";
  Game().SaveGame(/*automatic=*/false, /*immediate=*/true);
  Game().NewGame(1, "Other");
  Game().LoadGame(0);
  StandIns().calls.clear();
  opensAt(16);
  EXPECT_EQ(announcements(), 0) << "after the game was loaded";
}

// Older saves named a released slot's service only once the shop's list had shown it.
TEST_F(StoreRulesTest, ALoadedShopRunsTheServicesOfItsReleasedSlots) {
  TenantData& shop = Shop(kBakery);
  shop.Model().service_id = Array<int>{4, 5};
  shop.slot_release = 1 << 1;
  ByteArrayOutputStream out;
  shop.Serialize(out);
  ByteArrayInputStream in(out.ToByteArray());
  shop.Deserialize(in);
  EXPECT_EQ(shop.service_id[0], ServiceData::SERVICE_ID_NONE);
  EXPECT_EQ(shop.service_id[1], 5);
}

TEST_F(StoreRulesTest, ThePlaceFollowsTheQualifyingShopsShareOfTheRequirement) {
  Data::rankingSlotData()[0].floor_ = "1";
  Data::rankingSlotData()[0].floor_condition_ = RankingSlotData::CONDITION_ONLY;
  Data::rankingEvaData()[0].eva_income_ = 2000;
  Data::rankingEvaData()[0].competitor_num_ = 100;
  Store().depart_now_ranking_condition = {0, RankingSlotData::ID_FOOD, RankingSlotData::ID_MONEY};
  EXPECT_EQ(Store().GetRequireRankingConditionValue(), 1500);  // x 1.5 for food, / 2 for one floor

  TenantData& bakery = Shop(kBakery);
  Shop(kGrocer, 11).Proc_income(5000);
  EXPECT_EQ(Store().GetDepartRanking(), 100);
  bakery.Proc_income(750);
  EXPECT_EQ(Store().GetDepartRanking(), 51);
  bakery.Proc_income(750);
  EXPECT_EQ(Store().GetDepartRanking(), 1);
  EXPECT_EQ(Store().GetDepartRankingPrice(50), 500);
}

TEST_F(StoreRulesTest, ARivalMatchesTheStoreAndWithdrawsWhenWornDown) {
  Store().depart_month_quality[0] = 30;
  Store().depart_month_quality[1] = 10;
  Store().depart_month_topic[0] = 50;
  Store().depart_month_topic[1] = 30;
  Rival& rival = Rival::GetInstance();
  rival.Appear();
  EXPECT_EQ(rival.quality_, 2 * 20);  // its specialty
  EXPECT_EQ(rival.topic_, 40);
  for (const int hp : {6, 4, 2, 1, 0}) {  // beaten on topic, and shaky for three months
    EXPECT_EQ(rival.mode_, Rival::MODE_EXIST);
    rival.Update_month();
    EXPECT_EQ(rival.hp_, hp);
  }
  rival.Update(720 * 59);
  EXPECT_FALSE(rival.ChExistNow());
  EXPECT_EQ(Store().rivalWin_cnt, 1);
}

TEST_F(StoreRulesTest, ARequestIsMetClaimedAndComesBackWithoutCountingTwice) {
  QuestionnaireData& r = Data::questionnaireData()[0];
  LiftStoreConditions(r);
  LiftAll(r.appear_completeQuest_);
  r.flag_ = QuestionnaireData::FLG_ENABLE;
  r.request_charaId_ = kFirstTimer;
  r.complete_type_ = QuestionnaireData::COMPLETE_TYPE_PROFIT;
  r.complete_value_ = 300;
  r.reappear_delay_week_ = 1;
  Store().menu_find[MenuData::ID_QUESTIONAIRE] = true;
  QuestionnaireManager& requests = QuestionnaireManager::GetInstance();
  TenantData& shop = Shop(kBakery);
  shop.Proc_income(299);
  requests.Update(false);
  EXPECT_EQ(requests.GetTotalAvailableQuest(), 1);
  EXPECT_EQ(requests.GetTotalCompleteableQuest(), 0);

  shop.Proc_income(1);
  for (int claim = 0; claim < 2; ++claim) {
    requests.Update(false);
    EXPECT_EQ(requests.GetTotalCompleteableQuest(), 1);
    requests.UpdateAfterCompleted(0);
    EXPECT_EQ(requests.GetTotalAvailableQuest(), 0);
    requests.Update_week();
  }
  EXPECT_EQ(Store().questionnaire_finish_num, 1);
}

TEST_F(StoreRulesTest, AVipIsWonOnlyByTheWholeTarget) {
  VipData& vip = Data::vipData()[0];
  vip.appear_requireTenant_ = kBakery;
  vip.complete_condition_ = VipData::COMPLETE_CONDITION_PROFIT;
  vip.complete_value_ = 10000;
  vip.ChangeState(VipData::STATE_FINDED);
  Store().now_vipChallengeId = 0;
  VipManager& vips = VipManager::GetInstance();
  Shop(kBakery).Proc_income(9999);
  EXPECT_EQ(vips.GetChallengeSuccessRate(), 99);
  vips.CheckCompleteVip();
  EXPECT_EQ(vips.GetUnlockVipNum(), 0);

  Shop(kBakery, 11).Proc_income(1);
  vips.CheckCompleteVip();
  EXPECT_EQ(vips.GetUnlockVipNum(), 1);
  EXPECT_FALSE(Data::customerData()[kVipOfArea1].Check(CustomerData::FLAG_VIP));
  EXPECT_TRUE(Store().customer_find[kVipOfArea1]);  // before any window shows the win
}

// The hospitality game's window only plays it out: the store draws the chance and keeps the
// verdict.
TEST_F(StoreRulesTest, AVipsLastChanceIsDrawnFromTheLikingAndDecidedByTheStore) {
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_TRUE(VipManager::DrawsAWin(100));
    EXPECT_FALSE(VipManager::DrawsAWin(0));
  }
  VipData& vip = Data::vipData()[0];
  vip.vip_delay_month_ = 3;
  Store().now_vipChallengeId = 0;
  VipManager& vips = VipManager::GetInstance();
  vips.EndHospitality(vip, /*won=*/false);
  EXPECT_EQ(vip.reAppear_time, 3);
  EXPECT_EQ(vips.GetUnlockVipNum(), 0);

  vips.EndHospitality(vip, /*won=*/true);
  EXPECT_EQ(vips.GetUnlockVipNum(), 1);
  EXPECT_TRUE(Store().customer_find[kVipOfArea1]);
  EXPECT_EQ(Store().now_vipChallengeId, VipData::VIP_NONE);
}

// Rows of zeros for a table, which the test then fills in.
String ZeroRows(int count) {
  constexpr int kColumns = 53;
  String text = "";
  for (int id = 0; id < count; ++id) {
    text += String::ValueOf(id);
    for (int column = 1; column < kColumns; ++column) text += "\t0";
    text += "\n";
  }
  return text;
}

bool WasCalled(const std::string& call) { return std::ranges::count(StandIns().calls, call) != 0; }

// The stand-ins' stack from the bottom up, each window by the call that made it. With no form
// running, each window opens above the last, so the stack reads in the order they were asked for.
std::vector<std::string> OpenWindows(const FormManagerBase& forms) {
  std::vector<std::string> windows;
  for (const FormPtr& form : forms.Forms()) windows.push_back(form->ToString().Utf8());
  return windows;
}

TEST_F(StoreRulesTest, TheFirstVipWhoseConditionsHoldIsAnnouncedAndNobodyWhileOneIsInPlay) {
  Data::LoadTable(Data::VIP, ZeroRows(3));
  Store().vip_find = Array<bool>(3, false);
  for (VipData& vip : Data::vipData()) {
    LiftStoreConditions(vip);
    LiftAll(vip.appear_areaLv_);
    vip.vip_charaId_ = kVipOfArea1;
    vip.vip_delay_month_ = 2;
  }
  Data::vipData()[0].appear_money_ = 1'000'000'000;  // far beyond the purse
  VipManager& vips = VipManager::GetInstance();

  vips.CheckNewVip();
  EXPECT_EQ(Store().now_vipChallengeId, 1);
  EXPECT_TRUE(Data::vipData()[1].isFound());
  EXPECT_FALSE(Data::vipData()[2].isFound());
  EXPECT_TRUE(WasCalled("VipChallenge 1"));
  vips.CheckNewVip();
  EXPECT_EQ(std::ranges::count(StandIns().calls, "VipChallenge 1"), 1);

  // Without the liked shop the rate is 0, so the verdict opens the hospitality game. A failed one
  // waits two month starts to come back.
  vips.CheckCompleteVip();
  EXPECT_TRUE(WasCalled("VipHospitality 1"));
  Data::vipData()[1].reAppear_time = Data::vipData()[1].vip_delay_month_;
  vips.Update_month();
  EXPECT_EQ(Data::vipData()[1].reAppear_time, 1);
  vips.Update_month();
  EXPECT_EQ(Data::vipData()[1].reAppear_time, -1);
  EXPECT_EQ(std::ranges::count(StandIns().calls, "VipChallenge 1"), 2);

  Store().now_vipChallengeId = VipData::VIP_NONE;
  Store().vip_find[1] = true;  // won over meanwhile
  vips.CheckNewVip();
  EXPECT_EQ(Store().now_vipChallengeId, 2);
}

// The welcome only shows the newcomer: the store has let him in already, screen or none.
TEST_F(StoreRulesTest, ANewcomerWonByARequestIsLetInByTheStore) {
  QuestionnaireData& request = Data::questionnaireData()[0];
  request.request_charaId_ = kRegular;
  request.reward_type_ = QuestionnaireData::REWARD_TYPE_NEWCUSTOMER;
  request.rewardId_ = kStranger;
  QuestionnaireManager::GetInstance().GetCompleteReward(0);
  EXPECT_TRUE(Store().customer_find[kStranger]);
  EXPECT_TRUE(WasCalled("Welcome 0 2 3"));
}

TEST_F(StoreRulesTest, ANewcomerIntroducedByAScriptIsLetInByTheStore) {
  const Script::Line introduction{static_cast<int>(Script::Type::CharaComeNum), kRegular,
                                  kStranger};
  ASSERT_FALSE(Store().customer_find[kStranger]);
  ScriptEvent::ExecuteScript(introduction, String(), {});
  EXPECT_TRUE(Store().customer_find[kStranger]);
  EXPECT_TRUE(WasCalled("Welcome 0 2 3"));
}

// Counts that a damaged save can hold: an ordinary error, never a shift past the width of a mask.
TEST_F(StoreRulesTest, ImpossibleSlotCountsAreErrors) {
  TenantData& shop = Shop(kBakery);
  shop.num_serviceEquip = 2;
  shop.slot_release = 0b11;
  EXPECT_TRUE(shop.ChAllService());
  for (int impossible : {-1, 32, 131}) {
    shop.num_serviceEquip = impossible;
    EXPECT_THROW(shop.ChAllService(), IndexOutOfRangeException) << impossible;
    shop.slot_Lv = impossible;
    EXPECT_THROW(shop.Clik_slotRelease(), IndexOutOfRangeException) << impossible;
  }
}

TEST_F(StoreRulesTest, AStoreRisesOnceEachConditionHasBeenMetInSomeMonth) {
  DepartRankingData& level0 = Data::departRankingData()[0];
  level0.condition1_ = DepartRankingData::CONDITION_TENANT_NUM;
  level0.condition1_value_ = 5;  // a new store has its four facilities
  level0.condition2_ = DepartRankingData::CONDITION_SALES;
  level0.condition2_value_ = 1000;
  level0.condition3_ = DepartRankingData::CONDITION_MAX;  // no such kind
  level0.condition_tenantId_ = kBakery;
  auto& decemberSales =
      Store()
          .player_income[PlayerData::LAST_YEAR][PlayerData::REPORT_TENANT][11][PlayerData::INCOME];

  decemberSales = 999;
  EXPECT_EQ(Store().Ch_monthRankUp(PlayerData::LAST_YEAR, 11), (FixedArray<bool, 4>{}));
  EXPECT_EQ(Store().tmp_rup_value[DepartRankingData::CONDITION_TENANT_NUM], 4);
  EXPECT_EQ(Store().tmp_rup_value[DepartRankingData::CONDITION_SALES], 999);

  Shop(kBakery);
  decemberSales = 1000;
  const FixedArray<bool, 4> threeOfFour{true, true, false, true};
  EXPECT_EQ(Store().Ch_monthRankUp(PlayerData::LAST_YEAR, 11), threeOfFour);
  decemberSales = 0;  // met once is met for the level
  EXPECT_EQ(Store().Ch_monthRankUp(PlayerData::LAST_YEAR, 11), threeOfFour);
  EXPECT_EQ(Store().tmp_rup_value[DepartRankingData::CONDITION_SALES], 0);  // not measured again

  // The rank-up window asks; its talks open above it, not above the main screen.
  forms_.Push(std::make_shared<FormBase>(AppData::FORMID_SUB));
  EXPECT_EQ(StoreCommands::RankUpConditionsUnmet(), 1);
  EXPECT_EQ(StoreCommands::RankUp().Why(), Refusal::CONDITIONS_UNMET);
  EXPECT_EQ(Store().depart_lv, 0);
  Store().flg_rup.Fill(true);
  EXPECT_TRUE(StoreCommands::RankUp().WasDone());
  EXPECT_EQ(Store().depart_lv, 1);
  EXPECT_EQ(Store().flg_rup, (FixedArray<bool, 4>{}));
  EXPECT_EQ(Store().nextRank_cnt, 30600);
  EXPECT_EQ(OpenWindows(forms_), (std::vector<std::string>{"FormBase", "Talk 25 Testoria\t1"}));

  Store().depart_lv = Define::DEPART_MAX_LV;
  Store().flg_rup.Fill(true);
  EXPECT_TRUE(StoreCommands::RankUp().WasDone());
  EXPECT_EQ(Store().depart_lv, Define::DEPART_MAX_LV);
  EXPECT_EQ(Store().nextRank_cnt, 0);
  EXPECT_EQ(OpenWindows(forms_).back(), "Talk 97 Testoria");
}

TEST_F(StoreRulesTest, AdvertisementsAreChargedInTheSecondWeekAndBoostTheKindsTheyAddress) {
  // Columns: id, name, popularity by business grade, upkeep, level, icon, gender, age, bonuses.
  Data::LoadTable(Data::AD,
                  Tabbed("0 Flyer 5 1500 1500 1500 1500 1500 300 0 0 -1 -1 7 1 10 5 20 10 2 0\n"
                         "1 Poster 5 1500 1500 1500 1500 1500 500 0 0 1 1 7 9 60 30 100 50 1 1"));
  Store().flg_adverUse = Array<bool>(2, true);
  CustomerData& ada = Data::customerData()[kFirstTimer];
  CustomerData& ben = Data::customerData()[kRegular];
  ada.gender_ = 1;
  ada.age_ = 1;
  ben.gender_ = 0;
  ben.age_ = 1;
  Store().customer_find[kFirstTimer] = true;
  Store().customer_find[kRegular] = true;
  Store().customer_find[kStranger] = false;
  const int adaVisits = Store().customer_canComeLeft[kFirstTimer];
  const int strangerVisits = Store().customer_canComeLeft[kStranger];

  Store().UpdateMonthlyAdvertiseBonus();  // week 0: nothing
  const int64_t before = Game().GetMoney();
  for (int tick = 0; tick < CElapsedTime::FRAME_NUM; ++tick) CElapsedTime::GetInstance().Update();
  ASSERT_EQ(Calendar().GetWeek(), 1);
  Store().UpdateMonthlyAdvertiseBonus();

  EXPECT_EQ(before - Game().GetMoney(), 300 + 500);
  const int month = Calendar().GetMonth();
  EXPECT_EQ(Store().player_income[PlayerData::THIS_YEAR][PlayerData::REPORT_ELSE][month]
                                 [PlayerData::EXPENSE],
            800);
  EXPECT_TRUE(WasCalled("AddInfoBar 9 20 -1"));  // 3,000 of the fever's 15,000 points
  using Bonus = FixedArray<int, AdData::BONUS_MAX>;
  EXPECT_EQ(Store().customerAdverBonus[kFirstTimer], (Bonus{5, 50, 20, 100, 50, 2, 1}));
  EXPECT_EQ(Store().customerAdverBonus[kRegular], (Bonus{1, 10, 5, 20, 10, 2, 0}));
  EXPECT_EQ(Store().customerAdverBonus[kStranger], Bonus{});
  EXPECT_EQ(Store().customer_canComeLeft[kFirstTimer], adaVisits + 2);
  EXPECT_EQ(Store().customer_canComeLeft[kStranger], strangerVisits);
}

TEST_F(StoreRulesTest, AScriptResumesAfterEachDelayAndSkipsAMalformedLine) {
  using Script::Type;
  constexpr int kFlag = 1 << 20;
  Data::eventData()[1].execsScript_ =
      Script::Lines{Line(Type::Delay, 3), Line(Type::FlagOn, 32 + 20), Line(Type::Delay, 0),
                    Line(Type::clerk, 999), Line(Type::FlagOff, 20)};
  ScriptEvent::ExecEvent(1);
  for (const bool on : {false, false, true, false}) {
    ScriptEvent::UpdateDelayEvents();
    EXPECT_EQ((Game().Save().GetInt(SAVEI::FLAG) & kFlag) != 0, on);
  }
  EXPECT_TRUE(Game().delayEvents_.IsEmpty());
  EXPECT_EQ(TakeSwallowedErrors().size(), 1u);
}

TEST_F(StoreRulesTest, AScriptsWindowsOpenAboveTheRunningScreenInTheOrderOfItsLines) {
  using Script::Type;
  Data::eventData()[1].execsScript_ =
      Script::Lines{Line(Type::Talk, 0), Line(Type::Wait, 30), Line(Type::Money, -500)};
  Data::eventData()[2].execsScript_ =
      Script::Lines{Line(Type::Talk, 0), Line(Type::Delay, 3), Line(Type::Wait, 20)};
  forms_.Push(std::make_shared<FormBase>(AppData::FORMID_SUB));

  EXPECT_FALSE(ScriptEvent::ExecEvent(1));  // its last line opens no talk or wait
  const std::vector<std::string> firstRun{"FormBase", "Talk 0 Testoria", "Wait 30",
                                          "EventMessageWithAmount 6 500"};
  EXPECT_EQ(OpenWindows(forms_), firstRun);

  EXPECT_TRUE(ScriptEvent::ExecEvent(2));  // the line before the delay opened a talk
  for (int step = 1; step <= 3; ++step) {
    EXPECT_NE(OpenWindows(forms_).back(), "Wait 20") << "step " << step;
    ScriptEvent::UpdateDelayEvents();
  }
  EXPECT_EQ(OpenWindows(forms_).back(), "Wait 20");
}

// A scan goes on past an event whose script ends on a line that opens nothing.
TEST_F(StoreRulesTest, AScanStopsAtTheFirstEventWhoseLastLineOpensAWindow) {
  using Script::Type;
  constexpr int kEveryStep = EventData::FLAG_ENABLE | EventData::FLAG_EVERY_CHECK;
  const Script::Lines lastLines[] = {{Line(Type::Talk, 0), Line(Type::FlagOn, 3)},
                                     {Line(Type::FlagOn, 4), Line(Type::Talk, 0)},
                                     {Line(Type::Talk, 0)}};
  for (int id = 1; id <= 3; ++id) {
    EventData& event = Data::eventData()[id];
    event.flag_ = kEveryStep;
    event.termsScript_ = Script::Lines{{static_cast<int>(Type::Menu)}};  // always holds
    event.execsScript_ = lastLines[id - 1];
  }

  EXPECT_TRUE(ScriptEvent::ExecEvent(/*allCheck=*/true));
  EXPECT_TRUE(ScriptEvent::CheckAlreadyEvent(1));
  EXPECT_TRUE(ScriptEvent::CheckAlreadyEvent(2));
  EXPECT_FALSE(ScriptEvent::CheckAlreadyEvent(3));
  EXPECT_EQ(std::ranges::count(StandIns().calls, "Talk 0 Testoria"), 2);
}

// A hint comes up once its start holds, and a scan after what it asks marks it done and takes its
// bar away. One whose end holds already when its start does never comes up.
TEST_F(StoreRulesTest, AHintComesUpOnlyWhileWhatItAsksIsStillToDo) {
  using Script::Type;
  using Calls = std::vector<std::string>;
  constexpr int kHearts = 10;
  constexpr int kRaise = 100;
  const int richer = static_cast<int>(Game().GetMoney()) + kRaise;
  TutorialData& hint = Data::tutorialData()[0];
  hint.startScript_ = Script::Lines{{static_cast<int>(Type::Heart), kHearts, Script::COMPARA_OVER}};
  hint.endScript_ = Script::Lines{{static_cast<int>(Type::Money), richer, Script::COMPARA_OVER}};
  const auto scan = [] {
    StandIns().calls.clear();
    ScriptEvent::ExecEvent();
    return StandIns().calls;
  };
  const auto allDone = [] {
    return (Store().flg_game & PlayerData::GAME_COMPLETE_ALL_TUTORIAL) != 0;
  };

  Game().AddHeart(kHearts);
  EXPECT_EQ(scan(), Calls{"AddTutorialBar 0"});
  Game().AddMoney(kRaise);
  EXPECT_EQ(scan(), Calls{"DeleteInfoBar 0"});
  EXPECT_EQ(hint.tutorialState_, TutorialData::COMPLETE);
  EXPECT_EQ(scan(), Calls{});
  EXPECT_TRUE(allDone());

  SCOPED_TRACE("done before its time");
  hint.tutorialState_ = TutorialData::NOT_EXECUTE;
  Store().flg_game &= ~PlayerData::GAME_COMPLETE_ALL_TUTORIAL;
  EXPECT_EQ(scan(), Calls{});
  EXPECT_EQ(hint.tutorialState_, TutorialData::COMPLETE);
  scan();
  EXPECT_TRUE(allDone());
}

// Between the scans, a hint on the bar goes as soon as what it asks is done; none comes up there,
// not even one whose start holds, and one that has not come up is left to the scans.
TEST_F(StoreRulesTest, BetweenTheScansAHintOnTheBarGoesAsSoonAsItIsDone) {
  using Script::Type;
  using Calls = std::vector<std::string>;
  constexpr int kOnTheBar = 0;
  constexpr int kToCome = 1;
  constexpr int kRaise = 100;
  Data::LoadTable(Data::TUTORIAL, "0\t-\t-1\t0\t0\t0\t0\n1\t-\t-1\t0\t0\t0\t0\n");
  const Script::Lines richer{{static_cast<int>(Type::Money),
                              static_cast<int>(Game().GetMoney()) + kRaise, Script::COMPARA_OVER}};
  const Script::Lines always{{static_cast<int>(Type::Menu)}};
  for (TutorialData& hint : Data::tutorialData()) {
    hint.startScript_ = always;
    hint.endScript_ = richer;
  }
  Data::tutorialData()[kOnTheBar].tutorialState_ = TutorialData::EXCUTING;
  const auto endTheHintsDone = [] {
    StandIns().calls.clear();
    ScriptEvent::EndTheHintsDone();
    return StandIns().calls;
  };

  EXPECT_EQ(endTheHintsDone(), Calls{}) << "before what it asks";
  EXPECT_EQ(Data::tutorialData()[kOnTheBar].tutorialState_, TutorialData::EXCUTING);
  Game().AddMoney(kRaise);
  EXPECT_EQ(endTheHintsDone(), Calls{"DeleteInfoBar 0"});
  EXPECT_EQ(Data::tutorialData()[kOnTheBar].tutorialState_, TutorialData::COMPLETE);
  EXPECT_EQ(endTheHintsDone(), Calls{}) << "its bar is taken away once";
  EXPECT_EQ(Data::tutorialData()[kToCome].tutorialState_, TutorialData::NOT_EXECUTE);
}

// A hint that waits for a month's takings stays met once that month is over and the next one's
// takings start again from nothing.
TEST_F(StoreRulesTest, TheBestMonthsTakingsCountTheRunningMonthAndOutliveIt) {
  using Script::Type;
  constexpr int kGoal = 200;
  const Script::Line bestMonthAtGoal{static_cast<int>(Type::BestMonth), kGoal,
                                     Script::COMPARA_OVER};
  TenantData& shop = Shop(kBakery);
  shop.Proc_income(kGoal - 1);
  EXPECT_FALSE(ScriptEvent::CheckTerm(bestMonthAtGoal));
  shop.Proc_income(1);
  EXPECT_TRUE(ScriptEvent::CheckTerm(bestMonthAtGoal)) << "in the month that takes it";

  while (!CElapsedTime::GetInstance().Update()) {
  }
  Store().Update_month();
  ASSERT_EQ(Store().GetMonthIncome(PlayerData::REPORT_TENANT), 0);
  EXPECT_TRUE(ScriptEvent::CheckTerm(bestMonthAtGoal)) << "in the month after";
}

// A hint that asks for a level of a model's shop comes while the points pay the next level of one
// of them: not a point short, not for a shop at the top level, not for another model's shop, and
// not for one still being built, which offers no Level Up.
TEST_F(StoreRulesTest, APaidLevelIsOneThatThePointsCoverForAShopOfThatModel) {
  using Script::Type;
  const auto paid = [](int model) {
    return ScriptEvent::CheckTerm(
        Script::Line{static_cast<int>(Type::ModelLevelPaid), model, 1, Script::COMPARA_OVER});
  };
  TenantData& shop = Shop(kBakery);
  Game().SubDPoint(Game().GetDPoint());
  Game().AddDPoint(shop.GetRequireDPoint() - 1);
  EXPECT_FALSE(paid(kBakery)) << "a point short";
  Game().AddDPoint(1);
  EXPECT_TRUE(paid(kBakery));
  EXPECT_FALSE(paid(kGrocer)) << "no shop of that model";
  constexpr int kTicksOfBuildingLeft = 10;
  shop.parent->construction_cnt = kTicksOfBuildingLeft;
  EXPECT_FALSE(paid(kBakery)) << "still being built";
  shop.parent->construction_cnt = 0;
  shop.tenant_lv = Define::TENANT_LV_MAX - 1;
  EXPECT_FALSE(paid(kBakery)) << "at the top level";
}

// The shops of a model that are open count once their building is done.
TEST_F(StoreRulesTest, AnOpenShopIsOneWhoseBuildingIsDone) {
  const auto openAtLeast = [](int shops) {
    return ScriptEvent::CheckTerm(Script::Line{static_cast<int>(Script::Type::ModelOpen), kBakery,
                                               shops, Script::COMPARA_OVER});
  };
  constexpr int kTicksOfBuildingLeft = 10;
  TenantData& first = Shop(kBakery);
  TenantData& second = Shop(kBakery, 16);
  second.parent->construction_cnt = kTicksOfBuildingLeft;
  EXPECT_TRUE(openAtLeast(1));
  EXPECT_FALSE(openAtLeast(2)) << "one still being built";
  first.parent->construction_cnt = kTicksOfBuildingLeft;
  EXPECT_FALSE(openAtLeast(1)) << "both being built";
}

// A done hint's bar is taken away once: told again at a later scan, the screen would start its fade
// over. A loaded game is told once more, as the bars that it restored may hold that one.
TEST_F(StoreRulesTest, ADoneHintsBarIsTakenAwayOncePerGame) {
  constexpr int kScans = 3;
  constexpr int kDone = 0;  // hint 1 never starts, so the scans go on looking at the hints
  Data::LoadTable(Data::TUTORIAL, "0\t-\t-1\t0\t0\t0\t0\n1\t-\t-1\t0\t0\t0\t0\n");
  Data::tutorialData()[kDone].tutorialState_ = TutorialData::COMPLETE;
  const auto removalsAfterScans = [] {
    StandIns().calls.clear();
    for (int scan = 0; scan < kScans; ++scan) ScriptEvent::ExecEvent();
    return std::ranges::count(StandIns().calls, "DeleteInfoBar 0");
  };
  EXPECT_EQ(removalsAfterScans(), 1);
  EXPECT_EQ(removalsAfterScans(), 0);
  Simulation::GetInstance().Reset();  // as a load does
  EXPECT_EQ(removalsAfterScans(), 1);
}

// A condition's terms stand in sets parted by `Or`: it holds when one set holds whole, and an empty
// set holds nothing.
TEST_F(StoreRulesTest, AConditionHoldsWhenOneOfItsSetsHoldsWhole) {
  using Script::Type;
  const Script::Line holds{static_cast<int>(Type::Menu)};
  const Script::Line fails{static_cast<int>(Type::GameYear), 99, Script::COMPARA_OVER};
  const Script::Line either{static_cast<int>(Type::Or)};
  const struct {
    Script::Lines condition;
    bool holds;
  } cases[] = {
      {{}, false},
      {{holds, fails}, false},
      {{fails, either, holds}, true},
      {{holds, fails, either, fails}, false},
      {{holds, either}, true},
      {{either, holds}, true},
      {{either}, false},
  };
  for (const auto& [condition, expected] : cases) {
    EXPECT_EQ(ScriptEvent::CheckTerm(condition), expected) << condition.Length() << " lines";
  }
}
}  // namespace
}  // namespace game
