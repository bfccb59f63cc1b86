// The install bonus against a plug-in that answers as a phone's would: what the manager hands the
// bonus activity, what it records of each answer, and the system block that keeps the record.

#include "framework/online/install_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "framework/base/config.h"
#include "framework/base/errors.h"
#include "framework/base/hooks.h"
#include "framework/codec/intent_util.h"
#include "framework/codec/stream_util.h"
#include "framework/form/form_manager_base.h"
#include "framework/online/pelmo_base.h"
#include "tests/support/byte_literals.h"
#include "tests/support/phone_plugin.h"

namespace fw {
namespace {

constexpr int kSourceGame = 31;
constexpr int64_t kReceipt = 1'900'000'000'000;

class TestClient final : public PelmoBase {
 public:
  int saves = 0;
  std::function<void()> onSave;  // what the game's client writes with its system save
  void Save() override {
    ++saves;
    if (onSave) onSave();
  }
  void SaveAll() override {}
};

class ScreenForm final : public FormBase {
 public:
  explicit ScreenForm(InstallManager::Screen screen) : FormBase(0), screen(screen) {}
  InstallManager::Screen screen;
};

// The framework's own bonus, which clamps; it notes the screens that the flow opens.
class TestInstall final : public InstallManager {
 public:
  std::vector<Screen> screens;
  int bootWaitsClosed = 0;
  std::vector<bool> provisionedOnUiThread;

  void Provisioning(const std::shared_ptr<BonusItem>& bonus) override {
    provisionedOnUiThread.push_back(Hooks::Get().CheckUiThread());
    InstallManager::Provisioning(bonus);
  }

 protected:
  FormPtr MakeScreen(Screen screen) override {
    screens.push_back(screen);
    return std::make_shared<ScreenForm>(screen);
  }
  void CloseBootWait() override { ++bootWaitsClosed; }
};

struct Bonus {
  int value = 50;
  int64_t received = kReceipt;
  int state = InstallManager::STATE_RECEIVE;
  int installGid = kSourceGame;
  std::vector<GameAppliState> states = {
      {.gid_ = 7, .flag_ = GameAppliState::FLAG_INSTALL_PCP_RECEIVED}};
};

std::string PackedBonus(const Bonus& bonus) {
  const Bytes record = test::Written([&](OutputStream& out) {
    StreamUtil::WriteInt(out, kSourceGame);
    StreamUtil::WriteInt(out, bonus.value);
    StreamUtil::WriteLong(out, bonus.received);
    StreamUtil::WriteInt(out, bonus.state);
    StreamUtil::WriteInt(out, bonus.installGid);
    WriteGameAppliStates(out, bonus.states);
  });
  return IntentUtil::PackSendData(record).Utf8();
}

// The UI thread as the shell keeps it for workers: a handed task waits until this thread takes it,
// and its error goes back to the worker that waits for it.
class UiTaskQueue {
 public:
  UiTaskQueue() {
    Hooks& hooks = Hooks::Get();
    hooks.CheckUiThread = [this] { return std::this_thread::get_id() == uiThread_; };
    hooks.RunOnUiThread = [this](const std::function<void()>& task, bool wait) {
      Hand(task, wait);
    };
  }
  ~UiTaskQueue() { Hooks::Reset(); }

  // Runs the handed tasks, with the frame's own work between them, until `finished` comes true;
  // false when it has not within the time allowed.
  bool RunUntil(const std::atomic<bool>& finished, const std::function<void()>& frameWork) {
    constexpr auto kAllowed = std::chrono::seconds(10);
    const auto deadline = std::chrono::steady_clock::now() + kAllowed;
    while (!finished) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      frameWork();
      if (const std::function<void()> task = Take()) task();
    }
    return true;
  }

 private:
  void Hand(const std::function<void()>& task, bool wait) {
    if (Hooks::Get().CheckUiThread()) {
      task();
      return;
    }
    auto handed = std::make_shared<std::packaged_task<void()>>(task);
    std::future<void> done = handed->get_future();
    {
      const std::lock_guard lock(mutex_);
      tasks_.push_back([handed] { (*handed)(); });
    }
    if (wait) done.get();
  }

