// Placing a shop that a hint on show asks for starts with the spot that the hint names marked, so
// that the select key, like the tick beside the marked spot, builds where the hint says. The new
// store's ground floor runs from block 6 to 17, with stairs at 8 and 15, the Drinks at 10, the
// entrance at 11 and 12 and the ATM at 13; on 2F the Lockers stand at 9 and the Rest Area at 11.
#include "game/screens/main/hinted_place.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "game/building/camera.h"
#include "game/core/app_data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/model_in_hand.h"
#include "game/store/placement.h"
#include "game/store/store_commands.h"
#include "game/store/store_viewer.h"
#include "res/models.h"
#include "tests/play/new_player.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

using Place = TutorialData::Place;

constexpr int k1F = 1;
constexpr int k2F = 2;
constexpr int k3F = 3;

constexpr Address OnFloor(int block, int floor) { return {block, OFF_GFLOOR + floor - 1}; }

struct HintCase {
  const char* name;
  int model;
  Place place;
  int anchor;
  std::optional<Address> marked;  // none where the place cannot take the model
};

const HintCase kHints[] = {
    {"OnTheLeftStairs", MODEL::BAKERY, Place::LEFT_STAIRS, 0, OnFloor(8, k1F)},
    {"OnTheRightStairs", MODEL::GENERAL_STORE, Place::RIGHT_STAIRS, 0, OnFloor(15, k1F)},
    {"LeftOfAShop", MODEL::GREENGROCER, Place::LEFT_OF, MODEL::VENDING, OnFloor(9, k1F)},
    {"RightOfAShop", MODEL::RESTROOM, Place::RIGHT_OF, MODEL::ATM, OnFloor(14, k1F)},
    {"AWideShopRightOfAShop", MODEL::GOLDFISH, Place::RIGHT_OF, MODEL::BENCH, OnFloor(12, k2F)},
    {"AtTheRightEndOfAFloor", MODEL::VENDING, Place::RIGHT_END, k1F, OnFloor(17, k1F)},
    {"AtTheLeftEndOfAFloor", MODEL::T_SHIRTS, Place::LEFT_END, k2F, OnFloor(6, k2F)},
    // No stairs climb to 3F, so no shopper would come to a shop there.
    {"AtAFloorEndThatShoppersCannotReach", MODEL::T_SHIRTS, Place::LEFT_END, k3F, std::nullopt},
    // The entrance stands right of the Drinks, and the ATM right of it: the place is the first
    // spot past them.
    {"BesideAShopWhereTheCellIsTaken", MODEL::GREENGROCER, Place::RIGHT_OF, MODEL::VENDING,
     OnFloor(14, k1F)},
    {"BesideAShopNotBuilt", MODEL::GREENGROCER, Place::LEFT_OF, MODEL::BAKERY, std::nullopt},
};

class HintedPlaceSteps : public test::InStoreTest {
 protected:
  // The first hint is the one on show, asking for the case's model at the case's place.
  static void ShowTheHint(const HintCase& hint) {
    TutorialData& shown = Data::tutorialData()[0];
    shown.tutorialState_ = TutorialData::EXCUTING;
    shown.placedModel_ = hint.model;
    shown.place_ = hint.place;
    shown.placeAnchor_ = hint.anchor;
  }

  void PlaceFromTheList(int model) {
    SelectForm::selectForm_->changeState(MainState::BUILD, model);
    ReadTalks();
  }

  // Builds as a player who has the shop on the list and the money for it.
  void BuildAt(int modelId, Address origin) {
    constexpr int kNoDirection = 0;
    ChipModelData& model = Data::chipModelData()[modelId];
    Store().chipModel_find[modelId] = true;
    if (AppData::GetTotalBuildable(modelId) == 0) ++model.additionBuildTotal;
    App().AddMoney(Placement::GetTenantCost(model, origin.y));
    ASSERT_TRUE(StoreCommands::Build(model, origin, kNoDirection).WasDone())
        << model.name_.Utf8() << " at " << origin.x << "," << origin.y;
    game_.Run(kSettle);
  }
};

class HintedPlaceTest : public HintedPlaceSteps, public testing::WithParamInterface<HintCase> {};

