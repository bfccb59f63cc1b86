/*
 * Turns a dialog type and optional captions into a row of buttons with result codes, then runs as
 * a form until one is answered. The constructor lays out the message once, and Draw reuses that
 * layout and registers touch areas for the buttons. Update moves the selection and hands an answer
 * to End, which only records it; the next Update pops the form. The answer is kept in the form and
 * also in a static value that dialogs share, which each new dialog resets.
 */
#include "framework/form/dialog_form.h"

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/hooks.h"
#include "framework/form/form_manager_base.h"
#include "framework/graphics/graphics.h"
#include "framework/media/text_layout.h"

namespace fw {
namespace {

constexpr int kDimAlpha = 192;
constexpr int kWindowAboveCentre = 65;
constexpr int kMessageTop = 25;
constexpr int kMessageHeight = 81;
constexpr int kLineSpace = 6;
constexpr int kButtonRow = 111;
constexpr int kButtonWidth = 100;
constexpr int kButtonsSpan = 192;
constexpr int kButtonTextHeight = 16;
constexpr int kButtonTouchAbove = 12;
constexpr int kButtonTouchHeight = 40;
constexpr int kBarFrame = 1;
constexpr int kSelectedBarFrame = 2;
constexpr int kMessageColor = 0xFF2C150A;

// The arrays run in parallel: results[i] is the answer for captions[i], so both need the same
// length.
struct Buttons {
  Array<String> captions;
  Array<int> results;
};

// Only the default captions pass through here; those the caller gives are shown as they are.
Array<String> Translated(std::initializer_list<const char*> captions) {
  Array<String> translated(static_cast<int>(captions.size()));
  int i = 0;
  for (const char* caption : captions) translated[i++] = Hooks::Get().TranslateText(caption, true);
  return translated;
}

// A row of the type's defaults, whose captions the caller may replace.
Buttons Row(std::initializer_list<const char*> captions, Array<int> results,
            const Array<String>& commands) {
  Array<String> shown = Translated(captions);
  // Surplus captions are dropped and missing ones keep the default: a yes/no box given only "OK"
  // shows "OK" and "いいえ".
  for (int i = 0; i < std::min(commands.Length(), shown.Length()); ++i) shown[i] = commands[i];
  return {shown, results};
}

Buttons ButtonsOf(int type, const String& commands) {
  const Array<String> given = commands.IsNull() ? Array<String>() : commands.Split(u',');
  switch (type) {
    case Dialog::DIALOG_YESNOCANCEL:
      return Row({"はい", "いいえ", "中止"},
                 {Dialog::BUTTON_YES, Dialog::BUTTON_NO, Dialog::BUTTON_CANCEL}, given);
    case Dialog::DIALOG_YESNO:
      return Row({"はい", "いいえ"}, {Dialog::BUTTON_YES, Dialog::BUTTON_NO}, given);
    case Dialog::DIALOG_INFO:
    case Dialog::DIALOG_WARNING:
    case Dialog::DIALOG_ERROR:
      return Row({"了解"}, {Dialog::BUTTON_OK}, given);
    default:
      break;
  }
  // For other types the answer is the position of the button, so "A,B,C" gives 0, 1 or 2. Without
  // captions a single "了解" remains.
  if (given.IsEmpty()) return Row({"了解"}, {Dialog::BUTTON_OK}, given);
  Buttons byPosition{given, Array<int>(given.Length())};
  for (int i = 0; i < given.Length(); ++i) byPosition.results[i] = i;
  return byPosition;
}

}  // namespace

std::shared_ptr<DialogForm> DialogForm::Start(int type, const String& title, const String& message,
                                              const String& commands) {
  auto form = std::make_shared<DialogForm>(type, title, message, commands);
  FormManagerBase::GetInstance().Push(form);
  return form;
}

bool DialogForm::IsEnd() {
  const FormPtr top = FormManagerBase::GetInstance().GetTopForm();
  return !top || top->GetId() != FORMID_DIALOG;
}

DialogForm::DialogForm(int type, const String& title, const String& message, const String& commands)
    : LibraryFormBase(FORMID_DIALOG), title_(title), message_(message) {
  dialogResult_ = NOT_ANSWERED;
  Buttons buttons = ButtonsOf(type, commands);
  buttonTexts_ = std::move(buttons.captions);
  buttonResults_ = std::move(buttons.results);
  const int count = buttonTexts_.Length();
  // One button is 100 wide, two are 192 / 2 = 96 each and three are 64 each, so a row of several
  // stays within 192.
  buttonWidth_ = count >= 2 ? std::min(kButtonsSpan / count, kButtonWidth) : kButtonWidth;
  textLay_ = std::make_unique<TextLayout>(true, true);
  textLay_->SetSize(WINDOW_W, kMessageHeight);
  textLay_->SetLineSpace(kLineSpace);
  textLay_->SetColor(kMessageColor);
  textLay_->SetText(message_);
  textLay_->Flush();
}

// Defined here, where TextLayout is a complete type, because the header only declares it and
// unique_ptr must be able to delete it.
DialogForm::~DialogForm() = default;

bool DialogForm::Init() {
  LibraryFormBase::Init();
  select_ = 0;
  SetSoftLabel("", "戻る");
  return true;
}

void DialogForm::End(int result) {
  result_ = result;
  dialogResult_ = result;
  end_ = true;
}

void DialogForm::MoveSelection(int step) {
  const int count = buttonTexts_.Length();
  // Adding count keeps the sum from going negative: with three buttons, a step of -1 from 0 gives
  // (0 - 1 + 3) % 3 = 2. The count must not be zero.
  select_ = (select_ + step + count) % count;
}

bool DialogForm::Update() {
  LibraryFormBase::Update();
  // Tested before the keys, so a further press cannot change an answer already given.
  if (end_) {
    Pop();
    return true;
  }
  AdvanceFrame();
  if (buttonTexts_.Length() >= 2) {
    if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT)) MoveSelection(-1);
    if (canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) MoveSelection(1);
  }
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    End(buttonResults_[select_]);
  } else if (IsPushSoftLabel("戻る", 0)) {
    // BACK is -1, which cannot be mistaken for a button position, as those start at 0.
    End(BACK);
  }
  return true;
}

