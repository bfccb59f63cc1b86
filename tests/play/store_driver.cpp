#include "tests/play/store_driver.h"

#include "game/store/shortcuts.h"
#include "tests/play/window_names.h"

namespace play {

StoreDriver::StoreDriver(const Options& options) : GameDriver(options) {
  WaitForTopScreen("TitleForm");
  Click("スタート");
  Click("空きスロット");
  Click("決定");
  WaitForTopScreen(windows::kTalkWindow);
  TapUntil("SelectForm");
}

// A window that has only just come takes no tap until it can have been seen, and one that the
// store holds comes only once the player rests.
void StoreDriver::TapUntil(const fw::String& topScreen) {
  const int deadline = Frame() + kPatienceFrames;
  SeeTheWindowOnTop();
  while (!IsOnTop(topScreen)) {
    if (Frame() > deadline)
      throw Failure("tapping never led to " + topScreen.Utf8() + "\n" + Describe());
    if (StoreHoldsAWindow()) {
      RunUntil([&] { return !StoreHoldsAWindow(); }, "the store's windows");
      continue;
    }
    Click(Size().x / 2, Size().y / 2);
    SeeTheWindowOnTop();
  }
}

void StoreDriver::SkipToEveOf(int month, int ticksEarlier) {
  const int tick = (month - 1) * game::CElapsedTime::MONTH_FRAME - 1 - ticksEarlier;
  game::App().Save().SetLong(game::SAVEL::ELAPSED_TIME, tick);
}

}  // namespace play
