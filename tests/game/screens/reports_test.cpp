/*
 * Plays the report, request and statistics screens as a player would and compares them with the
 * store's own data. Most tests start inside a running store: they write sales, request states or
 * customer records straight into the store, open a screen, press keys or click captions, and then
 * read scores, money and drawn texts back. The year-end, title and sharing tests start a driver of
 * their own instead. Screens animate, so the tests mostly let a fixed number of frames pass, or
 * wait for a screen name or text, before they check anything.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/app/canvas.h"
#include "game/core/data/all_data.h"
#include "game/screens/reports/sub_form_customer_list_sub.h"
#include "game/screens/reports/sub_form_quest_more_info_sub.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/form_texts.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "platform/plugin/device_plugin.h"
#include "tests/play/store_driver.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

using Keyboard = platform::Key;
using Request = QuestionnaireData;

// Returns a reference, so a test can assign to the entry or keep it and watch it change. Months
// count from 0, and an entry holds the income first and the expense second.
auto& Ledger(int category, int month) {
  return Store().player_income[PlayerData::THIS_YEAR][category][month];
}

class ScoreTest : public test::InStoreTest {
 protected:
  // Five taps close the report. Its texts then slide in and fade in quickly, since they all count
  // on one clock that the taps do not set back.
  void HurryThroughReport(int sales) {
    // The score takes a tenth of these sales: 500'000 brings 50'000 points.
    Ledger(PlayerData::REPORT_BENEFIT, 5)[PlayerData::INCOME] = sales;
    MainScreen::Push(Screens::AnnualReport());
    game_.WaitForTopScreen("SubFormAnnualReportSub");
    CloseReport();
  }
  // Tests the top screen before each press, so it works from any stage of the report and sends no
  // Return on to the screen that follows.
  void CloseReport() {
    while (game_.IsOnTop("SubFormAnnualReportSub")) game_.Press(Keyboard::Return);
    game_.Run(kSettle);
  }

  // Reads the store at the moment of the call, so the three counts must be those that the report
  // scores. Counts of 1, 2 and 3 give 600 points.
  static int PointsOfTheBuilding() {
    return 100 * (Store().now_FNum + Store().now_BFNum + Store().GetTotalDistinctTenant());
  }
};

TEST_F(ScoreTest, ARecordSurvivesAHurriedReportAndAWorseYear) {
  // The step of 2 accounts for the 2000 in the expected total, and the entry of 7 below for its 7.
  Store().ranking_step = 2;
  Store().depart_month_heartGet[3] = 7;
  const int others = PointsOfTheBuilding() + 2000 + 7;
  // A tenth of 100'025 is 10'002.5, exactly between two whole numbers. Rounding halves up would
  // give 10'003.
  HurryThroughReport(100'025);
  EXPECT_EQ(App().GetHighScore(), others + 10'002) << "half a point goes to the even one";
  EXPECT_TRUE(game_.IsOnTop("SubFormHiScoreSub"));
  Back();

  // Sales of 10 are worth a single point, so this total lies far below the record, which must
  // stay.
  HurryThroughReport(10);
  EXPECT_EQ(App().GetHighScore(), others + 10'002);
}

// Left to play, the total starts to fade in on its own, and can be tapped away before it is
// opaque. A total that was never shown in full is no record.
TEST_F(ScoreTest, ATotalClosedBeforeItHasFadedInIsNoRecord) {
  Store().ranking_step = 2;
  Store().depart_month_heartGet[3] = 7;
  const int64_t total = PointsOfTheBuilding() + 2000 + 7 + 10'000;
  const int64_t before = App().GetHighScore();
  // A total below the old record would leave it unchanged in any case, and the check after the
  // close would prove nothing.
  ASSERT_LT(before, total);
  Ledger(PlayerData::REPORT_BENEFIT, 5)[PlayerData::INCOME] = 100'000;
  MainScreen::Push(Screens::AnnualReport());
  // The text can be found as soon as the fade begins, so the report is closed while the total is
  // still partly transparent.
  game_.WaitForText(FormTexts::YEN(FormTexts::LT("pt"), total));
  CloseReport();
  EXPECT_EQ(App().GetHighScore(), before);
  EXPECT_TRUE(game_.IsOnTop("SubFormHiScoreSub"));
}

// The automatic player never draws the report, so the record must come from its updates alone.
TEST_F(ScoreTest, AReportThatIsUpdatedButNotDrawnRecordsItsTotal) {
  constexpr int kUpdatesUntilOpaque = 130;
  Store().ranking_step = 2;
  Store().depart_month_heartGet[3] = 7;
  const int64_t total = PointsOfTheBuilding() + 2000 + 7 + 10'000;
  ASSERT_LT(App().GetHighScore(), total);
  Ledger(PlayerData::REPORT_BENEFIT, 5)[PlayerData::INCOME] = 100'000;
  MainScreen::Push(Screens::AnnualReport());
  game_.WaitForTopScreen("SubFormAnnualReportSub");
  const FormPtr report = FormManager::GetInstance().GetTopForm();

  // Calls the report directly without running a frame of the game, so nothing draws between the
  // updates.
  for (int update = 0; update < kUpdatesUntilOpaque; ++update) report->Update();
  EXPECT_EQ(App().GetHighScore(), total);
}

TEST_F(ScoreTest, YearFifteenEndsTheGameOnceAndLaterScoresAreNotKept) {
  // Written to the save and read back through the calendar, which shows that both use the same
  // year.
  App().Save().SetInt(SAVEI::YEAR, 15);
  ASSERT_EQ(Calendar().GetYear(), 15);
  HurryThroughReport(500'000);
  const int64_t finalScore = PointsOfTheBuilding() + 50'000;
  EXPECT_EQ(App().GetHighScore(), finalScore);
  EXPECT_GT(ReadTalks(), 0);
  ASSERT_TRUE(game_.IsOnTop("SubFormLastHiScoreSub"));
  EXPECT_TRUE(game_.Shows(FormTexts::YEN("pt", finalScore)));
  EXPECT_TRUE(App().FlagCheck(AppData::FLAG_ENDING));
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::OPEN_HIGHSPEED), 1);
  Back();
  EXPECT_TRUE(ScriptEvent::CheckAlreadyEvent(EventData::EVENT_ENDING2));
  TapUntil("SelectForm");

  // These sales would beat the final score by 40'000 points, so an unchanged record means that the
  // total was not kept, not that it was too low.
  HurryThroughReport(900'000);
  EXPECT_EQ(App().GetHighScore(), finalScore);
  EXPECT_FALSE(game_.IsOpen("SubFormLastHiScoreSub") || game_.IsOpen("SubFormHiScoreSub"));
}

TEST(YearEndTest, TheCalendarBringsTheReport) {
  play::StoreDriver game;
  game.SkipToEveOf(13, CElapsedTime::FRAME_NUM * 2 / 3);
  // Nothing here pushes the report. The game's own calendar has to bring it, and the taps carry it
  // on to the score window.
  game.TapUntil("SubFormHiScoreSub");
  EXPECT_GT(App().GetHighScore(), 0);
}

TEST(TitleScoreTest, IsShownWithoutTheShareButton) {
  play::GameDriver game;
  game.WaitForTopScreen("TitleForm");
  game.Click("ハイスコア");
  // Waiting for the window's text first gives the next check its meaning: a window not yet drawn
  // would show no button either.
  game.WaitForText("まだかな");
  EXPECT_FALSE(game.Shows("シェアする"));
}

TEST(SharingTest, SavesAPictureSaysWhereAndGoesOn) {
  play::StoreDriver game({.width = 240, .height = 320, .render = true});
  MainScreen::Push(Screens::HighScore(/*showShare=*/true, /*showNewRecord=*/false));
  game.Click("シェアする");
  game.WaitForText("Picture saved as");
  // The standard library throws when the folder does not exist, so a missing folder fails the test
  // as well as an empty one.
  EXPECT_FALSE(std::filesystem::is_empty(platform::PictureFolder()));
  EXPECT_FALSE(FormManager::GetInstance().IsPause());
  game.Press(Keyboard::Escape);
  game.WaitUntilClosed("SubFormHiScoreSub");
}