  std::function<void()> Take() {
    const std::lock_guard lock(mutex_);
    if (tasks_.empty()) return nullptr;
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
  }

  const std::thread::id uiThread_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

class InstallManagerTest : public ::testing::Test {
 protected:
  InstallManagerTest() {
    auto client = std::make_unique<TestClient>();
    client_ = client.get();
    PelmoBase::Register(std::move(client));
    install_.Init();
  }
  ~InstallManagerTest() override { PelmoBase::UnregisterAll(); }

  void Answer(const std::string& response, const std::optional<std::string>& bonus) {
    phone_.bonusAnswer = {response, "a message", bonus};
  }

  test::PhonePlugin phone_;
  FormManagerBase forms_;
  TestClient* client_ = nullptr;
  TestInstall install_;
};

TEST_F(InstallManagerTest, AGrantedBonusIsRecordedAndSurvivesTheSystemBlock) {
  Answer("0", PackedBonus({}));
  EXPECT_TRUE(install_.LaunchBonusFlow());

  ASSERT_EQ(phone_.bonusRequests.size(), 1u);
  EXPECT_EQ(phone_.bonusRequests[0].requestCode, InstallManager::REQUEST_CODE);
  ByteArrayInputStream sent(IntentUtil::UnpackReceivedData(String(phone_.bonusRequests[0].data)));
  EXPECT_EQ(StreamUtil::ReadInt(sent), Config::PID);
  EXPECT_EQ(client_->saves, 1);

  EXPECT_EQ(install_.GetLastReceivedTimeMillis(), kReceipt);
  EXPECT_EQ(install_.GetState(), InstallManager::STATE_RECEIVE);
  const std::vector<InstallManager::InstallDataInfo> expected = {{kSourceGame, kReceipt}};
  EXPECT_EQ(install_.GetInstallList(), expected);
  ASSERT_EQ(install_.GetGameAppliStateList().size(), 1u);

  EXPECT_FALSE(client_->Check(InstallManager::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA));
  const Bytes block = install_.Write();
  EXPECT_TRUE(client_->Check(InstallManager::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA));
  EXPECT_TRUE(install_.WriteGame().IsEmpty());
  EXPECT_TRUE(client_->Check(InstallManager::FLAG_INSTALL_BONUS_GAME_SAVE_DATA));

  TestInstall reloaded;
  reloaded.Init();
  reloaded.Load(block);
  EXPECT_EQ(reloaded.GetLastReceivedTimeMillis(), kReceipt);
  EXPECT_EQ(reloaded.GetState(), InstallManager::STATE_RECEIVE);
  EXPECT_EQ(reloaded.GetInstallList(), expected);
  EXPECT_EQ(reloaded.GetGameAppliStateList(), install_.GetGameAppliStateList());
  EXPECT_EQ(test::ToHex(reloaded.Write()), test::ToHex(block));
}

// The flow's worker waits on the plug-in while the UI thread goes on writing system saves, as the
// game may at any frame: the answer is applied on the UI thread, so that no save reads the record
// while it changes, and the client's closing save holds the bonus in both of its slots.
TEST_F(InstallManagerTest, AFlowOnAWorkerRecordsTheBonusOnTheUiThread) {
  UiTaskQueue ui;
  Answer("0", PackedBonus({}));
  Bytes closingSave;
  client_->onSave = [&] { closingSave = install_.Write(); };

  std::atomic<bool> finished = false;
  bool applied = false;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      applied = install_.LaunchBonusFlow();
    } catch (...) {
      failure = std::current_exception();
    }
    finished = true;
  });
  const bool ended = ui.RunUntil(finished, [&] { install_.Write(); });
  worker.join();

  ASSERT_TRUE(ended);
  EXPECT_FALSE(failure);
  EXPECT_TRUE(applied);
  EXPECT_EQ(install_.provisionedOnUiThread, std::vector<bool>{true});
  TestInstall reloaded;
  reloaded.Init();
  reloaded.Load(closingSave);
  const std::vector<InstallManager::InstallDataInfo> expected = {{kSourceGame, kReceipt}};
  EXPECT_EQ(reloaded.GetInstallList(), expected);
  EXPECT_EQ(reloaded.GetLastReceivedTimeMillis(), kReceipt);
  ASSERT_EQ(reloaded.GetGameAppliStateList().size(), 1u);
  EXPECT_EQ(reloaded.GetGameAppliStateList(), install_.GetGameAppliStateList());
}

