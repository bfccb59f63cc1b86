// The client's stored forms, held against bytes worked out by hand.

#include <gtest/gtest.h>

#include "framework/base/clock_time.h"
#include "framework/base/config.h"
#include "framework/codec/stream_util.h"
#include "framework/io/player_prefs.h"
#include "framework/online/game_data_record.h"
#include "framework/online/pelmo_base.h"
#include "tests/support/byte_literals.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

using test::FromHex;
using test::ToHex;

class TestClient final : public PelmoBase {
 public:
  void Save() override { ++saves; }
  void SaveAll() override {}
  int saves = 0;
};

class ClientBlocks : public ::testing::Test {
 protected:
  ClientBlocks() { Config::DEBUG = false; }
  ~ClientBlocks() override { Config::DEBUG = true; }

  test::TempUserData data_;
};

// Version 1, empty ids, account unknown, started once, no flags, "first_boot" and "boot" counted.
constexpr const char* kFreshBlock =
    "01 00000000 00000000 FF 00000001 0000000000000000 00000000 0000000000000000"
    "02 0000000A 66697273745F626F6F74 0000000000000001 00000004 626F6F74 0000000000000001"
    "00 00000000";

TEST_F(ClientBlocks, AFreshInstallationCountsItsFirstBoot) {
  TestClient client;
  client.Init(115, "dev.test", "pub.test", Bytes(), PelmoBase::NETLEVEL_LOW, false);
  EXPECT_EQ(ToHex(client.Write()), ToHex(FromHex(kFreshBlock)));
  EXPECT_EQ(client.GetStartCount(), 1);
  EXPECT_EQ(client.GetAccountType(), PelmoBase::ACCOUNT_UNKNOWN);
  EXPECT_EQ(client.GetHost(), "http://pub.test/");
  EXPECT_EQ(client.saves, 3);  // each count saves, and so does the end of the set-up
  EXPECT_EQ(client.GetLatestVersion(), 115);
}

TEST_F(ClientBlocks, WritesNothingBeforeItsSetUp) {
  TestClient client;
  EXPECT_TRUE(client.Write().IsEmpty());
}

// The old layout lacks the second reserved long; the next write has it.
TEST_F(ClientBlocks, ReadsTheOldLayoutAndWritesTheNew) {
  const Bytes old = FromHex(
      "00 00000003 313233 00000002 3435 01 00000007 0000000000000000 00000001"
      "01 00000001 78 FFFFFFFFFFFFFFFE 00 00000000");
  TestClient client;
  client.Init(115, "dev.test", "pub.test", old, PelmoBase::NETLEVEL_LOW, false);
  EXPECT_EQ(client.GetUserId(), "123");
  EXPECT_EQ(client.GetFriendIdInt(), 45);
  EXPECT_EQ(client.GetStartCount(), 8);
  ASSERT_EQ(client.GetAccessCounters(PelmoBase::ACCESSCOUNT_COMMON).size(), 2u);
  EXPECT_EQ(client.GetAccessCounters(PelmoBase::ACCESSCOUNT_COMMON)[0].ToString(), "x-2");
  EXPECT_EQ(ToHex(client.Write()),
            ToHex(FromHex("01 00000003 313233 00000002 3435 01 00000008 0000000000000000 00000001"
                          "0000000000000000 02 00000001 78 FFFFFFFFFFFFFFFE 00000004 626F6F74"
                          "0000000000000001 00 00000000")));
}

TEST_F(ClientBlocks, ABlockCutShortFailsAndLeavesTheClientUnset) {
  TestClient client;
  EXPECT_THROW(client.Init(115, "", "", FromHex("01 00000003 3132"), 0, false), EOFException);
  EXPECT_FALSE(client.IsInit());
  EXPECT_TRUE(client.Write().IsEmpty());
}