class RequestTest : public test::InStoreTest {
 protected:
  // Opens the list with these requests alone. Each pays 5 D-points.
  void OpenWith(std::initializer_list<Request*> requests) {
    // Resets the whole table first, so that captions with counts, such as "Open: 1", depend on the
    // given requests alone.
    for (Request& request : Data::questionnaireData()) request.ChangeState(Request::STATE_UNFOUND);
    for (Request* request : requests) {
      request->ChangeState(Request::STATE_FOUND);
      request->reward_type_ = Request::REWARD_TYPE_DPOINT;
      request->reward_value_ = kPrize;
    }
    Store().menu_find[MenuData::ID_QUESTIONAIRE] = false;  // no others arrive
    // Has to come after the states are set and before the screen opens, since the list is made
    // from those states.
    QuestionnaireManager::GetInstance().CreateUnFinishQuestionnaireList();
    Open(Screens::Requests());
  }

  // Takes the first match and does not check for a miss, so the type must occur in the table. The
  // reference outlives the local table, which therefore has to refer to the rows and not hold
  // copies.
  static Request& OfType(int completeType) {
    const Table<Request> all = Data::questionnaireData();
    return *std::ranges::find(all, completeType, &Request::complete_type_);
  }

  // Goes from the opened detail back to the list. A failed assertion leaves only this helper, and
  // the calling test runs on.
  void Collect() {
    game_.WaitForTopScreen("SubFormQuestMoreInfoSub");
    game_.Run(kSettle);
    // The keys of the hidden buttons, as a debug build's keyboard sends them.
    for (const int key : {Canvas::KEY_8, Canvas::KEY_9, Canvas::KEY_1}) {
      Canvas::GetInstance().KeyClick(key);
      game_.Run(kSettle);
    }
    ASSERT_TRUE(game_.IsOnTop("SubFormQuestMoreInfoSub"));
    Click("確認");
    TapUntil("SubFormQuestionnaireSub");
  }

