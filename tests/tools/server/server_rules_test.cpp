// The server keeps its own rules, whatever a local process sends: numbers strictly in their form
// and range, the game's friend limit, each change whole or not at all, and a player's rows his.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/loopback_server.h"
#include "tests/support/protocol_client.h"

namespace {

using test::ProtocolClient;

constexpr int kParamNg = 6;
constexpr int kFriendFull = 200;
// The limit test sends this number as max, fills a friend list up to it and then tries one friend
// more.
constexpr int kFriendMax = 5;

// Highest byte first. Int32(-1) is four bytes of FF, which the tests also put where a length
// belongs.
std::string Int32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  return {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 8), static_cast<char>(bits)};
}

std::string Block(const std::string& bytes) {
  return Int32(static_cast<int32_t>(bytes.size())) + bytes;
}

// A game-data record of the request body with one column.
std::string Record(const ProtocolClient::Player& owner, int32_t friendId, int32_t number,
                   const std::string& nameBlock, const std::string& value) {
  // The order is user id, friend id, record number, a column count of 1, name and value. The name
  // comes in already encoded, so that a test can pass a broken length in its place; the value gets
  // its length here.
  return Int32(std::stoi(owner.userId)) + Int32(friendId) + Int32(number) + Int32(1) + nameBlock +
         Block(value);
}

class ServerRules : public testing::Test {
 protected:
  // The first column of the first row that the query gives on the server's database. "(none)"
  // tells a missing row from a stored empty text or a count of 0.
  std::string One(const std::string& sql) const {
    const auto rows = server_.Query(sql);
    return rows.empty() || rows[0].empty() ? "(none)" : rows[0][0];
  }

  // Signs a player up and then gives him a name and 30 minutes through regist_friend.php. The
  // number test relies on that 30 to see whether a refused call changed it.
  ProtocolClient::Player Registered(const std::string& name) const {
    const ProtocolClient::Player player = client_.SignUp();
    EXPECT_TRUE(test::Payload(
        client_.As(player, "friend/regist_friend.php", {{"name", name}, {"m", "30"}})));
    return player;
  }

  // The count is written as given and not worked out from the records, so the caller must keep the
  // two in step.
  ProtocolClient::Reply SetRows(const ProtocolClient::Player& caller, const std::string& records,
                                int count, const std::string& mode = "set") const {
    return client_.As(caller, "gamedata.php", {{"mode", mode}}, Int32(count) + records);
  }

  // The option gives the server a support file of the five bytes 01 02 03 04 05, which the plain
  // queries read as abc.bin.
  test::LoopbackServer server_{{.arguments = {"--option", "support.file.abc=0102030405"}}};
  ProtocolClient client_{server_.Port()};
};

struct Refused {
  const char* what;
  const char* endpoint;
  ProtocolClient::Params params;
};

TEST_F(ServerRules, NumbersOutOfTheirFormOrRangeAreRefused) {
  const ProtocolClient::Player ann = Registered("Ann");
  const ProtocolClient::Player bob = Registered("Bob");
  // Some of these numbers lie just past an edge: 2147483648 is one more than the largest signed
  // 32-bit number, and 4294967296 one more than the largest unsigned one. The limit of 1000 is
  // well formed and is refused for its size, as the game allows 5.
  const Refused cases[] = {
      {"negative minutes", "friend/regist_friend.php", {{"m", "-5"}}},
      {"minutes past 32 bits", "friend/regist_friend.php", {{"m", "2147483648"}}},
      {"the largest long as minutes", "friend/regist_friend.php", {{"m", "9223372036854775807"}}},
      {"minutes with a blank", "friend/regist_friend.php", {{"m", " 7"}}},
      {"a friend limit above the game's",
       "friend/friend_apply.php",
       {{"friendid", bob.friendId}, {"max", "1000"}}},
      {"a hexadecimal score", "regist_score.php", {{"m", "1"}, {"s", "0x10"}}},
      {"a score with letters after it", "regist_score.php", {{"m", "1"}, {"s", "12abc"}}},
      {"a score of letters", "regist_score.php", {{"m", "1"}, {"s", "abc"}}},
      {"a pack version with letters",
       "com/cgi/langpack.php",
       {{"mode", "check"}, {"file", "f"}, {"ver", "1abc"}, {"hash", "1"}}},
      {"a pack hash past 32 bits",
       "com/cgi/langpack.php",
       {{"mode", "check"}, {"file", "f"}, {"ver", "1"}, {"hash", "4294967296"}}},
      {"a ranking's top of letters",
       "gamedata.php",
       {{"mode", "rank"}, {"get", "v0"}, {"top", "ten"}}},
  };
  for (const Refused& c : cases) {
    EXPECT_EQ(test::ErrorCode(client_.As(ann, c.endpoint, c.params)), kParamNg) << c.what;
  }
  // The cases with bad minutes went to the same endpoint and the same player that set 30, so a
  // value cut down or read in part would show here.
  EXPECT_EQ(One("SELECT minutes FROM friend_players WHERE name = 'Ann'"), "30");
  EXPECT_EQ(One("SELECT count(*) FROM friend_requests"), "0");
  EXPECT_EQ(One("SELECT count(*) FROM game_scores"), "0");
}

