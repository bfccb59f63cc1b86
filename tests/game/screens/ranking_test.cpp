/*
 * Plays the half-yearly ranking, the application for a higher rank and the rival's coming and
 * going, and checks what the windows show and what they change. Most tests write the state that
 * leads to an outcome into Store() or the tables, bring up the window, tap through it and read the
 * state back. The fixture's helpers split the ranking into earning a place, reaching the report
 * and leaving the draw, in that order. The reels are also turned by themselves, frame by frame,
 * without a window.
 */
#include <gtest/gtest.h>

#include "framework/base/jrandom.h"
#include "game/core/data/all_data.h"
#include "game/core/data/depart_ranking_data.h"
#include "game/screens/ranking/reel.h"
#include "game/screens/runtime/form_texts.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/sales/ranking_place.h"
#include "game/screens/sales/sub_form_sale_ranking_sub.h"
#include "game/store/define.h"
#include "game/store/rival.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "tests/play/store_driver.h"

namespace game {
namespace {

using Keyboard = platform::Key;

class RankingTest : public testing::Test {
 protected:
  static constexpr int kSettle = 15;
  static constexpr int kAllFloors = 6;

  // The store's sales of this half year, in a ranking that counts every shop's.
  static void EarnPlace(int place) {
    PlayerData& store = Store();
    store.flg_game |= PlayerData::GAME_SHOW_RANKING;
    store.pri_departRank = RankingStep().competitor_num_;
    // The three parts are floor, kind of shop and measure, in the order of the CONDITION_ indices.
    store.depart_now_ranking_condition = {kAllFloors, RankingSlotData::ID_ALL_TENANT_TYPE,
                                          RankingSlotData::ID_MONEY};
    int& sales = store.tenantData_v[0]->report_month_plus[PlayerData::THIS_YEAR][0];
    // Sales start at 0 and grow by one, so the loop stops at the least sales that reach the place;
    // a larger step could jump over it. The ranking step must be set beforehand, because the
    // rivals to beat depend on it.
    for (sales = 0; store.GetDepartRanking() > place;) ++sales;
  }

  void GoToJunesReport() {
    game_.SkipToEveOf(7, /*ticksEarlier=*/3);
    Store().flg_initMiddleWindow = true;
    game_.WaitForTopScreen("SubFormTalkSub");
  }

  void FinishDraw() {
    // The button shows only once the draw has ended, so a caller first waits for the result or
    // skips the spin.
    game_.Click("次へ");
    game_.WaitForTopScreen("SubFormRankingRewardSub");
    Back();
  }

  void Back() {
    game_.Run(kSettle);
    game_.Press(Keyboard::Escape);
    game_.Run(2);
  }

  void Apply(Screens::RankUpMode mode) {
    // Marks the goals as already seen; on a first look the window hides the apply button that is
    // clicked below.
    Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_OPEN_DEPART_RANKUP;
    MainScreen::Push(Screens::RankUp(mode));
    game_.Click("申請する");
    game_.Run(kSettle);
  }