  static constexpr int kPrize = 5;
};

// Each half of the fade is mapped from its own end, so the two halves do not mirror each other.
TEST(RequestStampTest, StrengthensForASecondAndFadesForAnother) {
  // The peak of 160 comes at frame 60. Rising, 160 * 59 / 60 is cut to 157; falling, 160 * 1 / 60
  // is cut to 2 and taken from 160, which leaves 158.
  const std::pair<int, int> alphaByFrame[] = {{0, 0},   {1, 2},   {59, 157}, {60, 160}, {61, 158},
                                              {90, 80}, {119, 3}, {120, 0},  {500, 0}};
  for (const auto& [frame, alpha] : alphaByFrame) {
    EXPECT_EQ(SubFormQuestMoreInfoSub::StampAlpha(frame), alpha) << "at frame " << frame;
  }
}

TEST_F(RequestTest, AHandOverIsRefusedWithoutTheMoneyAndPaidOnceWithIt) {
  Request& request = OfType(Request::COMPLETE_TYPE_MONEY);
  const int price = request.complete_value_;
  OpenWith({&request});
  const int points = App().GetDPoint();
  // Kept as a reference, so the check at the end reads the ledger after the payment. It expects
  // the price alone, so the entry must start at zero.
  const int& expenses = Ledger(PlayerData::REPORT_ELSE, Calendar().GetMonth())[PlayerData::EXPENSE];
  // Sets the balance to one short of the price, whatever it was. With a price of 500 and 800 in
  // hand it adds -301, which leaves 499.
  App().AddMoney(price - 1 - static_cast<int>(App().GetMoney()));
  Click("渡す");
  Click("はい");
  EXPECT_GT(ReadTalks(), 0);
  EXPECT_EQ(App().GetMoney(), price - 1);
  EXPECT_EQ(request.completeDate, -1);

  // Now the money equals the price exactly, the least with which the hand-over must succeed.
  App().AddMoney(1);
  Click("渡す");
  Click("いいえ");
  EXPECT_EQ(App().GetMoney(), price);
  Click("渡す");
  Click("はい");
  Collect();
  EXPECT_EQ(App().GetMoney(), 0);
  EXPECT_EQ(expenses, price);
  EXPECT_EQ(App().GetDPoint(), points + kPrize);
  EXPECT_TRUE(game_.Shows("お客さんの要望はありません"));
  Click("Done: 1");
  EXPECT_TRUE(game_.Shows("終了日"));
  EXPECT_FALSE(game_.Shows("渡す"));
}