void DialogForm::Draw(Graphics& g) {
  LibraryFormBase::Draw(g);
  if (end_) return;
  BeginWindowDrawing(g, kDimAlpha);
  const int left = LogicalWidth() / 2 - WINDOW_W / 2;
  const int top = LogicalHeight() / 2 - kWindowAboveCentre;
  DrawWindow(g, left, top, WINDOW_W, WINDOW_H);
  DrawTitle(g, title_, left, top, WINDOW_W);
  textLay_->Draw(g, static_cast<float>(left), static_cast<float>(top + kMessageTop));
  DrawButtons(g, left, top);
  g.PopOrigin();
}

void DialogForm::DrawButtons(Graphics& g, int left, int top) {
  const int count = buttonTexts_.Length();
  const int y = top + kButtonRow;
  for (int i = 0; i < count; ++i) {
    // Centres the row in the window. With left at 0, two buttons of 96 start at 52 - 48 = 4 and at
    // 100; three of 64 start at 4, 68 and 132.
    const int x =
        i * buttonWidth_ + left + (WINDOW_W - buttonWidth_) / 2 - buttonWidth_ * (count - 1) / 2;
    const bool selected = i == select_;
    DrawBar(g, x, y, buttonWidth_, selected ? kSelectedBarFrame : kBarFrame);
    DrawTextBox(g, buttonTexts_[i], x, y, buttonWidth_, kButtonTextHeight,
                selected ? kSelectedColor : kTextColor);
    if (count >= 2) {
      // The area is taller than the caption, from 12 above y to 28 below it, and its value carries
      // the button's index.
      AddTouch(ID_DLGCMD, x, y - kButtonTouchAbove, buttonWidth_, kButtonTouchHeight,
               VALUE_SELECT | i);
    }
  }
  // With a single button there is nothing to choose, so the whole screen serves as its touch area.
  if (count == 1) AddTouchScreen(ID_DLGCMD, 0);
}

bool DialogForm::Finish() {
  LibraryFormBase::Finish();
  // Drops the layout and the buttons but not result_, so a caller that kept the pointer from Start
  // can still read Result.
  textLay_.reset();
  buttonResults_ = Array<int>();
  buttonTexts_ = Array<String>();
  return true;
}

}  // namespace fw