TEST_F(ServerRules, PlainQueriesTakeNumbersStrictlyToo) {
  // The support file has five bytes, so position 9 lies past its end and a length of -1 can name
  // no part of it. 0x0 would be a good position if hexadecimal were read, and 12abc a good score
  // if reading stopped at the first letter.
  const char* const cases[] = {
      "/android/gm138/regist_score.php?m=1&s=12abc&r=Eve",
      "/android/gm138/regist_score.php?m=1&s=-3&r=Eve",
      "/support/Wq5nKd2e/save.php?pid=138&load=abc.bin&pos=0&len=-1",
      "/support/Wq5nKd2e/save.php?pid=138&load=abc.bin&pos=9&len=1",
      "/support/Wq5nKd2e/save.php?pid=138&load=abc.bin&pos=0x0&len=2",
      "/support/Wq5nKd2e/save.php?pid=138&ver=1abc&file=info&index=0",
      "/android/gm138/regist.php?ver=1abc&cm=-1&r=0",
  };
  for (const char* path : cases) {
    EXPECT_EQ(test::ErrorCode(client_.Plain(path)), kParamNg) << path;
  }
  // The same file with good numbers: positions count from 0, so two bytes from position 1 are 02
  // 03. This shows that the refusals above came from the numbers and not from a missing file.
  EXPECT_EQ(client_.Plain("/support/Wq5nKd2e/save.php?pid=138&load=abc.bin&pos=1&len=2").body,
            "\x02\x03");
  EXPECT_EQ(One("SELECT count(*) FROM scores"), "0");
  EXPECT_EQ(One("SELECT count(*) FROM support_pieces"), "0");
  EXPECT_EQ(One("SELECT count(*) FROM registrations"), "0");
}

// However high a caller names the limit, nobody has more friends than the game allows.
TEST_F(ServerRules, TheFriendLimitIsTheServersOwn) {
  const ProtocolClient::Player ann = Registered("Ann");
  std::vector<ProtocolClient::Player> others;
  // With <= the loop runs for 0 to 5 and makes six players, one more than the limit.
  for (int i = 0; i <= kFriendMax; ++i) {
    others.push_back(Registered("Friend" + std::to_string(i)));
    const ProtocolClient::Reply applied = client_.As(
        ann, "friend/friend_apply.php", {{"friendid", others.back().friendId}, {"max", "5"}});
    // All six applications are accepted, as a request that waits is not yet a friend; the limit is
    // met at the approval.
    EXPECT_TRUE(test::Payload(applied)) << applied.body;
  }
  // The first five approve and fill Ann's list.
  for (int i = 0; i < kFriendMax; ++i) {
    EXPECT_TRUE(test::Payload(
        client_.As(others[i], "friend/friend_approve.php", {{"friendid", ann.friendId}})));
  }
  // The sixth player has no friends himself, so what refuses his approval is the full list of Ann,
  // the one who applied.
  const ProtocolClient::Reply last =
      client_.As(others[kFriendMax], "friend/friend_approve.php", {{"friendid", ann.friendId}});
  EXPECT_EQ(test::ErrorCode(last), kFriendFull) << last.body;
  // A friendship is one row for both players, so five approvals leave five rows and not ten.
  EXPECT_EQ(One("SELECT count(*) FROM friendships"), std::to_string(kFriendMax));
}