TEST_F(RequestTest, AMetRequestIsClaimedOnceUnderADoubleClick) {
  Request& met = OfType(Request::COMPLETE_TYPE_FACILITY);
  met.flagCheck_ = Request::FLG_COMPLETED;
  // The second request is not met and must still be open at the end.
  OpenWith({&met, &OfType(Request::COMPLETE_TYPE_ALLTENANT)});
  const int points = App().GetDPoint();
  const play::Driver::Point caption = game_.FindText("うけとる").value();
  game_.Click(caption.x, caption.y - 12);
  // No frames are run in between, so the second click comes before the first has settled. Paying
  // twice would add 10 points instead of 5.
  game_.Click(caption.x, caption.y - 12);
  Collect();
  EXPECT_EQ(App().GetDPoint(), points + kPrize);
  EXPECT_EQ(Store().questionnaire_finish_num, 1);
  EXPECT_TRUE(game_.Shows("Open: 1"));
}

// Looking at a finished request clears its flag, but its row keeps the mark it was filled with.
TEST_F(RequestTest, AFinishedRowKeepsItsNewMarkWhileTheTabIsShown) {
  // The mark is recognised by its size alone, so no other widget of the list may measure 24 by 12.
  constexpr int kMarkW = 24;
  constexpr int kMarkH = 12;
  Request& request = OfType(Request::COMPLETE_TYPE_MONEY);
  OpenWith({&request});
  QuestionnaireManager::GetInstance().UpdateAfterCompleted(request.id_);
  request.flagCheck_ |= Request::FLG_NEW;
  Click("Done: 0");
  const auto list = std::static_pointer_cast<SubFormEx>(FormManager::GetInstance().GetTopForm());
  const auto drawsMark = [&] {
    bool drawn = false;
    list->onWidgetDrawn_ = [&](const SubFormEx::DrawnWidget& widget) {
      drawn = drawn || (widget.area.w == kMarkW && widget.area.h == kMarkH);
    };
    game_.Run();
    // The hook refers to a local variable and has to be removed before the lambda returns.
    list->onWidgetDrawn_ = nullptr;
    return drawn;
  };
  ASSERT_TRUE(drawsMark());

  list->SetSelectedScrollList(0);
  game_.WaitForTopScreen("SubFormQuestMoreInfoSub");
  EXPECT_EQ(request.flagCheck_ & Request::FLG_NEW, 0);
  std::static_pointer_cast<SubFormEx>(FormManager::GetInstance().GetTopForm())->Pop();
  game_.Run(kSettle);
  EXPECT_TRUE(drawsMark());
}

// In a 4:3 landscape window the pad's back key stands beside the window's foot: the hint along the
// foot reaches out to the left instead, and ends short of the key.
TEST_F(RequestTest, TheHintEndsShortOfTheBackKeyInAShortLandscapeWindow) {
  constexpr int kOpeningFrames = 40;
  const String hints[] = {FormTexts::LT("達成したら横のチェックマークを押してね"),
                          FormTexts::LT("お客さんの要望に応えてデパートを発展させよう")};
  game_.Resize(1024, 768);
  OpenWith({&OfType(Request::COMPLETE_TYPE_MONEY)});
  game_.Run(kOpeningFrames);
  const auto list = std::static_pointer_cast<SubFormEx>(FormManager::GetInstance().GetTopForm());
  // Stays empty when neither hint is drawn, so a missing hint cannot pass for one at the left
  // edge.
  std::optional<Area> hint;
  list->onWidgetDrawn_ = [&](const SubFormEx::DrawnWidget& widget) {
    if (std::ranges::find(hints, widget.text) != std::end(hints)) hint = widget.area;
  };
  game_.Run();
  list->onWidgetDrawn_ = nullptr;
  ASSERT_TRUE(hint.has_value());
  EXPECT_LE(hint->x + hint->w, ui::BackKeyLeft()) << "the hint from " << hint->x;
}

TEST_F(RequestTest, PagingInTheDetailReadsARequest) {
  Request& first = OfType(Request::COMPLETE_TYPE_MONEY);
  Request& second = OfType(Request::COMPLETE_TYPE_FACILITY);
  first.flagCheck_ = second.flagCheck_ = Request::FLG_NEW;
  OpenWith({&first, &second});
  game_.Click(60, game_.FindText("渡す").value().y - 10);
  game_.WaitForTopScreen("SubFormQuestMoreInfoSub");
  game_.Run(kSettle);
  EXPECT_EQ(first.flagCheck_, 0);
  EXPECT_EQ(second.flagCheck_, Request::FLG_NEW);
  // With two requests, a step to the left of the first arrives at the second, and only then is
  // that one read.
  game_.Click(20, game_.FindText("もらえる物").value().y);  // the left arrow
  game_.Run(kSettle);
  EXPECT_EQ(second.flagCheck_, 0);
  game_.Click(36, game_.FindText("確認").value().y);  // the hint
  game_.WaitForTopScreen("SubFormCompatFacilityListSub");
}