TEST_F(ClientBlocks, SystemAndGameFlagsGoToTheirOwnBlocks) {
  TestClient client;
  client.Init(115, "", "", Bytes(), 0, false);
  client.On(0x1 | 0x200000);
  ByteArrayInputStream system(client.Write());
  system.Skip(1 + 4 + 4 + 1 + 4 + 8);
  EXPECT_EQ(StreamUtil::ReadInt(system), 0x1);
  const Bytes game = client.WriteGame();
  EXPECT_EQ(ToHex(game), ToHex(FromHex("00200000")));
  client.NewGame(false);
  EXPECT_EQ(client.GetFlags(), 0x1);
  client.LoadGame(game);
  EXPECT_EQ(client.GetFlags(), 0x200001);
}

// A limit of 100 and -1 survive as single signed bytes.
TEST_F(ClientBlocks, AQueuedRequestKeepsItsForm) {
  const PelmoBase::ConnectTask task{
      .url_ = "u", .send_ = Bytes{0xAB}, .time_ = 5, .count_ = 1, .dayMax_ = -1, .countMax_ = 100};
  const Bytes stored = test::Written([&](OutputStream& out) { task.Write(out); });
  EXPECT_EQ(ToHex(stored), ToHex(FromHex("00000001 75 01 00000001 AB 0000000000000005 01 FF 64")));
  ByteArrayInputStream in(stored);
  const PelmoBase::ConnectTask back = PelmoBase::ConnectTask::Read(in);
  EXPECT_EQ(back.dayMax_, -1);
  EXPECT_EQ(back.countMax_, 100);
  EXPECT_EQ(back.send_, task.send_);
}

TEST_F(ClientBlocks, ReservedSavesAndLogLevels) {
  TestClient client;
  client.SetReserveSave(true);
  client.SetReserveSave(false);
  EXPECT_EQ(client.TakeReservedSave(), 2);
  EXPECT_EQ(client.TakeReservedSave(), 0);
  client.SetLogLevel("time", -1, 1, 0);
  EXPECT_EQ(client.GetLogLevel("time"), 210);
  EXPECT_EQ(client.GetLogLevel("login"), 222);
}

// A failed send puts the list back with what was counted meanwhile.
TEST_F(ClientBlocks, RestoredCountersKeepWhatWasCountedMeanwhile) {
  TestClient client;
  client.AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "boot", 3, false);
  client.AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "first_boot", 1, false);
  PelmoBase::AccessCounts sent = client.TakeAccessCounters(PelmoBase::ACCESSCOUNT_COMMON);
  client.AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "Boot", 1, false);
  client.AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "boot", 2, false);
  client.RestoreAccessCounters(PelmoBase::ACCESSCOUNT_COMMON, std::move(sent));
  String text = "";
  for (const auto& counter : client.GetAccessCounters(PelmoBase::ACCESSCOUNT_COMMON)) {
    text += counter.ToString() + ";";
  }
  EXPECT_EQ(text, "boot+5;first_boot+1;Boot+1;");
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

// The report comes first; the data follows in pieces of a mebibyte.
TEST(SupportUpload, CutsTheDataIntoPieces) {
  const Bytes data(1'048'577, 7);
  const std::vector<PelmoBase::SpTask> pieces = PelmoBase::MakeSendDataTask(data, "note", nullptr);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].File, "info");
  EXPECT_TRUE(Utf8Text(pieces[0].Data).Contains("\nnote\n"));
  EXPECT_EQ(pieces[1].Data.Length(), 1'048'576);
  EXPECT_EQ(pieces[2].Position, 1);
  EXPECT_EQ(pieces[2].Data.Length(), 1);
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

// With no server set, a request fails at once with the transport's code, and no screen waits.
TEST_F(ClientBlocks, WithoutAServerEveryRequestFailsAtOnce) {
  TestClient client;
  client.Init(115, "", "", Bytes(), PelmoBase::NETLEVEL_LOW, false);
  EXPECT_FALSE(client.ConnectLogin(false, false));  // the lowest level goes on without a login
  EXPECT_THROW(client.ConnectLogin(true, false), IOException);
  EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG);
  EXPECT_THROW(client.ConnectLangPackCheck("f", 1, 1), IOException);
  EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG);
  EXPECT_THROW(PelmoBase::SpIn("code"), IOException);
  EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG);
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

