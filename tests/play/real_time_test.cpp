// The game in real time, with its workers running beside the UI thread rather than taking turns
// with it. Under the threads preset this is the race check of a boot, a language change and the
// weekly automatic saves.
#include <gtest/gtest.h>

#include <set>

#include "game/core/app_data.h"
#include "game/core/save_slots.h"
#include "game/store/elapsed_time.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::NewPlayer;
using namespace play::windows;

constexpr int kMonth = CElapsedTime::MONTH_FRAME;
constexpr int kWeeksInAMonth = 4;
// A fresh data folder puts the new store in the first slot.
constexpr int kFirstSlotAutoSaveDate = SYSSAVEI::AUTO1_DATE;

void ChangeTheLanguageToJapanese(NewPlayer& player) {
  player.WaitForTopScreen("TitleForm");
  player.WaitForText("スタート");
  // The old title shows in the new language's first frame.
  for (const char* text : {"スタート", "ハイスコア", "終了", "ｻｲﾄ"}) player.AllowJapanese(text);
  player.Tap({player.Size().x - 20, 20});
  player.Click("日本語");
  player.WaitForScreen("BootForm");
  player.WaitForTopScreen("TitleForm");
  player.WaitForText("スタート");
  ASSERT_FALSE(player.Shows("Start"));
}

void OpenANewStore(NewPlayer& player) {
  player.OpenSaveSlots();
  player.Choose("空きスロット");
  player.Choose("デパート名");
  player.EnterText("Night Owl");
  player.Choose("決定");
  player.WaitForTopScreen(kTalkWindow);
  player.ReadOnTo();
}

// The slot screen's date of the suspended game is written once its save is on disk, so each new
// date is a save of another week that has been completed.
void WatchTheAutomaticSaves(NewPlayer& player, int weeks) {
  std::set<int> savedDates;
  const auto noteTheSave = [&] {
    const int date = App().GetSysInt(kFirstSlotAutoSaveDate);
    if (date >= 0) savedDates.insert(date);
    return static_cast<int>(savedDates.size()) >= weeks;
  };
  player.WatchUntil(noteTheSave, "the weekly automatic saves", 2 * kMonth);
}

TEST(RealTimeTest, BootsChangesLanguageAndSavesEachWeekOfAMonth) {
  NewPlayer player({.realTime = true});
  ChangeTheLanguageToJapanese(player);
  OpenANewStore(player);
  WatchTheAutomaticSaves(player, kWeeksInAMonth);
}

}  // namespace
}  // namespace game