TEST_P(HintedPlaceTest, PlacingStartsWhereTheHintSaysAndTheKeyBuildsThere) {
  const HintCase& hint = GetParam();
  ShowTheHint(hint);
  PlaceFromTheList(hint.model);
  const ChipModelData& model = Data::chipModelData()[hint.model];
  if (!hint.marked) {
    // The spot nearest the middle of the view is marked instead, one that takes the model and
    // that shoppers would reach.
    EXPECT_TRUE(Placement::ChPutTenant(model, Cursor(), false));
    EXPECT_TRUE(Building().WouldBeReachedOnFoot(Cursor(), model.size_yoko_));
    return;
  }
  EXPECT_EQ(Cursor(), *hint.marked);
  game_.Press(platform::Key::Return);
  game_.Run(kSettle);
  EXPECT_EQ(Building().At(*hint.marked).chip_tenantId, hint.model);
}

// Zoomed in, with the view at the store's left end, the ATM's right lies out of sight: the view
// slides until the marked spot is in sight.

class HintedPlaceOutOfSightTest : public HintedPlaceTest {
 protected:
  static constexpr int kZoomedIn = 200;
  static constexpr Address kRightOfTheAtm = OnFloor(14, k1F);

  // The player looks at the store's left end, zoomed in, and places the Restroom that a hint
  // asks for right of the ATM.
  void PlaceTheRestroomFromTheFarLeft() {
    constexpr int kFarLeft = 100000;
    game_.Resize(1024, 768);
    SelectForm::selectForm_->SetScale(kZoomedIn);
    Camera::GetInstance().SetCameraPosition(kFarLeft, Camera::getCurrentCameraPosition().y);
    game_.Run(kSettle);
    playersView_ = Camera::getCurrentCameraPosition();
    ShowTheHint({"", MODEL::RESTROOM, Place::RIGHT_OF, MODEL::ATM, kRightOfTheAtm});
    PlaceFromTheList(MODEL::RESTROOM);
  }

  static bool IsInView(const Pixel& corner) {
    return corner.x >= 0 && corner.x + CELL_W <= SelectForm::selectForm_->GetGameWidth();
  }

  Pixel playersView_;
};

TEST_F(HintedPlaceOutOfSightTest, TheViewSlidesToShowIt) {
  PlaceTheRestroomFromTheFarLeft();
  EXPECT_EQ(Cursor(), kRightOfTheAtm);
  EXPECT_TRUE(IsInView(Building().At(kRightOfTheAtm).disp_pos));
}

// Once built and the mode left, the view goes back to the store's left end where the player had
// it, though the new Restroom then lies out of sight.
TEST_F(HintedPlaceOutOfSightTest, WhenPlacingEndsTheViewGoesBackToWhereThePlayerHadIt) {
  PlaceTheRestroomFromTheFarLeft();
  const Pixel placingView = Camera::getCurrentCameraPosition();
  ASSERT_LT(placingView.x, playersView_.x) << "the view slid to the spot";
  game_.Press(platform::Key::Return);
  game_.Run(kSettle);
  ASSERT_EQ(Building().At(kRightOfTheAtm).chip_tenantId, MODEL::RESTROOM);
  Back();  // the mode ends and the build list comes back, with its talk the first time
  ReadTalks();
  Back();
  ASSERT_TRUE(SelectForm::selectForm_->IsTopForm()) << game_.Describe();

  EXPECT_EQ(Camera::getCurrentCameraPosition(), playersView_);
}

// With a second Rest Area at the ground floor's right end, right of it there is no room for the
// wide Goldfish: the hint is read by the Rest Area on 2F, beside which it fits.
class HintedPlaceBesideOneOfTwoTest : public HintedPlaceTest {};

TEST_F(HintedPlaceBesideOneOfTwoTest, ItIsTheOneBesideWhichTheShopFits) {
  constexpr int kNoDirection = 0;
  const Address kAtTheRightEnd = OnFloor(16, k1F);
  ASSERT_TRUE(
      StoreCommands::Build(Data::chipModelData()[MODEL::BENCH], kAtTheRightEnd, kNoDirection)
          .WasDone());
  game_.Run(kSettle);
  ShowTheHint({"", MODEL::GOLDFISH, Place::RIGHT_OF, MODEL::BENCH, OnFloor(12, 2)});
  PlaceFromTheList(MODEL::GOLDFISH);
  EXPECT_EQ(Cursor(), OnFloor(12, 2));
}

