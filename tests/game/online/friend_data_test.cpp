// The friend records, and the friend state's block in the system save: its bytes, worked out by
// hand from the layout, its loading, and the play minutes and bonus.

#include <gtest/gtest.h>

#include "framework/base/config.h"
#include "framework/base/settings.h"
#include "framework/codec/streams.h"
#include "game/online/friend/friend_form.h"
#include "game/online/friend/my_friend.h"
#include "platform/clock/clock.h"
#include "tests/support/byte_literals.h"
#include "tests/support/screen_fixture.h"

namespace game {
namespace {

using ::test::FromHex;
using ::test::ToHex;

const String kMark(Friend::kShownAsIs, 1);

struct WireCase {
  const char* name;
  const char* wire;
  const char* id;
  String shownName;
  int state;
  int minute;
};

TEST(FriendRecord, ReadsTheWireForm) {
  const WireCase cases[] = {
      {"five pieces", "501|%E3%81%82|3|90|0", "501", u"あ\b", Friend::STATE_FRIEND, 90},
      {"the id alone", "501", "501", u"\b", Friend::STATE_APPLY, 0},
      {"blanks around the pieces", " 501 | Bo | 2|7", "501", u"Bo\b", Friend::STATE_APPLY_WAIT, 7},
      {"a plus is a blank", "7|Ann+Lee|3", "7", u"Ann Lee\b", Friend::STATE_FRIEND, 0},
      {"a name that has its mark", "7|Bo%08|1", "7", u"Bo\b", Friend::STATE_APPLY, 0},
  };
  for (const WireCase& c : cases) {
    const Friend other{String(c.wire)};
    EXPECT_EQ(other.friendId_, c.id) << c.name;
    EXPECT_EQ(other.name_, c.shownName) << c.name;
    EXPECT_EQ(other.state_, c.state) << c.name;
    EXPECT_EQ(other.minute_, c.minute) << c.name;
  }
  EXPECT_EQ(Friend(Utf8Bytes("9|%E3%81%82")).name_, u"あ\b");  // the bytes form is UTF-8
  EXPECT_THROW(Friend(String("501|Bo|three")), FormatException);
  EXPECT_THROW(Friend(String("501|Bo|3|90|x")), FormatException);
}

TEST(FriendRecord, ItsBytesKeepTheNameExactly) {
  const Bytes empty = ::test::Written([](OutputStream& out) { Friend().Serialize(out); });
  EXPECT_EQ(ToHex(empty), ToHex(FromHex("FFFFFFFF 00000001 00000000 00000000 00000000")));
  ByteArrayInputStream in(empty);
  Friend read("1", "x", Friend::STATE_FRIEND, 5, 6);
  read.Deserialize(in);
  EXPECT_TRUE(read.friendId_.IsNull());
  EXPECT_EQ(read.name_, "");  // no mark added

  const Friend full("12", "Bo", Friend::STATE_FRIEND, 90, 4);
  EXPECT_EQ(full.name_, u"Bo\b");
  const Bytes bytes = ::test::Written([&](OutputStream& out) { full.Serialize(out); });
  EXPECT_EQ(ToHex(bytes),
            ToHex(FromHex("00000002 3132 00000003 0000005A 00000004 00000003 426F08")));

  const Bytes entry = ::test::Written(
      [](OutputStream& out) { FriendPlayTimeData("12", 90, Friend::STATE_FRIEND).Serialize(out); });
  EXPECT_EQ(ToHex(entry), ToHex(FromHex("00000002 3132 0000005A 00000003")));
}

// Sections, each a tag and a count: trees (none), six ints, longs (none), one text, two byte
// arrays that each hold a count and that many records.
constexpr const char* kFreshBlock =
    "00000005 00000000 00000000"
    "00000001 00000006 00000000 00000000 00000000 00000000 00000000 00000000"
    "00000002 00000000"
    "00000003 00000001 00000000"
    "00000004 00000002 00000004 00000000 00000004 00000000";

// Registered as あ, with 130 minutes gained in all and one friend, 501, at 90 minutes, whose new
// friend's bonus is still due.
constexpr const char* kBlockOfAFriend =
    "00000005 00000000 00000000"
    "00000001 00000006 00000001 0000000C 00000000 00000028 00000082 00000000"
    "00000002 00000000"
    "00000003 00000001 00000003 E38182"
    "00000004 00000002"
    "00000013 00000001 00000003 353031 0000005A 00000003"
    "0000001F 00000001 00000003 353031 00000003 0000005A 00000000 00000004 E3818208";

TEST(FriendBlock, AFreshStateWritesTheDefaults) {
  MyFriend friends;
  const Bytes block = friends.Write();
  EXPECT_EQ(block.Length(), 88);
  EXPECT_EQ(ToHex(block), ToHex(FromHex(kFreshBlock)));

  friends.Load(block);
  EXPECT_FALSE(friends.CheckRegistFriend());
  EXPECT_TRUE(friends.FriendHistory().IsEmpty());
  EXPECT_TRUE(friends.NewFriendList().IsEmpty());
  EXPECT_EQ(friends.GetSaveInt(FriendData::FRISAVEI_MINUTE_PREVIOUS), 0);
}

TEST(FriendBlock, LoadsTheNameTheHistoryAndTheNewFriends) {
  MyFriend friends;
  friends.Load(FromHex(kBlockOfAFriend));
  EXPECT_TRUE(friends.CheckRegistFriend());
  EXPECT_EQ(friends.GetFriendName(), u"あ");
  EXPECT_EQ(friends.GetSaveInt(FriendData::FRISAVEI_MINUTE_MY), 12);
  EXPECT_EQ(friends.GetSaveInt(FriendData::FRISAVEI_MINUTE_PREVIOUS), 130);  // the total's copy
  ASSERT_EQ(friends.FriendHistory().Size(), 1);
  EXPECT_EQ(friends.FriendHistory()[0].friendId_, "501");
  EXPECT_EQ(friends.FriendHistory()[0].minute_, 90);
  ASSERT_EQ(friends.NewFriendList().Size(), 1);
  EXPECT_EQ(friends.NewFriendList()[0].name_, u"あ\b");

  // Written again, only the copy of the total has changed.
  Bytes expected = FromHex(kBlockOfAFriend);
  const int previousAt = 20 + 4 * FriendData::FRISAVEI_MINUTE_PREVIOUS + 3;
  expected[previousAt] = 0x82;
  EXPECT_EQ(ToHex(friends.Write()), ToHex(expected));
}

TEST(FriendBlock, AnEmptyHistoryKeepsTheListsAndAShortBlockChangesNothing) {
  MyFriend friends;
  friends.Load(FromHex(kBlockOfAFriend));

  // No history, and a new friend that is therefore not read.
  friends.Load(FromHex(
      "00000005 00000000 00000000 00000001 00000000 00000002 00000000 00000003 00000000"
      "00000004 00000002 00000000 0000001F 00000001 00000003 353031 00000003 0000005A 00000000 "
      "00000004 E3818208"));
  EXPECT_EQ(friends.FriendHistory().Size(), 1);
  EXPECT_EQ(friends.NewFriendList().Size(), 1);
  EXPECT_EQ(friends.GetFriendName(), "");  // the rest of the block did load

  friends.Load(FromHex(kBlockOfAFriend));
  const Bytes before = friends.Write();
  Bytes cut = FromHex(kBlockOfAFriend);
  cut.Resize(cut.Length() - 6);  // the new friend's name ends early
  EXPECT_ANY_THROW(friends.Load(cut));
  EXPECT_EQ(ToHex(friends.Write()), ToHex(before));
}

TEST(FriendBlock, TheGameSaveHoldsNothingAndClearsTheBonusChecks) {
  MyFriend friends;
  EXPECT_TRUE(friends.WriteGame().IsEmpty());
  for (const auto& clear :
       {+[](FriendData& f) { f.NewGame(true); }, +[](FriendData& f) { f.LoadGame(Bytes()); }}) {
    friends.alreadyCheckNewFriendBonus_ = true;
    friends.alreadyCheckPlayTimeBonus_ = true;
    clear(friends);
    EXPECT_FALSE(friends.alreadyCheckNewFriendBonus_);
    EXPECT_FALSE(friends.alreadyCheckPlayTimeBonus_);
  }
}

TEST(FriendPlay, TheBonusIsOneUnitPerFortyMinutesAtMostTwenty) {
  MyFriend friends;
  const std::pair<int, int> diffToBonus[] = {{0, 0},   {39, 0},   {40, 1},
                                             {119, 2}, {800, 20}, {5000, 20}};
  for (const auto& [diff, bonus] : diffToBonus) {
    friends.SetSaveInt(FriendData::FRISAVEI_MINUTE_DIFF, diff);
    EXPECT_EQ(friends.GetPlayBonus(), bonus) << diff;
  }
  friends.PLAY_BONUS_INTERVAL_MINUTE = 0;
  EXPECT_EQ(friends.GetPlayBonus(), 0);
}

// A second counts once more than 1,000 ms have passed since the last, however long the gap.
TEST(FriendPlay, CountsOneSecondACallAndAMinuteInSixty) {
  platform::SteppedClock clock;
  MyFriend friends;
  friends.UpdatePlayTime();  // starts the count
  clock.Advance(1000);
  friends.UpdatePlayTime();  // not more than a second: nothing counts
  clock.Advance(1);
  friends.UpdatePlayTime();  // second 1
  clock.Advance(60'000);
  friends.UpdatePlayTime();  // a minute away counts as second 2
  for (int second = 3; second <= 60; ++second) {
    EXPECT_EQ(friends.GetSaveInt(FriendData::FRISAVEI_MINUTE_MY), 0) << second;
    clock.Advance(1001);
    friends.UpdatePlayTime();
  }
  EXPECT_EQ(friends.GetSaveInt(FriendData::FRISAVEI_MINUTE_MY), 1);
}

TEST(FriendName, IsCheckedBeforeItIsRegistered) {
  const struct {
    String name;
    int max;
    bool effective;
  } cases[] = {
      {String(), FriendData::kNoLimit, false},
      {"", FriendData::kNoLimit, false},
      {"   ", FriendData::kNoLimit, false},
      {u"　", FriendData::kNoLimit, false},
      {"abcdefghi", 8, false},
      {"abcdefgh", 8, true},
      {u"あいう", FriendData::kNoLimit, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FriendData::IsEffectiveRegistName(c.name, c.max), c.effective) << c.name.Utf8();
  }
  EXPECT_THROW(MyFriend().SetFriendName(String()), ArgumentNullException);
}

// The invite ends with the link to the game's friend page on the maker's site, when one is set.
TEST(FriendTexts, TheInviteEndsWithTheLinkOfTheSite) {
  EXPECT_FALSE(MyFriend().INTRODUCTION_TEXT.Contains("friend/?gm="));
  Settings::Parse("host.site = site.test");
  const MyFriend friends;
  Settings::Parse("");
  EXPECT_TRUE(friends.INTRODUCTION_TEXT.Contains("<0>"));
  EXPECT_TRUE(friends.INTRODUCTION_TEXT.EndsWith(
      "http://site.test/friend/?gm=" + String::ValueOf(Config::PID) + "&dl=store"));
}

// Without a name the screen asks for one first, and keeps the player it was opened about.
TEST(FriendScreenChoice, FollowsTheRegistrationAndThePlayer) {
  const Friend bo("7", "Bo", Friend::STATE_FRIEND, 0, 0);
  MyFriend friends;
  const struct {
    const char* name;
    std::optional<Friend> other;
    int type;
    bool carriesHim;
  } cases[] = {
      {"", std::nullopt, FriendForm::TYPE_INPUT_NAME, false},
      {"", bo, FriendForm::TYPE_INPUT_NAME, true},
      {"Ann", std::nullopt, FriendForm::TYPE_FRIEND_LIST, false},
      {"Ann", bo, FriendForm::TYPE_APPLY, true},
  };
  for (const auto& c : cases) {
    friends.SetFriendName(c.name);
    const std::shared_ptr<FriendForm> form = friends.GetCurrentForm(c.other);
    EXPECT_EQ(form->GetType(), c.type) << c.name;
    EXPECT_EQ(form->friend_.has_value(), c.carriesHim) << c.name;
  }
}

class FriendGradation : public fw::test::ScreenTest {
 protected:
  // The red of each of the first eight rows of a gradient from black to red 90 in bands of 4
  // rows, begun at row `sy` of the whole.
  std::vector<int> RedOfRows(int sy) {
    const fw::test::Snapshot shot = Frame([&](Graphics& g) {
      FriendData::DrawGradation(g, 0, 0, 0, sy, 2, kRows, 0, 0, 0, 90, 0, 0);
    });
    std::vector<int> reds;
    for (int row = 0; row < kRows; ++row)
      reds.push_back(Graphics::GetColorElements(shot.At(0, row)).R);
    return reds;
  }

  static constexpr int kRows = 8;
};

// Eight rows make three steps of 30. A start inside the whole begins with the rest of its band.
TEST_F(FriendGradation, DrawsBandsOfFourRowsFromWhereItBegins) {
  EXPECT_EQ(RedOfRows(0), (std::vector<int>{0, 0, 0, 0, 30, 30, 30, 30}));
  EXPECT_EQ(RedOfRows(2), (std::vector<int>{0, 0, 30, 30, 30, 30, 60, 60}));
  EXPECT_EQ(RedOfRows(9), (std::vector<int>{60, 90, 90, 90, 90, 120, 120, 120}));
  EXPECT_EQ(RedOfRows(-2), (std::vector<int>{0, 0, 30, 30, 30, 30, 60, 60}));  // ends, too
}

}  // namespace
}  // namespace game
