/*
 * Shows a message with one or two buttons and turns keys, soft labels and clicks into a RESULT_ID.
 * Update reads the keys before the base class does its own step. Draw puts up the window, box,
 * text and buttons, and registers the touch areas whose values OnTouchEvent later turns back into
 * an answer. The left and right keys only move dialogResultId_. Pop closes the dialog, and the
 * value held at that moment is what the opener reads.
 */
#include "game/screens/runtime/sub_form_dialog.h"

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/screens/runtime/game_view.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kCentred = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
constexpr BoxI kTextBox = {18, 34, 201, 75};
constexpr int kLineSpace = 6;
constexpr int kButtonStep = 110;
constexpr Pos kButtonCentre = {120, 130};  // of a single button

}  // namespace

std::shared_ptr<SubFormDialog> SubFormDialog::MakeDialog(const String& text, BUTTON_ID buttons,
                                                         DIALOG_ID /*dialogId*/,
                                                         RESULT_ID /*defaultSelect*/) {
  auto dialog = std::make_shared<SubFormDialog>();
  dialog->InitDialog(text, buttons);
  return dialog;
}

void SubFormDialog::InitDialog(const String& text, BUTTON_ID buttonId) {
  winType_ = WINDOW::DIALOG;
  type_ = TYPE::DIALOG;
  x_ = 0;
  y_ = 0;
  select_ = 0;
  text_ = text;
  if (buttonId == BUTTON_ID::YES_NO) {
    selectButtons_ = {LT("はい"), LT("いいえ")};
  } else {
    selectButtons_ = {LT("了解")};
  }
}

bool SubFormDialog::Update() {
  CountFrame(loopCounter_);
  ReadKeys();
  return SubForm::Update();
}

void SubFormDialog::ReadKeys() {
  if (canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) return MoveAnswer(1);
  if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT)) return MoveAnswer(-1);
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // The press is used up even when it may not answer, so no soft label is read in the same
    // frame.
    if (selectKeyAnswers_) Pop();
    return;
  }
  if (Config::DEBUG_CMD && canvas_->CheckKeyState(Canvas::KEY_6)) return;

  if (AppData::IsPushSoftLabel(SoftLabel::MODORU)) {
    dialogResultId_ = RESULT_ID::NO;
    Pop();
  } else if (AppData::IsPushSoftLabel(SoftLabel::AFTER)) {
    // dialogResultId_ keeps its value on this exit; only a reviewed dialog marks it, with
    // kNoResult in select_ and result_.
    if (type_ == TYPE::DIALOG_REVIEWED) select_ = result_ = kNoResult;
    Pop();
  }
}

void SubFormDialog::MoveAnswer(int step) {
  const int count = selectButtons_.Length();
  // Adding count keeps the sum from going below zero: a step of -1 from YES gives (0 + 2 - 1) mod
  // 2 = 1, which is NO. With one button the result is 0, YES. The captions must stay in the order
  // of RESULT_ID.
  dialogResultId_ =
      static_cast<RESULT_ID>(Mod(static_cast<int>(dialogResultId_) + count + step, count));
}

bool SubFormDialog::OnTouchEvent(TouchEvent& e) {
  if (e.type == TouchEvent::TYPE_CLICK && e.component->id == Key::STATE::DLGCMD) {
    dialogResultId_ = Key::ItemOf(e.component->value) == 0 ? RESULT_ID::YES : RESULT_ID::NO;
    Pop();
  }
  return false;
}

void SubFormDialog::Draw(Graphics& g) {
  SubForm::Draw(g);
  // Until DrawWindow returns true, DrawButtons is not reached, so no touch area for an answer is
  // added.
  if (!DrawWindow(g, LT(type_ == TYPE::DIALOG_HOME ? "確認" : "メッセージ"), 0)) return;

  DrawWndBox(g, BOX_TYPE_DLG_BOTH_SPACE);
  TextLayout::Draw(g, text_, kTextBox.x, kTextBox.y, kTextBox.width, kTextBox.height,
                   AppData::COLOR_FONT_BLACK, kLineSpace, kCentred);
  DrawButtons(g);
}

void SubFormDialog::DrawButtons(Graphics& g) const {
  const int count = selectButtons_.Length();
  int widest = 0;
  for (const String& caption : selectButtons_) widest = std::max(widest, g.StringWidth(caption));

  for (int i = 0; i < count; ++i) {
    // Spreads the buttons evenly about x = 120: a single one sits at 120, two at 120 - 55 = 65 and
    // 175.
    const int x = kButtonCentre.x + kButtonStep * i - kButtonStep * (count - 1) / 2;
    apdat_->resCom().DrawSeb(g, x, kButtonCentre.y, RESCOM_SEB::SELECT_BUTTON, 0);
    g.DrawString(selectButtons_[i], x, kButtonCentre.y, kCentred, AppData::COLOR_SELECT_TEXT);
    if (count == 1) {
      GameView::AddTouch(Key::STATE::DLGCMD);
    } else {
      const int width = widest + 12;
      GameView::AddTouch(g, Key::STATE::DLGCMD, x - width / 2, kButtonCentre.y - 4, width, 14,
                         GameView::VALUE_SELECT | i);
    }
  }
}

}  // namespace game
