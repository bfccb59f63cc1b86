// The friend calls against the loopback server: two installations, each with its own account and
// friend state, meet on one server; the friends' minutes are counted; and every way the server can
// fail ends in an error that changes neither the lists nor the friend block.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "framework/base/config.h"
#include "framework/io/record_store.h"
#include "framework/online/http.h"
#include "framework/online/pelmo_base.h"
#include "game/online/friend/my_friend.h"
#include "tests/support/byte_literals.h"
#include "tests/support/loopback_server.h"

namespace game {
namespace {

// The online client of one installation: its system save is the friend block.
class FriendClient final : public PelmoBase {
 public:
  explicit FriendClient(FriendData& friends) : friends_(friends) {}

  void Save() override { savedBlock = friends_.Write(); }
  void SaveAll() override { Save(); }

  Bytes savedBlock;

 private:
  FriendData& friends_;
};

// One installation: the online client's block (its account) and its friend state. Only one
// client is registered at a time, so each turn registers this one, restored from its block.
class Installation {
 public:
  Installation(const test::LoopbackServer& server, const char* name)
      : server_(server), name_(name) {}

  // The installation's friend state, behind its own client.
  FriendData& Take() {
    auto client = std::make_unique<FriendClient>(friends_);
    client_ = client.get();
    PelmoBase::Register(std::move(client));
    client_->Init(115, "", server_.Address().c_str(), account_, PelmoBase::NETLEVEL_LOW, false);
    return friends_;
  }
  // Keeps the account that the client holds now.
  void Leave() { account_ = client_->Write(); }

  // Logs in, and registers the friend name with some play minutes.
  void Register(int minutes) {
    FriendData& friends = Take();
    friends.CgiRegistFriend(name_, minutes);
    friends.SetFriendName(name_);
    friendId_ = friends.GetFriendID();
    Leave();
  }
  void Report(int minutes) {
    Take().CgiRegistFriend("", minutes);
    Leave();
  }
  template <typename Action>
  auto Do(Action&& action) {
    FriendData& friends = Take();
    struct Leaving {
      Installation& self;
      ~Leaving() { self.Leave(); }
    } leaving{*this};
    return action(friends);
  }

  FriendData& Friends() { return friends_; }
  FriendClient& Client() { return *client_; }
  const String& FriendId() const { return friendId_; }

 private:
  const test::LoopbackServer& server_;
  String name_;
  MyFriend friends_;
  Bytes account_;
  FriendClient* client_ = nullptr;
  String friendId_;
};

class FriendServer : public testing::Test {
 protected:
  FriendServer() {
    Config::DEBUG = false;
    RecordStore::CreateRecordStore();
  }
  ~FriendServer() override {
    PelmoBase::UnregisterAll();
    Config::DEBUG = true;
  }

  // A applies to B, and B approves.
  void BefriendAnnAndBob() {
    ann_.Do([&](FriendData& f) { f.CgiApplyFriend(bob_.FriendId()); });
    bob_.Do([&](FriendData& f) { f.CgiApproveFriend(ann_.FriendId()); });
  }

  int Diff(Installation& who) { return who.Friends().GetSaveInt(FriendData::FRISAVEI_MINUTE_DIFF); }
  int Total(Installation& who) {
    return who.Friends().GetSaveInt(FriendData::FRISAVEI_MINUTE_TOTAL);
  }

  test::TempUserData data_;
  test::LoopbackServer server_{{.requestTimeoutMillis = 600, .stallMillis = 900}};
  Installation ann_{server_, "Ann"};
  Installation bob_{server_, "ボブ"};
};

TEST_F(FriendServer, TwoInstallationsFindApplyApproveAndListEachOther) {
  ann_.Register(30);
  bob_.Register(45);
  ASSERT_NE(ann_.FriendId(), bob_.FriendId());

  const std::optional<Friend> found =
      bob_.Do([&](FriendData& f) { return f.CgiSearchFriend(" " + ann_.FriendId() + " "); });
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->friendId_, ann_.FriendId());
  EXPECT_EQ(found->name_, u"Ann\b");
  EXPECT_EQ(found->minute_, 30);
  bob_.Do([&](FriendData& f) { f.CgiApplyFriend(ann_.FriendId()); });

