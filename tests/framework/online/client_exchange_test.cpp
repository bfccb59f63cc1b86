// The client's endpoints against the loopback server: what each sends and reads, and what reaches
// the caller when the server fails in each of its ways.

#include <gtest/gtest.h>

#include <functional>

#include "framework/base/config.h"
#include "framework/base/progress.h"
#include "framework/codec/stream_util.h"
#include "framework/io/record_store.h"
#include "framework/io/storage.h"
#include "framework/online/game_data_record.h"
#include "framework/online/notify_manager.h"
#include "framework/online/pelmo_base.h"
#include "tests/support/byte_literals.h"
#include "tests/support/loopback_server.h"

namespace fw {
namespace {

constexpr int kStore = 0;
constexpr int kRecord = 0;

// Keeps its block where a game keeps its system save.
class StoringClient final : public PelmoBase {
 public:
  void Save() override { RecordStore::WriteRecord(kStore, kRecord, Write()); }
  void SaveAll() override { Save(); }
  void OnStart() override { progressAtStart = GetStartProgress(); }
  using PelmoBase::SetAccount;  // a test plays a second installation now and then

  int progressAtStart = -1;
};

class ClientExchange : public testing::Test {
 protected:
  ClientExchange() {
    Config::DEBUG = false;
    RecordStore::CreateRecordStore();
    auto client = std::make_unique<StoringClient>();
    client_ = client.get();
    PelmoBase::Register(std::move(client));
    client_->Init(115, "", server_.Address().c_str(), Bytes(), PelmoBase::NETLEVEL_LOW, false);
  }
  ~ClientExchange() override {
    PelmoBase::UnregisterAll();
    Config::DEBUG = true;
  }

  PelmoBase& Client() { return *client_; }
  // Stores a row as another installation, which the server lets write only its own rows: a
  // second sign-up, whose friend id comes back. The client is then this installation again.
  int AnotherPlayersRow(const char* list) {
    const String userId = Client().GetUserId();
    const String friendId = Client().GetFriendId();
    client_->SetAccount("", "");
    EXPECT_TRUE(Client().ConnectLogin(true, false));
    const int other = Client().GetFriendIdInt();
    Client().ConnectGameData(GameDataRecord(other, 1, list, true));
    client_->SetAccount(userId, friendId);
    return other;
  }
  std::string One(const std::string& sql) const {
    const auto rows = server_.Query(sql);
    return rows.empty() || rows[0].empty() ? std::string("(none)") : rows[0][0];
  }

  test::TempUserData data_;
  test::LoopbackServer server_{{.requestTimeoutMillis = 600, .stallMillis = 900}};
  StoringClient* client_ = nullptr;
};

TEST_F(ClientExchange, TheFirstLoginSignsUpAndSendsTheCountsOfTheBoot) {
  ASSERT_TRUE(Client().ConnectLogin(true, false));
  EXPECT_TRUE(Client().IsLogin());
  EXPECT_EQ(Client().GetUserId(), One("SELECT userid FROM users").c_str());
  EXPECT_EQ(Client().GetFriendIdInt(), 100000 + Client().GetUserIdInt());
  EXPECT_EQ(Client().GetAccountType(), PelmoBase::ACCOUNT_PUBLIC);
  EXPECT_EQ(Client().GetPackageId(), 1);
  // A second login keeps the id.
  const String id = Client().GetUserId();
  ASSERT_TRUE(Client().ConnectLogin(true, false));
  EXPECT_EQ(Client().GetUserId(), id);
  EXPECT_EQ(One("SELECT logins FROM users"), "2");
}

TEST_F(ClientExchange, TheAppListComesOnlyWhenItIsNewer) {
  const std::optional<Bytes> list = Client().ConnectAppList(0);
  ASSERT_TRUE(list.has_value());
  int date = 0;
  const std::vector<GameAppli> apps = PelmoBase::LoadAppList(list, date);
  ASSERT_EQ(apps.size(), 2u);
  EXPECT_EQ(apps[1].IOSId, "9001");
  EXPECT_FALSE(Client().ConnectAppList(date).has_value());
}

TEST_F(ClientExchange, GameDataRowsAreStoredFetchedSearchedAndRanked) {
  ASSERT_TRUE(Client().ConnectLogin(true, false));
  const int self = Client().GetFriendIdInt();
  const int other = AnotherPlayersRow("s0=Bo, v0=90");
  Client().ConnectGameData(
      GameDataRecord(self, 1, "s0=O'Hara, v0=40, d0=abcabcabcabcabcabc", true));

  const GameDataRecord asked(self, 1, "s0, v0, d0, missing", false);
  const GameDataRecord back = Client().ConnectGameData(asked);
  EXPECT_TRUE(back.Exist());
  EXPECT_EQ(back.GetString("s0"), "O'Hara");
  EXPECT_EQ(back.GetInteger("v0"), 40);
  EXPECT_EQ(back.GetString("d0"), "abcabcabcabcabcabc");
  EXPECT_FALSE(Client().ConnectGameData(GameDataRecord(self, 9, "v0", false)).Exist());
  const auto both = Client().ConnectGameData(std::vector<GameDataRecord>{
      GameDataRecord(other, 1, "s0", false), GameDataRecord(self, 1, "s0", false)});
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].GetString("s0"), "Bo") << "each row goes to the record that asked for it";
  EXPECT_EQ(both[1].GetString("s0"), "O'Hara");
  EXPECT_EQ(Client().ConnectGameDataNumbers(nullptr), std::vector<int>{1});

