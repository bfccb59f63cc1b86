#include <fmt/format.h>

#include "framework/codec/streams.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/font.h"
#include "framework/media/text_layout.h"
#include "framework/surface/touch_component.h"
#include "game/building/camera.h"
#include "game/core/data/depart_ranking_data.h"
#include "game/core/data/menu_data.h"
#include "game/core/data/popup_data.h"
#include "game/core/data/questionnaire_data.h"
#include "game/core/data/talk_data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/hud_gauges.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/monthly_report.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/report_pages.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/status_bar_top.h"
#include "game/screens/main/store_touch.h"
#include "game/screens/main/store_view.h"
#include "game/screens/main/tap_room.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sprite_extend.h"
#include "game/store/define.h"
#include "game/store/elapsed_time.h"
#include "game/store/model_in_hand.h"
#include "game/store/placement.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/script.h"
#include "game/store/simulation.h"
#include "game/store/store_commands.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"
#include "platform/gpu/screen_copy.h"
#include "res/com.h"
#include "res/gauge.h"
#include "res/models.h"
#include "tests/play/store_driver.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

constexpr Address kDrinks{10, OFF_GFLOOR};

// The mean of the channels summed over a box of the screen's pixels: 765 is white.
double Brightness(const BoxI& box) {
  const platform::Picture screen = platform::ReadScreen();
  int64_t sum = 0;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      const uint8_t* pixel = &screen.rgba[4 * (y * screen.width + x)];
      sum += pixel[0] + pixel[1] + pixel[2];
    }
  }
  return static_cast<double>(sum) / (box.width * box.height);
}

class MainScreenTest : public test::InStoreTest {
 protected:
  static SelectForm& Screen() { return *SelectForm::selectForm_; }

  void Confirm(Address cell) {
    Cursor() = cell;
    Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
    game_.Run(2);
  }

  // In game units, where the last paint registered the button of the menu bar.
  static play::Driver::Point MenuButtonPlace(int button) {
    const TouchComponent& region =
        Deref(GameView::GetInstance().GetComponent(Key::STATE::MENU, button));
    return {region.x + region.width / 2.0f, region.y + region.height / 2.0f};
  }

  static Bytes SavedBars() {
    ByteArrayOutputStream out;
    InfoBarController::GetInstance().Serialize(out);
    return out.ToByteArray();
  }
};

// The shop goes at the press itself, before the window has played its flash and closed. Its
// cell becomes a walkway.
TEST_F(MainScreenTest, TheDemolitionChoiceRemovesTheShopAtOnce) {
  const Tenant& cell = Building().At(kDrinks.x, kDrinks.y);
  const ChipModelData* shop = cell.chip_tenant;
  ASSERT_NE(shop, nullptr);
  const auto choice =
      SubFormMessageWindowSub::MakeDestroyDialog(kDrinks.x, kDrinks.y, shop->id_, shop->id_);
  MainScreen::Push(choice);
  game_.Run(kSettle);
  choice->InputKey(Key::_2);
  EXPECT_NE(cell.chip_tenant, shop);
  game_.Run(kSettle);
  EXPECT_FALSE(game_.IsOpen("SubFormMessageWindowSub"));
  EXPECT_EQ(choice->result_, SubFormMessageWindowSub::kNoResult);
}

// A badge only shows its reward until it is told to grant it.
TEST_F(MainScreenTest, ABarsRewardIsBookedAsThisMonthsIncome) {
  constexpr int kReportElse = PlayerData::REPORT_ELSE;
  const int month = Calendar().GetMonth();
  const int64_t money = App().GetMoney();
  const int hearts = App().GetHeart();
  const int otherIncome = Store().GetMonthIncome(kReportElse, 0);
  const int heartIncome = Store().depart_month_heartGet[month];

  SpriteExtend bar;
  bar.SetReward(SpriteExtend::REWARD_MONEY, 500, false);
  bar.SetReward(SpriteExtend::REWARD_MONEY, -1, true);
  EXPECT_EQ(App().GetMoney(), money);
  bar.SetReward(SpriteExtend::REWARD_MONEY, 500, true);
  bar.SetReward(SpriteExtend::REWARD_HEART, 30, true);
  EXPECT_EQ(App().GetMoney(), money + 500);
  EXPECT_EQ(Store().GetMonthIncome(kReportElse, 0), otherIncome + 500);
  EXPECT_EQ(App().GetHeart(), hearts + 30);
  EXPECT_EQ(Store().depart_month_heartGet[month], heartIncome + 30);
}

TEST_F(MainScreenTest, AShopPutBackWhereItStoodCostsNothing) {
  Screen().changeState(MainState::MOVE);
  ReadTalks();
  const int64_t money = App().GetMoney();
  Confirm(kDrinks);
  ASSERT_NE(InHand().buildId, SelectForm::kNoModel);
  Confirm(kDrinks);
  EXPECT_EQ(InHand().buildId, SelectForm::kNoModel);
  EXPECT_EQ(App().GetMoney(), money);
}

// The first completion of a special floor shows the player its shop before its window: the view
// flies there, lingers, and comes back to where the player had it, at his zoom.
TEST_F(MainScreenTest, AFirstSpecialFloorEndsTheMoveAndOpensItsWindowOnceTheCameraIsBack) {
  constexpr int kPlayersZoom = 80;
  constexpr int kFlightFrames = 4 * Camera::TIME_AUTOFOCUS;
  Screen().SetScale(kPlayersZoom);
  Screen().changeState(MainState::MOVE);
  ReadTalks();
  const Pixel playersView = Camera::getCurrentCameraPosition();
  Tenant& shop = Building().At(kDrinks.x, kDrinks.y);
  StoreViewer::Current().Show(
      {.kind = StoreNotice::Kind::SP_FLOOR_COMPLETED, .id = 0, .shop = &shop});
  EXPECT_EQ(MainScreen::State(), MainState::MAIN) << "the move ends";
  game_.RunUntil([] { return MainScreen::State() == MainState::FOCUS; }, "the flight");
  EXPECT_EQ(Camera::GetInstance().cursor_address, kDrinks);

  game_.Run(Camera::TIME_AUTOFOCUS);
  EXPECT_NE(Camera::getCurrentCameraPosition(), playersView) << "the view is at the shop";
  game_.RunUntil([] { return MainScreen::State() == MainState::MAIN; }, "the way back",
                 kFlightFrames);
  EXPECT_FALSE(game_.IsOpen("SubFormSpFloorSub"));
  EXPECT_EQ(Camera::getCurrentCameraPosition(), playersView);
  EXPECT_EQ(Screen().scale_, kPlayersZoom);
  game_.Run(2 * kSettle);
  EXPECT_TRUE(game_.IsOnTop("SubFormSpFloorSub"));
}

TEST_F(MainScreenTest, PlacesFollowTheRulesOfSupport) {
  const struct {
    const char* what;
    int model;
    Address origin;
    bool fits;
  } cases[] = {
      {"on a walkway", MODEL::GREENGROCER, {9, OFF_GFLOOR}, true},
      {"on a roof", MODEL::GREENGROCER, {6, OFF_GFLOOR + 1}, true},
      {"in the air", MODEL::GREENGROCER, {6, OFF_GFLOOR + 2}, false},
      {"on a shop", MODEL::GREENGROCER, kDrinks, false},
      {"over the stairs",
       MODEL::GREENGROCER,
       {8, OFF_GFLOOR},
       true},  // a cell holds a shop and a step
      {"on the road", MODEL::GREENGROCER, ROAD_ADDRESS, false},
      {"an entrance upstairs", ChipModelData::ID_BUILDING_ENTRANCE, {10, OFF_GFLOOR + 1}, false},
      {"stairs to nowhere", ChipModelData::ID_BUILDING_STAIR, {10, OFF_GFLOOR + 2}, false},
      {"a floor's third stairs", ChipModelData::ID_BUILDING_STAIR, {9, OFF_GFLOOR}, false},
      {"its first escalator", ChipModelData::ID_BUILDING_ESCALATOR, {9, OFF_GFLOOR}, true},
  };
  for (const auto& [what, model, origin, fits] : cases) {
    EXPECT_EQ(Placement::ChPutTenant(Data::chipModelData()[model], origin, false), fits) << what;
  }
}

// After which the report has been seen, and takes a tap: one in its first moments pages nothing.
constexpr int kReportSeenFrames = 15;

