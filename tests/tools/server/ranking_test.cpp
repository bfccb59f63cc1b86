// The game-data ranking and the matching search, which the server keeps in order between requests:
// each reply must still be what reading every row would give, as rows are written.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/loopback_server.h"
#include "tests/support/protocol_client.h"

namespace {

using test::ProtocolClient;

constexpr const char* kGame = "7";
constexpr const char* kOtherGame = "8";
constexpr const char* kWhere = "pid=7,ban=0,is_alive=1";

// Four bytes, highest first: 258 gives 00 00 01 02 and -1 gives four bytes of FF. The value
// becomes unsigned first, so that the shifts work on its plain bits.
std::string Int32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  return {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 8), static_cast<char>(bits)};
}

// The length in bytes, then the bytes: "v0" gives 00 00 00 02 and the two letters. An empty text
// is four zero bytes.
std::string Block(const std::string& bytes) {
  return Int32(static_cast<int32_t>(bytes.size())) + bytes;
}

// Reads the big-endian forms of a reply from its start.
class Reader {
 public:
  explicit Reader(std::string bytes) : bytes_(std::move(bytes)) {}
  int32_t Int() {
    uint32_t value = 0;
    // The cast to uint8_t keeps a byte above 7F from being widened as a negative number and
    // spoiling the higher bits. at() throws when the reply is too short.
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes_.at(at_++));
    return static_cast<int32_t>(value);
  }
  std::string Bytes(int32_t count) {
    std::string taken = bytes_.substr(at_, static_cast<size_t>(count));
    // The position moves by the full count even when substr found fewer bytes to take, which is
    // why AtEnd compares with >= and not ==.
    at_ += static_cast<size_t>(count);
    return taken;
  }
  std::string Block() { return Bytes(Int()); }
  bool AtEnd() const { return at_ >= bytes_.size(); }

 private:
  std::string bytes_;
  size_t at_ = 0;
};

// An empty payload gives no chunks, and Rank and Nearest use that for a refused reply.
std::vector<std::string> Chunks(const std::string& payload) {
  Reader in(payload);
  std::vector<std::string> chunks;
  while (!in.AtEnd()) chunks.push_back(in.Block());
  return chunks;
}

struct Placed {
  int32_t friendId;
  int32_t place;
  std::string score;
  bool operator==(const Placed&) const = default;
};

// A ranking list asked for with get=v0.
std::vector<Placed> RankedList(const std::string& chunk) {
  Reader in(chunk);
  // The list opens with its row count. In each row the friend id, record number and place are
  // plain numbers, and the score is text behind its length, so the reads below must keep this
  // order.
  std::vector<Placed> rows(static_cast<size_t>(in.Int()));
  for (Placed& row : rows) {
    row.friendId = in.Int();
    in.Int();  // the record number
    row.place = in.Int();
    row.score = in.Block();
  }
  return rows;
}

class Ranking : public testing::Test {
 protected:
  struct Store {
    ProtocolClient::Player player;
    int32_t friendId = 0;
  };

  // Each call signs up a new player and stores record 0 with "set". Later changes go through Write
  // with "upd" to the same record number.
  Store Opened(const std::string& score, const char* game = kGame) {
    Store store{client_.SignUp(), 0};
    store.friendId = std::stoi(store.player.friendId);
    Write(store, score, "set", game);
    return store;
  }

  void Write(const Store& store, const std::string& score, const std::string& mode = "upd",
             const char* game = kGame) {
    // A record is user id, friend id, record number, column count, then that many pairs of name
    // and value; a third pair needs the count raised from 2. is_alive is written because kWhere
    // asks for it. No ban column is sent, yet the tests expect these stores to match ban=0.
    const std::string record = Int32(std::stoi(store.player.userId)) + Int32(store.friendId) +
                               Int32(0) + Int32(2) + Block("v0") + Block(score) +
                               Block("is_alive") + Block("1");
    // The leading 1 is the number of records in the body.
    const auto reply = client_.As(store.player, "gamedata.php", {{"mode", mode}, {"pid", game}},
                                  Int32(1) + record);
    // A failed ASSERT leaves Write alone; the test that called it runs on.
    ASSERT_TRUE(test::Payload(reply)) << reply.body;
  }