  const auto found = Client().ConnectGameDataSearch("friendid, number, v0", nullptr, "DESC", "v0",
                                                    INT64_MIN, 0, 0, "5", 0);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].GetFriendId(), other);
  EXPECT_EQ(found[0].GetString("v0"), "90");

  const auto ranked = Client().ConnectGameDataRanking(String::ValueOf(self), nullptr, nullptr, "v0",
                                                      nullptr, true, nullptr);
  ASSERT_TRUE(ranked.first && ranked.second);
  ASSERT_EQ(ranked.first->size(), 2u);
  ASSERT_EQ(ranked.second->size(), 1u);
  EXPECT_EQ(ranked.second->front().GetString("_rank"), "2");
}

TEST_F(ClientExchange, ScoresGiftsMigrationsPushesAndPacks) {
  Client().ConnectRegistScore("1", "500", "Ann", "0");
  EXPECT_EQ(One("SELECT s FROM game_scores"), "500");
  EXPECT_EQ(Utf8Text(*Client().ConnectGetScore("1")), "OK\n0,0");  // answered without the network
  EXPECT_EQ(Utf8Text(*Client().ConnectRanking("1", "0", "0")), "1,500,Ann\n");
  EXPECT_THROW(Client().ConnectGift("nothing"), PelmoException);
  EXPECT_EQ(Http::GetErrorCode(), 210);

  const String code =
      *Client().ConnectMigrationStart(*PelmoBase::Compress(Utf8Bytes(String(u'x', 300)), true));
  EXPECT_EQ(Client().ConnectMigrationState(code), 0) << "waiting";
  EXPECT_EQ(*Client().ConnectMigrationRead(code), Utf8Bytes(String(u'x', 300)));
  EXPECT_EQ(Client().ConnectMigrationCheck(code, Client().GetUserIdInt()),
            std::stoll(One("SELECT kept FROM migrations")));
  EXPECT_EQ(Client().ConnectMigrationCheck(code, Client().GetUserIdInt() + 1), -1) << "not theirs";
  EXPECT_EQ(Client().ConnectMigrationComplete(code), 1);
  EXPECT_EQ(Client().ConnectMigrationState(code), 1) << "taken";
  EXPECT_THROW(Client().ConnectMigrationRead(code), PelmoException) << "taken once only";
  EXPECT_EQ(Client().ConnectMigrationCancel(code), -1);
  EXPECT_EQ(Client().ConnectMigrationState(code), -1) << "gone";

  Client().ConnectNotificationRegist("push-1");
  Client().ConnectNotificationSend("7", "hello", "k");
  EXPECT_EQ(One("SELECT gcmid FROM push_ids"), "push-1");
  EXPECT_EQ(One("SELECT text FROM push_messages"), "hello");

  EXPECT_TRUE(Client().ConnectLangPackCheck("fr.txt", 3, 99));
  Client().ConnectLangPackSet("fr.txt", 3, 99, "Bonjour");
  EXPECT_FALSE(Client().ConnectLangPackCheck("fr.txt", 3, 99));
  EXPECT_EQ(One("SELECT data FROM langpacks"), "Bonjour");
  EXPECT_TRUE(Client().ConnectLangPackLib().empty());
  EXPECT_FALSE(Client().ConnectLineupList("0").has_value());
  EXPECT_EQ(Client().ConnectLineupImage("a.png,b.png").Length(), 2);
}