// A shop built before its hint comes, as a letter asks for it, starts where that hint will put it,
// as later hints name places beside it; a hint already done names no place. The game's own hints
// are all done but the first, which names the case's place.
class HintedPlaceAheadOfItsHintTest : public HintedPlaceTest {
 protected:
  static constexpr Address kAtTheRightEnd = OnFloor(17, k1F);

  void PlaceTheDrinksWithItsHintIn(int state) {
    for (TutorialData& hint : Data::tutorialData()) hint.tutorialState_ = TutorialData::COMPLETE;
    ShowTheHint({"", MODEL::VENDING, Place::RIGHT_END, k1F, kAtTheRightEnd});
    Data::tutorialData()[0].tutorialState_ = state;
    PlaceFromTheList(MODEL::VENDING);
  }
};

TEST_F(HintedPlaceAheadOfItsHintTest, ItStartsWhereTheHintToComeWillPutIt) {
  PlaceTheDrinksWithItsHintIn(TutorialData::NOT_EXECUTE);
  EXPECT_EQ(Cursor(), kAtTheRightEnd);
}

TEST_F(HintedPlaceAheadOfItsHintTest, ADoneHintNamesNoPlace) {
  PlaceTheDrinksWithItsHintIn(TutorialData::COMPLETE);
  EXPECT_NE(Cursor(), kAtTheRightEnd);
}

// The store of a player who followed the hints up to the Toy Capsule, as their screens showed it:
// on 1F the Greengrocer at 7, the Bakery on the left stairs at 8, the Restroom right of the ATM at
// 14 and the Corner Shop on the right stairs at 15; on 2F the Goldfish right of the Rest Area at 12
// and the Cafe right of it at 14. Block 6 of 1F is free, and so is block 8 of 2F, where the left
// stairs come up.
class HintedPlaceInAPlayersStoreTest : public HintedPlaceTest {
 protected:
  void SetUp() override {
    HintedPlaceTest::SetUp();
    BuildAt(MODEL::GREENGROCER, OnFloor(7, k1F));
    BuildAt(MODEL::BAKERY, OnFloor(8, k1F));
    BuildAt(MODEL::RESTROOM, OnFloor(14, k1F));
    BuildAt(MODEL::GENERAL_STORE, OnFloor(15, k1F));
    BuildAt(MODEL::GOLDFISH, OnFloor(12, 2));
    BuildAt(MODEL::CAFE, OnFloor(14, 2));
  }
};

// Neither spot is refused: a ghost seen elsewhere came from a tap that was not the hint's.
TEST_F(HintedPlaceInAPlayersStoreTest, TheToyCapsuleAndThenTheLampShopStartWhereTheirHintsSay) {
  ShowTheHint({"", MODEL::CAPSULE_TOYS, Place::LEFT_OF, MODEL::GREENGROCER, std::nullopt});
  PlaceFromTheList(MODEL::CAPSULE_TOYS);
  EXPECT_EQ(Cursor(), OnFloor(6, k1F));
  game_.Press(platform::Key::Return);
  game_.Run(kSettle);
  ASSERT_EQ(Building().At(OnFloor(6, k1F)).chip_tenantId, MODEL::CAPSULE_TOYS);
  SelectForm::selectForm_->LeaveMode();
  game_.Run(kSettle);

  ShowTheHint({"", MODEL::LAMP_SHOP, Place::LEFT_OF, MODEL::LOCKERS, std::nullopt});
  PlaceFromTheList(MODEL::LAMP_SHOP);
  EXPECT_EQ(Cursor(), OnFloor(8, 2));
}

// The player builds a Stationer right of the ATM while the game's own hint asks for the Restroom
// there: the hint names the spot right of the Stationer, and placing the Restroom starts there.
class HintedPlaceTakenByThePlayerTest : public HintedPlaceTest {
 protected:
  static constexpr Address kRightOfTheAtm = OnFloor(14, k1F);
  static constexpr Address kRightOfTheStationer = OnFloor(15, k1F);