  // The best `top` and the rows of `self`.
  std::pair<std::vector<Placed>, std::vector<Placed>> Rank(const Store& self, int top) {
    const auto reply = client_.As(self.player, "gamedata.php",
                                  {{"mode", "rank"},
                                   {"get", "v0"},
                                   {"where", kWhere},
                                   {"column", "v0"},
                                   {"top", std::to_string(top)},
                                   {"self", "1"},
                                   {"friendid", self.player.friendId}});
    const std::vector<std::string> lists = Chunks(test::Payload(reply).value_or(""));
    EXPECT_EQ(lists.size(), 2u) << reply.body;
    // After a refused or odd reply the pair comes back empty, so the caller's comparison fails
    // instead of indexing lists that are not there.
    if (lists.size() != 2) return {};
    return {RankedList(lists[0]), RankedList(lists[1])};
  }

  // The friend ids that a matching around `value` finds, nearest first.
  std::vector<int32_t> Nearest(const Store& caller, int64_t value, int count) {
    const auto reply = client_.As(caller.player, "gamedata.php",
                                  {{"mode", "search"},
                                   {"get", "v0"},
                                   {"where", kWhere},
                                   {"value", "v0," + std::to_string(value)},
                                   {"count", std::to_string(count)}});
    std::vector<int32_t> found;
    for (const std::string& chunk : Chunks(test::Payload(reply).value_or(""))) {
      // A found row starts with its friend id, and the rest of the chunk is left unread.
      found.push_back(Reader(chunk).Int());
    }
    return found;
  }

  test::LoopbackServer server_;
  // Declared after server_ because it takes the port of the running server while it is
  // constructed.
  ProtocolClient client_{server_.Port()};
};

TEST_F(Ranking, FollowsEveryWriteAndBreaksTiesByFriendId) {
  const Store ann = Opened("300");
  const Store bob = Opened("500");
  // The same score as ann's, signed up later: the expected lists put ann second and cid third,
  // which needs friend ids that grow with each sign-up.
  const Store cid = Opened("300");
  const Store dee = Opened("100");
  Opened("900", kOtherGame);  // another game's store takes no place
  // The top three leave dee out, but her own row still comes back with place 4, her place in the
  // whole ranking.
  EXPECT_EQ(Rank(dee, 3),
            (std::pair<std::vector<Placed>, std::vector<Placed>>{
                {{bob.friendId, 1, "500"}, {ann.friendId, 2, "300"}, {cid.friendId, 3, "300"}},
                {{dee.friendId, 4, "100"}}}));
  Write(dee, "700");
  Write(bob, "abc");  // no number: it counts as none
  const auto [best, own] = Rank(cid, 2);
  EXPECT_EQ(best, (std::vector<Placed>{{dee.friendId, 1, "700"}, {ann.friendId, 2, "300"}}));
  EXPECT_EQ(own, (std::vector<Placed>{{cid.friendId, 3, "300"}}));
  // The text is returned as it was written, while its place is behind both scores of 300.
  EXPECT_EQ(Rank(bob, 1).second, (std::vector<Placed>{{bob.friendId, 4, "abc"}}));
}

TEST_F(Ranking, AMatchingFindsTheNearestStoresOnBothSides) {
  const Store ann = Opened("100");
  const Store bob = Opened("180");
  const Store cid = Opened("220");
  const Store dee = Opened("220");
  const Store eve = Opened("400");
  // 180 and both stores of 220 are 20 away from 200, so the three tie and come in the order of
  // their friend ids.
  EXPECT_EQ(Nearest(ann, 200, 3), (std::vector<int32_t>{bob.friendId, cid.friendId, dee.friendId}));
  // eve is 10 away, while cid and dee are both 170 away. One place is left, and the lower friend
  // id gets it.
  EXPECT_EQ(Nearest(ann, 390, 2), (std::vector<int32_t>{eve.friendId, cid.friendId}));
  Write(ann, "395");
  // 395 is 5 away from 390 and eve's 400 is 10 away. With her old 100 ann would be 290 away and
  // missing, so this fails if the kept order misses the write.
  EXPECT_EQ(Nearest(bob, 390, 2), (std::vector<int32_t>{ann.friendId, eve.friendId}));
}

}  // namespace
