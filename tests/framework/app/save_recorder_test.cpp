/*
 * Drives the auto-save of a SaveRecorder inside a running shell and checks which states of a
 * changing game reach the write step. Request puts a number into the game and asks for a save;
 * Pack turns the number into a block's bytes, and Write loads the finished save and records its
 * number under a mutex. The tests step the shell until Saved shows enough entries, or until errors
 * have been swallowed where a save has to fail.
 */
#include "framework/app/save_recorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "framework/codec/property.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

using Clock = test::ShellRig::Clock;

// A game whose whole state is a counter, saved in a slot and in both blocks.
class Recorder : public SaveRecorder {
 public:
  Recorder() : SaveRecorder(true) {
    game.ints = {0};
    game.bins = Array<std::optional<Bytes>>(2);
  }
  // Cancels while mutex_, saved_ and the overrides still exist: the callbacks given to SaveGame
  // capture this, and the derived part is gone before the base destructor runs.
  ~Recorder() override { CancelAutoSave(); }

  std::vector<int> Saved() {
    const std::lock_guard lock(mutex_);
    return saved_;
  }

  Property game;
  int failingPacks = 0;
  std::vector<bool> requests;
  std::atomic<int> writeMillis = 0;
  std::atomic<bool> writing = false;

 private:
  void OnSaveSystem() override {}

  void OnSaveGame(bool automatic) override {
    requests.push_back(automatic);
    SaveGame(automatic, game,
             {.pack = [this](int) { return Pack(); },
              .postSave = [this](const Bytes& save) { Write(save); }},
             false);
  }

  Bytes Pack() {
    EXPECT_TRUE(IApplication::GetCurrentApp().CheckUiThread());
    // The counter drops on each call, so with 3 the first three calls throw and the fourth returns
    // a block.
    if (failingPacks-- > 0) throw Exception("not now");
    return {static_cast<uint8_t>(game.ints[0])};
  }

  void Write(const Bytes& save) {
    Property stored;
    stored.Load(save);
    // The game may change between two packs. Blocks that match the slot's number show that all of
    // them come from one state.
    for (const auto& block : stored.bins) {
      EXPECT_EQ(block, Bytes{static_cast<uint8_t>(stored.ints[0])});
    }
    // Raised before the sleep, so that a test waiting for it can act in the middle of a write. The
    // lock is taken after the sleep and does not hold up Saved.
    writing = true;
    platform::Sleep(writeMillis);
    SaveSystem();
    const std::lock_guard lock(mutex_);
    saved_.push_back(stored.ints[0]);
  }

  std::mutex mutex_;
  std::vector<int> saved_;
};

// Each test runs on both clocks: the real one lets the threads race.
class AutoSaveTest : public testing::TestWithParam<Clock>, public test::ShellRig {
 protected:
  AutoSaveTest() : ShellRig(GetParam()) { platform::SetTargetFrameRate(200); }

  void Request(int state, bool automatic = true) {
    recorder.game.ints[0] = state;
    static_cast<SaveRecorder&>(recorder).SaveGame(automatic, true);
  }

  // On the real clock a whole save might fit into one frame.
  void LetPackingBegin() {
    if (GetParam() == Clock::Stepped) Step(2);
  }

  bool AwaitSaves(size_t count) {
    return StepUntil([&] { return recorder.Saved().size() >= count; });
  }

  // Long enough for any save that is still to come.
  std::vector<int> SavedInTheEnd() {
    Step(60);
    return recorder.Saved();
  }

  Recorder recorder;
};

TEST_P(AutoSaveTest, WritesOneConsistentStateOfARunningGame) {
  // The number rises with each update, so a saved value above 0 means the state was taken after
  // the request, which was made at 0.
  base->onUpdate = [&] { return ++recorder.game.ints[0] > 0; };
  Request(0);
  EXPECT_TRUE(recorder.IsAutoSaving());
  ASSERT_TRUE(AwaitSaves(1));
  EXPECT_FALSE(recorder.IsAutoSaving());
  EXPECT_GT(recorder.Saved()[0], 0);
  // The blocks go into the save; the live game's own stay empty.
  EXPECT_FALSE(recorder.game.bins[0].has_value());
}