// A body refused anywhere stores nothing of itself, its rows included.
TEST_F(ServerRules, ARefusedGameDataChangeLeavesNothing) {
  const ProtocolClient::Player ann = client_.SignUp();
  const int32_t own = std::stoi(ann.friendId);
  // This sound record goes first in each refused body. A server that stored rows while still
  // reading would have kept it by the time it met the bad one.
  const std::string good = Record(ann, own, 1, Block("v0"), "5");
  const struct {
    const char* what;
    std::string second;
  } cases[] = {
      {"an unquoted text", Record(ann, own, 2, Block("s0"), "plain")},
      {"a name of length -1", Record(ann, own, 2, Int32(-1), "5")},
      {"a record cut short", Int32(1) + Int32(own)},
  };
  for (const auto& c : cases) {
    // The count says 2 in each case, so the record cut short ends after two of its numbers while
    // the server still expects the rest.
    EXPECT_EQ(test::ErrorCode(SetRows(ann, good + c.second, 2)), kParamNg) << c.what;
    EXPECT_EQ(One("SELECT count(*) FROM gamedata_rows"), "0") << c.what;
    EXPECT_EQ(One("SELECT count(*) FROM gamedata"), "0") << c.what;
  }
  // The sound record passes when sent alone, so the second record was the cause of each refusal.
  EXPECT_TRUE(test::Payload(SetRows(ann, good, 1)));
  EXPECT_EQ(One("SELECT value FROM gamedata WHERE name = 'v0'"), "5");
}

// The protocol names no secret of an installation here, so the user id is the caller: he may
// write the rows of his own friend id only.
TEST_F(ServerRules, NobodyWritesAnotherPlayersRows) {
  const ProtocolClient::Player ann = client_.SignUp();
  const ProtocolClient::Player eve = client_.SignUp();
  // Eve's records below carry her own user id but this friend id, so the row's owner is the one
  // thing wrong with them.
  const int32_t anns = std::stoi(ann.friendId);
  ASSERT_TRUE(test::Payload(SetRows(ann, Record(ann, anns, 1, Block("v0"), "5"), 1)));
  // Both modes are tried on record 1, which exists, and on record 2, which does not: neither may
  // change a row of Ann's or add one to it.
  for (const char* mode : {"set", "upd"}) {
    EXPECT_EQ(test::ErrorCode(SetRows(eve, Record(eve, anns, 1, Block("v0"), "0"), 1, mode)),
              kParamNg)
        << mode;
    EXPECT_EQ(test::ErrorCode(SetRows(eve, Record(eve, anns, 2, Block("v0"), "0"), 1, mode)),
              kParamNg)
        << mode << " of a new row";
  }
  // Nor does he pass his own row off as another's by storing the columns the server answers.
  const int32_t eves = std::stoi(eve.friendId);
  // Here the friend id is Eve's own, so the name of the column alone must bring the refusal.
  for (const char* column : {"friendid", "number", "t_user.name"}) {
    EXPECT_EQ(test::ErrorCode(SetRows(eve, Record(eve, eves, 1, Block(column), "1"), 1)), kParamNg)
        << column;
  }
  // All stored values are joined into one text, so a row that slipped in would show beside Ann's,
  // for example as "1:5,2:0".
  EXPECT_EQ(One("SELECT group_concat(number || ':' || value) FROM gamedata"), "1:5");
  // The record itself is right for Ann. Game, unlike As, is given no player, so the server has no
  // caller to compare it with.
  EXPECT_EQ(test::ErrorCode(client_.Game("gamedata.php", {{"mode", "upd"}},
                                         Int32(1) + Record(ann, anns, 1, Block("v0"), "0"))),
            kParamNg)
      << "a caller without a user id";
}

