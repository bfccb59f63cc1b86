/*
 * Paints a framed message window by hand: a title, an animation for the mood, and a grey panel
 * with the text. The constructor centres the frame and lays out the text once, Draw() places
 * everything relative to the frame, and Update() closes the window on the soft key or the select
 * key.
 */
#include "game/screens/sales/sub_form_event_window.h"

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/core/res.h"
#include "game/screens/runtime/game_view.h"
#include "res/com.h"
#include "res/event.h"

namespace game {
namespace {

constexpr int kTitleTop = 8;
constexpr Pos kPicture = {9, 29};
// 29 + 80 + 2 = 111 below the frame's top: the picture's offset, its height and a small gap.
constexpr int kPanelTop = kPicture.y + SubFormEventWindow::BG_HEIGHT + 2;
constexpr int kFooterHeight = 28;
constexpr int kPanelGrey = Rgb(233, 233, 233);
constexpr int kTextWidth = 200;
constexpr int kTextHeight = 40;

}  // namespace

SubFormEventWindow::SubFormEventWindow(EVENT_WINDOW_ID eventWindowId, const String& message)
    : spWindow_(Res::GetImage(RESCOM_IMG::WINDOW_BASE)),
      sebGuideID(eventWindowId == EVENT_WINDOW_ID::SAD ? RESEVENT_SEB::EVENT_SORROW
                                                       : RESEVENT_SEB::EVENT_JOY) {
  spWindow_.SetPos({(view_->GetGameWidth() - spWindow_.GetWidth()) / 2,
                    (view_->GetGameHeight() - spWindow_.GetHeight()) / 2});
  textLay_.SetFontSize(11);
  textLay_.SetLineSpace(2);
  textLay_.SetColor(Graphics::BLACK);
  textLay_.SetSize(kTextWidth, kTextHeight);
  textLay_.SetAnchor(Graphics::ANCHOR_CENTER);
  textLay_.SetText(message);
  // Font, size and anchor are set before the text is flushed.
  textLay_.Flush();
}

bool SubFormEventWindow::Update() {
  SubForm::Update();
  if (AppData::IsPushSoftLabel(SoftLabel::MODORU, Canvas::KEY_SELECT)) Pop();
  return true;
}

void SubFormEventWindow::Draw(Graphics& g) {
  SubForm::Draw(g);
  spWindow_.Draw(g);
  const int left = spWindow_.GetX() + kPicture.x;
  const int top = spWindow_.GetY();
  // The panel takes the height left between picture and footer. A frame 220 high would give 220 -
  // 111 - 28 = 81, and the 40 high text would start (81 - 40) / 2 = 20 below the panel's top.
  const int panelHeight = spWindow_.GetHeight() - kPanelTop - kFooterHeight;
  App().resEvent().DrawSeb(g, left, top + kPicture.y, sebGuideID);
  g.FillRect(left, top + kPanelTop, BG_WIDTH, panelHeight, kPanelGrey);
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(LT("イベント"), view_->GetGameWidth() / 2, top + kTitleTop, Graphics::BLACK,
                   Graphics::ANCHOR_CENTER);
  textLay_.Draw(g, left + (BG_WIDTH - kTextWidth) / 2,
                top + kPanelTop + (panelHeight - kTextHeight) / 2);
  GameView::AddTouch(static_cast<int>(Key::STATE::DLGCMD));
}

}  // namespace game