// 1 is dropped because 2 arrives before its packing is done. 3 arrives during the 50 ms write of 2
// and gets a save of its own, which gives {2, 3}.
TEST_P(AutoSaveTest, ARequestWhilePackingStartsOverAndOneWhileWritingFollows) {
  recorder.writeMillis = 50;
  Request(1);
  LetPackingBegin();
  Request(2);
  ASSERT_TRUE(StepUntil([&] { return recorder.writing.load(); }));
  Request(3);
  ASSERT_TRUE(AwaitSaves(2));
  EXPECT_EQ(SavedInTheEnd(), (std::vector{2, 3}));
}

TEST_P(AutoSaveTest, AManualSaveCancelsItAndItWritesNothing) {
  Request(1);
  LetPackingBegin();
  Request(2, false);
  EXPECT_EQ(SavedInTheEnd(), std::vector{2});
  EXPECT_FALSE(recorder.game.bins[0].has_value());
}

TEST_P(AutoSaveTest, QuittingFinishesAWriteThatHasBegun) {
  recorder.writeMillis = 100;
  Request(1);
  ASSERT_TRUE(StepUntil([&] { return recorder.writing.load(); }));
  loop.Quit();
  // No step follows Quit, so the 100 ms write must have ended by the time it returns.
  EXPECT_EQ(recorder.Saved(), std::vector{1});
}

TEST_P(AutoSaveTest, WaitsForADialogToCloseButGivesUpOnAnotherScene) {
  Request(1);
  const auto dialog = MakeForm("dialog");
  forms.Push(dialog);
  EXPECT_TRUE(SavedInTheEnd().empty());
  dialog->Pop();
  ASSERT_TRUE(AwaitSaves(1));

  Request(2);
  forms.ChangeCurrentForm(MakeForm("title"));
  ASSERT_TRUE(StepUntil([] { return SwallowedErrorCount() > 0; }));
  EXPECT_EQ(TakeSwallowedErrors(),
            std::vector<std::string>{"AutoSave: serialize failure (changed form)"});
  EXPECT_EQ(SavedInTheEnd(), std::vector{1});
}

TEST_P(AutoSaveTest, ABlockThatFailsIsTriedAgainButNeverSavedEmpty) {
  recorder.failingPacks = 3;
  Request(1);
  ASSERT_TRUE(AwaitSaves(1));
  // Taking the errors also resets their count, which is why the wait below can look for exactly 5.
  EXPECT_EQ(TakeSwallowedErrors().size(), 3u);

  // Three failures are overcome by later attempts. After five, no save of 2 appears.
  recorder.failingPacks = 5;
  Request(2);
  ASSERT_TRUE(StepUntil([] { return SwallowedErrorCount() == 5; }));
  EXPECT_EQ(SavedInTheEnd(), std::vector{1});
  TakeSwallowedErrors();
}

TEST_P(AutoSaveTest, ReservedSavesRunAfterTheUpdateTheManualOneFirst) {
  SaveRecorder& saves = recorder;
  // False as the second argument reserves the save until the update is over. The automatic one is
  // reserved first, yet the manual one runs first.
  saves.SaveGame(true, false);
  saves.SaveGame(false, false);
  base->onUpdate = [&] {
    EXPECT_TRUE(recorder.requests.empty());
    return true;
  };
  Step();
  EXPECT_EQ(recorder.requests, (std::vector{false, true}));
}

INSTANTIATE_TEST_SUITE_P(Clocks, AutoSaveTest, testing::Values(Clock::Stepped, Clock::Real));

}  // namespace
}  // namespace fw
