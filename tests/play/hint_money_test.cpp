// The hints that spend money and those that say what to save for, as the money comes and goes: the
// hint that places a shop comes as soon as the money reaches its sum, and the saving hint before it
// goes then; neither stands while the money says otherwise.
#include <gtest/gtest.h>

#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/main/hinted_place.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/form_manager.h"
#include "game/store/define.h"
#include "game/store/placement.h"
#include "game/store/store_commands.h"
#include "game/store/tenant_data.h"
#include "res/models.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

constexpr int kBakeryRow = 0;
constexpr int kGreengrocerRow = 1;
constexpr int kGoldfishRow = 2;
constexpr int kCornerShopRow = 3;
constexpr int kCornerShopSavingRow = 19;
constexpr int kCornerShopSum = 750;
constexpr int kRestroomRow = 7;
constexpr int kToyCapsuleRow = 11;
constexpr int kLampShopRow = 12;
constexpr int kCafeSavingRow = 21;
constexpr int kCafeRow = 18;
constexpr int kCafeSum = 1150;
// While the first rank's takings are short: the hints of the Bakery's levels and of the points to
// save for them, and once it stands at its top level, the hint of the other shops' levels.
constexpr int kBakerysLevelsRows[] = {28, 45, 39, 44, 46};
constexpr int kOtherShopsLevelsRow = 48;
constexpr int kFirstRanksTakings = 600;
constexpr int kToyCapsuleSum = 550;

// A bar slides in and glides to its place in under two seconds.
constexpr int kMoment = 60;
// Long enough for the store to have moved on from anything that it does at once.
constexpr int kWhile = 600;

const TutorialData& Hint(int row) { return Data::tutorialData()[row]; }

bool IsUp(int row) { return Hint(row).tutorialState_ == TutorialData::EXCUTING; }

// The words of the hints up, for a failure's message.
std::string HintsUp() {
  std::string up;
  for (const TutorialData& hint : Data::tutorialData()) {
    if (hint.tutorialState_ == TutorialData::EXCUTING) up += " \"" + hint.text_.Utf8() + "\"";
  }
  return "hints up:" + up;
}

void SetMoney(int64_t money) { App().AddMoney(static_cast<int>(money - App().GetMoney())); }

// How far the hints of one shop had come when the broker's Cafe was bought.
enum class Progress { NOT_ASKED, ASKED, BUILT };

class HintMoneyTest : public test::InStoreTest {
 protected:
  bool Shows(int row) const {
    const std::optional<String> words = HintedPlace::Words(Hint(row));
    return game_.Shows(Hint(row).text_) || (words && game_.Shows(*words));
  }

  // A talk is tapped through, and any other window closed as a player does who has read it: by
  // the back key, or by a tap where it has none, as the window that pays a talk's prize.
  void CloseTheWindowOnTop() {
    if (ReadTalks() > 0) return;
    const FormPtr top = FormManager::GetInstance().GetTopForm();
    game_.Press(platform::Key::Escape);
    game_.Run(kSettle);
    if (FormManager::GetInstance().GetTopForm() == top) CloseTopScreen();
  }

  // Runs the store, tapping through the windows that come, for that many frames of it running.
  void RunTheStore(
      int frames, const std::function<bool()>& until = [] { return false; }) {
    for (int ran = 0; ran < frames && !until();) {
      if (!game_.IsOnTop("SelectForm")) {
        CloseTheWindowOnTop();
        continue;
      }
      game_.Run();
      if (SelectForm::GetState() == MainState::MAIN) ++ran;
    }
  }

  // The frames of the running store until the condition holds; that many and one if it never does.
  int FramesUntil(const std::function<bool()>& condition, int most) {
    int frames = 0;
    RunTheStore(most + 1, [&] { return condition() || ++frames > most; });
    return frames;
  }

  // Brings a hint up as the store would, whatever its start asks.
  static void BringUp(int row) {
    Data::tutorialData()[row].tutorialState_ = TutorialData::EXCUTING;
    InfoBarController::GetInstance().AddTutorial(row);
  }