  static const TutorialData& ShowTheRestroomsHint() {
    for (TutorialData& hint : Data::tutorialData()) {
      if (hint.placedModel_ != MODEL::RESTROOM) continue;
      hint.tutorialState_ = TutorialData::EXCUTING;
      Tell::TutorialBar(hint.id_);
      return hint;
    }
    throw std::runtime_error("no hint asks for a Restroom");
  }
};

TEST_F(HintedPlaceTakenByThePlayerTest, TheHintNamesTheSpotPastTheShopAndPlacingStartsThere) {
  const TutorialData& hint = ShowTheRestroomsHint();
  game_.Run(kSettle);
  ASSERT_TRUE(game_.Shows("right of ATM")) << game_.Describe();

  BuildAt(MODEL::STATIONER, kRightOfTheAtm);
  EXPECT_EQ(HintedPlace::Words(hint).value_or("").Utf8(),
            "Facilities, Restroom: right of Stationer");
  EXPECT_TRUE(game_.Shows("right of Stationer")) << game_.Describe();
  const std::vector<Address> pointedAt = HintedPlace::PointedAt(hint);
  EXPECT_NE(std::ranges::find(pointedAt, kRightOfTheAtm), pointedAt.end())
      << "the Stationer that the hint names now is among the cells it points at";

  PlaceFromTheList(MODEL::RESTROOM);
  EXPECT_EQ(Cursor(), kRightOfTheStationer);
  game_.Press(platform::Key::Return);
  game_.Run(kSettle);
  EXPECT_EQ(Building().At(kRightOfTheStationer).chip_tenantId, MODEL::RESTROOM);
  EXPECT_FALSE(game_.Shows("right of ATM")) << "the going hint asks for the taken place again";
  EXPECT_FALSE(game_.Shows("right of Restroom")) << "the going hint asks for a second Restroom";
  EXPECT_EQ(HintedPlace::Words(hint), std::nullopt) << "a place past the hint's own shop";
}

// Where the shops that a hint names fill its side to the floor's end, the hint means the nearest
// spot that shoppers reach, on the same floor first and then on the floor above, names it by the
// shop beside it, and placing starts there.
struct BuiltShop {
  int model;
  Address at;
};

struct FullSideCase {
  const char* name;
  std::vector<BuiltShop> built;
  Place place;
  int anchor;
  Address marked;
  const char* placeWords;
};

void PrintTo(const FullSideCase& place, std::ostream* out) { *out << place.name; }

// The Bakery stands on the left stairs at 8 and 9, the Restroom at 14 and the Corner Shop on the
// right stairs at 15 and 16: with shops at 6, 7 and 17 too, 1F is full from end to end.
const std::vector<BuiltShop> kFullGroundFloor = {
    {MODEL::GREENGROCER, OnFloor(6, k1F)},    {MODEL::GREENGROCER, OnFloor(7, k1F)},
    {MODEL::BAKERY, OnFloor(8, k1F)},         {MODEL::RESTROOM, OnFloor(14, k1F)},
    {MODEL::GENERAL_STORE, OnFloor(15, k1F)}, {MODEL::VENDING, OnFloor(17, k1F)},
};

const FullSideCase kFullSides[] = {
    {"LeftOfShopsAtTheLeftEnd",
     {{MODEL::GREENGROCER, OnFloor(6, k1F)}, {MODEL::GREENGROCER, OnFloor(7, k1F)}},
     Place::LEFT_OF,
     MODEL::GREENGROCER,
     OnFloor(8, k1F),
     "right of Greengrocer"},
    {"RightOfShopsAtTheRightEnd",
     {{MODEL::GREENGROCER, OnFloor(16, k1F)}, {MODEL::GREENGROCER, OnFloor(17, k1F)}},
     Place::RIGHT_OF,
     MODEL::GREENGROCER,
     OnFloor(15, k1F),
     "left of Greengrocer"},
    // The left stairs come up at 8 of 2F, beside the Lockers, and 6 and 7 are reached by no one;
    // right of the Drinks the walkway at 10 of 2F lies over them, left of the Rest Area.
    {"LeftOfShopsOnAFullFloor", kFullGroundFloor, Place::LEFT_OF, MODEL::GREENGROCER,
     OnFloor(8, k2F), "left of Lockers"},
    {"RightOfShopsOnAFullFloor", kFullGroundFloor, Place::RIGHT_OF, MODEL::VENDING,
     OnFloor(10, k2F), "left of Rest Area"},
};