// A device registers its own push id and sends as itself; a language pack is sent again only by
// the player who sent it.
TEST_F(ServerRules, NobodyChangesWhatAnotherPlayerSent) {
  const ProtocolClient::Player ann = client_.SignUp();
  const ProtocolClient::Player eve = client_.SignUp();
  const ProtocolClient::Params annsPush{
      {"mode", "regist"}, {"friendid", ann.friendId}, {"gcmid", "ann-device"}};
  ASSERT_TRUE(test::Payload(client_.As(ann, "notification.php", annsPush)));
  ProtocolClient::Params forged = annsPush;
  // Ann's friend id stays in the form while Eve is the one who sends it.
  forged["gcmid"] = "eve-device";
  EXPECT_EQ(test::ErrorCode(client_.As(eve, "notification.php", forged)), kParamNg);
  forged["mode"] = "send";
  // The same form, still under Ann's friend id, now tries to send Eve a message in Ann's name.
  forged["to_friendid"] = eve.friendId;
  EXPECT_EQ(test::ErrorCode(client_.As(eve, "notification.php", forged, "hello")), kParamNg);
  EXPECT_EQ(One("SELECT gcmid FROM push_ids"), "ann-device");
  EXPECT_EQ(One("SELECT count(*) FROM push_messages"), "0");

  const ProtocolClient::Params pack{
      {"mode", "set"}, {"file", "fr.txt"}, {"ver", "3"}, {"hash", "99"}};
  ASSERT_TRUE(test::Payload(client_.As(ann, "com/cgi/langpack.php", pack, "Bonjour")));
  // Version and hash are the same as in Ann's two calls, so only the sender can make the
  // difference.
  EXPECT_EQ(test::ErrorCode(client_.As(eve, "com/cgi/langpack.php", pack, "Forged")), kParamNg);
  EXPECT_TRUE(test::Payload(client_.As(ann, "com/cgi/langpack.php", pack, "Bonjour!")));
  // Ann's second text has replaced her first, and Eve's left no trace.
  EXPECT_EQ(One("SELECT data FROM langpacks"), "Bonjour!");
}

// A name that holds the ranking's separators would forge lines of its own in every reply.
TEST_F(ServerRules, ARankingNameCannotForgeALine) {
  // A ranking line is place, score and name with commas between them and a line feed at the end.
  // The first name would add a whole line, "1,999999999,FakeTop", below Eve's own, and the last
  // one a fourth field.
  const char* const forged[] = {"Eve\n1,999999999,FakeTop", "Eve\r\n", "Eve,999"};
  for (const char* name : forged) {
    EXPECT_EQ(
        test::ErrorCode(client_.Game("regist_score.php", {{"m", "1"}, {"s", "10"}, {"r", name}})),
        kParamNg);
    // The name is encoded because a raw line feed would break the request line before the server
    // could judge the name.
    EXPECT_EQ(test::ErrorCode(client_.Plain("/android/gm138/regist_score.php?m=1&s=10&r=" +
                                            test::QueryEncoded(name))),
              kParamNg);
  }
  ASSERT_TRUE(
      test::Payload(client_.Game("regist_score.php", {{"m", "1"}, {"s", "10"}, {"r", "Eve"}})));
  ASSERT_TRUE(test::Payload(client_.Plain("/android/gm138/regist_score.php?m=1&s=10&r=Eve")));
  // One line in each ranking: the plain name is stored, and none of the forged ones came in before
  // it.
  EXPECT_EQ(test::Payload(client_.Game("ranking.php", {{"m", "1"}})), "1,10,Eve\n");
  EXPECT_EQ(test::Payload(client_.Plain("/android/gm138/ranking.php?m=1")), "1,10,Eve\n");
}

// A batch's command answers as it would alone, but a batch within a batch is refused: nested
// deeply, a body of a few megabytes would otherwise copy itself once for every level.
TEST_F(ServerRules, ABatchHoldsNoBatch) {
  const std::string time = "/android/gm138/cgi/time.php";
  const std::string batch = "/android/gm138/cgi/batch.php";
  // A batch is the number of commands, then for each a path and a body. The length of -1 stands
  // where the body's block would be, for a command without one.
  const std::string inner = Int32(1) + Block(time) + Int32(-1);
  const std::optional<std::string> once = test::Payload(client_.Game("batch.php", {}, inner));
  ASSERT_TRUE(once);
  // The first four bytes stand in front of the command's answer; after them it reads like a reply
  // of its own, from "OK" on.
  EXPECT_TRUE(once->substr(4).starts_with("OK\n")) << "a command of a batch is answered";

  const std::optional<std::string> nested =
      test::Payload(client_.Game("batch.php", {}, Int32(1) + Block(batch) + Block(inner)));
  // The outer batch still succeeds: the refusal belongs to the one command inside it.
  ASSERT_TRUE(nested);
  // The inner answer is put into a Reply of its own so that ErrorCode can read it.
  const ProtocolClient::Reply command{.status = 200, .body = nested->substr(4)};
  EXPECT_EQ(test::ErrorCode(command), kParamNg);
  EXPECT_TRUE(test::Payload(client_.Game("batch.php", {}, inner))) << "the next batch";
}

}  // namespace
