// A newcomer does what the opening hints say, where they say it, and the store takes each shop at
// once. The automatic player then carries the store on to its first rank.
#include <gtest/gtest.h>

#include "game/building/tenant_map.h"
#include "game/core/data/data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/tenant_data.h"
#include "tests/play/auto_player.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

constexpr int kMonth = CElapsedTime::MONTH_FRAME;
constexpr int kMostYearsToTheFirstRank = 2;

// Where a placing hint sends the shop: onto the cell of a landmark that it names, or just left of
// it, or to a free walkway of the first floor. A wide shop runs right from the cell tapped.
enum class Where { On, LeftOf, Upstairs };
struct PlacingHint {
  int row;  // of the hint table
  const char* tab;
  int model;
  Where where;
  int landmark = -1;  // the model that the hint names
};
constexpr int kStairs = ChipModelData::ID_BUILDING_STAIR;
constexpr int kBakery = 36;
constexpr int kLevelUpRow = 4;
constexpr int kTakingsRow = 5;
constexpr int kMostMonthsForTheTakings = 8;  // four shops and nothing else take about six
constexpr Address kUpstairs[] = {{12, OFF_GFLOOR + 1}, {14, OFF_GFLOOR + 1}};
constexpr PlacingHint kPlacingHints[] = {
    {0, " 食事/電化 ", kBakery, Where::On, kStairs},
    {1, " 食事/電化 ", 37, Where::LeftOf, kBakery},  // a greengrocer
    {2, " 娯楽", 29, Where::Upstairs},               // goldfish
    {3, "日用/美容", 102, Where::Upstairs},          // a corner shop
};

std::string Lower(const String& text) {
  std::string lower = text.Utf8();
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

Address Landmark(int model) {
  for (const Tenant& cell : Building().Cells()) {
    const bool isIt = cell.chip_tenantId == model || cell.chip_stepId == model;
    if (isIt && cell.flg_exist) return {cell.house_number, cell.floor};
  }
  throw std::runtime_error("no landmark");
}

Address FreeWalkwayUpstairs() {
  for (const Address site : kUpstairs) {
    if (Building().At(site).chip_tenantId == ChipModelData::ID_BUILDING_ROUTE) return site;
  }
  throw std::runtime_error("no free walkway upstairs");
}

Address SiteOf(const PlacingHint& hint) {
  switch (hint.where) {
    case Where::On:
      return Landmark(hint.landmark);
    case Where::LeftOf:
      return {Landmark(hint.landmark).x - 1, Landmark(hint.landmark).y};
    case Where::Upstairs:
      break;
  }
  return FreeWalkwayUpstairs();
}

String Hint(int row) { return Data::tutorialData()[row].text_; }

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

void FollowPlacingHint(NewPlayer& player, const PlacingHint& hint) {
  SCOPED_TRACE(Hint(hint.row).Utf8());
  player.WatchUntil([&] { return player.Shows(Hint(hint.row)); }, "the hint", 2 * kMonth);
  const String& name = Data::chipModelData()[hint.model].name_;
  EXPECT_NE(Lower(Hint(hint.row)).find(Lower(name)), std::string::npos);
  if (hint.landmark >= 0) {
    const String& landmark = Data::chipModelData()[hint.landmark].name_;
    EXPECT_NE(Lower(Hint(hint.row)).find(Lower(landmark)), std::string::npos);
  }
  const Address site = SiteOf(hint);
  player.PickFromBuildMenu(hint.tab, name);
  player.PlaceAt(site);
  EXPECT_EQ(Building().At(site).chip_tenantId, hint.model);
  player.LeaveMode();
}

// The hint names no shop, so the newcomer takes the first one built.
void FollowLevelUpHint(NewPlayer& player, int row, Address shop) {
  SCOPED_TRACE(Hint(row).Utf8());
  player.WatchUntil([&] { return player.Shows(Hint(row)); }, "the hint", kMonth);
  const int level = Deref(OriginAt(shop)->tenantData).tenant_lv;
  player.TapCell(shop);
  player.TapCell(shop);
  player.ReadOnTo("SubFormTenantInfoSub");
  player.Choose("レベルアップ");
  player.WaitForTopScreen("SubFormLevelUpSub");
  player.Choose("次へ");
  // The points of the new level can wait: the hint asks for the level alone.
  player.WaitForTopScreen("SubFormLevelUpBonusSub");
  player.Choose("決定");
  player.WaitForTopScreen("SubFormMessageWindowSub");
  player.Choose("はい");
  player.ReadOnTo("SubFormTenantInfoSub");
  EXPECT_GT(Deref(OriginAt(shop)->tenantData).tenant_lv, level);
  player.Escape();
  player.ReadOnTo();
}

// A hint that asks for takings alone is met by letting the store run.
void FollowWaitingHint(NewPlayer& player, int row, int months) {
  SCOPED_TRACE(Hint(row).Utf8());
  player.WatchUntil([&] { return player.Shows(Hint(row)); }, "the hint", kMonth);
  const auto isMet = [row] {
    return Data::tutorialData()[row].tutorialState_ == TutorialData::COMPLETE;
  };
  player.WatchUntil(isMet, "the hint met", months * kMonth);
}

class OpeningHintsTest : public testing::TestWithParam<play::Language> {};

TEST_P(OpeningHintsTest, EachIsDoneAsWrittenOnTheWayToTheFirstRank) {
  NewPlayer player({.language = GetParam()});
  RefusalLog log;
  player.WatchEachFrame([&] { log.Watch(); });
  player.StartNewGame("Hinterland");
  for (const PlacingHint& hint : kPlacingHints) FollowPlacingHint(player, hint);
  FollowLevelUpHint(player, kLevelUpRow, Landmark(kBakery));
  FollowWaitingHint(player, kTakingsRow, kMostMonthsForTheTakings);
  EXPECT_EQ(log.Refusals(), std::vector<std::string>{});
  const TutorialData& special = Data::tutorialData()[1];
  EXPECT_EQ(special.tutorialState_, TutorialData::COMPLETE) << "the row of three is no floor";

  player.WatchEachFrame(nullptr);
  play::AutoPlayer automatic(player, play::Strategy::Sensible);
  for (int year = 0; year < kMostYearsToTheFirstRank && Store().depart_lv < 1; ++year) {
    automatic.PlayYear();
  }
  EXPECT_GE(Store().depart_lv, 1);
  for (const TutorialData& hint : Data::tutorialData()) {
    EXPECT_EQ(hint.tutorialState_, TutorialData::COMPLETE) << hint.text_.Utf8();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, OpeningHintsTest,
                         testing::Values(play::Language::English, play::Language::Japanese),
                         [](const testing::TestParamInfo<play::Language>& info) {
                           return info.param == play::Language::English ? "English" : "Japanese";
                         });

}  // namespace
}  // namespace game