class HintedPlaceBesideAFullSideTest : public HintedPlaceSteps,
                                       public testing::WithParamInterface<FullSideCase> {
 protected:
  // The game's first hint for a Toy Capsule comes up alone, naming the case's place.
  static const TutorialData& ShowTheToyCapsulesHint(const FullSideCase& place) {
    for (TutorialData& hint : Data::tutorialData()) hint.tutorialState_ = TutorialData::COMPLETE;
    for (TutorialData& hint : Data::tutorialData()) {
      if (hint.placedModel_ != MODEL::CAPSULE_TOYS) continue;
      hint.tutorialState_ = TutorialData::EXCUTING;
      hint.place_ = place.place;
      hint.placeAnchor_ = place.anchor;
      Tell::TutorialBar(hint.id_);
      return hint;
    }
    throw std::runtime_error("no hint asks for a Toy Capsule");
  }
};

TEST_P(HintedPlaceBesideAFullSideTest, TheHintNamesTheNearestSpotThatShoppersReach) {
  const FullSideCase& place = GetParam();
  const TutorialData& hint = ShowTheToyCapsulesHint(place);
  for (const BuiltShop& shop : place.built) BuildAt(shop.model, shop.at);
  ReadTalks();  // a first shop of its kind has its talk
  const std::string words = std::string("Fun, Toy Capsule: ") + place.placeWords;
  EXPECT_EQ(HintedPlace::Words(hint).value_or("").Utf8(), words);
  EXPECT_TRUE(game_.Shows(String(words))) << game_.Describe();

  PlaceFromTheList(MODEL::CAPSULE_TOYS);
  EXPECT_EQ(Cursor(), place.marked);
  game_.Press(platform::Key::Return);
  // The hint is done as the shop stands, and its bar fades out over the frames that follow.
  constexpr int kIntoTheFade = 5;
  game_.Run(kIntoTheFade);
  EXPECT_EQ(Building().At(place.marked).chip_tenantId, MODEL::CAPSULE_TOYS);
  EXPECT_TRUE(game_.Shows(String(words))) << "the going hint keeps its words";
}

// Two newcomers' stores in the third month, in each language at its window: on 1F the
// Greengrocer at 7, the Bakery on the left stairs at 8 and the Corner Shop on the right stairs at
// 15, on 2F the Goldfish right of the Rest Area at 12; the view shows the whole store, its left
// end at the view's and its ground floor high enough that 3F lies under the Fun tab's first row.
// The hints for the letters, the Toy Capsule and the hearts stand. The Toy Capsule is the Fun tab's
// first row, which the tab opens with highlighted, so one tap takes it in hand; the player taps it
// twice, as the other rows ask, and the second tap comes down on the store where the row was, on 3F
// above the Goldfish.
struct PlayersWindow {
  const char* name;
  play::Language language;
  int width;
  int height;
};

void PrintTo(const PlayersWindow& window, std::ostream* out) { *out << window.name; }

class HintedPlaceChosenTwiceTest : public testing::TestWithParam<PlayersWindow> {
 protected:
  static constexpr int kToyCapsuleRow = 11;
  static constexpr int kLettersGoalRow = 17;
  static constexpr int kKeepHeartsRow = 36;
  static constexpr Address kLeftOfTheGreengrocer = OnFloor(6, k1F);
  static constexpr int kZoom = 61;     // the whole store across a wide window
  static constexpr int kViewEdge = 2;  // display units from the view's left edge to the store's
  // Display units from the view's top to the ground floor's, which puts 3F under the row.
  static constexpr int kGroundFloorTop = 73;
  static constexpr int kSettle = 20;
  static constexpr int kBarFrames = 60;
  static constexpr int kVisitorsFrames = 300;