TEST_F(MainScreenTest, NoTapSkipsTheReportsReckoningOrItsEnd) {
  const auto tapAt = [&](int tick) {
    Store().cnt_middleWindow = tick - 1;
    Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
    game_.Run();
  };
  game_.Run(100);  // the talks left too few updates a second, so at first each runs two ticks
  ReadTalks();
  Store().AddReportMonthPlus(1234, PlayerData::REPORT_BUILD, false);
  Screen().monthlyReport().Regist_middleWindow();
  game_.Run(kReportSeenFrames);
  tapAt(2);
  ASSERT_EQ(Store().cnt_middleWindow, ReportPages::kTotalsTick);
  tapAt(ReportPages::kGraphTick);
  EXPECT_EQ(Store().cnt_middleWindow, ReportPages::kGraphTick);
  EXPECT_EQ(Store().player_best_profit, Store().GetMonthProfit(0));
  tapAt(ReportPages::kStandingTick);
  EXPECT_FALSE(Store().flg_middleWindow);
}

// The sales page ranks the shops by the month's profit, takings less upkeep: a shop whose takings
// only met its upkeep stands at 0G above one that took more and lost.
TEST_F(MainScreenTest, TheReportsTopShopsGoByTheMonthsProfit) {
  struct Month {
    int takings;
    int upkeep;
  };
  // By the store's order of its shops.
  constexpr Month kMonths[] = {{12, 12}, {20, 24}, {100, 20}, {30, 16}};
  constexpr int kRankedFirst[] = {2, 3, 0};
  game_.Run(100);
  ReadTalks();
  const Vector<TenantDataPtr>& shops = Store().tenantData_v;
  ASSERT_EQ(shops.Size(), static_cast<int>(std::size(kMonths)));
  const int month = Calendar().GetMonth();
  for (int i = 0; i < shops.Size(); ++i) {
    shops[i]->report_month_plus[PlayerData::THIS_YEAR][month] = kMonths[i].takings;
    shops[i]->report_month_minus[PlayerData::THIS_YEAR][month] = kMonths[i].upkeep;
  }
  Screen().monthlyReport().Regist_middleWindow();
  game_.Run(2);

  const std::vector<play::ScreenText> texts = game_.Texts();
  std::optional<float> lastRow;
  for (const int index : kRankedFirst) {
    const TenantData& shop = *shops[index];
    const String name = AppData::GetFloorText(shop.parent->floor) + " " +
                        FormTexts::LT(shop.Model().name_) + "#" + (shop.number_shop + 1);
    const auto row = std::ranges::find(texts, name, &play::ScreenText::text);
    ASSERT_NE(row, texts.end()) << name.Utf8() << " is not among the top shops";
    const auto profitOnItsRow = [&](const play::ScreenText& it) {
      return it.text == FormTexts::YEN(shop.GetMonthProfit()) &&
             std::abs(it.area.y - row->area.y) < row->area.height;
    };
    EXPECT_TRUE(std::ranges::any_of(texts, profitOnItsRow)) << name.Utf8();
    if (lastRow) {
      EXPECT_GT(row->area.y, *lastRow) << name.Utf8() << " stands too high";
    }
    lastRow = row->area.y;
  }
}

// The graph page's "Monthly sales" is the month's income; its profit stands only in the sales
// page's total. It is the figure of the first rank's sales goal, and goes by that goal's name.
TEST_F(MainScreenTest, TheReportsMonthlySalesAreTheMonthsIncomeAndNotItsProfit) {
  constexpr int kIncome = 4321;
  constexpr int kExpense = 1000;
  game_.Run(100);
  ReadTalks();
  Store().AddReportMonthPlus(kIncome, PlayerData::REPORT_BUILD, /*countsAsBenefit=*/true);
  Store().AddReportMonthMinus(kExpense, PlayerData::REPORT_BUILD, /*countsAsBenefit=*/true);
  const int takings = Store().GetMonthIncome(PlayerData::REPORT_BENEFIT);
  ASSERT_GE(takings, kIncome);
  Screen().monthlyReport().Regist_middleWindow();
  game_.Run();
  Store().cnt_middleWindow = ReportPages::kGraphTick;
  game_.Run(2);

  const std::vector<play::ScreenText> texts = game_.Texts();
  const String label = FormTexts::LT("月間利益");
  const String goal =
      FormTexts::LT(Define::DEPART_RANKUP_CONDITION[DepartRankingData::CONDITION_SALES]);
  EXPECT_EQ(label, goal) << "the report and the rank's goal name the month's sales alike";
  const auto labelText = std::ranges::find(texts, label, &play::ScreenText::text);
  ASSERT_NE(labelText, texts.end());
  const auto onItsLine = [&](const play::ScreenText& it) {
    return it.text != label && std::abs(it.area.y - labelText->area.y) < labelText->area.height;
  };
  const auto amount = std::ranges::find_if(texts, onItsLine);
  ASSERT_NE(amount, texts.end());
  EXPECT_EQ(amount->text, FormTexts::YEN(takings));
}

TEST_F(MainScreenTest, AWaitingBarIsSavedTwiceAndCanBeTakenBack) {
  constexpr int kCounts = 8;  // bytes
  constexpr int kRecord = 36;
  InfoBarController& bars = InfoBarController::GetInstance();
  bars.Reset();
  bars.AddTutorial(0);
  bars.Update();
  bars.AddTutorial(1);
  const Bytes saved = SavedBars();
  EXPECT_EQ(saved.Length(), kCounts + 3 * kRecord);

  ByteArrayInputStream in(saved);
  bars.Deserialize(in);
  EXPECT_EQ(SavedBars(), saved);
  bars.DeleteInfo(1);
  EXPECT_EQ(SavedBars().Length(), kCounts + kRecord);
}

// A hint that is done while its bar still waits for room never comes in, though room comes before
// the scan that takes it away; the bars behind it go first.
TEST_F(MainScreenTest, AHintDoneWhileItsBarWaitsNeverComesIn) {
  constexpr int kDoneHint = 1;
  constexpr int kHintToDo = 2;
  constexpr int kFrames = 200;  // every bar has slid in and glided to its slot
  TutorialData& done = Data::tutorialData()[kDoneHint];
  done.endScript_ = Script::Lines{{static_cast<int>(Script::Type::Menu)}};  // always holds
  InfoBarController& bars = InfoBarController::GetInstance();
  bars.Reset();
  bars.AddTutorial(kDoneHint);
  bars.AddTutorial(kHintToDo);
  bool doneShown = false;
  game_.WatchEachFrame([&] { doneShown = doneShown || game_.Shows(done.text_); });
  game_.Run(kFrames);
  EXPECT_FALSE(doneShown);
  EXPECT_TRUE(game_.Shows(Data::tutorialData()[kHintToDo].text_));
}

// A shop to place, saved for or bought, comes in while levels that the points pay fill the hints'
// places: one of them waits behind it, as the points keep.
TEST_F(MainScreenTest, AShopToPlaceTakesItsPlaceFromALevel) {
  constexpr int kLevels[] = {4, 34};  // of the Bakery and the Goldfish
  constexpr int kPlacing = 18;        // the Cafe
  constexpr int kFrames = 200;        // every bar has slid in and glided to its slot
  const Script::Line pointsForALevel{static_cast<int>(Script::Type::DPoint), 1,
                                     Script::COMPARA_OVER};
  for (const int row : kLevels) {
    TutorialData& level = Data::tutorialData()[row];
    level.startScript_ = Script::Lines{pointsForALevel};
    level.endScript_ = {};  // never done
  }
  TutorialData& placing = Data::tutorialData()[kPlacing];
  placing.startScript_ = {};
  placing.endScript_ = {};
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;  // the hints stay as set here
  for (const int row : {kLevels[0], kLevels[1], kPlacing}) {
    Data::tutorialData()[row].tutorialState_ = TutorialData::EXCUTING;
  }
  InfoBarController& bars = InfoBarController::GetInstance();
  bars.Reset();
  for (const int row : kLevels) bars.AddTutorial(row);
  const auto shown = [&](int row) { return game_.Shows(Data::tutorialData()[row].text_); };
  game_.Run(kFrames);
  ASSERT_EQ(std::ranges::count_if(kLevels, shown), InfoBarController::MAX_HINTS);
  bars.AddTutorial(kPlacing);
  game_.Run(kFrames);
  EXPECT_TRUE(game_.Shows(placing.text_));
  EXPECT_EQ(std::ranges::count_if(kLevels, shown), InfoBarController::MAX_HINTS - 1);
}

