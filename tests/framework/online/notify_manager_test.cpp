// The notification manager against a plug-in that answers as a phone's would: what it cancels and
// schedules as play starts and stops and the application is paused and resumed, the option
// strings it writes, and the received data that it keeps.

#include "framework/online/notify_manager.h"

#include <gtest/gtest.h>

#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/online/pelmo_base.h"
#include "platform/files/preferences.h"
#include "tests/support/phone_plugin.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

constexpr int64_t kAway = 3'600'000;  // an hour, in milliseconds

class TestClient final : public PelmoBase {
 public:
  void Save() override {}
  void SaveAll() override {}
};

// A game's manager that schedules one reminder and counts what it was told of.
class ReminderNotify final : public NotifyManager {
 public:
  int receipts = 0;

 protected:
  void OnNotify() override { SendString(kAway, "Come back", ""); }
  void OnReceiveValue() override { ++receipts; }
};

class NotifyManagerTest : public ::testing::Test {
 protected:
  NotifyManagerTest() { PelmoBase::Register(std::make_unique<TestClient>()); }
  ~NotifyManagerTest() override {
    NotifyManager::DestroyInstance();
    PelmoBase::UnregisterAll();
  }

  ReminderNotify& MakeManager() {
    NotifyManager::SetInstance(std::make_unique<ReminderNotify>());
    return static_cast<ReminderNotify&>(*NotifyManager::GetInstance());
  }

  static std::string StoredData() {
    const auto value = platform::preferences::Get(NotifyManager::NOTIFY_DATA_PREFS);
    return value ? std::get<std::string>(*value) : "(none)";
  }

  test::TempUserData data_;
  test::PhonePlugin phone_;
};

TEST_F(NotifyManagerTest, PlayCancelsAndAPauseDuringPlaySchedulesAnew) {
  ReminderNotify& notify = MakeManager();
  NotifyManager& manager = notify;
  PelmoBase& client = PelmoBase::GetInstance();

  manager.DoNotify();  // a pause on the title: nothing is cancelled or scheduled
  manager.DoCancel();  // a resume there: only the shown ones go
  ASSERT_EQ(phone_.cancels.size(), 1u);
  EXPECT_TRUE(phone_.cancels[0].notifications);
  EXPECT_FALSE(phone_.cancels[0].alarms);
  EXPECT_TRUE(phone_.scheduled.empty());

  client.SetGameState(true);  // play starts: shown and scheduled go
  const int64_t before = JSystem::CurrentTimeMillis();
  manager.DoNotify();  // paused during play
  manager.DoCancel();  // resumed during play
  ASSERT_EQ(phone_.cancels.size(), 4u);
  EXPECT_TRUE(phone_.cancels[1].notifications && phone_.cancels[1].alarms);
  EXPECT_TRUE(!phone_.cancels[2].notifications && phone_.cancels[2].alarms);
  EXPECT_TRUE(phone_.cancels[3].notifications && phone_.cancels[3].alarms);
  ASSERT_EQ(phone_.scheduled.size(), 1u);
  EXPECT_EQ(phone_.scheduled[0].text, "Come back");
  EXPECT_EQ(phone_.scheduled[0].option, "@id 0 @level 0 ");
  EXPECT_GE(phone_.scheduled[0].time, before + kAway);

  client.SetGameState(false);  // play stops: the flag is down first, so nothing happens
  EXPECT_EQ(phone_.cancels.size(), 4u);
  EXPECT_EQ(phone_.scheduled.size(), 1u);
}

TEST_F(NotifyManagerTest, OptionStringsCarryTheIdAndALevelUnlessTheFieldHasOne) {
  struct Case {
    int id;
    bool multiline;
    const char* field;
    const char* option;
  };
  const Case cases[] = {
      {1, false, "", "@id 1 @level 0 "},
      {1, false, "@level 2 @sound off", "@id 1 @level 2 @sound off"},
      {1, false, "@sound on @level 3 ", "@id 1 @sound on @level 3 "},
      {1, false, "x@level 2 ", "@id 1 @level 0 x@level 2 "},
      {1, false, "@levelup 2 ", "@id 1 @level 0 @levelup 2 "},
      {7, true, "@sound on", "@id 0 @level 0 @id 7 @multiline on @sound on"},
  };
  NotifyManager& manager = MakeManager();
  for (const Case& item : cases) {
    if (item.multiline) {
      manager.SendText(item.id, kAway, "text", item.field);
    } else {
      manager.SendString(item.id, kAway, "text", item.field);
    }
  }
  ASSERT_EQ(phone_.scheduled.size(), std::size(cases));
  for (size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(phone_.scheduled[index].option, cases[index].option) << cases[index].field;
  }
}

TEST_F(NotifyManagerTest, ReceivedDataIsKeptInThePreferenceAndTakenFromThePhone) {
  platform::preferences::Set(NotifyManager::NOTIFY_DATA_PREFS, std::string("a\n\nb"));
  phone_.notificationFilter = 2;
  ReminderNotify& notify = MakeManager();
  NotifyManager& manager = notify;
  EXPECT_EQ(manager.GetFilterLevel(), NotifyManager::FilterLevel::Middle);
  ASSERT_EQ(manager.GetValuesNum(), 2);

  manager.UpdateValues();  // nothing arrived: nothing is written, removed or reported
  EXPECT_EQ(phone_.removals, 0);
  EXPECT_EQ(notify.receipts, 0);
  EXPECT_EQ(StoredData(), "a\n\nb");

  phone_.receivedData = {"c", "d"};
  manager.UpdateValues();
  EXPECT_EQ(phone_.removals, 1);
  EXPECT_EQ(notify.receipts, 1);
  EXPECT_TRUE(phone_.receivedData.empty());
  EXPECT_EQ(StoredData(), "a\nb\nc\nd");

  manager.RemoveValues({3, 3, 9, -1});
  EXPECT_EQ(StoredData(), "a\nb\nc");
  EXPECT_EQ(manager.GetValue(2), "c");
  EXPECT_TRUE(manager.GetValue(3).IsNull());
  EXPECT_TRUE(manager.GetValue(-1).IsNull());
  manager.ClearValues();
  EXPECT_EQ(StoredData(), "");
}

}  // namespace
}  // namespace fw