// A bonus that comes with a failure still counts; without one the failure reaches the caller.
TEST_F(InstallManagerTest, EachAnswerOfTheActivity) {
  struct Case {
    const char* response;
    bool withBonus;
    bool applied;    // else the flow throws
    bool noInstall;  // the screen for a missing activity opens
  };
  const Case cases[] = {
      {"3", true, true, false},   {"1", false, false, false}, {"2", false, false, false},
      {"-2", false, false, true}, {"-2", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.response << (c.withBonus ? " with a bonus" : ""));
    install_.Init();
    install_.screens.clear();
    const int savesBefore = client_->saves;
    Answer(c.response, c.withBonus ? std::optional(PackedBonus({})) : std::nullopt);
    if (c.applied) {
      EXPECT_TRUE(install_.LaunchBonusFlow());
      EXPECT_EQ(install_.GetInstallList().size(), 1u);
    } else {
      EXPECT_THROW(install_.LaunchBonusFlow(), IOException);
      EXPECT_TRUE(install_.GetInstallList().empty());
    }
    EXPECT_EQ(install_.screens.size(), c.noInstall ? 1u : 0u);
    EXPECT_EQ(client_->saves, savesBefore + 1);
  }
}

TEST_F(InstallManagerTest, ABonusThatDoesNotUnpackIsABadResponse) {
  Answer("0", "not a packed bonus");
  try {
    install_.LaunchBonusFlow();
    FAIL() << "the flow succeeded";
  } catch (const IOException& error) {
    EXPECT_EQ(String(error.what()), "-1,Failed to read install bonus data.");
  }
  EXPECT_TRUE(install_.GetInstallList().empty());
}

TEST_F(InstallManagerTest, ALaterBonusOfTheSameGameReplacesItsRecordAndKeepsTheLatestReceipt) {
  Answer("0", PackedBonus({.value = 500}));
  install_.LaunchBonusFlow();
  Answer("0", PackedBonus({.received = kReceipt - 1000, .state = InstallManager::STATE_NONE}));
  install_.LaunchBonusFlow();
  const std::vector<InstallManager::InstallDataInfo> expected = {{kSourceGame, kReceipt - 1000}};
  EXPECT_EQ(install_.GetInstallList(), expected);
  EXPECT_EQ(install_.GetLastReceivedTimeMillis(), kReceipt);
  EXPECT_EQ(install_.GetState(), InstallManager::STATE_NONE);
}

TEST_F(InstallManagerTest, AnOpenClubScreenIsClosedBehindTheWaitScreen) {
  phone_.clubOpen = true;
  Answer("0", PackedBonus({}));
  install_.LaunchBonusFlow();
  EXPECT_FALSE(phone_.clubOpen);
  ASSERT_EQ(install_.screens.size(), 1u);
  EXPECT_EQ(install_.screens[0], InstallManager::Screen::BootWait);
  EXPECT_EQ(install_.bootWaitsClosed, 1);
}

TEST_F(InstallManagerTest, AnUntouchedBlockLoadsAsTheFirstValues) {
  const Bytes block = install_.Write();
  TestInstall reloaded;
  reloaded.Init();
  reloaded.Load(block);
  EXPECT_EQ(reloaded.GetHasReceivedToday(), InstallManager::NO);
  EXPECT_EQ(reloaded.GetState(), InstallManager::STATE_NONE);
  EXPECT_TRUE(reloaded.GetInstallList().empty());
}

}  // namespace
}  // namespace fw