  void SetUp() override {
    player_.StartNewGame("Sakura");
    BuildAt(MODEL::GREENGROCER, OnFloor(7, k1F));
    BuildAt(MODEL::BAKERY, OnFloor(8, k1F));
    BuildAt(MODEL::GOLDFISH, OnFloor(12, k2F));
    BuildAt(MODEL::GENERAL_STORE, OnFloor(15, k1F));
    player_.ReadOnTo();
    Store().flg_eventAct |=
        PlayerData::EVENT_ACT_INIT_BUILD | PlayerData::EVENT_ACT_INIT_BUILD_MENU;
    Store().flg_eventAct2 |= PlayerData::EVENT_ACT2_CHANGE_T;
    Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;  // the hints stay as set here
    ShowTheHints();
    // The visitors that the third month brings come first, with their talks, and the view's flight
    // to the special floor that the Greengrocer and the Bakery make.
    player_.Run(kVisitorsFrames);
    player_.WatchUntil([] { return SelectForm::GetState() == MainState::MAIN; }, "the flight",
                       play::Driver::kPatienceFrames);
    LookAtTheWholeStore();
  }

  void BuildAt(int modelId, Address origin) {
    ChipModelData& model = Data::chipModelData()[modelId];
    Store().chipModel_find[modelId] = true;
    if (AppData::GetTotalBuildable(modelId) == 0) ++model.additionBuildTotal;
    App().AddMoney(Placement::GetTenantCost(model, origin.y));
    ASSERT_TRUE(StoreCommands::Build(model, origin, 0).WasDone()) << model.name_.Utf8();
    player_.Run(kSettle);
    player_.ReadOnTo();
  }

  static void ShowTheHints() {
    ASSERT_EQ(Data::tutorialData()[kToyCapsuleRow].placedModel_, MODEL::CAPSULE_TOYS);
    for (TutorialData& hint : Data::tutorialData()) hint.tutorialState_ = TutorialData::COMPLETE;
    InfoBarController::GetInstance().Reset();
    for (const int row : {kLettersGoalRow, kToyCapsuleRow, kKeepHeartsRow}) {
      Data::tutorialData()[row].tutorialState_ = TutorialData::EXCUTING;
      InfoBarController::GetInstance().AddTutorial(row);
    }
  }

  void LookAtTheWholeStore() {
    SelectForm::selectForm_->SetScale(kZoom);
    Building().UpdateDispPos();
    const Pixel corner = Building().At(kLeftOfTheGreengrocer).disp_pos;
    const Pixel camera = Camera::getCurrentCameraPosition();
    Camera::GetInstance().SetCameraPosition(camera.x + kViewEdge - corner.x,
                                            camera.y + kGroundFloorTop - corner.y);
    player_.Run(kBarFrames);
  }

  // Opens the Fun tab and gives where its first row, the Toy Capsule, lies.
  play::NewPlayer::Point OpenTheFunTab() {
    player_.OpenMenu(MainMenuBar::BUILD, "SubFormBuildWindowSub");
    player_.Choose(FormTexts::LT(" 娯楽").Trim());
    return Deref(player_.FindText(Data::chipModelData()[MODEL::CAPSULE_TOYS].name_));
  }

  Address CellUnder(play::NewPlayer::Point at) const {
    const SelectForm& screen = *SelectForm::selectForm_;
    return Building().GetAddressFromScreen(screen.ToDisplayUnits(static_cast<int>(at.x)),
                                           screen.ToDisplayUnits(static_cast<int>(at.y)));
  }

  void TapAt(play::NewPlayer::Point at) {
    player_.MouseDown(at);
    player_.MouseUp();
  }

  play::NewPlayer player_{
      {.language = GetParam().language, .width = GetParam().width, .height = GetParam().height}};
};

TEST_P(HintedPlaceChosenTwiceTest, TheSecondTapOnTheRowLeavesTheHintsSpotMarked) {
  constexpr int kPlayersPace = 20;  // frames between the taps, about 0.7 s
  constexpr int kLaterStill = 60;   // frames, about 2 s: a tap meant for the store
  const ChipModelData& model = Data::chipModelData()[MODEL::CAPSULE_TOYS];
  const play::NewPlayer::Point row = OpenTheFunTab();
  TapAt(row);
  ASSERT_EQ(SelectForm::GetState(), MainState::BUILD) << player_.Describe();
  ASSERT_EQ(Cursor(), kLeftOfTheGreengrocer) << "placing starts where the hint says";
  const Address underTheRow = CellUnder(row);
  ASSERT_NE(underTheRow, kLeftOfTheGreengrocer);
  ASSERT_TRUE(Building().At(underTheRow).flg_build) << "the second tap falls where it could mark";

  player_.Run(kPlayersPace);
  TapAt(row);
  player_.Run(kSettle);
  EXPECT_EQ(SelectForm::selectForm_->target_address, kLeftOfTheGreengrocer);
  EXPECT_EQ(Cursor(), kLeftOfTheGreengrocer);
  EXPECT_TRUE(player_.Shows(String::ValueOf(Placement::GetTenantCost(model, OFF_GFLOOR))))
      << "the price on 1F\n"
      << player_.Describe();

  player_.Run(kLaterStill);
  TapAt(row);
  player_.Run(kSettle);
  EXPECT_EQ(SelectForm::selectForm_->target_address, underTheRow) << "a tap at rest marks there";
}