// The body of a push is "@id N@text TEXT " and the custom field, which gets the push level unless
// it has a level of its own; the key is the id, none for -1, and always 100 for several lines.
TEST_F(ClientExchange, PushNotificationsGoOnlyWhenEnabledWithTheirBodyAndKey) {
  NotifyManager::SetInstance(std::make_unique<NotifyManager>());
  NotifyManager& notify = *NotifyManager::GetInstance();
  notify.SendPushString("7", "off", "");
  EXPECT_EQ(One("SELECT count(*) FROM push_messages"), "0") << "push is off until enabled";

  notify.SetPushEnable(true);
  notify.SendPushString("7", "hi", "");
  notify.SendPushString(NotifyManager::kNoPushKey, "7", "hi", "@level 3 ");
  notify.SendPushText(5, "7", "two", "@sound on");
  const std::vector<std::vector<std::string>> expected = {
      {"7", "100", "@id 100@text hi @level 1 "},
      {"7", "", "@id -1@text hi @level 3 "},
      {"7", "100", "@id 100@text two @level 1 @id 5 @multiline on @sound on"},
  };
  EXPECT_EQ(server_.Query("SELECT to_friendid, key, text FROM push_messages ORDER BY rowid"),
            expected);
  NotifyManager::DestroyInstance();
}

TEST_F(ClientExchange, TheQueueSendsWhatWaitedAfterALogin) {
  PelmoBase::ConnectAsync("regist_score.php&m=2&s=7", std::nullopt);
  PelmoBase::ConnectAsync("regist_score.php&m=2&s=8", std::nullopt);
  Client().ExecuteConnectTask();  // not logged in: nothing goes
  EXPECT_EQ(Client().GetAsyncConnectNum(), 2);
  server_.SetFailure("regist_score.php", "error");
  ASSERT_TRUE(Client().ConnectLogin(true, false));  // the login replays the queue, which fails
  EXPECT_EQ(Client().GetAsyncConnectNum(), 2);
  server_.ClearFailures();
  Client().ExecuteConnectTask();
  EXPECT_EQ(Client().GetAsyncConnectNum(), 0);
  EXPECT_EQ(One("SELECT count(*) FROM game_scores WHERE m = '2'"), "2");
}

TEST_F(ClientExchange, SupportTransfersGoUpInPiecesAndComeDownWhole) {
  Progress progress;
  PelmoBase::SpOut(&progress, Utf8Bytes("save bytes"), " ann\t", "from a test", nullptr);
  EXPECT_EQ(progress.Value, 100);
  EXPECT_EQ(One("SELECT count(*) FROM support_pieces"), "2");
  EXPECT_EQ(One("SELECT data FROM support_pieces WHERE file = 'save'"), "save bytes");
  EXPECT_TRUE(PelmoBase::SpIn("none").IsEmpty());  // the server has no such data
}

TEST_F(ClientExchange, TheBackupAsksForItsServerAndStoresThere) {
  ASSERT_TRUE(Client().ConnectLogin(true, false));
  EXPECT_FALSE(Client().BackupUpload());  // no method, nothing to keep
  Client().SetBackupMethod([] { return std::optional<Bytes>(Utf8Bytes(String(u'z', 200))); });
  EXPECT_TRUE(Client().BackupUpload());
  const auto rows = server_.Query("SELECT length(data), substr(data, 1, 3) FROM backups");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_LT(std::stoi(rows[0][0]), 200);  // it went compressed, behind its mark
  EXPECT_EQ(rows[0][1], "ZIP");
  EXPECT_GT(Client().GetLastBackupTime(), 0);
}

// A request to a host of the game server's kind, with the client's building but no user id.
TEST_F(ClientExchange, AnyHostCanBeAskedInTheGameServersWay) {
  const std::string host = server_.Address().substr(std::string("http://").size());
  const std::optional<Bytes> time = PelmoBase::SConnect(host.c_str(), "time.php", std::nullopt);
  ASSERT_TRUE(time.has_value());
  EXPECT_GT(std::stoll(Utf8Text(*time).Utf8()), 0);
  EXPECT_FALSE(PelmoBase::SConnect(host.c_str(), nullptr, std::nullopt).has_value());
}