  // Bob's request waits, and his list keeps no such entry; Ann sees him as an applicant.
  bob_.Do([](FriendData& f) { return f.CgiGetFriendList(); });
  EXPECT_TRUE(bob_.Friends().FriendList().IsEmpty());
  EXPECT_TRUE(bob_.Friends().ApplyList().IsEmpty());
  ann_.Do([](FriendData& f) { f.RefreshFriendList(); });
  ASSERT_EQ(ann_.Friends().ApplyList().Size(), 1);
  EXPECT_EQ(ann_.Friends().ApplyList()[0].name_, u"ボブ\b");
  EXPECT_TRUE(ann_.Friends().IsFriendDataUpdated());  // an applicant is never in the history
  EXPECT_TRUE(ann_.Friends().FriendHistory().IsEmpty());

  ann_.Do([&](FriendData& f) { f.CgiApproveFriend(bob_.FriendId()); });
  server_.Stop();  // what they agreed stays in the server's file
  server_.Start();
  ann_.Do([](FriendData& f) { f.RefreshFriendList(); });
  bob_.Do([](FriendData& f) { f.RefreshFriendList(); });

  ASSERT_EQ(ann_.Friends().FriendList().Size(), 1);
  EXPECT_EQ(ann_.Friends().FriendList()[0].friendId_, bob_.FriendId());
  EXPECT_EQ(ann_.Friends().FriendList()[0].minute_, 45);
  EXPECT_TRUE(ann_.Friends().ApplyList().IsEmpty());
  ASSERT_EQ(bob_.Friends().FriendList().Size(), 1);
  EXPECT_EQ(bob_.Friends().FriendList()[0].name_, u"Ann\b");
  EXPECT_EQ(bob_.Friends().FriendList()[0].minute_, 30);
  EXPECT_EQ(Diff(ann_), 45);
  EXPECT_EQ(Total(bob_), 30);
  EXPECT_EQ(bob_.Friends().NewFriendList().Size(), 1);
  // The refresh saved the system save, with the friend block as it is now.
  EXPECT_EQ(test::ToHex(bob_.Client().savedBlock), test::ToHex(bob_.Friends().Write()));
  EXPECT_EQ(server_.Query("SELECT count(*) FROM friendships")[0][0], "1");
}

// The minutes a friend gains count once; fewer minutes gain nothing; a friend who leaves keeps his
// minutes in the history, and coming back only adds what he played meanwhile.
TEST_F(FriendServer, ARefreshCountsWhatFriendsPlayedSinceTheLastCount) {
  ann_.Register(0);
  bob_.Register(90);
  BefriendAnnAndBob();
  const auto refreshedAfterBobPlays = [&](int minutes) {
    bob_.Report(minutes);
    ann_.Do([](FriendData& f) { f.RefreshFriendList(); });
  };

  refreshedAfterBobPlays(90);
  EXPECT_EQ(Diff(ann_), 90);
  EXPECT_EQ(Total(ann_), 90);
  EXPECT_TRUE(ann_.Friends().IsFriendDataUpdated());
  ASSERT_EQ(ann_.Friends().FriendHistory().Size(), 1);
  EXPECT_EQ(ann_.Friends().FriendHistory()[0].minute_, 90);

  const struct {
    int reported;
    int total;
  } steps[] = {{130, 130}, {100, 130}, {120, 150}};
  for (const auto& step : steps) {
    refreshedAfterBobPlays(step.reported);
    EXPECT_EQ(Total(ann_), step.total) << step.reported;
    EXPECT_EQ(Diff(ann_), step.total) << step.reported;
    EXPECT_EQ(ann_.Friends().FriendHistory()[0].minute_, step.reported);
    EXPECT_FALSE(ann_.Friends().IsFriendDataUpdated());
    EXPECT_EQ(ann_.Friends().NewFriendList().Size(), 1);
  }

  bob_.Do([&](FriendData& f) { f.CgiRefuseFriend(ann_.FriendId()); });  // ends the friendship
  ann_.Do([](FriendData& f) { f.RefreshFriendList(); });
  EXPECT_TRUE(ann_.Friends().FriendList().IsEmpty());
  EXPECT_EQ(ann_.Friends().FriendHistory()[0].state_, FriendPlayTimeData::STATE_GONE);
  EXPECT_EQ(ann_.Friends().FriendHistory()[0].minute_, 120);

  BefriendAnnAndBob();
  refreshedAfterBobPlays(150);
  EXPECT_EQ(Total(ann_), 180);
  EXPECT_EQ(ann_.Friends().FriendHistory()[0].state_, Friend::STATE_FRIEND);
  EXPECT_EQ(ann_.Friends().NewFriendList().Size(), 1);  // not new a second time

  // The history and the new friends outlive the process in the block.
  MyFriend later;
  later.Load(ann_.Client().savedBlock);
  EXPECT_EQ(later.FriendHistory()[0].minute_, 150);
  EXPECT_EQ(later.GetSaveInt(FriendData::FRISAVEI_MINUTE_PREVIOUS), 180);
}

// The screen reads copies of the lists and the system save packs the block while a worker
// refreshes them: the lock keeps each reader's view whole.
TEST_F(FriendServer, ReadersAndTheSaveMeetARefreshOnAWorker) {
  ann_.Register(0);
  bob_.Register(90);
  BefriendAnnAndBob();
  FriendData& friends = ann_.Take();
  constexpr int kRefreshes = 5;
  std::atomic<bool> done = false;
  std::thread worker([&] {
    for (int i = 0; i < kRefreshes; ++i) friends.RefreshFriendList();
    done = true;
  });
  int reads = 0;
  while (!done) {
    const Vector<Friend> listed = friends.FriendList();
    EXPECT_LE(listed.Size(), 1);
    const Bytes block = friends.Write();
    EXPECT_GE(block.Length(), 88);
    ++reads;
  }
  worker.join();
  EXPECT_GT(reads, 0);
  EXPECT_EQ(friends.GetSaveInt(FriendData::FRISAVEI_MINUTE_TOTAL), 90);
  EXPECT_EQ(friends.FriendHistory().Size(), 1);
}

TEST_F(FriendServer, ARandomPlayerIsOneWithoutALinkYet) {
  ann_.Register(10);
  EXPECT_FALSE(ann_.Do([](FriendData& f) { return f.UpdateRandomFriend(); }));  // only herself
  bob_.Register(20);
  EXPECT_TRUE(ann_.Do([](FriendData& f) { return f.UpdateRandomFriend(); }));
  EXPECT_EQ(ann_.Friends().GetRandomFriend()->friendId_, bob_.FriendId());
  BefriendAnnAndBob();
  EXPECT_FALSE(ann_.Do([](FriendData& f) { return f.UpdateRandomFriend(); }));
  EXPECT_FALSE(ann_.Friends().ExistRandomFriend());
}

// A name or minutes left out keep what the server had; a search for nobody finds none.
TEST_F(FriendServer, ARegistrationSendsOnlyWhatItHas) {
  ann_.Register(30);
  ann_.Do([](FriendData& f) { f.CgiRegistFriend("", 40); });
  ann_.Do([](FriendData& f) { f.CgiRegistFriend("Annie", -1); });
  EXPECT_EQ(server_.Query("SELECT name, minutes FROM friend_players"),
            (std::vector<std::vector<std::string>>{{"Annie", "40"}}));
  for (const char* nobody : {"99", "Bob"}) {
    EXPECT_FALSE(ann_.Do([&](FriendData& f) { return f.CgiSearchFriend(nobody); }).has_value());
  }
  EXPECT_FALSE(
      ann_.Do([&](FriendData& f) { return f.CgiSearchFriend(ann_.FriendId()); }).has_value());
}

// Without a friend name nothing is asked: the server is not even running.
TEST_F(FriendServer, WithoutANameNothingIsAsked) {
  server_.Stop();
  FriendData& friends = ann_.Take();
  const std::function<void()> refused[] = {
      [&] { friends.CgiSearchFriend("1"); }, [&] { friends.CgiApplyFriend("1"); },
      [&] { friends.CgiApproveFriend("1"); }, [&] { friends.CgiRefuseFriend("1"); }};
  for (const auto& call : refused) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
      EXPECT_STREQ(error.what(), "");  // the plain error, not one of the request
    }
  }
  EXPECT_FALSE(friends.UpdateRandomFriend());
  EXPECT_NO_THROW(friends.RefreshFriendList());
  EXPECT_FALSE(friends.IsFriendDataUpdated());
}