// A window records what matches its patterns, once, and keeps it for the next window as Base64 of:
// count, then address, readable address and body, each behind its 4-byte length.
TEST_F(ClientBlocks, ABatchingWindowKeepsWhatItRecorded) {
  TestClient client;
  client.StartConnectBatching();
  ASSERT_TRUE(PelmoBase::IsConnectBatching());
  const String login = "http://h/x/login.php?userid=5";
  EXPECT_FALSE(client.RegistConnectBatching(login, Bytes{0xAB}, true).has_value());
  client.RegistConnectBatching(login, Bytes{0xAB}, true);
  client.RegistConnectBatching("http://h/x/gift.php?pw=1", std::nullopt, true);  // no pattern
  client.RegistConnectBatching("http://h/x/login", std::nullopt, true);          // no ".php"
  client.EndConnectBatching();
  EXPECT_FALSE(PelmoBase::IsConnectBatching());
  EXPECT_EQ(
      PlayerPrefs::GetString("BATCH_CONNECTION"),
      "AAAAAQAAAB1odHRwOi8vaC94L2xvZ2luLnBocD91c2VyaWQ9NQAAAB1odHRwOi8vaC94L2xvZ2luLnBocD91c2Vy"
      "aWQ9NQAAAAGr");
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

constexpr int64_t kIntervalMillis = 100'000;

class BackupSchedule : public ClientBlocks {
 protected:
  BackupSchedule() {
    client_.Init(115, "", "", Bytes(), PelmoBase::NETLEVEL_LOW, false);
    client_.Start();  // without a server the steps fail, but the start-up ends
    client_.SetBackupMethod([] { return std::optional<Bytes>(); }, kIntervalMillis);
  }
  // The clock in seconds, and one check of the schedule at that time.
  void CheckAt(int seconds) {
    ClockTime::SetTime(int64_t{seconds} * 1000, 10);
    client_.UpdateBackupReserve();
  }

  TestClient client_;
};

TEST_F(ClientBlocks, ACheckBeforeTheStartUpReadsNoPreference) {
  TestClient client;
  client.SetBackupMethod([] { return std::optional<Bytes>(); }, kIntervalMillis);
  PlayerPrefs::DeleteKey("BACKUP_INTERVAL");
  client.UpdateBackupReserve();
  EXPECT_FALSE(PlayerPrefs::HasKey("BACKUP_LASTTIME"));
  EXPECT_FALSE(PlayerPrefs::HasKey("BACKUP_RESERVE"));
}

// The interval counts from the first check; only an interval that has passed reserves, and a
// clock that went back starts it again.
TEST_F(BackupSchedule, ReservesOnceTheIntervalHasPassed) {
  ASSERT_TRUE(client_.IsStart());
  CheckAt(1000);
  EXPECT_EQ(PlayerPrefs::GetInt("BACKUP_LASTTIME"), 1000);
  CheckAt(900);  // the clock went back
  EXPECT_EQ(PlayerPrefs::GetInt("BACKUP_LASTTIME"), 900);
  CheckAt(1000);  // as long as the interval: nothing yet
  EXPECT_FALSE(PlayerPrefs::HasKey("BACKUP_RESERVE"));
  EXPECT_EQ(PlayerPrefs::GetInt("BACKUP_LASTTIME"), 900);
  CheckAt(1001);  // a second more: reserved, and a thread takes the reservation
  EXPECT_EQ(PlayerPrefs::GetInt("BACKUP_LASTTIME"), 1001);
  EXPECT_FALSE(PlayerPrefs::HasKey("BACKUP_INTERVAL"));
}

}  // namespace
}  // namespace fw