// A window records the requests that match its patterns; the next window fetches their answers
// in one exchange and hands each out once, without a request of its own.
TEST_F(ClientExchange, ABatchAnswersWhatTheLastWindowRecorded) {
  ASSERT_TRUE(Client().ConnectLogin(true, false));
  Client().ConnectGameData(GameDataRecord(1, "v0=5", true));
  const auto fetch = [&] { return Client().ConnectGameData(GameDataRecord(1, "v0", false)); };

  Client().StartConnectBatching();
  EXPECT_EQ(fetch().GetInteger("v0"), 5);           // recorded, and fetched from the server
  Client().ConnectRegistScore("1", "2", "x", "0");  // matches no pattern: not recorded
  Client().EndConnectBatching();

  Client().StartConnectBatching();
  server_.Stop();
  EXPECT_EQ(fetch().GetInteger("v0"), 5);  // from the batch
  EXPECT_THROW(fetch(), IOException);      // an answer is handed out once
  Client().EndConnectBatching();
}

// A download trusts no length: a chunk that is not the length asked for, or a negative size, fails
// the call before the file would be deleted.
TEST(SupportDownload, RefusesLengthsThatDoNotAdd) {
  Config::DEBUG = false;
  test::LoopbackServer server(
      {.arguments = {"--option", "support.file.short=0102030405", "--option",
                     "support.size.short=9", "--option", "support.file.minus=01", "--option",
                     "support.size.minus=-5", "--option", "support.file.whole=0A0B0C"}});
  EXPECT_THROW(PelmoBase::SpIn("short"), IOException);
  EXPECT_THROW(PelmoBase::SpIn("minus"), IOException);
  EXPECT_EQ(server.Query("SELECT count(*) FROM support_files")[0][0], "3");
  EXPECT_EQ(test::ToHex(PelmoBase::SpIn("whole")), "0A 0B 0C");
  EXPECT_EQ(server.Query("SELECT count(*) FROM support_files")[0][0], "2");  // deleted once whole
  Config::DEBUG = true;
}

// "No such data" ends the download there: nothing is deleted, even a file the server does hold.
TEST(SupportDownload, NoSuchDataAsksNothingFurther) {
  Config::DEBUG = false;
  test::LoopbackServer server({.arguments = {"--option", "support.file.held=0102", "--option",
                                             "support.size.held=NG\n-200\nno such data"}});
  EXPECT_TRUE(PelmoBase::SpIn("held").IsEmpty());
  EXPECT_EQ(server.Query("SELECT count(*) FROM support_files")[0][0], "1");
  Config::DEBUG = true;
}

// The start-up logs in, fetches the app list and keeps it, hands over to the game, and ends; the
// login brings the launch arguments.
TEST(StartUp, RunsItsStepsInOrder) {
  Config::DEBUG = false;
  test::TempUserData data;
  RecordStore::CreateRecordStore();
  test::LoopbackServer server({.arguments = {"--option", "login.arguments=5,0x1F,abc"}});
  StoringClient client;
  client.Init(115, "", server.Address().c_str(), Bytes(), PelmoBase::NETLEVEL_LOW, false);
  EXPECT_EQ(client.GetStartProgress(), 0);
  client.Start();
  EXPECT_EQ(client.progressAtStart, 50);  // the client's own steps done, the game's not
  EXPECT_EQ(client.GetStartProgress(), 100);
  EXPECT_TRUE(client.IsStart());
  EXPECT_TRUE(client.IsLogin());
  EXPECT_EQ(client.GetAppListDate(), 20261201);
  EXPECT_TRUE(Storage::Exists(Storage::MEDIA_DATAFOLDER, PelmoBase::APPLIST_FILE));
  ASSERT_EQ(client.GetArgumentsNum(), 3);
  EXPECT_EQ(client.GetArgumentInt(1), 31);
  EXPECT_EQ(client.GetArgumentInt(2), 0);
  EXPECT_EQ(client.GetArgument(3), "");
  client.Finish();
  EXPECT_FALSE(client.IsStart());
  Config::DEBUG = true;
}

// A login reply of fewer than five lines changes nothing and is an error whatever the level.
TEST(ShortLogin, IsRefused) {
  Config::DEBUG = false;
  test::TempUserData data;
  RecordStore::CreateRecordStore();
  test::LoopbackServer server({.arguments = {"--option", "login.lines=4"}});
  StoringClient client;
  client.Init(115, "", server.Address().c_str(), Bytes(), PelmoBase::NETLEVEL_LOW, false);
  EXPECT_THROW(client.ConnectLogin(false, false), FormatException);
  EXPECT_FALSE(client.IsLogin());
  EXPECT_TRUE(client.GetUserId().IsEmpty());
  Config::DEBUG = true;
}