  // Builds the shop where the hint puts it, once the hint is up, as a player with its price.
  void FollowPlacingHint(int row, int modelId) {
    RunTheStore(kWhile, [row] { return IsUp(row); });
    ASSERT_TRUE(IsUp(row)) << Hint(row).text_.Utf8();
    ChipModelData& model = Data::chipModelData()[modelId];
    const std::optional<Address> origin = HintedPlace::For(model);
    ASSERT_TRUE(origin) << model.name_.Utf8();
    App().AddMoney(Placement::GetTenantCost(model, origin->y));
    ASSERT_TRUE(StoreCommands::Build(model, *origin, /*direction=*/0).WasDone());
    RunTheStore(kSettle);
  }

  // The opening's first three shops, and a level of the Bakery, with the money short of what the
  // Corner Shop asks: its saving hint stands.
  void SaveForTheCornerShop() {
    FollowPlacingHint(kBakeryRow, MODEL::BAKERY);
    FollowPlacingHint(kGreengrocerRow, MODEL::GREENGROCER);
    FollowPlacingHint(kGoldfishRow, MODEL::GOLDFISH);
    Store().tenantData_v[0]->tenant_lv = 1;
    SetMoney(kCornerShopSum - 100);
    RunTheStore(kWhile, [this] { return Shows(kCornerShopSavingRow); });
    ASSERT_TRUE(Shows(kCornerShopSavingRow));
  }

  // The shops of the hints up to the Toy Capsule, each where its hint says, and the Corner Shop's
  // level.
  void BuildUpToTheToyCapsule() {
    SaveForTheCornerShop();
    SetMoney(kCornerShopSum);
    FollowPlacingHint(kCornerShopRow, MODEL::GENERAL_STORE);
    Store().tenantData_v.LastElement()->tenant_lv = 1;  // as its level's hint asked
    SetMoney(kToyCapsuleSum);
    FollowPlacingHint(kToyCapsuleRow, MODEL::CAPSULE_TOYS);
  }

  // A shop whose hint the player has been shown, and perhaps followed. The hints that come first
  // wait for a regular, and those after the first rank's, so the store brings the hint up here.
  void Reach(int row, int model, Progress progress) {
    if (progress == Progress::NOT_ASKED) return;
    BringUp(row);
    if (progress == Progress::BUILT) FollowPlacingHint(row, model);
  }
};

struct Purchase {
  const char* name;
  Progress restroom;
  Progress lampShop;
};

void PrintTo(const Purchase& purchase, std::ostream* out) { *out << purchase.name; }

class CafeSavingTest : public HintMoneyTest, public testing::WithParamInterface<Purchase> {};

// Whichever hints the player had followed, the Cafe's saving hint comes once it is bought, or once
// the Restroom is built where its hint was on show, though the points pay for levels meanwhile.
TEST_P(CafeSavingTest, TheCafesSavingHintComesOnceItIsBought) {
  const Purchase& purchase = GetParam();
  BuildUpToTheToyCapsule();
  Reach(kRestroomRow, MODEL::RESTROOM, purchase.restroom);
  Reach(kLampShopRow, MODEL::LAMP_SHOP, purchase.lampShop);
  // The merchant comes months in, when the hints up have stood long enough to be read.
  RunTheStore(InfoBarController::TURN_FRAMES);
  constexpr int kPointsForLevels = 300;
  App().AddDPoint(kPointsForLevels);
  Store().chipModel_find[MODEL::CAFE] = true;
  SetMoney(600);
  RunTheStore(kSettle);
  // A hint that had asked for the Restroom stays up: the Cafe comes after it. The Lamp Shop's goes,
  // for the first rank does not need that shop; it comes again after the rank.
  if (purchase.restroom == Progress::ASKED) FollowPlacingHint(kRestroomRow, MODEL::RESTROOM);
  if (purchase.lampShop == Progress::ASKED) {
    EXPECT_FALSE(IsUp(kLampShopRow)) << HintsUp();
  }
  // The hint of levels that the points pay for comes first; the saving hint and the first rank's
  // goal take turns on the other bar, where the goal may have come in again only just before.
  const int mostFrames = InfoBarController::TURN_FRAMES + 2 * kMoment;
  EXPECT_LE(FramesUntil([this] { return Shows(kCafeSavingRow); }, mostFrames), mostFrames)
      << HintsUp();
}