// A stalled or cut request may still be carried out by the server, so the requests that change
// links name a stranger, whose link leaves the caller's lists as they are.
struct Players {
  String aFriend;
  String stranger;
};

struct FriendCall {
  const char* name;
  const char* pathEnd;
  std::function<void(FriendData&, const Players&)> call;
  bool readsReply = true;
  bool refillsLists = false;
};

const FriendCall kCalls[] = {
    {"regist", "regist_friend.php",
     [](FriendData& f, const Players&) { f.CgiRegistFriend("Ann", 5); }, false},
    {"list", "friend_get.php", [](FriendData& f, const Players&) { f.CgiGetFriendList(); }, true,
     true},
    {"refresh", "friend_get.php", [](FriendData& f, const Players&) { f.RefreshFriendList(); },
     true, true},
    {"search", "friend_search.php",
     [](FriendData& f, const Players& p) { f.CgiSearchFriend(p.aFriend); }},
    {"apply", "friend_apply.php",
     [](FriendData& f, const Players& p) { f.CgiApplyFriend(p.stranger); }, false},
    {"approve", "friend_approve.php",
     [](FriendData& f, const Players& p) { f.CgiApproveFriend(p.stranger); }, false},
    {"refuse", "friend_refuse.php",
     [](FriendData& f, const Players& p) { f.CgiRefuseFriend(p.stranger); }, false},
    {"random", "friend_random.php", [](FriendData& f, const Players&) { f.CgiRandomFriend(); }},
};