// One call of each kind of endpoint, for the table below. A garbled reply shows only where the
// caller reads what came; a code comes only through the protocol's error replies.
struct Endpoint {
  const char* name;
  const char* pathEnd;
  std::function<void(PelmoBase&)> call;
  bool readsReply = true;
  bool protocol = true;
};

void ReadAppList(PelmoBase& client) {
  int date = 0;
  PelmoBase::LoadAppList(client.ConnectAppList(0), date);
}

// The window sends what the previous one recorded to the batch endpoint.
void OpenAndCloseABatch(PelmoBase& client) {
  client.StartConnectBatching();
  client.EndConnectBatching();
}

const Endpoint kEndpoints[] = {
    {"login", "login.php", [](PelmoBase& c) { c.ConnectLogin(true, false); }},
    {"app list", "appli.php", ReadAppList},
    {"game data", "gamedata.php",
     [](PelmoBase& c) { c.ConnectGameData(GameDataRecord(1, "s0=a, v0", true)); }},
    {"search", "gamedata.php",
     [](PelmoBase& c) { c.ConnectGameDataSearch(nullptr, nullptr, nullptr, "5", 0); }},
    {"ranking", "gamedata.php",
     [](PelmoBase& c) {
       c.ConnectGameDataRanking(nullptr, nullptr, nullptr, nullptr, nullptr, true, nullptr);
     }},
    {"batch", "batch.php", OpenAndCloseABatch},
    {"score", "regist_score.php", [](PelmoBase& c) { c.ConnectRegistScore("1", "2", "x", "0"); },
     false},
    {"gift", "gift.php", [](PelmoBase& c) { c.ConnectGift("g"); }},
    {"migration", "migration.php", [](PelmoBase& c) { c.ConnectMigrationState("1"); }},
    {"push", "notification.php", [](PelmoBase& c) { c.ConnectNotificationRegist("p"); }, false},
    {"language pack", "langpack.php", [](PelmoBase& c) { c.ConnectLangPackCheck("f", 1, 1); }},
    {"lineup", "lineup.php", [](PelmoBase& c) { c.ConnectLineupImage("a.png"); }},
    {"support", "save.php", [](PelmoBase&) { PelmoBase::SpIn("code"); }, true, false},
    {"backup", "server.php", [](PelmoBase& c) { c.ConnectSaveServer(); }, false},
    {"backup upload", "savedata.php", [](PelmoBase& c) { c.ConnectSaveSet(Utf8Bytes("kept")); },
     false},
};

const char* const kFailureModes[] = {"stall", "short", "error", "http_error", "garble"};

// Whatever way an exchange fails, the caller hears of it and the stored block stays as it was. (A
// garbled reply is a success to the protocol, so the counters and the queue would follow it: both
// are empty here.)
TEST_F(ClientExchange, EveryFailureReachesTheCallerAndLosesNothing) {
  ASSERT_TRUE(Client().ConnectLogin(true, false));
  Client().ConnectGameData(GameDataRecord(1, "s0=a, v0=3", true));  // a row for the search
  Client().StartConnectBatching();  // a recorded request, for the batch
  Client().ConnectGameData(GameDataRecord(1, "v0", false));
  Client().EndConnectBatching();
  const Bytes stored = RecordStore::ReadRecord(kStore, kRecord);
  const auto expectFailure = [&](const Endpoint& endpoint, const std::string& mode) {
    if (mode == "garble" && !endpoint.readsReply) return;
    EXPECT_ANY_THROW(endpoint.call(Client())) << endpoint.name << " / " << mode;
    if (mode == "error" && endpoint.protocol) {
      EXPECT_EQ(Http::GetErrorCode(), 1) << endpoint.name;
    }
    if (mode == "stall") {
      EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG) << endpoint.name;
    }
    EXPECT_EQ(test::ToHex(RecordStore::ReadRecord(kStore, kRecord)), test::ToHex(stored))
        << endpoint.name << " / " << mode;
  };
  for (const char* mode : kFailureModes) {
    for (const Endpoint& endpoint : kEndpoints) {
      server_.SetFailure(endpoint.pathEnd, mode);
      expectFailure(endpoint, mode);
      server_.ClearFailures();
    }
  }
  server_.Stop();
  for (const Endpoint& endpoint : kEndpoints) expectFailure(endpoint, "refuse");
}

}  // namespace
}  // namespace fw
