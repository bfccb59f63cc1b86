// A newcomer does what the opening hints say, where they say it, by the mouse: builds, levels up,
// answers letters, hands over the hearts that letters ask for, buys from the broker and applies for
// the first rank, and the store takes each shop at once. Newcomers take the hints on the bar in
// their own order, and buy the broker's Cafe as soon as they can, or once the Lamp Shop's hint has
// come up. Whatever the order, from the first hint to the first rank there is always a hint up, the
// rank comes within the first game year, each shop that a hint places is one that shoppers reach,
// and the money neither runs short of what a hint asks nor falls below nothing when a month's
// running costs come. Each order prints the pace it kept, with the takings of each month.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <ranges>
#include <regex>
#include <set>
#include <span>

#include "framework/language/language.h"
#include "game/building/tenant_map.h"
#include "game/core/data/data.h"
#include "game/core/data/depart_ranking_data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/menu_data.h"
#include "game/core/data/questionnaire_data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/main/hinted_place.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/define.h"
#include "game/store/placement.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/script_event.h"
#include "game/store/tenant_data.h"
#include "res/models.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::NewPlayer;
using namespace play::windows;

constexpr int kMonth = CElapsedTime::MONTH_FRAME;
// A newcomer who reads and thinks leaves the store under windows much of the time, and reaches the
// fourth to the sixth game month in a first half-hour of play: the hints should lead to the first
// rank by then, and never leave the store owing when a month's running costs come. Most newcomers
// who follow the hints reach it in the fourth month; the shoppers' chance moves the takings of a
// month by half, and a cloudy fourth month under 330G, whatever the newcomer does, puts the rank in
// the fifth. A newcomer who takes the same steps a few frames later meets other shoppers, and a
// cloudy third month as well as a cloudy fourth (458G and 543G where the same steps made 548G and
// 575G) puts it in the sixth, which is still within the half-hour. Over twenty seeds and orders
// tried, one took the sixth, one the fifth and the others the fourth, with or without the detours.
constexpr int kMostMonthsToTheFirstRank = 6;
// The frames run on while windows cover the store, so the newcomer plays for longer than that.
constexpr int kMostFramesOfPlay = 12 * kMonth;
constexpr int kLeastMoney = 0;
// A newcomer with no hint to follow for longer than a week of the game is lost.
constexpr int kMostFramesWithoutAHint = 600;
// A hint that starts slides in at once, unless a bar stands in the way, one fades to make room or
// a window of the store's own is on its way.
constexpr int kMostFramesWithAHintUnseen = 60;
// A newcomer who has only to save, for much longer than a month of the game (80 s of play), is
// bored: the hints that raise the takings come before the long saves. The Corner Shop's save comes
// in the second week, while the first month's takings are still small, and stands up to five weeks
// over the seeds tried; the Cafe's save after a cloudy month stands up to seven. A newcomer who
// builds what the letters ask spends what the saves count on, so for that one the saves stand as
// long as the spending holds them back.
constexpr int kMostTicksForASavingHint = CElapsedTime::MONTH_FRAME * 2;

// Where a placing hint sends the shop: onto the leftmost or the rightmost cell of a landmark that
// it names, or just left or right of it, or onto either end of a floor that it names. A wide shop
// runs right from the cell tapped.
enum class Where { OnLeftmost, OnRightmost, LeftOf, RightOf, LeftEndOfFloor, RightEndOfFloor };
struct PlacingHint {
  int row;  // of the hint table
  const char* tab;
  int model;
  Where where;
  int landmark = -1;  // the model that the hint names
  int floor = 0;      // above the ground, from 1, where the hint names a floor
};
constexpr int kStairs = ChipModelData::ID_BUILDING_STAIR;
constexpr int kLevelUpRow = 4;
// The hints that ask for a level, and the shop that each names.
struct LevelUpHint {
  int row;
  int model;
};
constexpr LevelUpHint kLevelUpHints[] = {{kLevelUpRow, MODEL::BAKERY},
                                         {34, MODEL::GREENGROCER},
                                         {35, MODEL::GENERAL_STORE},
                                         {37, MODEL::BAKERY},
                                         {38, MODEL::GREENGROCER}};
constexpr int kBrokerRow = 8;
constexpr int kRankRow = 9;
constexpr int kSavingRow = 10;
constexpr int kCafeRow = 18;
constexpr int kToyCapsuleRow = 11;
// The hints that a newcomer follows by claiming letters, the first of which asks for one claim.
constexpr int kClaimOneRow = 6;
constexpr int kLetterRows[] = {kClaimOneRow, 17, 32, 33};
// Once the hints' shops stand, those that say what the rank still needs: levels for the takings,
// which also come while the store saves for the Cafe, and shops of any kind. The takings' hint
// names the shop whose levels raise them most, the Bakery: over eight seeds, levelling it with
// every point from the second month took the third month's takings from 583G to 969G on average,
// where the Greengrocer's levels took them to 747G and the lowest shop's first to 674G. While the
// points do not pay its level, another hint says to save them. The takings' hint asks for levels
// while the points last, goes as they no longer pay one, and comes again once they do.
constexpr int kTakingsRow = 28;
constexpr int kTakingsAgainRow = 45;
constexpr int kTakingsRows[] = {kTakingsRow, kTakingsAgainRow};
constexpr int kTakingsShop = MODEL::BAKERY;
constexpr int kMoreShopsRows[] = {29, 30, 31};
// The shops that the first rank leaves for the next, whose hints come once it is reached; the Lamp
// Shop's come before the Cafe too, where the money allows it first, and go as the Cafe is bought.
constexpr int kLampShopAfterTheRankRow = 42;
constexpr int kAfterTheFirstRankRows[] = {13, 14, 15, 16, 24, 25, 26, 27, kLampShopAfterTheRankRow,
                                          43};
constexpr int kLampShopRow = 12;
constexpr int kLampShopRows[] = {kLampShopRow, 23};
// The Stationer's hints, to place it and to save for it, which wait for the Lamp Shop.
constexpr int kStationerRow = 13;
constexpr int kStationerRows[] = {kStationerRow, 24};
constexpr PlacingHint kPlacingHints[] = {
    {0, play::kFoodTab, MODEL::BAKERY, Where::OnLeftmost, kStairs},
    {1, play::kFoodTab, MODEL::GREENGROCER, Where::LeftOf, MODEL::BAKERY},
    {2, play::kFunTab, MODEL::GOLDFISH, Where::RightOf, MODEL::BENCH},
    {3, play::kLifeTab, MODEL::GENERAL_STORE, Where::OnRightmost, kStairs},
    {7, play::kFacilitiesTab, MODEL::RESTROOM, Where::RightOf, MODEL::ATM},
    {kCafeRow, play::kFoodTab, MODEL::CAFE, Where::RightOf, MODEL::GOLDFISH},
    {kToyCapsuleRow, play::kFunTab, MODEL::CAPSULE_TOYS, Where::LeftOf, MODEL::GREENGROCER},
    {kLampShopRow, play::kFoodTab, MODEL::LAMP_SHOP, Where::LeftOf, MODEL::LOCKERS},
    {kStationerRow, play::kLifeTab, MODEL::STATIONER, Where::RightOf, MODEL::LOCKERS},
    {.row = 14,
     .tab = play::kFacilitiesTab,
     .model = MODEL::VENDING,
     .where = Where::RightEndOfFloor,
     .floor = 1},
    {15, play::kLifeTab, MODEL::T_SHIRTS, Where::RightOf, MODEL::CAFE},
    {16, play::kFunTab, MODEL::CAPSULE_TOYS, Where::LeftOf, MODEL::LAMP_SHOP},
    {kLampShopAfterTheRankRow, play::kFoodTab, MODEL::LAMP_SHOP, Where::LeftOf, MODEL::LOCKERS},
};
constexpr int kMostMonthsForTheGoals = 3;
// The hints of the letters that ask for hearts: to hand them over, before the broker has come, and
// to buy his Cafe first, once he has.
constexpr int kGiveHeartsRow = 36;
constexpr int kCafeBeforeTheHeartsRow = 41;
constexpr int kHeartLetterRows[] = {kGiveHeartsRow, kCafeBeforeTheHeartsRow};
// The hint that says, before the broker comes, who sells the Cafe and when.
constexpr int kCafesComingRow = 47;
// The hints that say to save the Cafe's hearts: once the broker has come, and before.
constexpr int kHeartsBeforeTheBrokerRow = 49;
constexpr int kHeartsSavingRows[] = {kSavingRow, kHeartsBeforeTheBrokerRow};
// The hints to save points while they do not pay the Bakery's next level: before the takings'
// hint came, after its first level and after its second.
constexpr int kPointsRows[] = {39, 44, 46};

// A hint that says what to save for, while the money is short of what the placing hint after it
// waits for.
struct SavingHint {
  int row;
  int placingRow;
};
constexpr SavingHint kSavingHints[] = {{19, 3},
                                       {20, 7},
                                       {21, kCafeRow},
                                       {22, kToyCapsuleRow},
                                       {23, kLampShopRow},
                                       {24, kStationerRow},
                                       {25, 14},
                                       {26, 15},
                                       {27, 16},
                                       {43, kLampShopAfterTheRankRow}};

bool IsOneOf(int row, std::span<const int> rows) { return std::ranges::count(rows, row) > 0; }

// The hints that only advise: a sum to save, or hearts to keep. The others name something to do.
bool IsAdvice(int row) {
  const bool saves = std::ranges::count(kSavingHints, row, &SavingHint::row) > 0;
  const bool keepsHearts = row == kCafeBeforeTheHeartsRow;
  const bool waits = IsOneOf(row, kHeartsSavingRows) || row == kCafesComingRow;
  return saves || keepsHearts || waits || IsOneOf(row, kPointsRows);
}