INSTANTIATE_TEST_SUITE_P(
    States, CafeSavingTest,
    testing::Values(Purchase{"BeforeTheRestroom", Progress::NOT_ASKED, Progress::NOT_ASKED},
                    Purchase{"AsTheRestroomIsAsked", Progress::ASKED, Progress::NOT_ASKED},
                    Purchase{"AfterTheRestroom", Progress::BUILT, Progress::NOT_ASKED},
                    Purchase{"AsTheLampShopIsAsked", Progress::BUILT, Progress::ASKED},
                    Purchase{"AfterTheLampShop", Progress::BUILT, Progress::BUILT}),
    [](const testing::TestParamInfo<Purchase>& info) { return info.param.name; });

TEST_F(HintMoneyTest, TheShopsHintComesAndTheSavingHintGoesAsTheMoneyReachesTheSum) {
  SaveForTheCornerShop();
  SetMoney(kCornerShopSum + 45);
  const int frames =
      FramesUntil([this] { return Shows(kCornerShopRow) && !Shows(kCornerShopSavingRow); }, kWhile);
  EXPECT_LE(frames, kMoment) << "frames of the store running with the money at the sum";
}

// The shop's hint started at its sum, and the money fell before its bar came in. Its bar waits
// while the money does not pay the shop, and comes in once it does, though short of the sum, as a
// month's costs leave it.
TEST_F(HintMoneyTest, AShopsHintComesInWhileTheMoneyPaysItsShop) {
  constexpr int kAfterAMonthsCosts = kCornerShopSum - 80;
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;  // the hints stay as set here
  Data::tutorialData()[kCornerShopRow].tutorialState_ = TutorialData::EXCUTING;
  // Well under the price, for the takings of the frames run not to reach it.
  SetMoney(Data::chipModelData()[MODEL::GENERAL_STORE].build_cost_ / 2);
  InfoBarController::GetInstance().AddTutorial(kCornerShopRow);
  RunTheStore(2 * kMoment);
  EXPECT_FALSE(Shows(kCornerShopRow)) << "up at " << App().GetMoney() << "G";
  SetMoney(kAfterAMonthsCosts);
  EXPECT_LE(FramesUntil([this] { return Shows(kCornerShopRow); }, kWhile), kMoment);
}

// The player's own spending, on a shop that no hint asked for, takes the money under the sum of the
// placing hint on the bar: the hint gives way to its saving hint until the money is back.
TEST_F(HintMoneyTest, APlacingHintGivesWayToItsSaveWhenThePlayersSpendingFallsShort) {
  SaveForTheCornerShop();
  SetMoney(kCornerShopSum + 45);
  RunTheStore(kWhile, [this] { return Shows(kCornerShopRow); });
  ASSERT_TRUE(Shows(kCornerShopRow));
  ChipModelData& unasked = Data::chipModelData()[MODEL::RESTROOM];
  const std::optional<Address> origin = HintedPlace::For(unasked);
  ASSERT_TRUE(origin);
  ASSERT_TRUE(StoreCommands::Build(unasked, *origin, /*direction=*/0).WasDone());
  ASSERT_LT(App().GetMoney(), kCornerShopSum);
  const auto savesAgain = [this] { return Shows(kCornerShopSavingRow) && !Shows(kCornerShopRow); };
  EXPECT_LE(FramesUntil(savesAgain, kWhile), kMoment) << HintsUp();
  SetMoney(kCornerShopSum);
  const auto placesAgain = [this] { return Shows(kCornerShopRow) && !Shows(kCornerShopSavingRow); };
  EXPECT_LE(FramesUntil(placesAgain, kWhile), kMoment) << HintsUp();
}

// The month's costs take the money under the sum of a placing hint that has started, which kept
// them back: the shop is still paid, so the hint stands, whether its bar has come in or still waits
// for room behind two other shops to place, and the saving hint that went as it started stays
// gone. Where the money no longer pays the shop at all, the hint gives way to its saving hint.
struct CostsUnderTheSum {
  const char* name;
  bool barCameIn;
  bool shopStillPaid;
};

void PrintTo(const CostsUnderTheSum& costs, std::ostream* out) { *out << costs.name; }

class CostsUnderTheSumTest : public HintMoneyTest,
                             public testing::WithParamInterface<CostsUnderTheSum> {};

