/*
 * Plays the store through clicks, keys and drags, finding each target by its caption, its picture
 * or its cell's place on screen, and running frames after the input so that the game can react.
 * Choose, Tap and Escape are the basis; ReadOnTo uses them to get past talks until a given screen
 * rests on top. The menu, building and waiting steps read on before or after their work, so that
 * one can follow another from the running store. Cell positions are read from the shared
 * SelectForm and building state, which must exist by then.
 */
#include "tests/play/new_player.h"

#include <gtest/gtest.h>

#include "game/building/tenant.h"
#include "game/core/data/all_data.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/cells.h"
#include "game/store/shortcuts.h"
#include "tests/play/window_names.h"

namespace play {
namespace {

using game::Address;
using game::MainState;
using game::SelectForm;

constexpr int kSettle = 20;
constexpr int kTitleIntroFrames = 200;

// The scale is a percentage, divided as a float to keep its fraction: at 150, a display point of
// (40, 20) becomes (60, 30).
Driver::Point ToUnits(int displayX, int displayY) {
  const float zoom = SelectForm::selectForm_->scale_ / 100.0f;
  return {displayX * zoom, displayY * zoom};
}

// The half cell is added before scaling, as it too is in display units. The result holds only
// until the view moves, so callers ask again after a drag.
Driver::Point CentreOfCell(Address cell) {
  const game::Pixel corner = game::Building().At(cell).disp_pos;
  return ToUnits(corner.x + game::CELL_W / 2, corner.y + game::CELL_H / 2);
}

}  // namespace

void NewPlayer::Choose(const fw::String& text) {
  SeeTheWindowOnTop();
  Click(text);
  Run(kSettle);
}

void NewPlayer::Tap(Point at) {
  SeeTheWindowOnTop();
  Click(at.x, at.y);
  Run(kSettle);
}

void NewPlayer::Escape() {
  SeeTheWindowOnTop();
  Press(platform::Key::Escape);
  Run(kSettle);
}

void NewPlayer::OpenSaveSlots() {
  WaitForTopScreen("TitleForm");
  Run(kTitleIntroFrames);
  Choose("スタート");
  WaitForTopScreen("SubFormSaveSub");
}

void NewPlayer::StartNewGame(const fw::String& storeName) {
  OpenSaveSlots();
  Choose("空きスロット");
  Choose("デパート名");
  EnterText(storeName);
  Choose("決定");
  WaitForTopScreen(windows::kTalkWindow);
  ReadOnTo();
}

void DoAllTheHints() {
  for (game::TutorialData& hint : game::Data::tutorialData()) {
    hint.tutorialState_ = game::TutorialData::COMPLETE;
  }
  game::Store().flg_game |= game::PlayerData::GAME_COMPLETE_ALL_TUTORIAL;
  game::InfoBarController::GetInstance().Reset();
}

void NewPlayer::StartNewGameWithTheHintsDone(const fw::String& storeName) {
  StartNewGame(storeName);
  ReadOnTo();
  DoAllTheHints();
}

// A player reads on until the screen is on top, and back in the store rests a moment, as the
// store's own windows wait for.
void NewPlayer::ReadOnTo(const fw::String& screen) {
  constexpr int kMostTaps = 200;
  constexpr float kAboveTheButtons = 0.45f;  // of the view's height
  // The screen is checked before the limit, so one reached by the 200th tap still counts.
  for (int taps = 0; !IsOnTopAtRest(screen); ++taps) {
    if (taps == kMostTaps) throw Failure("never got to " + screen.Utf8() + "\n" + Describe());
    if (Shows("戻る")) {
      Escape();
    } else if (Shows("了解")) {
      Choose("了解");
    } else if (Shows("次へ")) {
      Choose("次へ");
    } else {
      Tap({Size().x / 2, Size().y * kAboveTheButtons});
    }
  }
}

void NewPlayer::WatchUntil(const std::function<bool()>& condition, const std::string& what,
                           int frames) {
  // Each check reads on first, so the condition is judged with the store on top and no open talk
  // can hold up the wait.
  const auto isOver = [&] {
    ReadOnTo();
    return condition();
  };
  RunUntil(isOver, what, frames);
}

NewPlayer::Point NewPlayer::FindTheHammer() const {
  const std::vector<Point> found =
      FindPictures(game::MainMenuBar::PictureName(game::MainMenuBar::BUILD));
  if (found.empty()) ADD_FAILURE() << "no hammer\n" << Describe();
  return found.empty() ? Point{} : found.front();
}

void NewPlayer::OpenMenu(int button, const fw::String& screen) {
  ReadOnTo();
  const std::vector<Point> found = FindPictures(game::MainMenuBar::PictureName(button));
  if (found.empty())
    throw Failure("no menu button " + game::MainMenuBar::PictureName(button).Utf8());
  Tap(found.front());
  ReadOnTo(screen);
}

// The first tap on a row selects it, unless it is the tab's first.
void NewPlayer::PickFromBuildMenu(const fw::String& tab, const fw::String& row) {
  OpenMenu(game::MainMenuBar::BUILD, windows::kBuildMenu);
  Choose(game::FormTexts::LT(tab).Trim());
  Choose(row);
  // Any state but MAIN means that the first tap has already entered the mode, where the row need
  // not be on show.
  if (SelectForm::GetState() == MainState::MAIN) Choose(row);
  ReadOnTo();
}

void NewPlayer::LeaveMode() {
  // FOCUS is not MAIN either, so without this wait the next line would look for the button too
  // early.
  WatchUntil([] { return SelectForm::GetState() != MainState::FOCUS; }, "the camera",
             kPatienceFrames);
  if (SelectForm::GetState() != MainState::MAIN) Choose("戻る");
  ReadOnTo();
}

// Each drag covers half the remaining gap, at most 45 units an axis: a gap of 200 gives 45, one of
// 60 gives 30. Running out of drags is no failure; the cell's current centre is returned wherever
// it lies.
Driver::Point NewPlayer::BringIntoView(Address cell) {
  constexpr float kNearEnough = 45;
  constexpr int kMostDrags = 10;
  constexpr int kGlideFrames = 40;
  const Point middle{Size().x / 2, Size().y / 2};
  for (int drags = 0; drags < kMostDrags; ++drags) {
    const float dx = middle.x - CentreOfCell(cell).x;
    const float dy = middle.y - CentreOfCell(cell).y;
    if (std::abs(dx) <= kNearEnough && std::abs(dy) <= kNearEnough) break;
    Drag(middle, {middle.x + std::clamp(dx / 2, -kNearEnough, kNearEnough),
                  middle.y + std::clamp(dy / 2, -kNearEnough, kNearEnough)});
    Run(kGlideFrames);
  }
  return CentreOfCell(cell);
}

void NewPlayer::TapCell(Address cell) { Tap(BringIntoView(cell)); }

// A mode may open with the spot already marked; its tick is then tapped at once, as a second tap on
// the spot would confirm it.
void NewPlayer::PlaceAt(Address origin) {
  if (SelectForm::selectForm_->target_address != origin) TapCell(origin);
  const auto icon = SelectForm::selectForm_->build_rect_tmp;
  if (!icon) throw Failure("nothing confirms the place\n" + Describe());
  // The icon's rectangle is in display units, so its centre is scaled as a cell's is.
  Tap(ToUnits(icon->x + icon->width / 2, icon->y + icon->height / 2));
}

void NewPlayer::BuildAndSeeItOpen(const fw::String& tab, int model, Address origin) {
  constexpr int kOpeningFrames = 1200;
  PickFromBuildMenu(tab, game::Data::chipModelData()[model].name_);
  PlaceAt(origin);
  LeaveMode();
  const auto opened = [origin] { return fw::Deref(game::OriginAt(origin)).construction_cnt < 1; };
  WatchUntil(opened, "the shop opens", kOpeningFrames);
  ReadOnTo();
}

// The view moves against the finger, so the finger goes on until the cursor is there.
void NewPlayer::DrawRoute(Address start, Address end) {
  constexpr float kStride = 2;
  TapCell(start);
  Point finger = CentreOfCell(start);
  MouseDown(finger);
  // The direction is fixed by start and end: from (2, 5) to (6, 5) the finger gains 2 in x each
  // time and keeps its y. A higher cell y means a smaller screen y, hence the minus.
  while (game::Cursor() != end) {
    finger.x += kStride * std::clamp(end.x - start.x, -1, 1);
    finger.y -= kStride * std::clamp(end.y - start.y, -1, 1);
    const bool inWindow =
        finger.x > 0 && finger.x < Size().x && finger.y > 0 && finger.y < Size().y;
    if (!inWindow) throw Failure("the route never reached its end");
    MouseMove(finger);
  }
  MouseUp();
  Run(kSettle);
  // A route still open after the release is ended by a tap, at a centre worked out anew because
  // the view has moved.
  if (SelectForm::selectForm_->buildRoadStart_) Tap(CentreOfCell(end));
}

}  // namespace play
