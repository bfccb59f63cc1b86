// The rules of the matching, the migration and the news that need no server and no screen.
#include <gtest/gtest.h>

#include <set>

#include "framework/base/jcalendar.h"
#include "framework/base/jrandom.h"
#include "framework/graphics/graphics.h"
#include "game/online/friend/match_form.h"
#include "game/online/migration/migration.h"
#include "game/online/migration/migration_form.h"
#include "game/online/news_form.h"
#include "game/online/online_view.h"

namespace game {
namespace {

// ChooseRivals answers with indexes into the rows, not with player ids. The player, id 7, stands
// at index 1 below, so 1 is the value that must never be drawn.
TEST(MatchingRules, RivalsAreDistinctOthersDrawnAtRandom) {
  constexpr int kSelf = 7;
  // The fixed seed repeats the same draws on each run, so the check that 50 draws reach all five
  // other players cannot fail by chance.
  JRandom random(3);
  EXPECT_TRUE(MatchForm::ChooseRivals({kSelf}, kSelf, 3, random).empty()) << "only oneself";
  EXPECT_TRUE(MatchForm::ChooseRivals({}, kSelf, 3, random).empty());

  const std::vector<int> rows = {11, kSelf, 12, 13, 14, 15};
  std::set<int> seen;
  for (int draw = 0; draw < 50; ++draw) {
    const std::vector<int> chosen = MatchForm::ChooseRivals(rows, kSelf, 3, random);
    ASSERT_EQ(chosen.size(), 3U);
    const std::set<int> distinct(chosen.begin(), chosen.end());
    EXPECT_EQ(distinct.size(), 3U);
    EXPECT_FALSE(distinct.contains(1)) << "the player's own row";
    seen.insert(distinct.begin(), distinct.end());
  }
  EXPECT_EQ(seen, (std::set<int>{0, 2, 3, 4, 5})) << "every other player comes up";
  // With fewer others than asked for, the list is shorter rather than padded with repeats: two
  // rows and a request for three give two.
  EXPECT_EQ(MatchForm::ChooseRivals({11, 12}, kSelf, 3, random).size(), 2U);
}

TEST(MatchingRules, AStoreIsSummedUpAsTheMatchingReadsIt) {
  EXPECT_EQ(MatchForm::StoreSummary(2021, 5, 3, 120000), "2021,5,3,120000");
  // The number after the colon is the form's type, 0 when the constructor is given none.
  EXPECT_EQ(MatchForm().ToString(), "MatchForm:0");
  EXPECT_EQ(MatchForm(MatchForm::TYPE_RANKING).ToString(), "MatchForm:1");
}

// The box stays in the corner only while the view is no larger than it both ways.
TEST(MatchingRules, TheBoxIsCentredInALargerView) {
  // The expected origins follow from a box of 240 by 240: a view of 320 x 400 gives (320 - 240) /
  // 2 = 40 and (400 - 240) / 2 = 80. One larger side is enough to centre both ways, so 320 x 200
  // puts the box at y = -20, while 200 x 180 keeps it at 0, 0.
  const struct {
    online_view::Size view;
    online_view::Origin origin;
  } cases[] = {{{320, 400}, {40, 80}},
               {{240, 240}, {0, 0}},
               {{200, 180}, {0, 0}},
               {{240, 300}, {0, 30}},
               {{320, 200}, {40, -20}}};
  for (const auto& c : cases) {
    const online_view::Origin origin = online_view::CentredBox(c.view);
    EXPECT_EQ(origin.x, c.origin.x) << c.view.width << " x " << c.view.height;
    EXPECT_EQ(origin.y, c.origin.y) << c.view.width << " x " << c.view.height;
  }
}

// The block keeps its version, state, force flag and code; a shorter one keeps the defaults of
// what it lacks, and writing stamps the version.
TEST(MigrationState, TheBlockLoadsShortAndWritesItsVersion) {
  Migration state;
  EXPECT_FALSE(state.IsPending());
  EXPECT_EQ(state.State(), Migration::STATE_NONE);

  // Two ints and nothing else: the 1 is read as the state, and with no third int and no string the
  // force flag stays off and the code empty.
  Property shorter(Array<Property>(), Array<int>{100, 1}, Array<int64_t>(), Array<String>(),
                   Array<std::optional<Bytes>>());
  state.Load(shorter.ToByteArray());
  EXPECT_EQ(state.State(), Migration::STATE_TAKEN);
  EXPECT_TRUE(state.IsPending());
  EXPECT_FALSE(state.IsForced());
  EXPECT_EQ(state.Code(), "");

  state.SetCode("AB12");
  Migration copy;
  copy.Load(state.Write());
  EXPECT_EQ(copy.Code(), "AB12");
  // The block is opened as a plain Property to see the version int as stored, not as Migration
  // reads it.
  Property written;
  written.Load(state.Write());
  EXPECT_EQ(written.ints[Migration::MIGSAVEI_MIGRATION_VER], Migration::MIGRATION_VER_WRITTEN);
}

TEST(MigrationScreenRules, PlacesAndDates) {
  // The offset is added to the centred place: 3 + (100 - 20) / 2 = 43 and 4 + (50 - 10) / 2 = 24.
  const auto centred = MigrationForm::GetAnchorPos(20, 10, 3, 4, 100, 50, Graphics::ANCHOR_CENTER);
  EXPECT_EQ(centred.x, 43);
  EXPECT_EQ(centred.y, 24);
  // Right and bottom win over the centre flag given with them: 100 - 20 = 80 and 50 - 10 = 40.
  const auto corner = MigrationForm::GetAnchorPos(
      20, 10, 0, 0, 100, 50,
      Graphics::ANCHOR_CENTER | Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
  EXPECT_EQ(corner.x, 80);
  EXPECT_EQ(corner.y, 40);

  JCalendar calendar;
  // Months count from zero here, so 0 comes out as "01" in the text.
  calendar.Set(2026, 0, 5, 9, 3, 7);
  // LastUpdateText takes seconds, hence the division of the calendar's milliseconds.
  const int64_t seconds = calendar.GetTimeInMillis() / 1000;
  EXPECT_EQ(MigrationForm::LastUpdateText(seconds), "2026/01/05 09:03:07");
}

TEST(NewsRules, ANameThatCouldLeaveTheFolderIsNoPicture) {
  // A separator, a colon or two dots in a row anywhere make a name hostile, and so does an empty
  // name; a single dot or an underscore does not.
  const struct {
    const char* name;
    bool hostile;
  } cases[] = {
      {"sale.png", false}, {"banner_2.gif", false}, {"", true},        {"../save.png", true},
      {"a/b.png", true},   {"a\\b.png", true},      {"c:x.png", true}, {"..", true},
      {"x..png", true}};
  for (const auto& c : cases) EXPECT_EQ(NewsForm::IsHostileImageName(c.name), c.hostile) << c.name;
  EXPECT_TRUE(NewsForm::IsHostileImageName(String()));
}

}  // namespace
}  // namespace game