  play::StoreDriver game_;
};

TEST_F(RankingTest, TheFirstReportOnlyDrawsATheme) {
  GoToJunesReport();
  game_.TapUntil("SubFormNextRankingSub");
  game_.WaitForText(FormTexts::LT("次回のランキングは<0>月予定です。", 12));  // after June's
  // The theme is already drawn when the window opens. It is kept to show that the reels reveal it
  // and do not draw another.
  const auto theme = Store().depart_now_ranking_condition;
  game_.Run(kSettle);
  // The place is tapped before the button shows, and the window must stay open and the spin go on.
  game_.Click(120, 250);  // where the button will be
  game_.Run(kSettle);
  ASSERT_TRUE(game_.IsOnTop("SubFormNextRankingSub"));
  EXPECT_FALSE(game_.Shows("次へ"));
  game_.WaitForText(Store().GetRankingCondition());
  FinishDraw();
  EXPECT_EQ(Store().depart_now_ranking_condition, theme);
  // Without a ranking held, the store's previous place stays at the last one.
  EXPECT_EQ(Store().pri_departRank, RankingStep().competitor_num_);
  for (const TenantDataPtr& shop : Store().tenantData_v) {
    EXPECT_EQ(shop->Check(TenantData::FLG_QUALIFY_RANKING),
              Store().Ch_TenantRankingQualify(shop.get()));
  }
}

TEST_F(RankingTest, FirstPlaceWinsTheShopAndTheSpecialPrizeAndMovesOnAStep) {
  // Read before the win, since first place moves the ranking on a step and RankingStep() would
  // then name another shop.
  const int shop = RankingStep().reward_tenant_;
  ASSERT_FALSE(Store().chipModel_find[shop]);
  const int copiesBefore = Data::chipModelData()[shop].additionBuildTotal;
  EarnPlace(1);
  GoToJunesReport();
  game_.TapUntil("SubFormSaleRankingSub");
  // Taken while the board is up, as the prizes are paid on the way from it to the next window.
  const int points = App().GetDPoint();
  game_.TapUntil("SubFormNextRankingSub");
  EXPECT_TRUE(Store().chipModel_find[shop]);
  EXPECT_EQ(Data::chipModelData()[shop].additionBuildTotal, copiesBefore);  // found, not doubled
  EXPECT_EQ(App().GetDPoint() - points, Data::rankingSpecialData()[0].reward_value_);
  EXPECT_EQ(Store().specialRankingLv, 1);
  EXPECT_EQ(Store().ranking_step, 1);
  EXPECT_EQ(Store().saleRankWin_cnt, 1);
  // Skipping ends the spin, so the next button must appear within the few frames of kSettle.
  game_.Click("ｽｷｯﾌﾟ");
  game_.WaitForText("次へ", kSettle);
  FinishDraw();
  EXPECT_EQ(Store().pri_departRank, 1);
}

TEST_F(RankingTest, EachBandOfPlacesHasItsPrize) {
  // Set before RankingStep() is read, so that the prizes and the number of competitors belong to
  // step 1.
  Store().ranking_step = 1;
  Store().specialRankingLv = Data::rankingSpecialData().Length() - 1;  // out of reach
  // Places 2 to 10 win money and 11 to 100 hearts; the last two win nothing. The row is where the
  // store stands on the board: the third when there are enough places on both sides, the second at
  // place 2, and the fourth and fifth at the bottom.
  const RankingEvaData& step = RankingStep();
  const struct {
    int place, money, hearts, row;
  } cases[] = {{2, step.reward_money, 0, 1},        {10, step.reward_money, 0, 2},
               {11, 0, step.reward_heart, 2},       {100, 0, step.reward_heart, 2},
               {step.competitor_num_ - 1, 0, 0, 3}, {step.competitor_num_, 0, 0, 4}};
  for (const auto& [place, money, hearts, row] : cases) {
    SCOPED_TRACE(place);
    EarnPlace(place);
    // The rows are read before the board is pushed, so it works out its places as it is made, and
    // EarnPlace has to come first.
    const auto board = std::make_shared<SubFormSaleRankingSub>();
    EXPECT_EQ(board->Rows()[row].name, StoreName());
    EXPECT_EQ(board->Rows()[row].place, place);
    const int64_t moneyBefore = App().GetMoney();
    const int heartsBefore = App().GetHeart();
    MainScreen::Push(board);
    game_.TapUntil("SubFormNextRankingSub");
    EXPECT_EQ(App().GetMoney() - moneyBefore, money);
    EXPECT_EQ(App().GetHeart() - heartsBefore, hearts);
    // Anything but first place leaves the ranking at the same step, so the next case meets the
    // same prizes.
    EXPECT_EQ(Store().ranking_step, 1);
    game_.Click("ｽｷｯﾌﾟ");
    FinishDraw();
  }
}

// Each place ends 20 units before the name beside it (give or take a glyph's edge).
TEST_F(RankingTest, ThePlacesStandInTheirColumnBeforeTheNames) {
  constexpr float kGap = 20;
  constexpr float kPixelsPerUnit = 3;  // in the driver's window, 720 pixels across
  constexpr int kAtRest = 200;
  EarnPlace(7);
  const auto board = std::make_shared<SubFormSaleRankingSub>();
  MainScreen::Push(board);
  game_.WaitForTopScreen("SubFormSaleRankingSub");
  game_.Run(kAtRest);
  // One snapshot, taken when the rows have stopped moving, serves all of them, so that places and
  // names are measured in the same frame.
  const std::vector<play::ScreenText> texts = game_.Texts();
  const auto find = [&](const String& text) {
    const auto found = std::ranges::find(texts, text, &play::ScreenText::text);
    if (found == texts.end()) throw play::Failure("No " + text.Utf8() + "\n" + game_.Describe());
    return found->area;
  };
  for (const SubFormSaleRankingSub::Row& row : board->Rows()) {
    SCOPED_TRACE(row.place);
    const platform::PixelRect place = find(String::ValueOf(row.place) + PlaceSuffix(row.place));
    const platform::PixelRect name = find(row.name);
    // The gap runs from the right edge of the place to the left edge of the name: 60 pixels at 3 a
    // unit make 20 units.
    EXPECT_NEAR((name.x - (place.x + place.width)) / kPixelsPerUnit, kGap, 1);
  }
}

TEST_F(RankingTest, AReelRestsOnTheSymbolThatWasDrawn) {
  constexpr int kLateStep = 9;
  // A fixed seed gives the reels the same shuffles on each run.
  JRandom shuffler(1);
  Store().ranking_step = kLateStep;
  for (int round = 0; round < 20; ++round) {
    Store().DrawNextRankingCondition();
    for (int type = 0; type < PlayerData::CONDITION_MEASURE + 1; ++type) {
      Reel reel(type, kLateStep, shuffler);
      const int drawn = Store().depart_now_ranking_condition[type];
      reel.StopOn(drawn);
      // Turn takes frame numbers in sequence from 1 and returns true once the reel rests; the
      // bound of 120 keeps a reel that never rests from hanging the test.
      int frame = 1;
      while (!reel.Turn(frame)) ASSERT_LT(++frame, 120);
      EXPECT_EQ(reel.SymbolInMiddle(), drawn);
    }
    const bool earnsHearts = Store().depart_now_ranking_condition[PlayerData::CONDITION_KIND] ==
                             RankingSlotData::ID_ENTERTAINMENT;
    // Hearts may be the measure only for entertainment shops, so the check below is for the other
    // kinds.
    if (earnsHearts) continue;
    EXPECT_NE(Store().depart_now_ranking_condition[PlayerData::CONDITION_MEASURE],
              RankingSlotData::ID_HEART);
  }
  // No symbol is open at a step below 0, and a reel without symbols cannot be made.
  EXPECT_THROW(Reel(PlayerData::CONDITION_FLOOR, -1, shuffler), FormatException);
  // A symbol is on the reel from its required step on. Asking for step 10 while the reel is made
  // for step 9 takes money and customers off and leaves hearts alone.
  Data::rankingSlotData()[RankingSlotData::ID_MONEY].require_lv_ = kLateStep + 1;
  Data::rankingSlotData()[RankingSlotData::ID_CUSTOMER].require_lv_ = kLateStep + 1;
  Reel heartsOnly(PlayerData::CONDITION_MEASURE, kLateStep, shuffler);
  EXPECT_THROW(heartsOnly.StopOn(RankingSlotData::ID_MONEY), FormatException);

  // With one symbol it is always under the reading line: it brakes after the spin and rests.
  const int lastFrame = Reel::MAIN_SPIN_FRAME + 1 + Reel::SPIN_BREAK_FRAME;
  heartsOnly.StopOn(RankingSlotData::ID_HEART);
  for (int frame = 1; frame < lastFrame; ++frame) ASSERT_FALSE(heartsOnly.Turn(frame)) << frame;
  EXPECT_TRUE(heartsOnly.Turn(lastFrame));
  EXPECT_EQ(heartsOnly.SymbolInMiddle(), RankingSlotData::ID_HEART);
}

TEST_F(RankingTest, OnlyAnApplicationThatMeetsEveryGoalRaisesTheRank) {
  // One goal out of four is missing, which is enough for the application to end in a talk and
  // return to the goals.
  Store().flg_rup = {true, true, false, true};
  Apply(Screens::RANKUP_APPLY);
  ASSERT_TRUE(game_.IsOnTop("SubFormTalkSub"));
  game_.TapUntil("SubFormRankupSub");
  game_.Click("おたより達成数");
  game_.WaitForText(" : 0 / ", kSettle);
  Back();

  Store().flg_rup.Fill(true);
  // Opened as a reminder, the same window does not raise the rank, even with all goals met.
  Apply(Screens::RANKUP_REMINDER);
  game_.TapUntil("SelectForm");
  EXPECT_EQ(Store().depart_lv, 0);

  Apply(Screens::RANKUP_APPLY);
  EXPECT_TRUE(game_.IsOnTop("SubFormRankup2Sub"));
  // The first tap must leave the result open; the second closes it.
  game_.Click(120, 160);
  EXPECT_TRUE(game_.IsOnTop("SubFormRankup2Sub"));
  game_.Click(120, 160);
  game_.WaitUntilClosed("SubFormRankup2Sub", kSettle);
  EXPECT_EQ(Store().depart_lv, 1);
  EXPECT_FALSE(game_.IsOpen("SubFormReviewSub"));
}

// A goal that is met is stamped across the middle of its row; its name, at the row's left, still
// reads beside the stamp's word.
TEST_F(RankingTest, AMetGoalsNameReadsBesideItsStamp) {
  const DepartRankingData& goals = Data::departRankingData()[0];
  // The shop to be built is the first goal and the three conditions follow, which makes four names
  // for four stamps.
  std::vector<String> names = {
      FormTexts::LT(Data::chipModelData()[goals.condition_tenantId_].name_)};
  for (int goal = 0; goal < 3; ++goal) {
    names.push_back(FormTexts::LT(Define::DEPART_RANKUP_CONDITION[goals.GetConditionType(goal)]));
  }
  Store().flg_rup.Fill(true);
  MainScreen::Push(Screens::RankUp(Screens::RANKUP_APPLY));
  game_.WaitForText("押すと、条件を確認できます。");
  std::vector<platform::PixelRect> stamps;
  std::vector<fw::ScreenText> shownNames;
  for (const fw::ScreenText& line : game_.Texts()) {
    if (line.text == FormTexts::LT("達成!")) stamps.push_back(line.area);
    if (std::ranges::find(names, line.text) != names.end()) shownNames.push_back(line);
  }
  // Both counts are checked first, as the loops below would pass if no name or stamp had been
  // found.
  ASSERT_EQ(stamps.size(), 4u);
  ASSERT_EQ(shownNames.size(), names.size());
  for (const fw::ScreenText& name : shownNames) {
    for (const platform::PixelRect& stamp : stamps) {
      EXPECT_EQ(platform::Intersection(name.area, stamp).width, 0) << name.text.Utf8();
    }
  }
}

TEST_F(RankingTest, OnlyTheFirstGoalsShownHideTheApplyButton) {
  // The order matters: the first look shows the encouragement in place of the button, and having
  // looked is what brings the button the second time.
  for (const bool shownBefore : {false, true}) {
    SCOPED_TRACE(shownBefore);
    MainScreen::Push(Screens::RankUp(Screens::RANKUP_APPLY));
    game_.Click("押すと、条件を確認できます。");
    EXPECT_EQ(game_.Shows("申請する"), shownBefore);
    EXPECT_EQ(game_.Shows("すべての条件達成をめざしましょう"), !shownBefore);
    Back();
    game_.WaitForTopScreen("SelectForm");
  }
}

TEST_F(RankingTest, HammeringTheApplyButtonRaisesTheRankOnce) {
  constexpr int kPresses = 12;
  Store().flg_rup.Fill(true);
  Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_OPEN_DEPART_RANKUP;
  MainScreen::Push(Screens::RankUp(Screens::RANKUP_APPLY));
  game_.Click("申請する");
  // The position is kept because the taps go on after the window has changed, when the text may no
  // longer be there to find.
  const auto button = game_.FindText("申請する");
  ASSERT_TRUE(button);
  for (int press = 0; press < kPresses; ++press) {
    // Each round taps and presses Return, so 24 more inputs follow the first click, and the rank
    // must still rise by one.
    game_.Click(button->x, button->y);
    game_.Press(Keyboard::Return);
  }
  game_.TapUntil("SelectForm");
  EXPECT_EQ(Store().depart_lv, 1);
}

TEST_F(RankingTest, AtTheTopRankTheGoalsAreBlank) {
  Store().depart_lv = Define::DEPART_MAX_LV;
  Store().flg_newMark |= PlayerData::NEWMARK_RANKUP;
  MainScreen::Push(Screens::RankUp(Screens::RANKUP_APPLY));
  game_.Click("すべての条件達成をめざしましょう");
  // Collects the texts on screen, so that a tap on a goal can be shown to change nothing.
  const auto words = [this] {
    std::vector<fw::String> shown;
    for (const play::ScreenText& text : game_.Texts()) shown.push_back(text.text);
    return shown;
  };
  const std::vector<fw::String> blank = words();
  game_.Click(120, 130);  // a goal
  game_.Run(kSettle);
  EXPECT_EQ(words(), blank);
  EXPECT_FALSE(game_.Shows("申請する"));
  // The new mark is cleared by looking at the goals, even when no rank is left to reach.
  EXPECT_FALSE(Store().flg_newMark & PlayerData::NEWMARK_RANKUP);
}

TEST_F(RankingTest, TheTopRankAsksForAReview) {
  Store().depart_lv = Define::DEPART_MAX_LV - 1;
  Store().flg_rup.Fill(true);
  Apply(Screens::RANKUP_APPLY);
  game_.TapUntil("SubFormReviewSub");
  EXPECT_EQ(Store().depart_lv, Define::DEPART_MAX_LV);
  game_.Click("レビューを書く");
  game_.WaitUntilClosed("SubFormReviewSub");
  EXPECT_TRUE(App().FlagCheck(AppData::FLAG_REVIEW));
}

// The rank's goals are checked as a month begins: with all four met during the month, the new
// month opens with Poppy's word of it and then the rank-up window, in either language.
struct Announcement {
  play::Language language;
  const char* words;  // a part of her line that fits on one line of the talk
};

class RankUpAnnouncementTest : public testing::TestWithParam<Announcement> {};

TEST_P(RankUpAnnouncementTest, TheMonthAfterEveryGoalIsMetOpensWithWordOfIt) {
  constexpr int kMonthAfter = 5;
  constexpr int kMostTaps = 60;
  constexpr int kTapGap = 15;
  // The language is chosen as the game starts, so this test makes its own driver instead of using
  // the fixture's.
  play::StoreDriver game({.language = GetParam().language});
  game.TapUntil("SelectForm");
  Store().flg_rup.Fill(true);
  game.SkipToEveOf(kMonthAfter);
  bool announced = false;
  for (int tap = 0; tap < kMostTaps && !game.IsOnTop("SubFormRankupSub"); ++tap) {
    game.Run(kTapGap);
    // Looked for before each tap, since the tap moves the talk on, and remembered, since the words
    // are gone by the time the window opens.
    announced = announced || game.Shows(fw::String(GetParam().words));
    game.Click(game.Size().x / 2, game.Size().y / 2);
  }
  EXPECT_TRUE(announced);
  EXPECT_TRUE(game.IsOnTop("SubFormRankupSub")) << game.Describe();
}

INSTANTIATE_TEST_SUITE_P(Languages, RankUpAnnouncementTest,
                         testing::Values(Announcement{play::Language::English, "has met every"},
                                         Announcement{play::Language::Japanese,
                                                      "全部満たしました"}),
                         [](const testing::TestParamInfo<Announcement>& info) {
                           return info.param.language == play::Language::English ? "English"
                                                                                 : "Japanese";
                         });

TEST_F(RankingTest, TheStoreIsAheadOnlyWhenBothItsFiguresBeatTheRivals) {
  // Brings the store's quality and topic up to date before they are read as the figures to compare
  // with.
  Store().SetDapartData();
  const int quality = Store().depart_quality;
  const int topic = Store().depart_topic;
  // An equal figure does not count as ahead, and a lead in quality does not make up for a lower
  // topic.
  const struct {
    int rivalQuality, rivalTopic;
    bool ahead;
  } cases[] = {
      {quality - 1, topic - 1, true}, {quality, topic - 1, false}, {quality - 1, topic + 1, false}};
  Rival& rival = Rival::GetInstance();
  for (const auto& [rivalQuality, rivalTopic, ahead] : cases) {
    SCOPED_TRACE(testing::Message() << rivalQuality << " " << rivalTopic);
    rival.quality_ = rivalQuality;
    rival.topic_ = rivalTopic;
    MainScreen::Push(Screens::RivalInfo(false));
    game_.WaitForText(ahead ? "善戦中！" : "苦戦中…");
    EXPECT_FALSE(game_.Shows(ahead ? "苦戦中…" : "善戦中！"));
    Back();
    game_.WaitForTopScreen("SelectForm");
  }
}

TEST_F(RankingTest, ARivalArrivesAndWithdraws) {
  Store().depart_lv = Define::RIVAL_INIT_APPEAR_DEPART_LV;
  Rival& rival = Rival::GetInstance();
  game_.RunUntil([&] { return rival.mode_ == Rival::MODE_NOTAPPEAR; }, "the rival's countdown");
  // Shortens the countdown to its last step, so that the rival arrives without a long wait.
  rival.rivalCnt_ = 1;
  game_.TapUntil("SubFormRivalInfoSub");
  game_.Click(rival.name_);
  ASSERT_TRUE(game_.IsOnTop("SubFormRivalInfoSub"));
  Back();
  game_.TapUntil("SelectForm");
  EXPECT_TRUE(rival.ChExistNow());

  // Without its table record the rival must still be shown, by the name it holds itself.
  rival.r_data = nullptr;
  MainScreen::Push(Screens::RivalInfo(false));
  game_.WaitForText(rival.name_);
  Back();

  rival.mode_ = Rival::MODE_TOESCAPE;
  rival.rivalCnt_ = 1;
  game_.TapUntil("SubFormRivalEscapeSub");
  game_.Click("確認");
  game_.TapUntil("SelectForm");
  EXPECT_FALSE(rival.ChExistNow());
  // A rival that withdraws counts as a win for the store.
  EXPECT_EQ(Store().rivalWin_cnt, 1);
}

// The store's chance must not depend on whether a window is drawn.
TEST_F(RankingTest, TheSinkingRivalShakesWithoutTheStoresChance) {
  constexpr int64_t kSeed = 26;
  constexpr int kBound = 1 << 30;
  constexpr int kShakingFrames = 30;
  MainScreen::Push(Screens::RivalEscape());
  game_.WaitForTopScreen("SubFormRivalEscapeSub");
  AppData::Randomize(kSeed);
  // The first number after seeding. If the window drew from the same source while it shook, the
  // number read at the end would be a later one in the sequence.
  const int expected = AppData::Random(kBound);

  AppData::Randomize(kSeed);
  game_.Run(kShakingFrames);
  EXPECT_EQ(AppData::Random(kBound), expected);
}

}  // namespace
}  // namespace game
