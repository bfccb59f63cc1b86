#pragma once

// What the tests of the rules install in place of game/screens: a viewer of the store and a host
// of the screens. They draw nothing, and note down what the rules ask of them. Both implement an
// interface whole, so a fact or a notice that the screens gain does not compile until its stand-in
// answers it here.

#include <string>
#include <vector>

#include "framework/surface/surface_base.h"
#include "game/core/main_state.h"
#include "game/core/screen_bridge.h"
#include "game/core/screen_host.h"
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

// A game view that shows nothing.
class StandInView final : public fw::SurfaceBase {
 public:
  void Draw(fw::Graphics&) override {}
  void OnTouchEvent(fw::TouchEvent&) override {}
  bool IsGameSurface() const override { return true; }
  void RotateClear() override {}
};

// Stands in for the screens' runtime: no surfaces and no top forms are made, the forms run on the
// framework's own manager, the boot form is `StandIns().boot`, the view measures
// `StandIns().viewWidth` x `viewHeight`, and the info bars keep nothing.
class StandInHost final : public game::ScreenHost {
 public:
  fw::FormManagerBase& Manager() override;
  void SetUpSurfaces() override {}
  void CreateTopForms(game::AppData&) override {}
  game::FormPtr Boot() override;
  fw::SurfaceBase& View() override { return view_; }
  bool IsMenu(const fw::FormBase&) override { return false; }
  game::String SoftLabelText(int) override { return ""; }
  void AddButtonTouch(int, int, int, int, int) override {}
  int SideSoftKeyWidth() override { return 0; }
  int BlurFrame() override { return kNoBlur; }
  bool ShowsCharacterInfo() override { return false; }

  int GameViewWidth() override;
  int GameViewHeight() override;

  void ResetInfoBars() override {}
  void SerializeInfoBars(fw::OutputStream&) override {}
  void DeserializeInfoBars(fw::InputStream&) override {}

  // Noted as calls, "SupportTool <what>" and "SendErrorReport <what>".
  game::FormPtr SupportTool(const std::exception& error) override;
  void SendErrorReport(const std::exception& error) override;

 private:
  static constexpr int kNoBlur = -1;
  StandInView view_;
};

// Installs a fresh `StandInHost` for the rest of the program.
void InstallStandInHost();

}  // namespace test