std::string Lower(const String& text) {
  std::string lower = text.Utf8();
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsOf(const Tenant& cell, int model) {
  return cell.flg_exist && (cell.chip_tenantId == model || cell.chip_stepId == model);
}

// Cells are listed floor by floor from the lowest, and along each floor from the left.
Address Leftmost(int model) {
  for (const Tenant& cell : Building().Cells()) {
    if (IsOf(cell, model)) return {cell.house_number, cell.floor};
  }
  throw std::runtime_error("no landmark");
}

Address Rightmost(int model) {
  std::optional<Address> found;
  for (const Tenant& cell : Building().Cells()) {
    if (!IsOf(cell, model)) continue;
    if (found && cell.floor != found->y) break;
    found = Address{cell.house_number, cell.floor};
  }
  if (!found) throw std::runtime_error("no landmark");
  return *found;
}

// The end of the floor's built cells, which the floor's sign names.
Address EndOfFloor(int floor, bool rightEnd) {
  std::optional<Address> found;
  for (const Tenant& cell : Building().Cells()) {
    const bool onFloor = cell.floor == OFF_GFLOOR + floor - 1;
    if (!onFloor || !Building().IsBuilt(cell.house_number, cell.floor)) continue;
    if (!found || rightEnd) found = Address{cell.house_number, cell.floor};
  }
  if (!found) throw std::runtime_error("no such floor");
  return *found;
}

Address SiteOf(const PlacingHint& hint) {
  switch (hint.where) {
    case Where::OnLeftmost:
      return Leftmost(hint.landmark);
    case Where::OnRightmost:
      return Rightmost(hint.landmark);
    case Where::LeftOf:
      return {Leftmost(hint.landmark).x - 1, Leftmost(hint.landmark).y};
    case Where::RightOf: {
      const Address origin = Leftmost(hint.landmark);
      return {origin.x + Data::chipModelData()[hint.landmark].size_yoko_, origin.y};
    }
    case Where::LeftEndOfFloor:
      return EndOfFloor(hint.floor, /*rightEnd=*/false);
    case Where::RightEndOfFloor:
      return EndOfFloor(hint.floor, /*rightEnd=*/true);
  }
  throw std::logic_error("no such place");
}

String Hint(int row) { return Data::tutorialData()[row].text_; }

bool IsMet(int row) { return Data::tutorialData()[row].tutorialState_ == TutorialData::COMPLETE; }

bool IsUp(int row) { return Data::tutorialData()[row].tutorialState_ == TutorialData::EXCUTING; }

bool HasCome(int row) {
  return Data::tutorialData()[row].tutorialState_ != TutorialData::NOT_EXECUTE;
}

// The sums of money that a hint names, as "800G".
std::vector<int> AmountsNamed(const String& text) {
  static const std::regex amount("([0-9]+)G");
  const std::string words = text.Utf8();
  std::vector<int> amounts;
  for (auto found = std::sregex_iterator(words.begin(), words.end(), amount);
       found != std::sregex_iterator(); ++found) {
    amounts.push_back(std::stoi((*found)[1]));
  }
  return amounts;
}

// The sum that a saving hint asks the player to have: the largest it names, the other being the
// price of the shop.
int SumToSave(const SavingHint& hint) {
  const std::vector<int> amounts = AmountsNamed(Hint(hint.row));
  if (amounts.empty()) throw std::runtime_error("a saving hint that names no sum");
  return std::ranges::max(amounts);
}

// Each explanation of why a place was refused, as the bar under the store shows it.
class RefusalLog {
 public:
  void Watch() {
    const TenantMap& map = TenantMap::GetInstance();
    if (map.underExplain_cnt > lastCount_) refusals_.push_back(map.underExplain_str.Utf8());
    lastCount_ = map.underExplain_cnt;
  }
  const std::vector<std::string>& Refusals() const { return refusals_; }

 private:
  int lastCount_ = 0;
  std::vector<std::string> refusals_;
};

void ExpectNamed(int row, const String& what) {
  EXPECT_NE(Lower(Hint(row)).find(Lower(what)), std::string::npos) << what.Utf8();
}

// A hint is done as soon as what it asks holds, whether the store runs, a mode waits for a tap or a
// window stands over the store, and its bar then fades, or goes at once where it was out of sight:
// a done hint stands at most about a second on the main screen.
constexpr int kMostFramesForADoneHintToStand = 30;
// The full scans of the events come every 150 steps of the running store, which stands still
// while a window covers it; the letters that they bring may take that long.
constexpr int kStepsBetweenFullScans = 150;
// Hints start in any frame in which the store is on top, so a hint that says what to save for goes
// as soon as the money is there and the hint that it waits for comes.
constexpr int kMostRunningFramesForASavingHintToGo = kMostFramesForADoneHintToStand;

bool StoreRuns(const NewPlayer& player) {
  return player.IsOnTop("SelectForm") && SelectForm::GetState() == MainState::MAIN;
}

// A hint waits to come in while a window of the store's own is on its way, as the new special
// floor's is, so that the window does not come over what the player does as he follows it.
bool HintsMayComeIn(const NewPlayer& player) {
  return StoreRuns(player) && !Deref(SelectForm::selectForm_).HasAWindowOnItsWay();
}

// The frames are counted while the main screen is on top, with a bound on all frames for the
// windows that come meanwhile.
void WaitForTheHintToGo(NewPlayer& player, int row) {
  constexpr int kMostFramesWithTheWindows = 10 * kMostFramesForADoneHintToStand;
  int framesOnTop = 0;
  const auto isGoneOrLate = [&] {
    if (player.IsOnTop("SelectForm")) ++framesOnTop;
    const bool gone = !player.Shows(Hint(row)) && IsMet(row);
    return gone || framesOnTop > kMostFramesForADoneHintToStand;
  };
  player.WatchUntil(isGoneOrLate, "the hint gone", kMostFramesWithTheWindows);
  EXPECT_FALSE(player.Shows(Hint(row))) << "still up after " << framesOnTop << " frames";
  EXPECT_TRUE(IsMet(row)) << "not done after " << framesOnTop << " frames";
}

constexpr int kActionsButton = MainMenuBar::ACTION;
// The actions button has no caption: a hint names it by its picture.
String ActionsButtonAsSeen() { return fw::Language::English() ? "megaphone" : "メガホン"; }
constexpr int kLettersButton = MainMenuBar::REQUESTS;

// A letter whose wish is granted, which the list offers to claim; those that ask to be handed money
// or hearts are not claimed but paid.
bool CanClaimALetter() { return QuestionnaireManager::GetInstance().HasMetRequestToClaim(); }

bool AsksForHearts(const QuestionnaireData& letter) {
  return letter.complete_type_ == QuestionnaireData::COMPLETE_TYPE_HEART;
}

bool AsksForMoney(const QuestionnaireData& letter) {
  return letter.complete_type_ == QuestionnaireData::COMPLETE_TYPE_MONEY;
}

bool IsOpen(const std::function<bool(const QuestionnaireData&)>& asks) {
  const auto& lists = QuestionnaireManager::GetInstance().available_questionnaire_l;
  return std::ranges::any_of(lists | std::views::join,
                             [&](const QuestionnaireData* letter) { return asks(*letter); });
}

// A letter that asks for hearts that the store has, whose Give button is the only one in the list:
// those that ask for money have the same button.
bool CanHandHeartsOver() {
  const auto affordable = [](const QuestionnaireData& letter) {
    return AsksForHearts(letter) && App().CheckHeart(letter.complete_value_);
  };
  return IsOpen(affordable) && !IsOpen(AsksForMoney);
}

// Hands over the hearts that each letter on the list asks for, with the button on its row.
void HandHeartsOver(NewPlayer& player) {
  constexpr int kMostLetters = 4;
  for (int given = 0; given < kMostLetters && CanHandHeartsOver(); ++given) {
    player.Choose("渡す");
    player.ReadOnTo("SubFormMessageWindowSub");
    player.Choose("はい");
    player.ReadOnTo("SubFormQuestionnaireSub");
  }
}

// Opens the list to hand over the hearts that letters ask for, and claims nothing meanwhile.
void GiveHearts(NewPlayer& player) {
  player.OpenMenu(kLettersButton, "SubFormQuestionnaireSub");
  HandHeartsOver(player);
  player.Escape();
  player.ReadOnTo();
}

// Claims each letter that the list offers, with the button on its row, and hands hearts to those
// that ask for them where the newcomer gives at the first Give button.
void ClaimLetters(NewPlayer& player, bool givesHearts) {
  player.OpenMenu(kLettersButton, "SubFormQuestionnaireSub");
  const int claimable = QuestionnaireManager::GetInstance().GetTotalCompleteableQuest();
  for (int claimed = 0; claimed < claimable && player.Shows("うけとる"); ++claimed) {
    if (givesHearts) HandHeartsOver(player);
    player.Choose("うけとる");
    player.ReadOnTo("SubFormQuestionnaireSub");
  }
  if (givesHearts) HandHeartsOver(player);
  player.Escape();
  player.ReadOnTo();
}

bool StandsWhereItSays(const PlacingHint& hint) {
  return Building().At(SiteOf(hint)).chip_tenantId == hint.model;
}

const SavingHint* SavingHintFor(int placingRow) {
  const auto found = std::ranges::find(kSavingHints, placingRow, &SavingHint::placingRow);
  return found == std::ranges::end(kSavingHints) ? nullptr : &*found;
}

// What the hint that said what to save for names, the shop costs where the hint puts it.
void ExpectTheSavingHintNamesThePrice(const PlacingHint& hint, Address site) {
  const SavingHint* saving = SavingHintFor(hint.row);
  if (!saving) return;
  const ChipModelData& model = Data::chipModelData()[hint.model];
  ExpectNamed(saving->row, model.name_);
  const std::vector<int> amounts = AmountsNamed(Hint(saving->row));
  EXPECT_EQ(std::ranges::count(amounts, Placement::GetTenantCost(model, site.y)), 1)
      << Hint(saving->row).Utf8() << " for a price of " << Placement::GetTenantCost(model, site.y)
      << "G";
}

void FollowPlacingHint(NewPlayer& player, const PlacingHint& hint) {
  SCOPED_TRACE(Hint(hint.row).Utf8());
  const String& name = Data::chipModelData()[hint.model].name_;
  ExpectNamed(hint.row, name);
  ExpectNamed(hint.row, game::FormTexts::LT(hint.tab).Trim());
  if (hint.landmark >= 0) ExpectNamed(hint.row, Data::chipModelData()[hint.landmark].name_);
  if (hint.floor > 0) ExpectNamed(hint.row, String::ValueOf(hint.floor) + "F");
  const Address site = SiteOf(hint);
  ExpectTheSavingHintNamesThePrice(hint, site);
  player.PickFromBuildMenu(hint.tab, name);
  player.PlaceAt(site);
  EXPECT_EQ(Building().At(site).chip_tenantId, hint.model);
  EXPECT_TRUE(Building().At(site).ch_movingGround) << "shoppers do not reach it";
  player.LeaveMode();
  WaitForTheHintToGo(player, hint.row);
}

void LevelUp(NewPlayer& player, Address shop) {
  const int level = Deref(OriginAt(shop)->tenantData).tenant_lv;
  // A window that comes up between the taps takes them: the newcomer reads it and taps again.
  constexpr int kMostTries = 6;
  for (int tries = 0; !player.IsOnTop(kShopWindow); ++tries) {
    if (tries == kMostTries) throw std::runtime_error("the shop never opened");
    player.ReadOnTo();
    player.TapCell(shop);
    if (!player.IsOnTop("SelectForm")) continue;
    player.TapCell(shop);
  }
  // A talk may come over each window, as the first ticket that a level brings is explained.
  player.Choose("レベルアップ");
  player.ReadOnTo("SubFormLevelUpSub");
  player.Choose("次へ");
  // The points of the new level can wait: the hint asks for the level alone.
  player.ReadOnTo("SubFormLevelUpBonusSub");
  player.Choose("決定");
  player.ReadOnTo("SubFormMessageWindowSub");
  player.Choose("はい");
  player.ReadOnTo(kShopWindow);
  EXPECT_GT(Deref(OriginAt(shop)->tenantData).tenant_lv, level);
  player.Escape();
  player.ReadOnTo();
}

bool PointsPayTheNextLevel(Address shop) {
  return App().GetDPoint() >= Deref(OriginAt(shop)->tenantData).GetRequireDPoint();
}

// A shop still being built offers no Level Up: the newcomer leaves it until it opens.
bool HasOpened(Address shop) { return Deref(OriginAt(shop)).construction_cnt < 1; }

const LevelUpHint* LevelUpHintOf(int row) {
  const auto found = std::ranges::find(kLevelUpHints, row, &LevelUpHint::row);
  return found == std::ranges::end(kLevelUpHints) ? nullptr : &*found;
}

// Where the store has several of the shop that the hint names, the newcomer takes the first built.
void FollowLevelUpHint(NewPlayer& player, const LevelUpHint& hint) {
  SCOPED_TRACE(Hint(hint.row).Utf8());
  ExpectNamed(hint.row, Data::chipModelData()[hint.model].name_);
  LevelUp(player, Leftmost(hint.model));
  WaitForTheHintToGo(player, hint.row);
}

// The letters may not yet give all that the hint asks: it stays up until later ones do.
void FollowLetterHint(NewPlayer& player, int row, bool givesHearts) {
  SCOPED_TRACE(Hint(row).Utf8());
  ClaimLetters(player, givesHearts);
  player.Run(kStepsBetweenFullScans);
  if (IsMet(row)) WaitForTheHintToGo(player, row);
}

// "Letters, Give all heart letters": the hint goes once no letter asks for hearts any more.
void FollowGivingHint(NewPlayer& player) {
  SCOPED_TRACE(Hint(kGiveHeartsRow).Utf8());
  ExpectNamed(kGiveHeartsRow, FormTexts::LT("渡す"));
  GiveHearts(player);
  if (!IsOpen(AsksForHearts)) WaitForTheHintToGo(player, kGiveHeartsRow);
}

const ChipModelData& TheCafe() { return Data::chipModelData()[MODEL::CAFE]; }

bool IsTheCafeBought() { return Store().chipModel_find[MODEL::CAFE]; }

// The broker has a Cafe on his list until the store owns one, for hearts alone.
bool CanBuyTheCafe() {
  const bool offered =
      Store().menu_find[MenuData::ID_MERCHANT] && !Store().chipModel_find[MODEL::CAFE];
  return offered && App().CheckHeart(TheCafe().buy_price_);
}

void BuyTheCafe(NewPlayer& player) {
  SCOPED_TRACE("the broker's Cafe");
  if (IsUp(kBrokerRow)) ExpectNamed(kBrokerRow, ActionsButtonAsSeen());
  player.OpenMenu(kActionsButton, "SubFormMenuActionSub");
  player.Choose(Data::menuData()[MenuData::ID_MERCHANT].titleName_);
  player.ReadOnTo("SubFormMerchantShopSub");
  player.Choose(TheCafe().name_);
  player.WaitForTopScreen("SubFormTenantBuySub");
  EXPECT_FALSE(IsMet(kBrokerRow)) << "done before the purchase";
  EXPECT_FALSE(player.Shows(Hint(kCafeRow))) << "where to build it, before it is bought";
  player.Choose("購入");
  player.ReadOnTo("SubFormMerchantShopSub");
  player.Escape();
  player.ReadOnTo();
  // Bought is done for the hints that ask for it, though it is not built yet.
  for (const int row : {kBrokerRow, kSavingRow}) {
    if (Data::tutorialData()[row].tutorialState_ != TutorialData::NOT_EXECUTE) {
      WaitForTheHintToGo(player, row);
    }
  }
}

// The first rank's goals as the store stands now: the best month's takings, counting the running
// one, the shops, the letters granted, and whether the shop that the rank asks for stands.
std::array<bool, 4> FirstRanksGoalsHeld() {
  const DepartRankingData& goals = Data::departRankingData()[0];
  const auto held = [&](int index) {
    const int kind = goals.GetConditionType(index);
    const PlayerData& store = Store();
    int64_t measured = 0;
    if (kind == DepartRankingData::CONDITION_SALES) {
      const int64_t thisMonth = store.GetMonthIncome(PlayerData::REPORT_TENANT);
      measured = std::max<int64_t>(store.depart_topMonthIncome, thisMonth);
    } else if (kind == DepartRankingData::CONDITION_TENANT_NUM) {
      measured = store.tenantData_v.Size();
    } else if (kind == DepartRankingData::CONDITION_QUEST_COMPLETE) {
      measured = store.questionnaire_finish_num;
    } else {
      throw std::logic_error("a goal of the first rank that the newcomer cannot read");
    }
    return measured >= goals.GetConditionValue(index);
  };
  return {held(0), held(1), held(2), Store().GetTenantNum(goals.condition_tenantId_) > 0};
}

void OpenRankUp(NewPlayer& player) {
  player.OpenMenu(kActionsButton, "SubFormMenuActionSub");
  player.Choose(Data::menuData()[MenuData::ID_RANKUP].titleName_);
  player.ReadOnTo(kRankUpWindow);
}

// The hint says to apply at 4 of 4 goals, which the actions menu counts each time it opens: the
// newcomer looks there once the store holds them all, not only when a new month counts them.
bool AreTheRanksGoalsMet() {
  const bool counted = std::ranges::all_of(Store().flg_rup, std::identity{});
  return counted || std::ranges::all_of(FirstRanksGoalsHeld(), std::identity{});
}

// The newcomer applies for the rank where the hint says, once the store meets the goals there.
void FollowRankHint(NewPlayer& player) {
  SCOPED_TRACE(Hint(kRankRow).Utf8());
  ExpectNamed(kRankRow, ActionsButtonAsSeen());
  OpenRankUp(player);
  player.Choose("申請する");
  player.ReadOnTo();
  WaitForTheHintToGo(player, kRankRow);
}

bool AsksToBuild(const QuestionnaireData& letter) {
  return letter.complete_type_ == QuestionnaireData::COMPLETE_TYPE_FACILITY &&
         letter.complete_condition_ == QuestionnaireData::COMPLETE_CONDITION_TENANTNUM;
}

bool IsInTheBuildList(const ChipModelData& model) {
  return Store().chipModel_find[model.id_] && AppData::GetTotalBuildable(model.id_) != 0;
}

// The saving hints keep about this much over a shop's price for the month's costs, and a newcomer
// who has read them keeps as much back when building a shop that no hint names.
constexpr int kKeptForTheMonthsCosts = 250;

std::optional<int> PriceWithTheCosts(const ChipModelData& model) {
  const std::optional<int> price = Placement::LowestCostOnOffer(model);
  if (!price) return std::nullopt;
  return *price + kKeptForTheMonthsCosts;
}

bool IsAShopModel(const ChipModelData& model) { return model.type_ == ChipModelData::TYPE_TENANT; }

// The cheapest shop that the build list offers at a price that the money pays with the costs.
const ChipModelData* CheapestShopOnOffer() {
  const ChipModelData* cheapest = nullptr;
  std::optional<int> lowest;
  for (const ChipModelData& model : Data::chipModelData()) {
    if (!IsAShopModel(model) || !IsInTheBuildList(model)) continue;
    const std::optional<int> price = PriceWithTheCosts(model);
    if (!price || !App().CheckMoney(*price) || (lowest && *price >= *lowest)) continue;
    cheapest = &model;
    lowest = price;
  }
  return cheapest;
}

// A shop that an open letter asks for, which the build list offers at a price the money pays.
const ChipModelData* ShopALetterAsksFor() {
  for (const auto& letters : QuestionnaireManager::GetInstance().available_questionnaire_l) {
    for (const QuestionnaireData* letter : letters) {
      if (!AsksToBuild(*letter)) continue;
      const ChipModelData& model = Data::chipModelData()[letter->tenantId_];
      const bool wanted = Store().GetTenantNum(model.id_) < letter->complete_value_;
      const std::optional<int> price = PriceWithTheCosts(model);
      const bool affordable = price && App().CheckMoney(*price);
      if (wanted && IsInTheBuildList(model) && affordable) return &model;
    }
  }
  return nullptr;
}

// The newcomer takes the spot that placing marks, where no hint names one.
void BuildAtTheMarkedSpot(NewPlayer& player, const ChipModelData& model) {
  SCOPED_TRACE(model.name_.Utf8() + " where placing marks it");
  player.PickFromBuildMenu(Define::BUILD_CATEGORY[model.category_], model.name_);
  const std::optional<Address> marked = SelectForm::selectForm_->target_address;
  if (!marked) throw std::runtime_error("placing marks no spot");
  player.PlaceAt(*marked);
  player.LeaveMode();
  EXPECT_EQ(Building().At(*marked).chip_tenantId, model.id_);
}

bool IsAShop(const TenantData& shop) {
  return IsAShopModel(Data::chipModelData()[shop.parent->chip_tenantId]);
}

// The shop of the lowest level whose next level the points pay for, once its building is done.
std::optional<Address> ShopToLevelUp() {
  const TenantData* lowest = nullptr;
  for (const auto& shop : Store().tenantData_v) {
    const bool built = shop->parent->construction_cnt < 1;
    const bool canRise = built && shop->tenant_lv < Define::TENANT_LV_MAX - 1 &&
                         App().GetDPoint() >= shop->GetRequireDPoint();
    if (!IsAShop(*shop) || !canRise) continue;
    if (!lowest || shop->tenant_lv < lowest->tenant_lv) lowest = shop.get();
  }
  if (!lowest) return std::nullopt;
  return Address{lowest->parent->house_number, lowest->parent->floor};
}

const PlacingHint* PlacingHintOf(int row) {
  const auto found = std::ranges::find(kPlacingHints, row, &PlacingHint::row);
  return found == std::ranges::end(kPlacingHints) ? nullptr : &*found;
}

bool IsLetterHint(int row) { return IsOneOf(row, kLetterRows); }

bool IsMoreShopsHint(int row) { return IsOneOf(row, kMoreShopsRows); }

bool IsTakingsHint(int row) { return IsOneOf(row, kTakingsRows); }

// Whether the newcomer can do what the hint on the bar asks now; the others say what to wait for.
bool CanFollow(int row) {
  if (PlacingHintOf(row)) return true;
  if (const LevelUpHint* levelling = LevelUpHintOf(row)) {
    const Address shop = Leftmost(levelling->model);
    return HasOpened(shop) && PointsPayTheNextLevel(shop);
  }
  if (IsLetterHint(row)) return CanClaimALetter();
  if (row == kGiveHeartsRow) return CanHandHeartsOver();
  if (row == kRankRow) return AreTheRanksGoalsMet();
  if (IsTakingsHint(row))
    return HasOpened(Leftmost(kTakingsShop)) && PointsPayTheNextLevel(Leftmost(kTakingsShop));
  if (IsMoreShopsHint(row)) return CheapestShopOnOffer() != nullptr;
  return false;
}

void Follow(NewPlayer& player, int row, bool givesHearts) {
  if (const PlacingHint* placing = PlacingHintOf(row)) {
    FollowPlacingHint(player, *placing);
  } else if (const LevelUpHint* levelling = LevelUpHintOf(row)) {
    FollowLevelUpHint(player, *levelling);
  } else if (IsLetterHint(row)) {
    FollowLetterHint(player, row, givesHearts);
  } else if (row == kGiveHeartsRow) {
    FollowGivingHint(player);
  } else if (row == kRankRow) {
    FollowRankHint(player);
  } else if (IsTakingsHint(row)) {
    // The takings of a month with the higher level show only as the month goes by. The newcomer
    // buys one level a visit and, while the hint stands, comes back for the next.
    SCOPED_TRACE(Hint(row).Utf8());
    ExpectNamed(row, Data::chipModelData()[kTakingsShop].name_);
    LevelUp(player, Leftmost(kTakingsShop));
  } else if (IsMoreShopsHint(row)) {
    BuildAtTheMarkedSpot(player, *CheapestShopOnOffer());
    player.Run(kStepsBetweenFullScans);
    if (IsMet(row)) WaitForTheHintToGo(player, row);
  }
}

// The hints up, in the order that they came.
class HintsUp {
 public:
  void Watch(int frame) {
    for (const TutorialData& hint : Data::tutorialData()) {
      const bool isUp = hint.tutorialState_ == TutorialData::EXCUTING;
      const bool wasUp = std::ranges::count(rows_, hint.id_) > 0;
      if (isUp && !wasUp) {
        rows_.push_back(hint.id_);
        cameAt_[hint.id_] = frame;
      }
      if (!isUp && wasUp) std::erase(rows_, hint.id_);
    }
  }
  // The frame in which the hint on that row last came up.
  int CameAt(int row) const { return cameAt_.at(row); }
  // Those of them on the bar that the newcomer can follow now.
  std::vector<int> ToFollow(const NewPlayer& player) const {
    std::vector<int> rows;
    for (const int row : rows_) {
      if (player.Shows(Hint(row)) && CanFollow(row)) rows.push_back(row);
    }
    return rows;
  }

 private:
  std::vector<int> rows_;
  std::map<int, int> cameAt_;
};

// Which of the hints that can be followed a newcomer takes first.
enum class Pick { Oldest, Newest, AtRandom };

class Newcomer {
 public:
  Newcomer(Pick pick, uint64_t seed) : pick_(pick), chance_(seed) {}

  int Choose(const std::vector<int>& rows) {
    switch (pick_) {
      case Pick::Oldest:
        return rows.front();
      case Pick::Newest:
        return rows.back();
      case Pick::AtRandom:
        return rows[std::uniform_int_distribution<size_t>(0, rows.size() - 1)(chance_)];
    }
    return rows.front();
  }

 private:
  Pick pick_;
  std::mt19937_64 chance_;
};

// The longest stretch of frames in which no hint was up, from the first hint on.
class HintGaps {
 public:
  void Watch(int frame) {
    const auto isUp = [](const TutorialData& hint) {
      return hint.tutorialState_ == TutorialData::EXCUTING;
    };
    const auto& hints = Data::tutorialData();
    if (std::ranges::any_of(hints, isUp)) {
      lastFrameWithAHint_ = frame;
    } else if (lastFrameWithAHint_) {
      longest_ = std::max(longest_, frame - *lastFrameWithAHint_);
    }
  }
  int Longest() const { return longest_; }

 private:
  std::optional<int> lastFrameWithAHint_;
  int longest_ = 0;
};

// A placing hint whose place lies past shops built beside the one it names shows other words.
bool ShowsTheHint(const NewPlayer& player, const TutorialData& hint) {
  const std::optional<String> words = HintedPlace::Words(hint);
  return player.Shows(hint.text_) || (words && player.Shows(*words));
}

// The longest stretch of frames with the store in view in which a hint was due and none was on the
// bar. Only a few hints stand at once and the others wait, but one of those due always stands.
class UnseenHints {
 public:
  void Watch(const NewPlayer& player) {
    const bool unseen = IsInView(player) && IsAHintDue() && !ShowsAHintUp(player);
    frames_ = unseen ? frames_ + 1 : 0;
    longest_ = std::max(longest_, frames_);
  }
  int Longest() const { return longest_; }

 private:
  // The month's report hides the bars while it stands in their column.
  static bool IsInView(const NewPlayer& player) {
    return HintsMayComeIn(player) && !Store().flg_middleWindow;
  }
  static bool IsAHintDue() {
    return std::ranges::any_of(Data::tutorialData(), [](const TutorialData& hint) {
      return hint.tutorialState_ == TutorialData::EXCUTING &&
             !ScriptEvent::CheckTerm(hint.endScript_);
    });
  }
  static bool ShowsAHintUp(const NewPlayer& player) {
    return std::ranges::any_of(Data::tutorialData(), [&](const TutorialData& hint) {
      return hint.tutorialState_ == TutorialData::EXCUTING && ShowsTheHint(player, hint);
    });
  }

  int frames_ = 0;
  int longest_ = 0;
};

// How strong a hint's claim is to a bar that shows its words: one up has a bar, one done may still
// have its bar fading, and one that has not come has none.
int ClaimToTheBar(const TutorialData& hint) {
  constexpr int kNone = 0;
  constexpr int kFading = 1;
  constexpr int kUp = 2;
  if (hint.tutorialState_ == TutorialData::EXCUTING) return kUp;
  return hint.tutorialState_ == TutorialData::COMPLETE ? kFading : kNone;
}

// Two hints may say the same words, as the Lamp Shop's before the Cafe and after the first rank:
// the words on the bar are a hint's own unless another that says them has a stronger claim.
bool ShowsItsOwnWords(const NewPlayer& player, const TutorialData& hint) {
  const auto claimsThemFirst = [&](const TutorialData& other) {
    const bool same = other.id_ != hint.id_ && other.text_ == hint.text_;
    return same && ClaimToTheBar(other) > ClaimToTheBar(hint);
  };
  const bool another = std::ranges::any_of(Data::tutorialData(), claimsThemFirst);
  return !another && player.Shows(hint.text_);
}

// The hints that first showed on the bar when what they ask was done already.
class LateHints {
 public:
  void Watch(const NewPlayer& player) {
    for (const TutorialData& hint : Data::tutorialData()) {
      if (seen_.contains(hint.id_) || !ShowsItsOwnWords(player, hint)) continue;
      seen_.insert(hint.id_);
      if (ScriptEvent::CheckTerm(hint.endScript_)) late_.push_back(hint.text_.Utf8());
    }
  }
  const std::vector<std::string>& Late() const { return late_; }

 private:
  std::set<int> seen_;
  std::vector<std::string> late_;
};

// The hints still on the bar longer than that after what they ask was done, however it was done.
class StaleHints {
 public:
  void Watch(const NewPlayer& player) {
    for (const TutorialData& hint : Data::tutorialData()) {
      int& frames = framesDone_[hint.id_];
      frames = StandsDone(player, hint) ? frames + 1 : 0;
      if (frames > kMostFramesForADoneHintToStand && reported_.insert(hint.id_).second) {
        stale_.push_back(fmt::format("\"{}\" at {}G, {} hearts", hint.text_.Utf8(),
                                     App().GetMoney(), App().GetHeart()));
      }
    }
  }
  const std::vector<std::string>& Stale() const { return stale_; }

 private:
  static bool StandsDone(const NewPlayer& player, const TutorialData& hint) {
    if (hint.tutorialState_ == TutorialData::NOT_EXECUTE) return false;
    return ScriptEvent::CheckTerm(hint.endScript_) && ShowsItsOwnWords(player, hint);
  }

  std::map<int, int> framesDone_;
  std::set<int> reported_;
  std::vector<std::string> stale_;
};

// The hints that came up before the first rank though they wait for it.
class EarlyHints {
 public:
  void Watch() {
    if (Store().depart_lv >= 1) return;
    for (const int row : kAfterTheFirstRankRows) {
      const bool started = Data::tutorialData()[row].tutorialState_ != TutorialData::NOT_EXECUTE;
      if (started) early_.insert(Hint(row).Utf8());
    }
  }
  std::vector<std::string> Early() const { return {early_.begin(), early_.end()}; }

 private:
  std::set<std::string> early_;
};

// The hint that asks for a letter to be claimed, up while none has been answered and none can be
// claimed: where it first stood so, with the letters open then.
class ClaimWithNothingToClaim {
 public:
  void Watch() {
    if (!found_.empty() || !IsUp(kClaimOneRow)) return;
    const bool answered = Store().questionnaire_finish_num > 0;
    if (answered || CanClaimALetter()) return;
    const auto& lists = QuestionnaireManager::GetInstance().available_questionnaire_l;
    const auto open = std::ranges::distance(lists | std::views::join);
    found_ = fmt::format("at Y{}M{}W{} with {} letters open, none met", Calendar().GetYear(),
                         Calendar().GetMonth() + 1, Calendar().GetWeek() + 1, open);
  }
  const std::string& Found() const { return found_; }

 private:
  std::string found_;
};

// The pace of the opening as a newcomer meets it: the month and week of the game in which the
// first rank came, the week in which each of its goals was first held, the weeks in which the
// broker came and his Cafe was bought and placed, the lowest that the money fell before the rank
// and when, each month's takings and what the store paid as each month began. Months and weeks
// count from the start of the game, from 1.
class PaceRecord {
 public:
  void Watch() {
    const int month = MonthOfTheGame();
    const int64_t money = App().GetMoney();
    if (month != month_) CloseMonth(month, money);
    moneyLastFrame_ = money;
    if (!rankMonth_ && Store().depart_lv >= 1) rankMonth_ = month;
    NoteTheFirstWeek(rankWeek_, Store().depart_lv >= 1);
    if (Store().depart_lv >= 1) return;
    if (!lowestMoney_ || money < *lowestMoney_) {
      lowestMoney_ = money;
      lowestMoneyMonth_ = month;
    }
    NoteTheFirstWeek(brokerWeek_, Store().menu_find[MenuData::ID_MERCHANT]);
    NoteTheFirstWeek(cafeBoughtWeek_, IsTheCafeBought());
    NoteTheFirstWeek(cafePlacedWeek_, Store().GetTenantNum(MODEL::CAFE) > 0);
    const std::array<bool, 4> held = FirstRanksGoalsHeld();
    for (size_t goal = 0; goal < held.size(); ++goal) {
      NoteTheFirstWeek(goalWeeks_[goal], held[goal]);
    }
  }
  int RankMonth() const { return rankMonth_.value_or(std::numeric_limits<int>::max()); }
  int64_t LowestMoney() const { return lowestMoney_.value_or(0); }
  std::string Summary() const {
    std::vector<int> goalWeeks;
    for (const std::optional<int>& week : goalWeeks_) goalWeeks.push_back(week.value_or(0));
    return fmt::format(
        "first rank in month {} (week {}), its goals (takings, shops, letters, shop) held from "
        "weeks [{}], the broker in week {}, his Cafe bought in week {} and placed in week {}, "
        "lowest money {}G in month {}, takings [{}], running costs at the months' turns [{}]",
        rankMonth_.value_or(0), rankWeek_.value_or(0), fmt::join(goalWeeks, " "),
        brokerWeek_.value_or(0), cafeBoughtWeek_.value_or(0), cafePlacedWeek_.value_or(0),
        LowestMoney(), lowestMoneyMonth_, fmt::join(takings_, " "), fmt::join(costs_, " "));
  }

 private:
  static int MonthOfTheGame() {
    return (Calendar().GetYear() - 1) * CElapsedTime::MONTHS + Calendar().GetMonth() + 1;
  }
  static int WeekOfTheGame() {
    return (MonthOfTheGame() - 1) * CElapsedTime::WEEKS + Calendar().GetWeek() + 1;
  }
  static void NoteTheFirstWeek(std::optional<int>& week, bool holds) {
    if (holds && !week) week = WeekOfTheGame();
  }
  // The month's running costs are paid on its first tick, before any takings.
  void CloseMonth(int month, int64_t money) {
    if (month_ > 0) {
      takings_.push_back(Store().GetMonthIncome(PlayerData::REPORT_TENANT, 1));
      costs_.push_back(moneyLastFrame_ - money);
    }
    month_ = month;
  }

  int month_ = 0;
  std::optional<int64_t> lowestMoney_;
  int lowestMoneyMonth_ = 0;
  std::optional<int> rankMonth_;
  std::optional<int> rankWeek_;
  std::array<std::optional<int>, 4> goalWeeks_;
  std::optional<int> brokerWeek_;
  std::optional<int> cafeBoughtWeek_;
  std::optional<int> cafePlacedWeek_;
  std::vector<int> takings_;
  int64_t moneyLastFrame_ = 0;
  std::vector<int64_t> costs_;
};

// A hint that says what to save for goes as the placing hint that it waits for comes, and the two
// are never up together: it is not up while the money has reached its sum for longer than the hints
// take to move on, nor does it come back when the money dips under its sum again.
class SavingWatch {
 public:
  void Watch(const NewPlayer& player) {
    for (const SavingHint& hint : kSavingHints) {
      if (IsUp(hint.row) && IsUp(hint.placingRow)) Fault(hint, "up with the hint it waits for");
    }
    if (!StoreRuns(player)) return;
    for (const SavingHint& hint : kSavingHints) {
      int& frames = framesAtTheSum_[hint.row];
      const bool overdue = IsUp(hint.row) && App().GetMoney() >= SumToSave(hint);
      frames = overdue ? frames + 1 : 0;
      if (frames > kMostRunningFramesForASavingHintToGo) {
        Fault(hint, "up with the money at its sum");
      }
    }
  }
  const std::vector<std::string>& Faults() const { return faults_; }

 private:
  void Fault(const SavingHint& hint, const char* what) {
    const std::string fault =
        fmt::format("{} {} at {}G", Hint(hint.row).Utf8(), what, App().GetMoney());
    if (std::ranges::count(seen_, hint.row) == 0) faults_.push_back(fault);
    seen_.push_back(hint.row);
  }

  std::map<int, int> framesAtTheSum_;
  std::vector<int> seen_;
  std::vector<std::string> faults_;
};

// How long each hint that says what to save for, money or hearts, stands in the store's own time,
// which stands still while a window covers it, and the money when it came.
class SavingWaits {
 public:
  void Watch() {
    const int64_t now = TicksOfTheGame();
    for (const int row : SavingRows()) {
      const auto open = std::ranges::find_if(
          waits_, [&](const Wait& wait) { return wait.row == row && !wait.end; });
      const bool isOpen = open != waits_.end();
      if (IsUp(row) && !isOpen && !HasStood(row)) waits_.push_back({row, now, App().GetMoney()});
      if (!IsUp(row) && isOpen) open->end = now;
    }
  }
  // Those that stood, or stand still, longer than that.
  std::vector<std::string> Longer(int64_t mostTicks) const {
    std::vector<std::string> longer;
    for (const Wait& wait : waits_) {
      if (Length(wait) > mostTicks) longer.push_back(Describe(wait));
    }
    return longer;
  }
  std::string Summary() const {
    std::vector<std::string> waits;
    for (const Wait& wait : waits_) waits.push_back(Describe(wait));
    return fmt::format("{}", fmt::join(waits, "; "));
  }

 private:
  struct Wait {
    int row;
    int64_t start;
    int64_t money;
    std::optional<int64_t> end;
  };

  static std::vector<int> SavingRows() {
    std::vector<int> rows(std::begin(kHeartsSavingRows), std::end(kHeartsSavingRows));
    for (const SavingHint& hint : kSavingHints) rows.push_back(hint.row);
    return rows;
  }
  static int64_t TicksOfTheGame() {
    const int64_t yearsGone = Calendar().GetYear() - 1;
    return yearsGone * CElapsedTime::YEAR_FRAME + App().Save().GetLong(SAVEL::ELAPSED_TIME);
  }
  static int64_t Length(const Wait& wait) {
    return wait.end.value_or(TicksOfTheGame()) - wait.start;
  }
  static std::string Describe(const Wait& wait) {
    constexpr double kTicksPerWeek = CElapsedTime::FRAME_NUM;
    const int64_t week = wait.start / CElapsedTime::FRAME_NUM + 1;
    return fmt::format("\"{}\" {:.1f} weeks from week {} at {}G", Hint(wait.row).Utf8(),
                       Length(wait) / kTicksPerWeek, week, wait.money);
  }
  bool HasStood(int row) const { return std::ranges::count(waits_, row, &Wait::row) > 0; }

  std::vector<Wait> waits_;
};

int64_t HeartsAskedByLetters() {
  return QuestionnaireManager::GetInstance().HeartsAskedByLetters();
}

// The letters that ask for hearts and have been handed them, once or more.
int64_t HeartLettersAnswered() {
  const auto answered = [](const QuestionnaireData& letter) {
    constexpr int kNever = -1;
    return AsksForHearts(letter) && letter.completeDate != kNever;
  };
  return std::ranges::count_if(Data::questionnaireData(), answered);
}

// The second letter that asks for hearts comes as the first is answered, so once one has been and
// none asks any more, both have their hearts.
bool HaveTheHeartLettersTheirHearts() {
  return HeartsAskedByLetters() == 0 && HeartLettersAnswered() > 0;
}

// The words that ask to keep hearts back, in either language.
constexpr std::string_view kKeepingWords[] = {"keep", "残"};

bool AsksToKeep(const String& words, int hearts) {
  const std::string lower = Lower(words);
  const bool keeps = std::ranges::any_of(
      kKeepingWords, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
  const std::regex alone(fmt::format("(^|[^0-9]){}([^0-9]|$)", hearts));
  return keeps && std::regex_search(lower, alone);
}

// The hints of the letters that ask for hearts stand on the bar only while one asks, say what the
// hearts at hand can do (from fewer than the Cafe costs, they ask to keep none back for it), and
// stand no longer than a done hint does once the letters have their hearts. Each is noted once,
// with the hearts as it was found.
class HeartLettersHints {
 public:
  void Watch(const NewPlayer& player) {
    for (const int row : kHeartLetterRows) {
      const bool shown = IsUp(row) && player.Shows(Hint(row));
      const bool handedOver = HaveTheHeartLettersTheirHearts();
      if (shown && HeartsAskedByLetters() == 0 && !handedOver) Note(untimely_, row);
      const int price = TheCafe().buy_price_;
      if (shown && App().GetHeart() < price && AsksToKeep(Hint(row), price)) Note(keptShort_, row);
      int& frames = framesHandedOver_[row];
      frames = shown && handedOver && StoreRuns(player) ? frames + 1 : 0;
      if (frames > kMostFramesForADoneHintToStand) Note(stoodOn_, row);
    }
  }
  // Those that stood while no letter had asked for hearts yet.
  std::vector<std::string> Untimely() const { return Listed(untimely_); }
  // Those that asked to keep the Cafe's price back from fewer hearts.
  std::vector<std::string> KeptShort() const { return Listed(keptShort_); }
  // Those that stood on once the letters had their hearts.
  std::vector<std::string> StoodOn() const { return Listed(stoodOn_); }

 private:
  using Found = std::map<int, std::string>;

  static void Note(Found& found, int row) {
    found.try_emplace(row, fmt::format("\"{}\" at {} hearts with {} asked", Hint(row).Utf8(),
                                       App().GetHeart(), HeartsAskedByLetters()));
  }
  static std::vector<std::string> Listed(const Found& found) {
    const auto descriptions = found | std::views::values;
    return {descriptions.begin(), descriptions.end()};
  }

  std::map<int, int> framesHandedOver_;
  Found untimely_;
  Found keptShort_;
  Found stoodOn_;
};

// A hint that asks for a shop or a level, which the newcomer can do at once, stands on the bar
// until it is done, and a shop to place stands before a level: the hints that stood off the bar
// for longer than a hint takes to come in, in the store's running frames, while advice stood
// there, or for a shop to place, while a level did.
class ActsBehindOthers {
 public:
  void Watch(const NewPlayer& player) {
    const auto shows = [&](const std::function<bool(int)>& ofTheKind) {
      return std::ranges::any_of(Data::tutorialData(), [&](const TutorialData& h) {
        return ofTheKind(h.id_) && IsUp(h.id_) && player.Shows(h.text_);
      });
    };
    const bool adviceShown = shows(IsAdvice);
    const bool levelShown = shows([](int row) { return LevelUpHintOf(row) != nullptr; });
    for (const TutorialData& hint : Data::tutorialData()) {
      int& frames = frames_[hint.id_];
      const bool due =
          IsUp(hint.id_) && !ScriptEvent::CheckTerm(hint.endScript_) && !IsShortOfItsSum(hint);
      const bool toPlace = PlacingHintOf(hint.id_) != nullptr;
      const bool toDoNow = toPlace || LevelUpHintOf(hint.id_);
      const bool kept = (toDoNow && adviceShown) || (toPlace && levelShown);
      const bool behind = due && kept && !ShowsTheHint(player, hint);
      frames = behind && HintsMayComeIn(player) ? frames + 1 : 0;
      if (frames > kMostFramesWithAHintUnseen && reported_.insert(hint.id_).second) {
        behind_.push_back(hint.text_.Utf8());
      }
    }
  }
  const std::vector<std::string>& Behind() const { return behind_; }

 private:
  // A hint that spends money waits off the bar, behind the one that says what to save, while the
  // money is short of what it asks.
  static bool IsShortOfItsSum(const TutorialData& hint) {
    const std::optional<int64_t> sum = ScriptEvent::MoneyToHave(hint.startScript_);
    return sum && App().GetMoney() < *sum;
  }

  std::map<int, int> frames_;
  std::set<int> reported_;
  std::vector<std::string> behind_;
};

// A hint that asks for a level stands only once a shop that it names is open: one still being built
// has no Level Up.
class LevelsOfShopsBeingBuilt {
 public:
  void Watch(const NewPlayer& player) {
    for (const LevelUpHint& hint : kLevelUpHints) {
      if (!player.Shows(Hint(hint.row)) || HasAnOpenShop(hint.model)) continue;
      if (reported_.insert(hint.row).second) early_.push_back(Hint(hint.row).Utf8());
    }
  }
  const std::vector<std::string>& Early() const { return early_; }

 private:
  static bool HasAnOpenShop(int model) {
    return std::ranges::any_of(Store().tenantData_v, [&](const TenantDataPtr& shop) {
      return shop->parent->chip_tenantId == model && shop->parent->construction_cnt < 1;
    });
  }

  std::set<int> reported_;
  std::vector<std::string> early_;
};

// A hint that asks for a level goes only once the shop has risen, whatever else came meanwhile, or
// once the first rank ends the opening.
class LevelsAskedFor {
 public:
  void Watch() {
    for (const LevelUpHint& hint : kLevelUpHints) {
      const int level = Store().GetTenantMaxLv(hint.model);
      if (IsUp(hint.row) && !levelAtStart_.contains(hint.row)) levelAtStart_[hint.row] = level;
      const auto start = levelAtStart_.find(hint.row);
      const bool risen = start != levelAtStart_.end() && level > start->second;
      if (!IsMet(hint.row) || start == levelAtStart_.end() || risen || TheOpeningIsOver()) continue;
      if (reported_.insert(hint.row).second) undone_.push_back(Hint(hint.row).Utf8());
    }
  }
  const std::vector<std::string>& Undone() const { return undone_; }

 private:
  static bool TheOpeningIsOver() { return Store().depart_lv >= 1; }

  std::map<int, int> levelAtStart_;
  std::set<int> reported_;
  std::vector<std::string> undone_;
};

// A takings' hint asks for the Bakery's levels as long as the points pay them: once a level of it
// is bought while the hint stands and the points do not pay the next, it is done, though the
// takings may still be short. Those found up for longer than that after, in the store's running
// frames.
class TakingsHintsAfterTheirLevel {
 public:
  void Watch(const NewPlayer& player) {
    for (const int row : kTakingsRows) {
      if (!IsUp(row)) {
        levelAtStart_.erase(row);
        continue;
      }
      const int level = Store().GetTenantMaxLv(kTakingsShop);
      const int levelAtStart = levelAtStart_.try_emplace(row, level).first->second;
      const bool done = level > levelAtStart && !PointsPayTheNextLevel(Leftmost(kTakingsShop));
      int& frames = framesDone_[row];
      if (!done) frames = 0;
      if (done && StoreRuns(player)) ++frames;
      if (frames > kMostFramesForADoneHintToStand && reported_.insert(row).second) {
        left_.push_back(fmt::format("\"{}\" with the Bakery risen from level {} to {}",
                                    Hint(row).Utf8(), levelAtStart, level));
      }
    }
  }
  const std::vector<std::string>& Left() const { return left_; }

 private:
  std::map<int, int> levelAtStart_;
  std::map<int, int> framesDone_;
  std::set<int> reported_;
  std::vector<std::string> left_;
};

// While the Cafe is bought and not yet built, a hint on the bar names it, though the hints that
// place it wait for the shops before it: the longest stretch of the store's running frames with
// none.
class UnplacedCafe {
 public:
  void Watch(const NewPlayer& player) {
    const bool waiting = IsTheCafeBought() && Store().GetTenantNum(MODEL::CAFE) < 1;
    if (!waiting || !StoreRuns(player)) {
      frames_ = 0;
      return;
    }
    frames_ = NamesTheCafe(player) ? 0 : frames_ + 1;
    longest_ = std::max(longest_, frames_);
  }
  int Longest() const { return longest_; }

 private:
  static bool NamesTheCafe(const NewPlayer& player) {
    const std::string cafe = Lower(TheCafe().name_);
    return std::ranges::any_of(Data::tutorialData(), [&](const TutorialData& hint) {
      const bool names = Lower(hint.text_).find(cafe) != std::string::npos;
      return names && IsUp(hint.id_) && player.Shows(hint.text_);
    });
  }

  int frames_ = 0;
  int longest_ = 0;
};

// A month of the year as a hint names it: "month 4" or 「4月」.
std::string MonthAsSaid(int month) {
  return fw::Language::English() ? fmt::format("month {}", month) : fmt::format("{}月", month);
}

bool HasTheBrokerCome() { return Store().menu_find[MenuData::ID_MERCHANT]; }

// A store that holds the first rank's shops and letters before the broker comes has only his Cafe
// to wait for: a hint on the bar says so, naming the Cafe and the month in which he comes, and it
// goes once he has come. The frames that the store ran through that wait before such a hint was on
// the bar, and those in which it stood on after he came; the month is known once he has come.
class WaitForTheBroker {
 public:
  void Watch(const NewPlayer& player) {
    if (HasTheBrokerCome()) {
      if (!monthHeCame_) monthHeCame_ = Calendar().GetMonth() + 1;
      if (StoreRuns(player) && ShowsWordOfHisComing(player)) ++framesShownAfterHisComing_;
      return;
    }
    if (!StoreRuns(player) || IsTheCafeBought()) return;
    NoteTheHeartsSavedFor(player);
    if (!IsWaitingForHim()) return;
    for (const TutorialData& hint : Data::tutorialData()) {
      if (NamesTheCafe(hint) && IsUp(hint.id_) && player.Shows(hint.text_)) {
        firstShownAt_.try_emplace(hint.id_, framesWaited_);
      }
    }
    ++framesWaited_;
  }
  int FramesWaited() const { return framesWaited_; }
  // None where no hint that named his coming stood on the bar while the store waited.
  std::optional<int> FramesWaitedUntilTold() const {
    std::optional<int> told;
    for (const auto& [row, frame] : firstShownAt_) {
      if (NamesHisMonth(Data::tutorialData()[row])) told = std::min(told.value_or(frame), frame);
    }
    return told;
  }
  int FramesShownAfterHisComing() const { return framesShownAfterHisComing_; }
  // The hints that said to save hearts for the Cafe before he came without saying when he comes:
  // a player who has not met him looks for the Cafe in the build list.
  std::vector<std::string> SavingUntold() const {
    std::vector<std::string> untold;
    for (const int row : heartsSavedFor_) {
      if (!NamesHisMonth(Data::tutorialData()[row])) untold.push_back(Hint(row).Utf8());
    }
    return untold;
  }

 private:
  void NoteTheHeartsSavedFor(const NewPlayer& player) {
    for (const int row : kHeartsSavingRows) {
      if (IsUp(row) && player.Shows(Hint(row))) heartsSavedFor_.insert(row);
    }
  }
  static bool IsWaitingForHim() {
    const std::array<bool, 4> held = FirstRanksGoalsHeld();
    constexpr size_t kShops = 1;
    constexpr size_t kLetters = 2;
    return held[kShops] && held[kLetters];
  }
  static bool NamesTheCafe(const TutorialData& hint) {
    return Lower(hint.text_).find(Lower(TheCafe().name_)) != std::string::npos;
  }
  bool NamesHisMonth(const TutorialData& hint) const {
    return monthHeCame_ && Lower(hint.text_).find(MonthAsSaid(*monthHeCame_)) != std::string::npos;
  }
  bool ShowsWordOfHisComing(const NewPlayer& player) const {
    return std::ranges::any_of(firstShownAt_, [&](const auto& shown) {
      const TutorialData& hint = Data::tutorialData()[shown.first];
      return NamesHisMonth(hint) && player.Shows(hint.text_);
    });
  }

  int framesWaited_ = 0;
  std::map<int, int> firstShownAt_;  // by row, the frames waited when it first stood on the bar
  std::set<int> heartsSavedFor_;     // the rows of hints to save hearts shown before he came
  std::optional<int> monthHeCame_;
  int framesShownAfterHisComing_ = 0;
};

// Once the broker's Cafe is bought it goes ahead of the shops that the first rank does not need:
// the hints for those that stood while it was bought and not yet built, for longer than a done hint
// takes to go.
class AheadOfTheBoughtCafe {
 public:
  void Watch() {
    const bool waiting = IsTheCafeBought() && Store().GetTenantNum(MODEL::CAFE) < 1;
    for (const int row : RowsTheRankDoesNotNeed()) {
      int& frames = frames_[row];
      frames = waiting && IsUp(row) ? frames + 1 : 0;
      if (frames > kMostFramesForADoneHintToStand && reported_.insert(row).second) {
        ahead_.push_back(Hint(row).Utf8());
      }
    }
  }
  const std::vector<std::string>& Ahead() const { return ahead_; }

 private:
  static std::vector<int> RowsTheRankDoesNotNeed() {
    std::vector<int> rows(std::begin(kAfterTheFirstRankRows), std::end(kAfterTheFirstRankRows));
    rows.insert(rows.end(), std::begin(kLampShopRows), std::end(kLampShopRows));
    return rows;
  }

  std::map<int, int> frames_;
  std::set<int> reported_;
  std::vector<std::string> ahead_;
};

// A hint is not needed where what it asks was done before it would come: one that says what to save
// for when the money is there, the broker's when his Cafe was bought, a placing hint when its shop
// stands elsewhere.
bool WasPassedOver(const TutorialData& hint) {
  return hint.tutorialState_ == TutorialData::NOT_EXECUTE &&
         ScriptEvent::CheckTerm(hint.endScript_);
}

// Besides what the hints ask, a newcomer may spend on what the game offers: the shop that a letter
// asks for, as soon as the money pays its price, each level that the points pay for, which
// raises a shop's takings and its running costs, or the hearts that letters ask for, at the first
// Give button, also where claiming a letter brings that button into the list.
enum class Detour { None, LettersShops, LevelUps, HeartLetters };

bool CanTakeADetour(Detour detour) {
  switch (detour) {
    case Detour::None:
      return false;
    case Detour::LettersShops:
      return ShopALetterAsksFor() != nullptr;
    case Detour::LevelUps:
      return ShopToLevelUp().has_value();
    case Detour::HeartLetters:
      return CanHandHeartsOver();
  }
  return false;
}

void TakeADetour(NewPlayer& player, Detour detour) {
  if (detour == Detour::LettersShops) {
    BuildAtTheMarkedSpot(player, *ShopALetterAsksFor());
  } else if (detour == Detour::LevelUps) {
    SCOPED_TRACE("a level that the points pay for");
    LevelUp(player, *ShopToLevelUp());
  } else if (detour == Detour::HeartLetters) {
    SCOPED_TRACE("the hearts that letters ask for");
    ClaimLetters(player, /*givesHearts=*/true);
  }
}

struct Order {
  const char* name;
  play::Language language;
  Pick pick;
  uint64_t seed = 1;
  Detour detour = Detour::None;
  // A newcomer who leaves the Toy Capsule until a month after the broker's Cafe is bought.
  bool toyCapsuleAfterTheCafe = false;
  // A newcomer kept from each level by the store's talks and windows, for so many frames after
  // its hint came, while the money grows towards the next shop.
  int levelsPutOffFor = 0;
  // A newcomer who has the money for the Lamp Shop before the hearts for the broker's Cafe: who
  // buys the Cafe only once the Lamp Shop's hint has come up, and leaves that hint until then.
  bool cafeAfterTheLampShopsHint = false;
  // A newcomer who reads slowly claims a letter only so many frames after the list first offers
  // one, and keeps the hearts for the broker's Cafe, giving them to the letters only once it is
  // bought.
  int claimsPutOffFor = 0;
  bool heartsOnceTheCafeIsBought = false;
};

// That newcomer waits until he has read the Lamp Shop's hint on the bar.
bool MayBuyTheCafe(const NewPlayer& player, const Order& order) {
  const auto lampShopsHintRead = [&] {
    return HasCome(kLampShopRow) && player.Shows(Hint(kLampShopRow));
  };
  return CanBuyTheCafe() && (!order.cafeAfterTheLampShopsHint || lampShopsHintRead());
}

// The frame in which the newcomer bought the broker's Cafe.
using Purchase = std::optional<int>;

// The frame from which the list has offered a letter to claim, while it does.
class LettersToClaim {
 public:
  void Watch(int frame) {
    if (!CanClaimALetter()) {
      since_.reset();
    } else if (!since_) {
      since_ = frame;
    }
  }
  bool OfferedFor(int frames, int frame) const { return since_ && frame >= *since_ + frames; }

 private:
  std::optional<int> since_;
};

bool MayGiveHearts(const Order& order, const Purchase& cafe) {
  return order.heartsOnceTheCafeIsBought && cafe && CanHandHeartsOver();
}

std::vector<int> RowsToFollow(const Order& order, const Purchase& cafe, const HintsUp& hints,
                              const LettersToClaim& letters, int frame, std::vector<int> rows) {
  if (!letters.OfferedFor(order.claimsPutOffFor, frame)) std::erase_if(rows, IsLetterHint);
  const bool leftForLater = !cafe || frame < *cafe + kMonth;
  if (order.toyCapsuleAfterTheCafe && leftForLater) std::erase(rows, kToyCapsuleRow);
  if (order.cafeAfterTheLampShopsHint && !cafe) std::erase(rows, kLampShopRow);
  if (order.heartsOnceTheCafeIsBought && !cafe) std::erase(rows, kGiveHeartsRow);
  std::erase_if(rows, [&](int row) {
    return LevelUpHintOf(row) && frame < hints.CameAt(row) + order.levelsPutOffFor;
  });
  return rows;
}

// A newcomer looks at the store a moment before he acts on what has just come up, and reads the
// bars that come in meanwhile: the letters that a hint sends him to claim are met just as the hint
// to keep hearts starts, which takes its place on the bar in that moment.
void LookAMoment(NewPlayer& player) {
  const int lookedUp = player.Frame();
  player.WatchUntil([&] { return player.Frame() >= lookedUp + play::kPauseBeforeAClick; },
                    "a look at the store", NewPlayer::kPatienceFrames);
}

// The hints of the opening that the first rank found neither done nor passed over, but those that
// wait for it.
std::vector<std::string> OpeningHintsLeft() {
  std::vector<std::string> left;
  for (const TutorialData& hint : Data::tutorialData()) {
    const bool over = WasPassedOver(hint) || hint.tutorialState_ == TutorialData::COMPLETE;
    if (!over && !IsOneOf(hint.id_, kAfterTheFirstRankRows)) left.push_back(hint.text_.Utf8());
  }
  return left;
}

// After the first rank the hints lead on towards the next: the Lamp Shop's, where it is still to
// build, for its hints before the Cafe go as the Cafe is bought, and then the Stationer's, which
// wait for the Lamp Shop.
constexpr int kMostMonthsToTheNextHint = 3;

void FollowOnFromTheFirstRank(NewPlayer& player) {
  const int mostFrames = kMostMonthsToTheNextHint * kMonth;
  if (Store().GetTenantNum(MODEL::LAMP_SHOP) < 1) {
    const PlacingHint& lampShop = *PlacingHintOf(kLampShopAfterTheRankRow);
    const auto shown = [&] { return IsUp(lampShop.row) && player.Shows(Hint(lampShop.row)); };
    player.WatchUntil(shown, "the Lamp Shop's hint after the rank", mostFrames);
    FollowPlacingHint(player, lampShop);
  }
  const auto stationersHintUp = [] { return std::ranges::any_of(kStationerRows, IsUp); };
  player.WatchUntil(stationersHintUp, "the Stationer's hint after the Lamp Shop", mostFrames);
}

class OpeningHintsTest : public testing::TestWithParam<Order> {};

TEST_P(OpeningHintsTest, TakenInAnyOrderTheyLeadToTheFirstRank) {
  const Order& order = GetParam();
  NewPlayer player({.seed = order.seed, .language = order.language});
  Newcomer newcomer(order.pick, order.seed);
  RefusalLog log;
  HintGaps gaps;
  UnseenHints unseen;
  LateHints late;
  StaleHints stale;
  HintsUp hints;
  PaceRecord pace;
  SavingWatch saving;
  SavingWaits waits;
  EarlyHints early;
  ClaimWithNothingToClaim claimWithNothing;
  HeartLettersHints hearts;
  ActsBehindOthers actsBehind;
  LevelsOfShopsBeingBuilt levelsBeingBuilt;
  LevelsAskedFor levels;
  TakingsHintsAfterTheirLevel takingsLeft;
  UnplacedCafe unplacedCafe;
  AheadOfTheBoughtCafe aheadOfTheCafe;
  WaitForTheBroker waitForTheBroker;
  LettersToClaim lettersToClaim;
  bool hasACalendar = false;  // from the first frame in the store
  player.WatchEachFrame([&] {
    log.Watch();
    hints.Watch(player.Frame());
    late.Watch(player);
    if (!hasACalendar) return;
    stale.Watch(player);
    early.Watch();
    claimWithNothing.Watch();
    pace.Watch();
    saving.Watch(player);
    waits.Watch();
    hearts.Watch(player);
    levels.Watch();
    takingsLeft.Watch(player);
    levelsBeingBuilt.Watch(player);
    unplacedCafe.Watch(player);
    aheadOfTheCafe.Watch();
    waitForTheBroker.Watch(player);
    lettersToClaim.Watch(player.Frame());
    if (Store().depart_lv >= 1) return;
    actsBehind.Watch(player);
    gaps.Watch(player.Frame());
    unseen.Watch(player);
  });
  player.StartNewGame("Hinterland");
  hasACalendar = true;
  const int lastFrame = player.Frame() + kMostFramesOfPlay;
  Purchase cafe;
  const auto rowsToFollow = [&] {
    return RowsToFollow(order, cafe, hints, lettersToClaim, player.Frame(), hints.ToFollow(player));
  };
  const auto hasSomethingToDo = [&] {
    return MayBuyTheCafe(player, order) || MayGiveHearts(order, cafe) ||
           CanTakeADetour(order.detour) || !rowsToFollow().empty() || player.Frame() >= lastFrame;
  };
  while (Store().depart_lv < 1 && player.Frame() < lastFrame) {
    player.WatchUntil(hasSomethingToDo, "a hint to follow", lastFrame - player.Frame() + 1);
    LookAMoment(player);
    if (MayBuyTheCafe(player, order)) {
      BuyTheCafe(player);
      cafe = player.Frame();
      continue;
    }
    if (MayGiveHearts(order, cafe)) {
      SCOPED_TRACE("the hearts that letters ask for, once the Cafe is bought");
      GiveHearts(player);
      continue;
    }
    if (CanTakeADetour(order.detour)) {
      TakeADetour(player, order.detour);
      continue;
    }
    const std::vector<int> rows = rowsToFollow();
    const bool givesHearts = order.detour == Detour::HeartLetters;
    if (!rows.empty()) Follow(player, newcomer.Choose(rows), givesHearts);
  }
  RecordProperty("pace", pace.Summary());
  std::cout << order.name << ": " << pace.Summary() << "\n";
  RecordProperty("saving", waits.Summary());
  ASSERT_GE(Store().depart_lv, 1) << pace.Summary();
  // The saves and the hints of the opening as the rank found them; the newcomer then plays on.
  const std::vector<std::string> longSaves = waits.Longer(kMostTicksForASavingHint);
  const std::vector<std::string> openingHintsLeft = OpeningHintsLeft();
  FollowOnFromTheFirstRank(player);

  EXPECT_EQ(log.Refusals(), std::vector<std::string>{});
  EXPECT_EQ(saving.Faults(), std::vector<std::string>{});
  if (order.detour != Detour::LettersShops) {
    EXPECT_EQ(longSaves, std::vector<std::string>{}) << pace.Summary();
  }
  EXPECT_EQ(late.Late(), std::vector<std::string>{}) << "hints that came up after they were done";
  EXPECT_EQ(stale.Stale(), std::vector<std::string>{}) << "hints that stayed after they were done";
  EXPECT_EQ(early.Early(), std::vector<std::string>{}) << "hints that came before the first rank";
  EXPECT_EQ(claimWithNothing.Found(), "") << "a letter to claim asked for while none could be";
  EXPECT_FALSE(ScriptEvent::CheckAlreadyEvent(EventData::EVENT_NOT_ENOUGH_MONEY));
  EXPECT_FALSE(ScriptEvent::CheckAlreadyEvent(EventData::EVENT_NO_MONEY)) << "the hints ran dry";
  EXPECT_LE(gaps.Longest(), kMostFramesWithoutAHint);
  EXPECT_EQ(hearts.Untimely(), std::vector<std::string>{})
      << "hints of the heart letters shown while no letter asked for hearts";
  EXPECT_EQ(hearts.KeptShort(), std::vector<std::string>{})
      << "hints that asked to keep the Cafe's hearts back from fewer than it costs";
  EXPECT_EQ(hearts.StoodOn(), std::vector<std::string>{})
      << "hints of the heart letters that stood once the letters had their hearts";
  // Never told, the store is lost once it has waited that long; told, it was within that.
  const int waited = waitForTheBroker.FramesWaited();
  EXPECT_LE(waitForTheBroker.FramesWaitedUntilTold().value_or(waited), kMostFramesWithoutAHint)
      << "frames that the store waited for the broker, with the rank's shops and letters held, "
         "before a hint named the Cafe and the month of his coming, of "
      << waited;
  EXPECT_LE(waitForTheBroker.FramesShownAfterHisComing(), kMostFramesForADoneHintToStand)
      << "frames with the word of the broker's coming on the bar after he came";
  EXPECT_EQ(waitForTheBroker.SavingUntold(), std::vector<std::string>{})
      << "hints to save the Cafe's hearts before the broker came, not saying when he comes";
  // The broker is named only once the player has met him, as his window names him.
  const String& broker = Data::menuData()[MenuData::ID_MERCHANT].titleName_;
  ExpectNamed(kCafeBeforeTheHeartsRow, broker);
  for (const int row : {kGiveHeartsRow, kCafesComingRow, kHeartsBeforeTheBrokerRow}) {
    EXPECT_EQ(Lower(Hint(row)).find(Lower(broker)), std::string::npos) << Hint(row).Utf8();
    ExpectNamed(row, TheCafe().name_);
  }
  EXPECT_EQ(actsBehind.Behind(), std::vector<std::string>{})
      << "hints to do that waited behind advice, or shops to place behind levels";
  EXPECT_EQ(levelsBeingBuilt.Early(), std::vector<std::string>{})
      << "levels asked for while their shop was being built";
  EXPECT_EQ(levels.Undone(), std::vector<std::string>{}) << "hints that went before their level";
  EXPECT_EQ(takingsLeft.Left(), std::vector<std::string>{})
      << "takings' hints that stayed after the levels that the points paid were bought";
  EXPECT_LE(unplacedCafe.Longest(), kMostFramesWithoutAHint)
      << "frames with the Cafe bought and no hint naming it";
  EXPECT_EQ(aheadOfTheCafe.Ahead(), std::vector<std::string>{})
      << "hints for shops that the rank does not need, standing while the Cafe was bought";
  EXPECT_LE(unseen.Longest(), kMostFramesWithAHintUnseen)
      << "frames with a hint due and none shown";
  EXPECT_LE(pace.RankMonth(), kMostMonthsToTheFirstRank) << pace.Summary();
  EXPECT_GE(pace.LowestMoney(), kLeastMoney) << pace.Summary();
  for (const PlacingHint& hint : kPlacingHints) {
    // The Lamp Shop's hint before the Cafe goes, unfollowed, as the Cafe is bought.
    const bool followed = IsMet(hint.row) && Store().GetTenantNum(hint.model) > 0;
    if (!followed) continue;
    EXPECT_TRUE(StandsWhereItSays(hint)) << Hint(hint.row).Utf8();
  }
  // The shops built on a detour can bring the rank before the hints' last shops are asked for.
  if (order.detour == Detour::None) {
    EXPECT_EQ(openingHintsLeft, std::vector<std::string>{}) << "hints of the opening left undone";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, OpeningHintsTest,
    testing::Values(Order{"OldestFirst", play::Language::English, Pick::Oldest},
                    Order{"OldestFirstInJapanese", play::Language::Japanese, Pick::Oldest},
                    Order{"NewestFirst", play::Language::English, Pick::Newest},
                    Order{"AtRandom1", play::Language::English, Pick::AtRandom, 1},
                    Order{"AtRandom2", play::Language::Japanese, Pick::AtRandom, 2},
                    Order{"AtRandom3", play::Language::English, Pick::AtRandom, 3},
                    Order{"BuildingWhatLettersAsk", play::Language::English, Pick::Oldest, 1,
                          Detour::LettersShops},
                    Order{"LevellingUpWithEveryPoint", play::Language::Japanese, Pick::AtRandom, 4,
                          Detour::LevelUps},
                    Order{.name = "TheToyCapsuleAfterTheCafe",
                          .language = play::Language::English,
                          .pick = Pick::Oldest,
                          .toyCapsuleAfterTheCafe = true},
                    Order{"HeartsAtTheFirstGiveButton", play::Language::English, Pick::Oldest, 1,
                          Detour::HeartLetters},
                    Order{.name = "LevelsPutOffByTheStoresTalks",
                          .language = play::Language::Japanese,
                          .pick = Pick::Oldest,
                          .levelsPutOffFor = kMonth * 3 / 4},
                    Order{.name = "TheCafeAfterTheLampShopsHint",
                          .language = play::Language::English,
                          .pick = Pick::Oldest,
                          .cafeAfterTheLampShopsHint = true},
                    Order{.name = "LettersClaimedAMonthLate",
                          .language = play::Language::English,
                          .pick = Pick::Oldest,
                          .claimsPutOffFor = kMonth,
                          .heartsOnceTheCafeIsBought = true}),
    [](const testing::TestParamInfo<Order>& info) { return info.param.name; });

}  // namespace
}  // namespace game