using StatisticsTest = test::InStoreTest;

TEST_F(StatisticsTest, ThePagesFormARingAndTheChartKeepsItsMonth) {
  constexpr int kMarch = 2;
  // 12'000 less 8'500 gives the profit of 3,500 in the caption.
  Ledger(PlayerData::REPORT_BENEFIT, kMarch) = {12'000, 8'500};
  Open(Screens::StoreInformation());
  for (const char* page : {"SubFormInformation2Sub", "SubFormInformation4Sub"}) {
    game_.Press(Keyboard::Right);
    game_.Run(kSettle);
    ASSERT_TRUE(game_.IsOnTop(page));
  }
  const play::Driver::Point march = game_.FindText("3").value();
  game_.Click(march.x, march.y - 40);
  game_.WaitForText("M3 Sales: 12,000G Profit: 3,500G");
  // Changed while the chart is open, so the caption has to follow the ledger without being
  // reopened.
  Ledger(PlayerData::REPORT_BENEFIT, kMarch)[PlayerData::INCOME] = 13'000;
  game_.WaitForText("M3 Sales: 13,000G Profit: 4,500G");
  Click("前年をみる");
  EXPECT_TRUE(game_.Shows("M3 Sales: 0G Profit: 0G"));

  game_.Click(228, march.y - 37);
  game_.WaitForTopScreen("SubFormInformation1Sub");
  game_.Run(kSettle);
  Back();
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));
}

TEST_F(StatisticsTest, TheAccountsAddUpTheYearWithoutTheProfitLedger) {
  Store().player_income = {};
  Ledger(PlayerData::REPORT_TENANT, 0) = {700, 0};
  Ledger(PlayerData::REPORT_CLERK, 4) = {0, 1'934};
  // 700 less 1'934 is -1'234. Had this ledger been counted too, the year would show -1'179.
  Ledger(PlayerData::REPORT_BENEFIT, 4) = {55, 0};
  Open(Screens::IncomeAndExpenses());
  EXPECT_FALSE(game_.Shows("1934G"));
  Click("年間をみる");
  EXPECT_TRUE(game_.Shows("-1234G"));
}

TEST_F(StatisticsTest, TheCustomerListKeepsItsOrder) {
  const CustomerData& first = Data::customerData()[CustomerData::CLERK_OFFSET];
  CustomerData& frequent = Data::customerData()[30];
  Store().DiscovertCustomer(frequent);
  // Enough visits to bring this customer to the front once the sort goes by them.
  frequent.num_comeDepart = 99;
  Open(Screens::CustomerList());
  EXPECT_FALSE(game_.Shows(frequent.baseName_));
  for (int press = 0; press < 3; ++press) Click("ソート");
  Back();
  Open(Screens::CustomerList());
  EXPECT_LT(game_.FindText(frequent.baseName_).value().x,
            game_.FindText(first.baseName_).value().x);
}

TEST_F(StatisticsTest, TheSummaryBarReturnsOneUpdateAfterTheCardCloses) {
  const auto list = std::static_pointer_cast<SubFormEx>(Screens::CustomerList());
  Open(list);
  ASSERT_TRUE(game_.Shows("発見"));
  list->SetSelectedScrollList(0);
  game_.Run(kSettle);
  ASSERT_TRUE(game_.IsOnTop("SubFormCustomerCardSub"));
  EXPECT_FALSE(game_.Shows("発見"));

  std::static_pointer_cast<SubFormEx>(FormManager::GetInstance().GetTopForm())->Pop();
  game_.Run(1);  // the list's first update after the card
  EXPECT_FALSE(game_.Shows("発見"));
  game_.Run(1);
  EXPECT_TRUE(game_.Shows("発見"));
}

TEST_F(StatisticsTest, AnUnknownSortOfADamagedSaveListsTheRecordsInOrder) {
  Store().sort_customerList = 9;
  Open(Screens::CustomerList());
  EXPECT_TRUE(game_.Shows("By ID"));
  Click("ソート");
  // The next press leads to AREA, so the unknown value counts as the order by ID and is not
  // stepped on from 9.
  EXPECT_EQ(Store().sort_customerList, SubFormCustomerListSub::SORT::AREA);
}

}  // namespace
}  // namespace game
