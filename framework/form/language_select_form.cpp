#include "framework/form/language_select_form.h"

#include "framework/app/canvas.h"
#include "framework/base/boxed_values.h"
#include "framework/graphics/graphics.h"

namespace fw {
namespace {

constexpr int kDimAlpha = 128;
constexpr int kHalfWidth = 76;
constexpr int kRowHeight = 28;
constexpr int kFirstRow = 32;
constexpr int kExtraHeight = 32;   // the title above the rows
constexpr int kWindowWidth = 152;  // inside the frame
constexpr int kCurrentInset = 14;
constexpr int kCurrentDrop = 4;
constexpr int kCurrentWidth = 124;
constexpr int kRowInset = 16;
constexpr int kRowDrop = 6;
constexpr int kNameDrop = 4;
constexpr int kRowWidth = 120;
constexpr int kNameHeight = 20;
constexpr int kCurrentFrame = 3;
constexpr int kSelectedFrame = 2;
constexpr int kBarFrame = 1;

}  // namespace

LanguageSelectForm::LanguageSelectForm(Array<String> langs, int index, const String& location)
    : LibraryFormBase(FORMID_LANGUAGESELECT),
      langs_(std::move(langs)),
      index_(index),
      location_(location) {
  select_ = index;
}

bool LanguageSelectForm::Init() {
  LibraryFormBase::Init();
  SetSoftLabel("", "戻る");
  return true;
}

void LanguageSelectForm::MoveSelection(int step) {
  const int count = langs_.Length();
  if (count == 0) return;
  select_ = (select_ + step + count) % count;
}

bool LanguageSelectForm::Update() {
  LibraryFormBase::Update();
  AdvanceFrame();
  if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) MoveSelection(-1);
  if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) MoveSelection(1);
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    results_[0] = String::ValueOf(select_);
    Pop();
  } else if (IsPushSoftLabel("戻る", 0)) {
    results_ = Array<String>(2);
    Pop();
  }
  return true;
}

void LanguageSelectForm::Draw(Graphics& g) {
  LibraryFormBase::Draw(g);
  BeginWindowDrawing(g, kDimAlpha);
  const int count = langs_.Length();
  const int left = LogicalWidth() / 2 - kHalfWidth;
  const int top = LogicalHeight() / 2 - (count * kRowHeight + kExtraHeight) / 2;
  DrawWindow(g, left, top, kWindowWidth, count * kRowHeight + kExtraHeight);
  DrawTitle(g, "Select Language", left, top, kWindowWidth);
  for (int i = 0; i < count; ++i) {
    const int row = top + kFirstRow + i * kRowHeight;
    const bool selected = i == select_;
    if (i == index_) {
      DrawBar(g, left + kCurrentInset, row + kCurrentDrop, kCurrentWidth, kCurrentFrame);
    } else {
      DrawBar(g, left + kRowInset, row + kRowDrop, kRowWidth,
              selected ? kSelectedFrame : kBarFrame);
    }
    if (selected) DrawBar(g, left + kRowInset, row + kRowDrop, kRowWidth, kSelectedFrame);
    DrawTextBox(g, langs_[i], left + kRowInset, row + kNameDrop, kRowWidth, kNameHeight,
                selected ? kSelectedColor : kTextColor);
    AddTouch(ID_DLGCMD, left, row, kWindowWidth, kRowHeight, VALUE_SELECT | i);
  }
  g.PopOrigin();
}

// The chooser keeps every event from the surface below.
bool LanguageSelectForm::OnTouchEvent(TouchEvent& event) {
  LibraryFormBase::OnTouchEvent(event);
  return false;
}

}  // namespace fw
