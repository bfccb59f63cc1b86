// One repaint of the main screen, from the store view at the back to the HUD in front.

#include "framework/base/config.h"
#include "framework/surface/touch_option.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/cursor_preview.h"
#include "game/screens/main/debug_overlay.h"
#include "game/screens/main/hud_gauges.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/monthly_report.h"
#include "game/screens/main/move_mode.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/passing_traffic.h"
#include "game/screens/main/sale_mode.h"
#include "game/screens/main/scenery.h"
#include "game/screens/main/screenshot_mode.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/status_bar_top.h"
#include "game/screens/main/store_touch.h"
#include "game/screens/main/store_view.h"
#include "game/screens/runtime/blur_control.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/frame_counter.h"
#include "game/screens/runtime/game_view.h"
#include "game/store/cells.h"
#include "game/store/model_in_hand.h"

namespace game {
namespace {

using namespace Painting;

// Behind another screen the view is a still picture, which a change of size spoils.
void RenewBlur() {
  BlurControl* blur = BlurControl::GetInstance();
  if (blur && !blur->CheckMainBlurDraw()) blur->ForceBlur();
}

// Tools that play through the window know the pictures without words by these names: each flight
// of stairs, by the cell that it climbs from; the tick that confirms a place, by where a tap
// confirms it; and the ghost of the model in hand, over its cells, in the frames that show it.
void NameThePicturesWithoutWords(Graphics& g, const SelectForm& screen) {
  const auto name = [&](std::u16string_view picture, const BoxI& units) {
    g.NamePicture(
        picture,
        RectangleF::FromSize(screen.ToGamePixels(units.x), screen.ToGamePixels(units.y),
                             screen.ToGamePixels(units.width), screen.ToGamePixels(units.height)));
  };
  for (const Tenant& cell : Building().Cells()) {
    if (cell.chip_step && cell.chip_step->type_ == Tenant::TYPE_STAIR) {
      name(u"stairs", {cell.disp_pos.x, cell.disp_pos.y, CELL_W, CELL_H});
    }
  }
  const bool tickShown = screen.GetState() == MainState::BUILD && !screen.touch().touchBuildDrag_;
  if (tickShown && screen.build_rect_tmp) name(u"tick", *screen.build_rect_tmp);
  const std::optional<BoxI>& ghost = screen.cursorPreview().ShownGhost();
  if (screen.GetState() != MainState::MAIN && ghost) name(u"ghost", *ghost);
}

}  // namespace

void SelectForm::Draw(Graphics& g) {
  CountFrame(draw_);
  AddCameraRegion(g);
  SetScale(scale_);  // a setting may have narrowed the range

  storeView_->DrawOffscreen(g, Scenery::SeasonTint());
  if (IsTopForm() && GetState() == STATE::MAIN) monthlyReport_->DrawShade(g);
  if (GetState() != STATE::CAPTURE) statusBarTop_->Draw(g, IsTopForm());

  if (IsTopForm()) {
    NameThePicturesWithoutWords(g, *this);
    DrawStateWindows(g);
    if (Config::DEBUG) DebugOverlay::DrawDebugInfo(g, *this);
    DrawHud(g);
  }
  DrawCapture();
}

// A drag that began on the store view stays there, over the HUD and beyond the window's edge.
void SelectForm::AddCameraRegion(Graphics& g) {
  constexpr int kReach = 1000;
  if (view_->CheckFirstTouch(Key::STATE::CAMERA)) {
    constexpr int kFlags = TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT;
    GameView::AddTouch(g, Key::STATE::CAMERA, -kReach, -kReach, 2 * kReach, 2 * kReach, 0,
                       TouchOption::Drag(1, 1, kFlags));
  } else {
    GameView::AddTouch(g, Key::STATE::CAMERA, 0, 0, view_->GetWidth(), view_->GetHeight(), 0,
                       TouchOption::Drag(1, 1));
  }
}

void SelectForm::DrawStateWindows(Graphics& g) {
  const FontSize font(g, kPlainFont);
  switch (GetState()) {
    case STATE::MAIN:
      AttachTouchList(g);
      ResetTouchList();
      mainMenu_->Draw(g);
      monthlyReport_->Draw_middleWindow(g);
      break;
    case STATE::MENU:
      mainMenu_->Draw(g);
      break;
    case STATE::MOVE:
      if (InHand().buildId != kNoModel) MoveMode::DrawPickLabel(g, BuildModel());
      break;
    case STATE::CAPTURE:
      ScreenshotMode::DrawControls(g);
      break;
    case STATE::EVENT:
      SaleMode::DrawSaleEvent(g);
      break;
    default:
      break;
  }
}

void SelectForm::DrawHud(Graphics& g) {
  g.BeginGLRender(true);
  const FontSize font(g, kPlainFont);
  if (!isCaptureState()) {
    HudGauges::DrawBalanceGauge(g);
    HudGauges::DrawQualityLvUpReward(g);
    InfoBarController::GetInstance().Draw(g);
    bottomBars_->Draw(g);
  }
  HudGauges::DrawSaleBattleGauge(g, *this);
  HudGauges::DrawUpperRankingInfo(g);
  g.ClearClip();
  g.EndGLRender(false);
}

// A screenshot pauses the updates and may resize the view, so the draw has to follow the size.
void SelectForm::DrawCapture() {
  const bool paused = formMan_->IsPause();
  if (!paused && !heightBeforePause_) return;
  if (paused) {
    if (!heightBeforePause_) heightBeforePause_ = currentView_H;
    offViewY = std::abs(ViewHeight() - *heightBeforePause_);
  } else {
    heightBeforePause_.reset();
  }

  FitViewSize();
  if (!IsTopForm()) {
    RenewBlur();
  } else if (paused) {
    UpdateDispPos();
    traffic_->FollowCamera();
  }
}

}  // namespace game
