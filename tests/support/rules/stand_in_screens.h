#pragma once

// The tests of the rules link these in place of game/screens. They draw nothing, and note down
// what the rules ask of them.

#include <string>
#include <vector>

#include "game/core/screen_bridge.h"
#include "game/store/store_viewer.h"

namespace test {

struct StandInScreens {
  // Each screen made and each notice given, in order, as the function's name and its arguments:
  // "Talk 61", "AddInfoBar 15 Market -1".
  std::vector<std::string> calls;
  game::MainState state = game::MainState::MAIN;
  game::MainScreenFields fields;
  int viewWidth = 240;  // the game view, in units
  int viewHeight = 320;
  fw::FormPtr boot;
};

StandInScreens& StandIns();
void ResetStandInScreens();

// Stands in for the main screen as the store's viewer: it opens the stand-ins of the windows that
// notices ask for, notes the bars as calls ("AddInfoBar 15 Market -1"), and answers from
// `StandIns()`, as an empty screen in the main state would.
class StandInViewer : public game::StoreViewer {
 public:
  void Show(const game::StoreNotice& notice) override;

  game::MainState State() const override { return StandIns().state; }
  bool ShowsAllIcons() const override { return true; }
  bool IsOnTop() const override;
  bool DrawsMiddleWindow() const override { return false; }

  int ViewWidth() const override { return StandIns().viewWidth; }
  int ViewHeight() const override { return StandIns().viewHeight; }
  int VisibleWidth() const override;
  int VisibleHeight() const override;
  bool CheckViewArea(int, int, int, int) const override { return true; }
  bool CheckViewAreaX(int, int) const override { return true; }
  int SkyAlpha() const override { return StandIns().fields.skyAlpha; }

  void InsertGameObject(const game::GameObject&) override {}
};

}  // namespace test