// A hint readier than one on show takes its place, and comes in as soon as that one has faded,
// before the notices that came with it: it had room from the moment it came.
TEST_F(MainScreenTest, AHintThatTakesAPlaceComesInBeforeTheNoticesThatCameWithIt) {
  constexpr int kLevel = 4;     // of the Bakery, which the points pay: it stays
  constexpr int kGoal = 5;      // the first rank's goals, which give way
  constexpr int kHearts = 36;   // to keep hearts, from the letters that ask for them
  constexpr int kFrames = 200;  // every bar has slid in and glided to its slot
  const Script::Line pointsForALevel{static_cast<int>(Script::Type::DPoint), 1,
                                     Script::COMPARA_OVER};
  Data::tutorialData()[kLevel].startScript_ = Script::Lines{pointsForALevel};
  Data::tutorialData()[kGoal].startScript_ = {};
  for (const int row : {kLevel, kGoal, kHearts}) {
    Data::tutorialData()[row].endScript_ = {};  // never done
    Data::tutorialData()[row].tutorialState_ = TutorialData::EXCUTING;
  }
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;  // the hints stay as set here
  InfoBarController& bars = InfoBarController::GetInstance();
  bars.Reset();
  bars.AddTutorial(kLevel);
  bars.AddTutorial(kGoal);
  game_.Run(kFrames);
  ASSERT_TRUE(game_.Shows(Data::tutorialData()[kGoal].text_));

  const String notices[] = {"1", "2"};
  for (const String& letters : notices) bars.AddInfo(PopupData::ID_NEW_QUEST, letters, -1);
  bars.AddTutorial(kHearts);
  const String& hearts = Data::tutorialData()[kHearts].text_;
  const auto aNoticeShows = [&] {
    return std::ranges::any_of(notices, [&](const String& letters) {
      return game_.Shows(Data::popupData()[PopupData::ID_NEW_QUEST].text_.Replace("<0>", letters));
    });
  };
  bool noticeFirst = false;
  for (int frame = 0; frame < kFrames && !game_.Shows(hearts); ++frame) {
    game_.Run(1);
    noticeFirst = noticeFirst || aNoticeShows();
  }
  ASSERT_TRUE(game_.Shows(hearts));
  EXPECT_FALSE(noticeFirst) << "a notice came in ahead of the hint";
  game_.Run(kFrames);
  EXPECT_TRUE(aNoticeShows()) << "the notices follow it";
}

// A hint that starts as letters are met, as the one to keep hearts for the Cafe does, starts in the
// store's step that meets them, as the week begins here, rather than at the next full scan of the
// hints, and comes in before the notice that tells of them.
TEST_F(MainScreenTest, AHintThatLettersMetStartComesInBeforeTheirNotice) {
  constexpr int kHint = 36;                              // to keep hearts for the Cafe
  constexpr int kLetters[] = {0, 1};                     // met as soon as the store checks them
  constexpr int kStepsToTheWeek = 10;                    // far from the next full scan
  constexpr int kFramesToComeIn = kStepsToTheWeek + 60;  // a hint comes in within 40
  const Script::Line twoLettersMet{static_cast<int>(Script::Type::RequestsMet), 2,
                                   Script::COMPARA_OVER};
  for (TutorialData& hint : Data::tutorialData()) hint.tutorialState_ = TutorialData::COMPLETE;
  TutorialData& hint = Data::tutorialData()[kHint];
  hint.startScript_ = Script::Lines{twoLettersMet};
  hint.endScript_ = {};  // never done
  hint.tutorialState_ = TutorialData::NOT_EXECUTE;
  for (const int id : kLetters) {
    QuestionnaireData& letter = Data::questionnaireData()[id];
    letter.state_ = BaseData::STATE_FOUND;
    letter.flagCheck_ = 0;
    letter.complete_type_ = QuestionnaireData::COMPLETE_DEPART_RANKING;
    letter.complete_value_ = 0;  // the store's rank is at least that
  }
  Store().menu_find[MenuData::ID_QUESTIONAIRE] = true;  // the letters have come
  InfoBarController::GetInstance().Reset();
  const Simulation& store = Simulation::GetInstance();
  game_.RunUntil([&] { return store.StepCount() % Simulation::kStepsBetweenFullScans == 1; },
                 "a full scan of the hints", Simulation::kStepsBetweenFullScans);
  const int64_t now = App().Save().GetLong(SAVEL::ELAPSED_TIME);
  const int64_t week = (now / CElapsedTime::FRAME_NUM + 1) * CElapsedTime::FRAME_NUM;
  App().Save().SetLong(SAVEL::ELAPSED_TIME, week - kStepsToTheWeek);

  const String notice = Data::popupData()[PopupData::ID_COMPLETE_QUEST].text_.Replace("<0>", "2");
  bool noticeFirst = false;
  for (int frame = 0; frame < kFramesToComeIn && !game_.Shows(hint.text_); ++frame) {
    game_.Run(1);
    noticeFirst = noticeFirst || (game_.Shows(notice) && !game_.Shows(hint.text_));
  }
  EXPECT_TRUE(game_.Shows(hint.text_));
  EXPECT_FALSE(noticeFirst) << "the notice of the letters came in ahead of the hint";
}

// A hint's end takes away its own bar and leaves a notice that has the same number at its stay.
TEST_F(MainScreenTest, AHintsEndLeavesANoticeOfTheSameNumber) {
  constexpr int kNumber = PopupData::ID_NEW_QUEST;
  constexpr int kBothInPlace = 90;  // the hint has glided to its slot, then the notice to its own
  constexpr int kFade = 25;         // the fade takes 20 frames; the notice stays 75 in its slot
  const String hint = Data::tutorialData()[kNumber].text_;
  const String notice = Data::popupData()[kNumber].text_.Replace("<0>", "1");
  InfoBarController& bars = InfoBarController::GetInstance();
  bars.Reset();
  bars.AddTutorial(kNumber);
  bars.AddInfo(kNumber, "1", -1);
  game_.Run(kBothInPlace);
  ASSERT_TRUE(game_.Shows(hint) && game_.Shows(notice));
  bars.DeleteInfo(kNumber);
  game_.Run(kFade);
  EXPECT_FALSE(game_.Shows(hint));
  EXPECT_TRUE(game_.Shows(notice));
}