TEST_P(CostsUnderTheSumTest, APlacingHintStandsWhileTheMoneyPaysItsShop) {
  constexpr int kMonthsCosts = 80;
  const CostsUnderTheSum& costs = GetParam();
  SaveForTheCornerShop();
  if (!costs.barCameIn) {
    BringUp(kRestroomRow);
    BringUp(kToyCapsuleRow);
    RunTheStore(kWhile, [this] { return Shows(kRestroomRow) && Shows(kToyCapsuleRow); });
    ASSERT_TRUE(Shows(kRestroomRow) && Shows(kToyCapsuleRow)) << HintsUp();
  }
  SetMoney(kCornerShopSum);
  RunTheStore(kWhile, [] { return IsUp(kCornerShopRow); });
  ASSERT_TRUE(IsUp(kCornerShopRow)) << HintsUp();
  RunTheStore(kMoment);  // for its bar to come in, where there is room
  ASSERT_EQ(Shows(kCornerShopRow), costs.barCameIn) << HintsUp();
  ASSERT_FALSE(Shows(kCornerShopSavingRow)) << HintsUp();

  const int price = Data::chipModelData()[MODEL::GENERAL_STORE].build_cost_;
  SetMoney(costs.shopStillPaid ? kCornerShopSum - kMonthsCosts : price - 1);
  bool savingCameBack = false;
  const auto watchTheSaving = [&] {
    savingCameBack = savingCameBack || Shows(kCornerShopSavingRow);
    return false;
  };
  RunTheStore(kMoment, watchTheSaving);
  if (!costs.barCameIn) {
    // The other two shops are built, and their bars make room.
    Data::tutorialData()[kRestroomRow].tutorialState_ = TutorialData::COMPLETE;
    Data::tutorialData()[kToyCapsuleRow].tutorialState_ = TutorialData::COMPLETE;
  }
  const int shownRow = costs.shopStillPaid ? kCornerShopRow : kCornerShopSavingRow;
  const int hiddenRow = costs.shopStillPaid ? kCornerShopSavingRow : kCornerShopRow;
  const auto showsTheExpected = [&] {
    watchTheSaving();
    return Shows(shownRow) && !Shows(hiddenRow);
  };
  // The first rank's goal, which waited longer, may come in first.
  const int mostFrames = 2 * kMoment;
  EXPECT_LE(FramesUntil(showsTheExpected, kWhile), mostFrames) << HintsUp();
  ASSERT_LT(App().GetMoney(), kCornerShopSum);
  EXPECT_EQ(savingCameBack, !costs.shopStillPaid) << HintsUp();
}

INSTANTIATE_TEST_SUITE_P(
    Bars, CostsUnderTheSumTest,
    testing::Values(CostsUnderTheSum{"OnTheBar", true, true},
                    CostsUnderTheSum{"KeptWaitingForRoom", false, true},
                    CostsUnderTheSum{"OnTheBarWithTheShopNoLongerPaid", true, false}),
    [](const testing::TestParamInfo<CostsUnderTheSum>& info) { return info.param.name; });

// The Bakery's hints of levels end at its top level. With the first rank's shops up to the Cafe and
// the Restroom built and the takings still short of its goal, the hint that says what raises them
// then comes, and none that asks for a level of the Bakery.
TEST_F(HintMoneyTest, TheTakingsHintNamesTheOtherShopsOnceTheBakeryIsAtItsTop) {
  BuildUpToTheToyCapsule();
  Reach(kRestroomRow, MODEL::RESTROOM, Progress::BUILT);
  Store().chipModel_find[MODEL::CAFE] = true;
  SetMoney(kCafeSum);
  FollowPlacingHint(kCafeRow, MODEL::CAFE);
  for (const TenantDataPtr& shop : Store().tenantData_v) {
    if (shop->Model().id_ == MODEL::BAKERY) shop->tenant_lv = Define::TENANT_LV_MAX - 1;
  }
  ASSERT_EQ(Store().GetTenantMaxLv(MODEL::BAKERY), Define::TENANT_LV_MAX);
  ASSERT_EQ(Store().depart_lv, 0);

  RunTheStore(kWhile, [] { return IsUp(kOtherShopsLevelsRow); });
  EXPECT_TRUE(IsUp(kOtherShopsLevelsRow)) << HintsUp();
  ASSERT_LT(Store().depart_topMonthIncome, kFirstRanksTakings) << "the takings' goal held already";
  for (const int row : kBakerysLevelsRows) EXPECT_FALSE(IsUp(row)) << HintsUp();
}

}  // namespace
}  // namespace game