const char* const kFailureModes[] = {"stall", "short", "error", "http_error", "garble"};

// Whatever way an exchange fails, the call fails, the friend block stays as it was, and the lists
// stay too, but for the list request, which leaves them empty. A random player that cannot be
// fetched is none. (A garbled reply shows only where the reply is read.)
TEST_F(FriendServer, EveryFailureIsAnErrorThatChangesNothing) {
  ann_.Register(30);
  bob_.Register(45);
  Installation cy(server_, "Cy");
  cy.Register(5);
  BefriendAnnAndBob();
  const Players players{bob_.FriendId(), cy.FriendId()};
  FriendData& friends = ann_.Take();
  friends.RefreshFriendList();
  friends.RefreshFriendList();  // Bob is in the history now: nothing is new
  friends.UpdateRandomFriend();
  const Bytes block = friends.Write();
  const Vector<Friend> listed = friends.FriendList();
  ASSERT_EQ(listed.Size(), 1);
  const auto restoreLists = [&] { friends.CgiGetFriendList(); };

  const auto expectFailure = [&](const FriendCall& c, const std::string& mode) {
    if (mode == "garble" && !c.readsReply) return;
    EXPECT_ANY_THROW(c.call(friends, players)) << c.name << " / " << mode;
    if (mode == "error") {
      EXPECT_EQ(Http::GetErrorCode(), 1) << c.name;
    }
    EXPECT_EQ(test::ToHex(friends.Write()), test::ToHex(block)) << c.name << " / " << mode;
    const int expectedSize = c.refillsLists ? 0 : listed.Size();
    EXPECT_EQ(friends.FriendList().Size(), expectedSize) << c.name << " / " << mode;
    EXPECT_FALSE(friends.IsFriendDataUpdated()) << c.name << " / " << mode;
  };
  for (const char* mode : kFailureModes) {
    for (const FriendCall& c : kCalls) {
      server_.SetFailure(c.pathEnd, mode);
      expectFailure(c, mode);
      server_.ClearFailures();
      if (c.refillsLists) restoreLists();
    }
    server_.SetFailure("friend_random.php", mode);
    EXPECT_FALSE(friends.UpdateRandomFriend()) << mode;
    EXPECT_FALSE(friends.ExistRandomFriend()) << mode;
    server_.ClearFailures();
  }
  // A refused list request empties the lists for good, so the calls that keep them go first.
  server_.Stop();
  for (const FriendCall& c : kCalls) {
    if (!c.refillsLists) expectFailure(c, "refuse");
  }
  for (const FriendCall& c : kCalls) {
    if (c.refillsLists) expectFailure(c, "refuse");
  }
}

// An empty piece of the list names nobody: it is skipped, not taken for an applicant.
TEST(FriendList, SkipsEmptyPiecesOfThePayload) {
  Config::DEBUG = false;
  test::TempUserData data;
  RecordStore::CreateRecordStore();
  test::LoopbackServer server({.arguments = {"--option", "friend.list=7|Bo|3|5|0,,8|Cy|1|0|0,"}});
  Installation ann(server, "Ann");
  ann.Register(1);
  ann.Do([](FriendData& f) { return f.CgiGetFriendList(); });
  EXPECT_EQ(ann.Friends().FriendList().Size(), 1);
  ASSERT_EQ(ann.Friends().ApplyList().Size(), 1);
  EXPECT_EQ(ann.Friends().ApplyList()[0].friendId_, "8");
  PelmoBase::UnregisterAll();
  Config::DEBUG = true;
}

}  // namespace
}  // namespace game