// The ghost of the shop in hand blinks at the spot that the hint marks, shown for 15 frames and
// hidden for 15, from the first frames of the mode, before the pointer has moved: the opening's
// first four shops, each at its hint's place in the store that the hints before it leave.
struct GhostCase {
  const char* name;
  int model;
  Place place;
  int anchor;
  std::optional<int> builtFirst;  // the shop that the hint names the place by, on the left stairs
};

const GhostCase kGhosts[] = {
    {"Bakery", MODEL::BAKERY, Place::LEFT_STAIRS, 0, std::nullopt},
    {"Greengrocer", MODEL::GREENGROCER, Place::LEFT_OF, MODEL::BAKERY, MODEL::BAKERY},
    {"Goldfish", MODEL::GOLDFISH, Place::RIGHT_OF, MODEL::BENCH, std::nullopt},
    {"CornerShop", MODEL::GENERAL_STORE, Place::RIGHT_STAIRS, 0, std::nullopt},
};

class GhostBlinkTest : public HintedPlaceSteps, public testing::WithParamInterface<GhostCase> {
 protected:
  static float ToUnits(int display) { return display * SelectForm::selectForm_->scale_ / 100.0f; }

  // Whether this frame names a ghost over the cells of the model at the spot.
  bool ShowsTheGhostAt(Address spot, const ChipModelData& model) const {
    const int left = Building().At(spot).disp_pos.x;
    const float from = ToUnits(left);
    const float to = ToUnits(left + model.size_yoko_ * CELL_W);
    const std::vector<play::Driver::Point> ghosts = game_.FindPictures("ghost");
    return std::ranges::any_of(
        ghosts, [&](const play::Driver::Point& ghost) { return ghost.x > from && ghost.x < to; });
  }
};

TEST_P(GhostBlinkTest, TheMarkedSpotShowsTheGhostHalfTheFrames) {
  constexpr int kCountedFrames = 60;  // two blinks
  constexpr Address kLeftStairs = OnFloor(8, k1F);
  const GhostCase& ghost = GetParam();
  if (ghost.builtFirst) BuildAt(*ghost.builtFirst, kLeftStairs);
  ShowTheHint({ghost.name, ghost.model, ghost.place, ghost.anchor, std::nullopt});
  PlaceFromTheList(ghost.model);
  ASSERT_EQ(SelectForm::GetState(), MainState::BUILD) << game_.Describe();
  const Address spot = Cursor();
  const ChipModelData& model = Data::chipModelData()[ghost.model];
  ASSERT_TRUE(Placement::ChPutTenant(model, spot, false)) << "the marked spot takes the shop";

  int shown = 0;
  for (int frame = 0; frame < kCountedFrames; ++frame) {
    game_.Run();
    if (ShowsTheGhostAt(spot, model)) ++shown;
  }
  EXPECT_EQ(shown, kCountedFrames / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Players, HintedPlaceChosenTwiceTest,
    testing::Values(PlayersWindow{"English", play::Language::English, 1600, 900},
                    PlayersWindow{"Japanese", play::Language::Japanese, 1280, 720}),
    [](const testing::TestParamInfo<PlayersWindow>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Hints, HintedPlaceBesideAFullSideTest, testing::ValuesIn(kFullSides),
                         [](const testing::TestParamInfo<FullSideCase>& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Shops, GhostBlinkTest, testing::ValuesIn(kGhosts),
                         [](const testing::TestParamInfo<GhostCase>& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Hints, HintedPlaceTest, testing::ValuesIn(kHints),
                         [](const testing::TestParamInfo<HintCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