// A done hint's bar fades where the player has seen it stand. One still coming in, or one out of
// sight behind a window, goes at once: nobody would see it fade.
TEST_F(MainScreenTest, ADoneHintsBarFadesOnlyWhereItHasStoodInSight) {
  constexpr int kHint = 0;
  constexpr int kInPlace = 60;   // slid in and glided to its slot
  constexpr int kComingIn = 10;  // slid in, before its glide to its slot
  constexpr int kFrames = 40;    // the fade takes 20
  // The store moves no hint on meanwhile, so that only this bar comes and goes.
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;
  const String hint = Data::tutorialData()[kHint].text_;
  InfoBarController& bars = InfoBarController::GetInstance();
  const struct {
    const char* name;
    int framesUp;
    bool behindAWindow;
    bool fades;
  } cases[] = {
      {"standing in sight", kInPlace, false, true},
      {"coming in", kComingIn, false, false},
      {"behind a window", kInPlace, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bars.Reset();
    bars.AddTutorial(kHint);
    game_.Run(c.framesUp);
    if (c.behindAWindow) {
      MainScreen::Push(Screens::Talk(TalkData::TALK_MSG_ID_GAMESTART));
      game_.Run(kSettle);
    }
    bool seen = false;
    game_.WatchEachFrame([&] { seen = seen || game_.Shows(hint); });
    bars.DeleteInfo(kHint);
    if (c.behindAWindow) ReadTalks();
    game_.Run(kFrames);
    game_.WatchEachFrame({});
    EXPECT_EQ(seen, c.fades);
    EXPECT_FALSE(game_.Shows(hint));
  }
}

// Whatever the window's shape, the notices stand in view with their captions whole, also where
// their column beside the menu buttons is narrower than a bar (a view about as wide as tall).
TEST_F(MainScreenTest, TheNoticesAndTheirCaptionsStandInViewAtEveryShape) {
  constexpr int kHint = 0;
  constexpr int kFrames = 90;  // the hint and then the notice have glided to their slots
  // The store starts no hint of its own meanwhile, so that only these two bars show.
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;
  const String hint = Data::tutorialData()[kHint].text_;
  InfoBarController& bars = InfoBarController::GetInstance();
  for (const auto& [width, height] :
       {std::pair(960, 960), std::pair(720, 960), std::pair(1280, 720)}) {
    const std::string size = fmt::format("{} x {}", width, height);
    game_.Resize(width, height);
    bars.Reset();
    bars.AddTutorial(kHint);
    bars.AddInfo(PopupData::ID_NEW_QUEST, "1", -1);
    game_.Run(kFrames);
    const std::vector<BoxI> shown = bars.ShownBoxes();
    ASSERT_EQ(shown.size(), 2u) << size;
    for (const BoxI& bar : shown) EXPECT_GE(bar.x, Painting::SafeArea().Left) << size;
    const std::vector<play::ScreenText> texts = game_.Texts();
    const auto caption = std::ranges::find(texts, hint, &play::ScreenText::text);
    ASSERT_NE(caption, texts.end()) << size;
    EXPECT_GE(caption->area.x, 0) << size;
  }
}

// A notice drawn wider than its own picture, to stand as wide as a long hint above it, keeps its
// words at its right end. Sliding in from the view's edge it would show its empty left part first:
// whatever part of it is in view holds its words, on every frame that it comes in.
TEST_F(MainScreenTest, ANoticeWiderThanItsPictureNeverComesInAsAnEmptyStrip) {
  constexpr int kHint = 0;
  constexpr int kHintUp = 90;  // slid in and glided to its slot
  constexpr int kComingIn = 60;
  const String longWords("Hammer, Food/Tech, Bakery: stairs by Rest Area");
  Data::tutorialData()[kHint].text_ = longWords;
  // The store starts no hint of its own meanwhile, so that only these two bars show.
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;
  const String notice = Data::popupData()[PopupData::ID_NEW_QUEST].text_.Replace("<0>", "1");
  InfoBarController& bars = InfoBarController::GetInstance();
  game_.Resize(720, 960);
  bars.Reset();
  bars.AddTutorial(kHint);
  game_.Run(kHintUp);
  bars.AddInfo(PopupData::ID_NEW_QUEST, "1", -1);
  int framesInView = 0;
  for (int frame = 0; frame < kComingIn; ++frame) {
    game_.Run();
    const std::vector<BoxI> shown = bars.ShownBoxes();
    if (shown.size() < 2 || shown.back().x >= Painting::ViewWidth()) continue;
    ++framesInView;
    const std::optional<play::Driver::Point> caption = game_.FindText(notice);
    ASSERT_TRUE(caption) << "frame " << frame << ": the notice is in view without its words";
    EXPECT_LT(caption->x, Painting::ViewWidth())
        << "frame " << frame << ": the notice's words are still beyond the view's edge";
  }
  EXPECT_GT(framesInView, 0) << "the notice never came in";
}

// A notice whose row has no words for the case in hand would come in as an empty bar: it never
// shows.
TEST_F(MainScreenTest, ANoticeWithoutWordsNeverShows) {
  constexpr int kFrames = 60;  // a notice with words has slid in
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;
  InfoBarController& bars = InfoBarController::GetInstance();
  for (const bool withWords : {true, false}) {
    SCOPED_TRACE(withWords ? "with words" : "without words");
    if (!withWords) Data::popupData()[PopupData::ID_NEW_QUEST].text_ = String("");
    bars.Reset();
    bars.AddInfo(PopupData::ID_NEW_QUEST, "", -1);
    game_.Run(kFrames);
    EXPECT_EQ(bars.ShownBoxes().size(), withWords ? 1u : 0u);
  }
}

// While a mode waits for a tap, a notice that joins the bars fades in at its place among them.
// Where the bar above it leaves as it comes in, the stack closes up at once, on the frame after,
// and the notice stands where that bar stood rather than a bar lower, over what the stack keeps
// clear of, until its glide.
TEST_F(MainScreenTest, ANoticeJoiningTheBarsInAModeClosesUpWhereTheBarAboveItLeaves) {
  constexpr int kHint = 0;
  constexpr int kHintUp = 60;  // slid in and glided to its slot
  constexpr int kFrames = 60;  // the hint fades in 20; the notice glides after 25 and stays 75
  // The store moves no hint on meanwhile, so that only these two bars come and go.
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;
  InfoBarController& bars = InfoBarController::GetInstance();
  bars.Reset();
  bars.AddTutorial(kHint);
  game_.Run(kHintUp);
  Screen().changeState(MainState::BUILD, MODEL::GREENGROCER);
  ReadTalks();
  bars.AddInfo(PopupData::ID_NEW_QUEST, "1", -1);
  game_.RunUntil([&bars] { return bars.ShownBoxes().size() == 2; }, "the notice comes in");
  const int hintTop = bars.ShownBoxes().front().y;
  bars.DeleteInfo(kHint);
  std::vector<int> noticeTops;
  for (int frame = 0; frame < kFrames; ++frame) {
    game_.Run();
    const std::vector<BoxI> shown = bars.ShownBoxes();
    if (shown.size() == 1) noticeTops.push_back(shown.front().y);
  }
  ASSERT_GE(noticeTops.size(), 2u) << "the hint never left";
  const std::vector<int> closedUp(noticeTops.begin() + 1, noticeTops.end());
  EXPECT_EQ(closedUp, std::vector<int>(closedUp.size(), hintTop));
}

// A hint longer than the bar's picture holds stands whole in a bar drawn as wide as the words need,
// in view at every shape, at their own size where the bar's column has room for them (the size that
// a short hint's words have at that shape, whose font is rounded to whole pixels), and else shrunk
// to the column, as in a view about as wide as tall.
TEST_F(MainScreenTest, AHintLongerThanItsBarsPictureStandsWholeInAWiderBar) {
  constexpr int kLong = 0;
  constexpr int kShort = 1;
  constexpr int kFrames = 90;  // the hints have glided to their slots
  constexpr double kRounding = 0.01;
  const String longWords("Hammer, Food/Tech, Bakery: stairs by Rest Area");
  const String shortWords("Hammer");
  Data::tutorialData()[kLong].text_ = longWords;
  Data::tutorialData()[kShort].text_ = shortWords;
  fw::Font font;
  font.SetSize(Painting::kPlainFont, /*usePreset=*/false);
  const auto measured = [&font](const String& words) {
    return static_cast<double>(fw::TextLayout::StringWidthF(font, words));
  };
  ASSERT_GT(measured(longWords), Painting::WidthOf(RESCOM_IMG::INFO_BAR_TUTORIAL));

  struct Shape {
    int width;
    int height;
    bool roomForTheWords;
  };
  InfoBarController& bars = InfoBarController::GetInstance();
  for (const auto& [width, height, roomForTheWords] :
       {Shape{720, 960, true}, Shape{1024, 768, true}, Shape{1280, 720, true},
        Shape{1600, 900, true}, Shape{960, 960, false}}) {
    const std::string size = fmt::format("{} x {}", width, height);
    game_.Resize(width, height);
    bars.Reset();
    bars.AddTutorial(kLong);
    bars.AddTutorial(kShort);
    game_.Run(kFrames);
    const std::vector<BoxI> shown = bars.ShownBoxes();
    ASSERT_EQ(shown.size(), 2u) << size;
    const double pixelsPerUnit = static_cast<double>(width) / Painting::ViewWidth();
    const std::vector<play::ScreenText> texts = game_.Texts();
    // In game units, from the captions' pixels.
    struct Span {
      double left = 0;
      double right = 0;
      double Width() const { return right - left; }
    };
    const auto captionSpan = [&](const String& words) -> std::optional<Span> {
      const auto caption = std::ranges::find(texts, words, &play::ScreenText::text);
      if (caption == texts.end()) return std::nullopt;
      return Span{caption->area.x / pixelsPerUnit,
                  (caption->area.x + caption->area.width) / pixelsPerUnit};
    };
    const std::optional<Span> longCaption = captionSpan(longWords);
    const std::optional<Span> shortCaption = captionSpan(shortWords);
    ASSERT_TRUE(longCaption && shortCaption) << size;

    const auto bar = std::ranges::find_if(shown, [&](const BoxI& box) {
      return box.x <= longCaption->left && longCaption->left < box.x + box.width;
    });
    ASSERT_NE(bar, shown.end()) << size << ": no bar under the long words";
    EXPECT_GE(bar->x, Painting::SafeArea().Left) << size;
    EXPECT_LE(bar->x + bar->width, Painting::ViewWidth()) << size;
    EXPECT_LE(longCaption->right, bar->x + bar->width) << size;
    if (!roomForTheWords) continue;
    const double ownSize = shortCaption->Width() / measured(shortWords);
    EXPECT_GE(longCaption->Width() / measured(longWords), ownSize - kRounding)
        << size << ": the words were shrunk";
  }
}

// The notice that letters were met comes in while one waits to be claimed, but not after the player
// claimed them all while it waited, as when the letters were opened before it slid in; one already
// in view when they were claimed goes.
TEST_F(MainScreenTest, ANoticeOfLettersMetComesInOnlyWhileOneWaitsToBeClaimed) {
  constexpr int kLetter = 0;
  constexpr int kFrames = 120;     // the notice has slid in
  constexpr int kFadeFrames = 30;  // a notice told to go has faded; one at its stay stays longer
  QuestionnaireData& letter = Data::questionnaireData()[kLetter];
  letter.state_ = BaseData::STATE_FOUND;
  letter.flagCheck_ = QuestionnaireData::FLG_COMPLETED;
  QuestionnaireManager& letters = QuestionnaireManager::GetInstance();
  letters.CreateUnFinishQuestionnaireList();
  const String notice = Data::popupData()[PopupData::ID_COMPLETE_QUEST].text_.Replace("<0>", "1");
  InfoBarController& bars = InfoBarController::GetInstance();
  // Watched for the rest of the test, so it lives as long as the test does.
  bool shown = false;
  game_.WatchEachFrame([&] { shown = shown || game_.Shows(notice); });
  for (const bool claimedMeanwhile : {false, true}) {
    SCOPED_TRACE(claimedMeanwhile ? "claimed while it waited" : "still to claim");
    bars.Reset();
    bars.AddInfo(PopupData::ID_COMPLETE_QUEST, "1", -1);
    if (claimedMeanwhile) letters.UpdateAfterCompleted(kLetter);
    shown = false;
    game_.Run(kFrames);
    EXPECT_EQ(shown, !claimedMeanwhile);
  }
  SCOPED_TRACE("claimed while it was in view");
  bars.Reset();
  QuestionnaireData& next = Data::questionnaireData()[kLetter + 1];
  next.state_ = BaseData::STATE_FOUND;
  next.flagCheck_ = QuestionnaireData::FLG_COMPLETED;
  letters.CreateUnFinishQuestionnaireList();
  bars.AddInfo(PopupData::ID_COMPLETE_QUEST, "1", -1);
  for (int frame = 0; frame < kFrames && !game_.Shows(notice); ++frame) game_.Run(1);
  ASSERT_TRUE(game_.Shows(notice));
  letters.UpdateAfterCompleted(kLetter + 1);
  game_.Run(kFadeFrames);
  EXPECT_FALSE(game_.Shows(notice));
}

// The notice of closing time comes in while the day is over, but one that waited until the next
// month began, as behind a window, tells of a day gone by and goes without coming in; and one
// that stands as the next month begins, as the month's windows held it, fades then.
TEST_F(MainScreenTest, TheClosingTimeNoticeComesInOnlyWhileItsDayIsOver) {
  constexpr int kFrames = 120;     // the notice has slid in
  constexpr int kFadeFrames = 30;  // well inside the stay of a notice that just came in
  constexpr int kAfterClosing = CElapsedTime::MONTH_FRAME - 400;  // ticks into the first month
  constexpr int kNextMonth = CElapsedTime::MONTH_FRAME;
  const String notice = Data::popupData()[PopupData::ID_DEPART_CLOSE].text_;
  InfoBarController& bars = InfoBarController::GetInstance();
  {
    SCOPED_TRACE("standing as the next month begins");
    App().Save().SetLong(SAVEL::ELAPSED_TIME, kAfterClosing);
    bars.AddInfo(PopupData::ID_DEPART_CLOSE, "", -1);
    for (int frame = 0; frame < kFrames && !game_.Shows(notice); ++frame) game_.Run(1);
    ASSERT_TRUE(game_.Shows(notice));
    App().Save().SetLong(SAVEL::ELAPSED_TIME, kNextMonth);
    game_.Run();
    ReadTalks();  // the month's news, which hold the bars still
    game_.Run(kFadeFrames);
    EXPECT_FALSE(game_.Shows(notice)) << game_.Describe();
  }
  for (const int tick : {kAfterClosing, kNextMonth}) {
    const bool dayIsOver = tick == kAfterClosing;
    SCOPED_TRACE(dayIsOver ? "after closing" : "in the next month");
    App().Save().SetLong(SAVEL::ELAPSED_TIME, tick);
    ASSERT_EQ(PlayerData::ChReturnHour(), dayIsOver);
    bars.Reset();
    bars.AddInfo(PopupData::ID_DEPART_CLOSE, "", -1);
    bool shown = false;
    for (int frame = 0; frame < kFrames && !shown; ++frame) {
      game_.Run(1);
      shown = game_.Shows(notice);
    }
    EXPECT_EQ(shown, dayIsOver);
  }
}

// While the main screen exists it is the store's viewer: the store's bars join its info bars and
// go again, and a talk opens on top of it.
TEST_F(MainScreenTest, TheStoresNoticesBecomeTheMainScreensBarsAndWindows) {
  constexpr int kCounts = 8;  // bytes
  constexpr int kRecord = 36;
  constexpr int kTutorial = 0;
  InfoBarController& bars = InfoBarController::GetInstance();
  bars.Reset();
  ASSERT_NE(&StoreViewer::Current(), &StoreViewer::Quiet());

  Tell::TutorialBar(kTutorial);
  EXPECT_EQ(SavedBars().Length(), kCounts + 2 * kRecord);  // a waiting bar is saved twice
  Tell::TutorialDone(kTutorial);
  EXPECT_EQ(SavedBars().Length(), kCounts);

  ReadTalks();
  Tell::Talk(TalkData::TALK_MSG_ID_ADVER0);
  game_.Run(kSettle);
  EXPECT_TRUE(game_.IsOnTop("SubFormTalkSub"));
}

TEST_F(MainScreenTest, TheExpansionTourGrowsEachOrderedSide) {
  const CellArea before = TenantMap::GetSetSpaceAddress();
  Store().depart_lv = Define::DEPART_MAX_LV;
  App().AddMoney(StoreCommands::ExpansionPrice({1, 1, 1}));
  ASSERT_TRUE(StoreCommands::OrderExpansion({1, 1, 1}).WasDone());
  Screen().changeState(MainState::EXPAND);
  game_.RunUntil([] { return SelectForm::GetState() == MainState::MAIN; }, "the tour's end");
  const CellArea after = TenantMap::GetSetSpaceAddress();
  EXPECT_EQ(std::tuple(after.top, after.bottom, after.first, after.last),
            std::tuple(before.top + 1, before.bottom - 1, before.first - 1, before.last + 1));
}

TEST_F(MainScreenTest, TheScreenshotModeEndsWithItsPicture) {
  Screen().changeState(MainState::CAPTURE);
  game_.Click("撮影");
  game_.RunUntil([] { return SelectForm::GetState() == MainState::MAIN; }, "the store to run");
}

TEST_F(MainScreenTest, AFinishedShopShowsWhatItAddsToTheBalanceOfItsKind) {
  constexpr Address kWalkway{9, OFF_GFLOOR};
  const int kind = Data::chipModelData()[MODEL::GREENGROCER].kind_;
  const float before = Store().depart_kindPoint[kind];
  Screen().changeState(MainState::BUILD, MODEL::GREENGROCER);
  ReadTalks();
  Confirm(kWalkway);
  ASSERT_EQ(Building().At(kWalkway).chip_tenantId, MODEL::GREENGROCER);
  Screen().changeState(MainState::MAIN);
  game_.RunUntil([] { return Store().flg_showBalanceGauge; }, "the balance gauge");
  game_.Run(kSettle);  // it slides in from the left

  const float change = Store().depart_kindPoint[kind] - before;
  EXPECT_GT(change, 0);
  EXPECT_FLOAT_EQ(Store().balance_diff, change);
  EXPECT_TRUE(game_.Shows(fmt::format("+{:.1f}", change))) << game_.Describe();
}

TEST_F(MainScreenTest, TheMonthsVisitorsAreCountedInTheirNumber) {
  const int month = Calendar().GetMonth();
  Cursor() = {-100, -100};  // outside the store, where the bottom bar sums up the month
  for (const auto& [visitors, shown] :
       {std::pair{1, "1 visitor "}, {2, "2 visitors "}, {1200, "1,200 visitors "}}) {
    Store().depart_month_numCostomer[month] = visitors;
    game_.Run(2);
    EXPECT_TRUE(game_.Shows(shown)) << game_.Describe();
  }
}

// Dawn takes the same steps from any darkness: one that is not a whole number of them ends below
// zero, and the next night starts from there.
TEST_F(MainScreenTest, DawnLiftsTheNightInWholeStepsPastZero) {
  constexpr int kDarkness = 40;
  constexpr int kDawnSteps = 2;  // 40, 10, -20
  App().Save().SetLong(SAVEL::ELAPSED_TIME, 0);
  Store().sky_frame_cnt = kDarkness;
  game_.Run(kSettle);
  ASSERT_EQ(Calendar().GetWeek(), 0);
  EXPECT_EQ(Store().sky_frame_cnt, kDarkness - kDawnSteps * 30);
}

// The view's target holds what the zoom shows and as far beyond it as a blur of the still view
// reads, and not much more, so it shrinks as the view zooms in.
TEST_F(MainScreenTest, TheViewsTargetHoldsWhatTheZoomShowsAndTheBlursReach) {
  constexpr int kBlurReach = 64;
  for (const int scale : {SelectForm::GetScaleMax(), 100, 50}) {
    Screen().SetScale(scale);
    game_.Run(1);
    const Offscreen& target = Deref(Screen().storeView().Target());
    const int width = Screen().GetDrawnWidth() + kBlurReach;
    const int height = Screen().GetGameHeight() + kBlurReach;
    EXPECT_GE(target.GetWidth(), width) << "at " << scale << " %";
    EXPECT_LT(target.GetWidth(), 2 * width) << "at " << scale << " %";
    EXPECT_GE(target.GetHeight(), height) << "at " << scale << " %";
    EXPECT_LT(target.GetHeight(), 2 * height) << "at " << scale << " %";
  }
}

// While the wheel's zoom still lingers, a click on a button is a click of its own, the first time.
TEST_F(MainScreenTest, AButtonClickedRightAfterTheWheelOpensItsWindow) {
  const play::Driver::Point store = {game_.Size().x / 2, game_.Size().y / 2};
  const play::Driver::Point gear = MenuButtonPlace(MainMenuBar::SYSTEM);
  game_.Wheel(store, 1, /*untilTheZoomEnds=*/false);
  game_.Click(gear.x, gear.y);
  game_.Run(kSettle);
  EXPECT_TRUE(game_.IsOnTop("SubFormMenuSelectSub"));
}

// The wheel zooms and does no more: the cell under the pointer is not chosen, as a press there
// would choose it.
TEST_F(MainScreenTest, TheWheelZoomsWithoutChoosingTheCellUnderThePointer) {
  constexpr Address kChosenBefore{-100, -100};
  constexpr int kNotches = 2;
  const play::Driver::Point store = {game_.Size().x / 2, game_.Size().y / 2};
  const int scaleBefore = Screen().scale_;
  Cursor() = kChosenBefore;
  game_.Wheel(store, kNotches);
  game_.Run(kSettle);
  EXPECT_NE(Screen().scale_, scaleBefore) << "the wheel zooms";
  EXPECT_EQ(Cursor(), kChosenBefore);
  EXPECT_FALSE(Screen().isShowSelectTenaneRect_);
}

// The month's report pages on by itself over a running store and takes the taps on it, so the store
// behind it is shaded, as behind other windows, while the status frame over it stays clear.
TEST(MonthlyReportTest, TheStoreBehindTheReportIsShadedAndTheStatusFrameIsNot) {
  constexpr BoxI kStoreCorner = {0, 400, 300, 250};  // pixels, clear of the report and the bars
  constexpr BoxI kCrown = {10, 10, 60, 120};         // of the status frame
  constexpr double kShadedShare = 0.8;
  constexpr int kSettleFrames = 20;
  play::StoreDriver game({.width = 1600, .height = 900, .render = true});
  game.Run(kSettleFrames);
  const double storeBefore = Brightness(kStoreCorner);
  const double crownBefore = Brightness(kCrown);
  SelectForm::selectForm_->monthlyReport().Regist_middleWindow();
  game.Run(kSettleFrames);
  ASSERT_TRUE(Store().flg_middleWindow);
  EXPECT_LT(Brightness(kStoreCorner), kShadedShare * storeBefore);
  EXPECT_NEAR(Brightness(kCrown), crownBefore, 1.0);
}

// The month's totals fill their sheet to its foot, so the window carries paper below the sheet:
// with its frame right under the sheet the last row read as lying on the window's edge.
TEST(MonthlyReportTest, TheTotalsSheetEndsOnPaperAboveTheWindowsFrame) {
  constexpr int kSheetFoot = 175;  // units below the window's top
  constexpr int kStripDepth = 6;   // units of the window just below the sheet
  constexpr int kStripWidth = 40;
  constexpr double kPaperBrightness = 600;  // the paper is cream, the frame dark teal
  constexpr int kWidth = 1600;
  play::StoreDriver game({.width = kWidth, .height = 900, .render = true});
  SelectForm::selectForm_->monthlyReport().Regist_middleWindow();
  game.RunUntil([] { return Store().cnt_middleWindow > ReportPages::kTotalsTick; }, "the totals");
  ASSERT_LT(Store().cnt_middleWindow, ReportPages::kGraphTick) << "still on the totals' page";

  const float scale = kWidth / game.Size().x;
  const Pixel corner = ReportPages::WindowCorner();
  const int middle = corner.x + Painting::WidthOf(RESCOM_IMG::WINDOW_MONTHLY_REPORT) / 2;
  const int left = static_cast<int>((middle - kStripWidth / 2) * scale);
  const int top = static_cast<int>((corner.y + kSheetFoot + 1) * scale);
  const BoxI strip = {left, top, static_cast<int>(kStripWidth * scale),
                      static_cast<int>(kStripDepth * scale)};
  EXPECT_GT(Brightness(strip), kPaperBrightness) << "the frame lies right under the sheet";
}

// The record's tag stands over the best month's point, which on the first report of all is
// January's at the top of the scale: the coin that keys the graph lies where no tag can come, so a
// tag never hides it.
TEST(MonthlyReportTest, TheRecordsTagLeavesTheGraphsCoinWhole) {
  constexpr int kFirstMonthsTakings = 300;
  constexpr int kWidth = 1600;
  constexpr int kGraphY = 30;  // units below the window's top
  constexpr uint32_t kCoinGolds[] = {0xd49c2c, 0xf9d342};
  constexpr int kLeeway = 8;  // of a channel
  constexpr int kShowBest = PlayerData::GAME_SHOW_BEST_PROFIT;
  play::StoreDriver game({.width = kWidth, .height = 900, .render = true});
  Store().player_income[PlayerData::THIS_YEAR][PlayerData::REPORT_BENEFIT][0][PlayerData::INCOME] =
      kFirstMonthsTakings;
  Store().player_best_profit = 0;
  SelectForm::selectForm_->monthlyReport().Regist_middleWindow();
  game.RunUntil([] { return Store().cnt_middleWindow > ReportPages::kGraphTick; }, "the graph");
  ASSERT_TRUE(Store().flg_game & kShowBest) << "January is the best month yet";
  const platform::Picture tagged = platform::ReadScreen();
  Store().flg_game &= ~kShowBest;
  game.Run(1);
  const platform::Picture plain = platform::ReadScreen();
  ASSERT_LT(Store().cnt_middleWindow, ReportPages::kForecastTick) << "still on the graph's page";

  const float scale = kWidth / game.Size().x;
  const int graphWidth = Painting::WidthOf(RESCOM_IMG::MONTHLY_GRAPH);
  const Pixel corner = ReportPages::WindowCorner();
  const int windowWidth = Painting::WidthOf(RESCOM_IMG::WINDOW_MONTHLY_REPORT);
  const BoxI graph = {static_cast<int>((corner.x + (windowWidth - graphWidth) / 2) * scale),
                      static_cast<int>((corner.y + kGraphY) * scale),
                      static_cast<int>(graphWidth * scale),
                      static_cast<int>(Painting::HeightOf(RESCOM_IMG::MONTHLY_GRAPH) * scale)};
  const auto isCoinGold = [&](const uint8_t* pixel) {
    return std::ranges::any_of(kCoinGolds, [&](uint32_t gold) {
      const int channels[] = {static_cast<int>(gold >> 16), static_cast<int>(gold >> 8 & 0xff),
                              static_cast<int>(gold & 0xff)};
      for (int c = 0; c < 3; ++c) {
        if (std::abs(pixel[c] - channels[c]) > kLeeway) return false;
      }
      return true;
    });
  };
  int coin = 0;
  int hidden = 0;
  int changedPixels = 0;
  for (int y = graph.y; y < graph.y + graph.height; ++y) {
    for (int x = graph.x; x < graph.x + graph.width; ++x) {
      const size_t at = 4 * (static_cast<size_t>(y) * plain.width + x);
      const bool changed = !std::equal(&plain.rgba[at], &plain.rgba[at] + 3, &tagged.rgba[at]);
      if (changed) ++changedPixels;
      if (!isCoinGold(&plain.rgba[at])) continue;
      ++coin;
      if (changed) ++hidden;
    }
  }
  ASSERT_GT(changedPixels, 0) << "the tag shows on the graph";
  ASSERT_GT(coin, 0) << "the graph has its coin";
  EXPECT_EQ(hidden, 0) << "of the coin's " << coin << " pixels";
}

// The points that a fever gained count their frames only while the store is on top, so they rise
// over its gauge only then: under a window they would stand still until it closed.
TEST(StatusFrameTest, AFeversAddedPointsRiseOnlyOverTheUncoveredStore) {
  constexpr int kPoints = 500;
  constexpr int kSettleFrames = 30;
  constexpr BoxI kAroundThePoints = {-20, -20, 80, 40};  // units, from the gauge's corner
  constexpr int kWidth = 1600;
  play::StoreDriver game({.width = kWidth, .height = 900, .render = true});
  MainScreen::ShowTalk(TalkData::TALK_MSG_ID_INIT_BUILD);
  game.Run(kSettleFrames);
  const Pixel gauge = SelectForm::selectForm_->statusBar().GetFeverDispPos();
  const float scale = kWidth / game.Size().x;
  const BoxI area = {static_cast<int>((gauge.x + kAroundThePoints.x) * scale),
                     static_cast<int>((gauge.y + kAroundThePoints.y) * scale),
                     static_cast<int>(kAroundThePoints.width * scale),
                     static_cast<int>(kAroundThePoints.height * scale)};
  const auto pixelsOf = [&] {
    const platform::Picture screen = platform::ReadScreen();
    std::vector<uint8_t> pixels;
    for (int y = std::max(area.y, 0); y < area.y + area.height; ++y) {
      const auto row = screen.rgba.begin() + 4 * (y * screen.width + std::max(area.x, 0));
      pixels.insert(pixels.end(), row, row + 4 * area.width);
    }
    return pixels;
  };
  const std::vector<uint8_t> without = pixelsOf();
  Store().flg_showAddPoint = true;
  Store().fever_addPoint = kPoints;
  game.Run(kSettleFrames);
  EXPECT_TRUE(pixelsOf() == without) << "the points show under the talk";
  EXPECT_TRUE(Store().flg_showAddPoint) << "they wait for the store";
}

// The fever's banner crosses the view where it covers no shop: at the middle of the view, where a
// wide window shows the ground floor's shops, it would lie across them.
TEST_F(MainScreenTest, TheFeversBannerPassesClearOfTheShops) {
  constexpr int kBannerLeaves = 60;  // ticks of the fever
  for (const auto& [width, height] :
       {std::pair(1600, 900), std::pair(1280, 720), std::pair(1024, 768), std::pair(720, 960)}) {
    const std::string size = fmt::format("{} x {}", width, height);
    game_.Resize(width, height);
    game_.Run();
    Store().flg_fever = 1;
    PlayerData::fever_cnt = 0;
    std::vector<std::string> covered;
    int framesShown = 0;
    while (Store().flg_fever == 1 && PlayerData::fever_cnt < kBannerLeaves) {
      game_.Run(1);
      const std::optional<BoxI> banner = Screen().statusBar().feverEffects().BannerBox();
      if (!banner) continue;
      ++framesShown;
      for (const BoxI& shop : TapRoom::ShopsInView()) {
        if (TapRoom::Meets(*banner, shop)) {
          covered.push_back(
              fmt::format("a shop at {},{} at tick {}", shop.x, shop.y, PlayerData::fever_cnt));
        }
      }
    }
    EXPECT_GT(framesShown, 0) << size;
    EXPECT_EQ(covered, std::vector<std::string>()) << size;
    Store().flg_fever = 0;
  }
}

// The month's report and the notices never lie over each other: where the report stands in their
// column, as it does in a tall window, they wait while it is open, even one that arrives then, and
// come back after it.
TEST_F(MainScreenTest, TheMonthlyReportStandsClearOfTheNotices) {
  constexpr int kBarFrames = 60;  // a hint has slid in and glided up to its place
  constexpr int kLateHint = 5;    // which names no place that it would fold off
  InfoBarController& notices = InfoBarController::GetInstance();
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;  // the hints stay as set here
  notices.Reset();
  notices.AddTutorial(1);  // and the late one is the second that stands
  for (const auto& [width, height] : {std::pair(1600, 900), std::pair(720, 960)}) {
    const std::string size = fmt::format("{} x {}", width, height);
    game_.Resize(width, height);
    game_.Run(3 * kBarFrames);
    const size_t before = notices.ShownBoxes().size();
    ASSERT_GE(before, 1) << size;
    Screen().monthlyReport().Regist_middleWindow();
    notices.AddTutorial(kLateHint);
    game_.Run(kBarFrames);
    const Pixel corner = ReportPages::WindowCorner();
    const Area report = {corner.x, corner.y, Painting::WidthOf(RESCOM_IMG::WINDOW_MONTHLY_REPORT),
                         Painting::HeightOf(RESCOM_IMG::WINDOW_MONTHLY_REPORT)};
    const std::vector<BoxI> bars = notices.ShownBoxes();
    const bool isTall = width < height;
    EXPECT_TRUE(bars.empty() || !isTall) << size;
    for (const BoxI& bar : bars) {
      EXPECT_FALSE(report.Overlaps({bar.x, bar.y, bar.width, bar.height}))
          << size << ": report at " << report.y << ", bar at " << bar.y;
    }
    game_.RunUntil([] { return !Store().flg_middleWindow; }, "the end of the report");
    game_.Run(kBarFrames);
    EXPECT_EQ(notices.ShownBoxes().size(), before + 1) << size << ": after the report";
    notices.DeleteInfo(kLateHint);
    game_.Run(kBarFrames);
  }
}

// A 4:3 landscape window has no room beside the status bar: the report stands below its rows, so
// that the money, the hearts and the points stay in sight, and the bottom bar waits while the
// report reaches over it.
TEST_F(MainScreenTest, InAShortLandscapeWindowTheReportLeavesTheStatusBarInSight) {
  constexpr int kFrames = 60;
  for (const auto& [width, height] : {std::pair(960, 720), std::pair(320, 240)}) {
    const std::string size = fmt::format("{} x {}", width, height);
    game_.Resize(width, height);
    game_.Run(kFrames);
    const BottomBars& bars = Screen().bottomBars();
    ASSERT_TRUE(bars.IsFirstBarShown()) << size;
    const Area bar = {0, bars.Top(), Painting::ViewWidth(), Painting::ViewHeight() - bars.Top()};
    Screen().monthlyReport().Regist_middleWindow();
    game_.Run(kFrames);
    const Pixel corner = ReportPages::WindowCorner();
    const Area report = {corner.x, corner.y, Painting::WidthOf(RESCOM_IMG::WINDOW_MONTHLY_REPORT),
                         Painting::HeightOf(RESCOM_IMG::WINDOW_MONTHLY_REPORT)};
    const Area statusRows = {0, 0, Painting::WidthOf(RESCOM_IMG::STATUS_FRAME),
                             Painting::StatusRowsBottom()};
    EXPECT_FALSE(report.Overlaps(statusRows)) << size << ": report at " << report.y;
    EXPECT_LE(report.y + report.h, Painting::ViewHeight()) << size;
    EXPECT_FALSE(bars.IsFirstBarShown() && report.Overlaps(bar)) << size;
    game_.RunUntil([] { return !Store().flg_middleWindow; }, "the end of the report");
    game_.Run(kFrames);
    EXPECT_TRUE(bars.IsFirstBarShown()) << size << ": after the report";
  }
}

// In a tall window the notices reach across the left half, where the balance gauge stands: what
// would lie under one moves below it, and what stands clear keeps its place.
TEST_F(MainScreenTest, ABoxUnderTheNoticesMovesBelowThem) {
  constexpr int kBarFrames = 60;
  InfoBarController& notices = InfoBarController::GetInstance();
  notices.AddTutorial(1);
  notices.AddTutorial(2);
  game_.Resize(720, 960);
  game_.Run(3 * kBarFrames);
  const std::vector<BoxI> bars = notices.ShownBoxes();
  ASSERT_GE(bars.size(), 2);
  const BoxI& lowest = bars.back();
  const BoxI under = {lowest.x - 10, bars.front().y, 40, 10};
  const BoxI beside = {0, bars.front().y, lowest.x, 10};
  EXPECT_GE(Painting::ClearOfNotices(under), lowest.y + lowest.height);
  EXPECT_EQ(Painting::ClearOfNotices(beside), beside.y);
}

// The month's report is drawn before the balance gauge. Where the report stands under the status
// bar, as it does in a tall window, the gauge, and a level-up card under it, stand below the report
// and above the bottom bars; where that leaves them no room, they wait until the report has gone:
// in a 4:3 window the gauge's change had stood over the words of the bar under it.
TEST_F(MainScreenTest, TheGaugesStandClearOfTheMonthlyReportAndTheBottomBars) {
  constexpr int kReportFrames = 60;  // the report has opened
  struct Case {
    std::pair<int, int> window;
    bool gaugeHasRoom;
    bool gaugeAndCardHaveRoom;
  };
  const Case cases[] = {
      {{720, 960}, true, false}, {{1024, 768}, false, false}, {{1600, 900}, true, true}};
  const int gaugeHeight = Painting::HeightOf(RESGAUGE_IMG::TENANT_BALANCE_GAUGE);
  const int withCard = gaugeHeight / 2 + Painting::HeightOf(RESCOM_IMG::QUALITY_LV_REWARD);
  const auto expectClear = [&](int height, bool hasRoom, const std::string& what) {
    const std::optional<int> top = HudGauges::GaugesTop();
    ASSERT_EQ(top.has_value(), hasRoom) << what;
    if (!top) return;
    const BoxI report = ReportPages::WindowBox();
    const bool reportIsBeside = report.x >= Painting::WidthOf(RESGAUGE_IMG::TENANT_BALANCE_GAUGE);
    if (!reportIsBeside) {
      EXPECT_GE(*top, report.y + report.height) << what;
    }
    EXPECT_LE(*top + height, Screen().bottomBars().Top()) << what;
  };
  for (const auto& [window, gaugeHasRoom, gaugeAndCardHaveRoom] : cases) {
    const auto& [width, height] = window;
    const std::string size = fmt::format("{} x {}", width, height);
    game_.Resize(width, height);
    game_.Run(kReportFrames);
    const std::optional<int> underTheStatusBar = HudGauges::GaugesTop();
    EXPECT_EQ(underTheStatusBar, Painting::StatusFrameHeight()) << size;
    Screen().monthlyReport().Regist_middleWindow();
    game_.Run(kReportFrames);
    expectClear(gaugeHeight, gaugeHasRoom, "the gauge at " + size);
    Store().qLvUp_customerId_l.Add(0);
    expectClear(withCard, gaugeAndCardHaveRoom, "the gauge and a card at " + size);
    Store().qLvUp_customerId_l.Clear();
    game_.RunUntil([] { return !Store().flg_middleWindow; }, "the end of the report");
    EXPECT_EQ(HudGauges::GaugesTop(), underTheStatusBar) << size;
  }
}

// Each update of the main screen counts one frame of the cursor, whether the frame is drawn or not.
TEST_F(MainScreenTest, TheCursorHidesAfterItsFramesOfTheScreensUpdates) {
  Camera& camera = Camera::GetInstance();
  Screen().showCursor_ = true;
  camera.notDisp_cnt = Camera::NOTDISP_MAX;
  for (int frame = 0; frame < Camera::NOTDISP_MAX; ++frame) Screen().Update();
  EXPECT_EQ(camera.notDisp_cnt, 0);
  EXPECT_TRUE(Screen().showCursor_);
  Screen().Update();
  EXPECT_FALSE(Screen().showCursor_);
}

// The points that the store added show for twenty frames, counted with no drawing at all.
TEST_F(MainScreenTest, ThePopUpOfAddedPointsEndsAfterItsFrames) {
  constexpr int kPopUpFrames = 20;
  constexpr int kPoints = 7;
  StatusBarTop bar;
  Store().flg_showAddPoint = true;
  Store().fever_addPoint = kPoints;
  for (int frame = 1; frame < kPopUpFrames; ++frame) bar.CountShownPoints();
  EXPECT_TRUE(Store().flg_showAddPoint);
  bar.CountShownPoints();
  EXPECT_FALSE(Store().flg_showAddPoint);
  EXPECT_EQ(Store().fever_addPoint, 0);

  Store().flg_showAddPoint = true;
  bar.CountShownPoints();
  EXPECT_TRUE(Store().flg_showAddPoint) << "a new pop-up starts from its first frame";
}

// A mode that waits for a tap stops the store, but the cards over it still fade and go, as they do
// over the running store.
TEST_F(MainScreenTest, TheCardsOverTheStoreGoWhileAModeWaitsForATap) {
  constexpr int kCustomer = 0;
  constexpr int kMostFrames = 3 * PlayerData::MAX_SHOW_BALANCE_FRAME;
  Store().InitShowBalanceGauge(0, 1.0f);
  Store().qLvUp_customerId_l.Add(kCustomer);
  Screen().changeState(MainState::MOVE);
  ReadTalks();
  game_.Run(kMostFrames);
  ASSERT_EQ(MainScreen::State(), MainState::MOVE);
  EXPECT_FALSE(Store().flg_showBalanceGauge);
  EXPECT_TRUE(Store().qLvUp_customerId_l.IsEmpty());
}

// The build button's count of new models is taken again once another screen, which may have
// made some, has lain over the main one; the framework shows it by counting the updates afresh.
TEST_F(MainScreenTest, TheNewModelsAreCountedAgainWhenTheMainScreenIsUncovered) {
  constexpr int kStale = -1;
  Screen().Update();
  Store().totalNewTenant = kStale;
  Screen().continuousUpdate_ = 1;
  Screen().Update();
  EXPECT_EQ(Store().totalNewTenant, kStale) << "an update on top keeps the count";

  Screen().continuousUpdate_ = 0;
  Screen().Update();
  EXPECT_EQ(Store().totalNewTenant, Store().GetNewTenantNum());
}

// Outside the main mode the updates note the last place inside the store under the cursor, which
// a move confirms at when the finger comes down on the model's frame.
TEST_F(MainScreenTest, TheMoveModeFollowsTheCursorInsideTheStoreWithNoDrawing) {
  constexpr Address kNextDoor{kDrinks.x + 1, kDrinks.y};
  constexpr Address kOutside{0, FLOOR_MAX - 1};
  ASSERT_TRUE(IsInStore(kNextDoor));
  ASSERT_FALSE(IsInStore(kOutside));

  Cursor() = kDrinks;
  Screen().Update();
  EXPECT_NE(Screen().moveAddress, kDrinks) << "the main mode shows no preview";

  Cursor() = kNextDoor;
  Screen().changeState(MainState::MOVE);
  ReadTalks();
  Cursor() = kDrinks;
  Screen().Update();
  EXPECT_EQ(Screen().moveAddress, kDrinks);
  Cursor() = kOutside;
  Screen().Update();
  EXPECT_EQ(Screen().moveAddress, kDrinks) << "a place outside the store is not noted";
}

// The points that a sale added to the battle rise beside its gauge for as many frames as showed
// the gauge, which the updates count with no drawing; a frame spent behind another screen shows
// no gauge.
TEST_F(MainScreenTest, TheBattlePointsOfASaleRiseForTheFramesThatShowedTheGauge) {
  constexpr int kFrames = PlayerData::MAX_EF_SALENUM;
  Store().flg_showSaleBattleGauge = true;
  Store().saleNum_frame = kFrames;
  Screen().continuousUpdate_ = 0;
  Screen().Update();
  EXPECT_EQ(Store().saleNum_frame, kFrames);

  Screen().continuousUpdate_ = 1;
  for (int frame = 1; frame < kFrames; ++frame) Screen().Update();
  EXPECT_EQ(Store().saleNum_frame, 1);
  Screen().Update();
  Screen().Update();
  EXPECT_EQ(Store().saleNum_frame, 0);
}

// The tick that confirms a place is where the touches look for it, noted by the update with no
// drawing: over the middle of the model at the cursor, and nowhere while the finger drags the
// model or the main mode shows no preview.
TEST_F(MainScreenTest, TheTickThatConfirmsAPlaceFollowsTheCursorWithNoDrawing) {
  constexpr Address kNextDoor{kDrinks.x + 1, kDrinks.y};
  const auto tickMiddle = [] {
    const std::optional<BoxI>& tick = Screen().build_rect_tmp;
    return tick ? tick->x + tick->width / 2 : -1;
  };
  const auto modelMiddle = [](Address cell) {
    return Building().At(cell).disp_pos.x + Screen().BuildModel().size_yoko_ * CELL_W / 2;
  };

  Screen().build_rect_tmp = BoxI{1, 2, 3, 4};
  Screen().Update();
  EXPECT_FALSE(Screen().build_rect_tmp) << "the main mode shows no tick";

  Screen().changeState(MainState::BUILD, MODEL::GREENGROCER);
  ReadTalks();
  Cursor() = kDrinks;
  Screen().Update();
  EXPECT_EQ(tickMiddle(), modelMiddle(kDrinks));
  Cursor() = kNextDoor;
  Screen().Update();
  EXPECT_EQ(tickMiddle(), modelMiddle(kNextDoor));

  Screen().touch().touchBuildDrag_ = true;
  Screen().Update();
  EXPECT_FALSE(Screen().build_rect_tmp) << "no tick while the model is dragged";
}

// The description opened by a touch on the gauge closes once a frame on top has shown it, and
// waits while the gauge is hidden or another screen lies over this one.
TEST_F(MainScreenTest, TheBattleDescriptionClosesAfterTheFrameThatShowedTheGauge) {
  Screen().showDescription = true;
  Screen().continuousUpdate_ = 1;
  Store().flg_showSaleBattleGauge = false;
  Screen().Update();
  EXPECT_TRUE(Screen().showDescription);

  Store().flg_showSaleBattleGauge = true;
  Screen().continuousUpdate_ = 0;
  Screen().Update();
  EXPECT_TRUE(Screen().showDescription);

  Screen().continuousUpdate_ = 1;
  Screen().Update();
  EXPECT_FALSE(Screen().showDescription);
}

}  // namespace
}  // namespace game
