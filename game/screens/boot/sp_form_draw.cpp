// The support tool's screen: the menu of what can be sent, or the progress of a transfer.

#include "framework/base/boxed_values.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_format.h"
#include "framework/surface/touch_option.h"
#include "game/core/app_data.h"
#include "game/screens/boot/sp_form.h"
#include "game/screens/runtime/game_view.h"

namespace game {
namespace {

constexpr int kArea = 240;
constexpr int kCentreX = 120;
// The caption's centre lies 15 left of kCentreX, which leaves room for the dots and the percentage
// on its right.
constexpr int kTextCentreX = 105;
constexpr int kWindowWidth = 230;
constexpr int kWindowHeight = 185;
constexpr const char* kTitle = "お問合せﾃﾞｰﾀの送信";
constexpr WindowOptions kWindowOptions{.sideSpace = 6,
                                       .topSpace = -15,
                                       .bottomSpace = 3,
                                       .barArwSpace = 80,
                                       .flag = MyFormBase::WNDFLAG_BOX,
                                       .page = 0,
                                       .pageMax = -1};
constexpr int kTextGrey = 30;
constexpr int kEmptyGrey = 128;
constexpr int kCommandRow = 16;
constexpr int kSlotRow = 32;
// The gap makes a slot row step 32 + 3 = 35 and a command row 16 + 3 = 19. DrawToolWindow adds up
// these same heights for its own box, so the two must change together.
constexpr int kRowGap = 3;
constexpr int kSlotLabelIndent = 30;
constexpr int kCommandLabelIndent = 10;
constexpr int kEmptySlotDrop = 10;

int Code(const Array<String>& item) { return JInteger::ParseInt(item[SpForm::ITEM_CODE]); }

// Slots carry the codes 0, 1, 10 and 11, while the CMD_ codes are below zero, so the sign alone
// tells them apart.
bool IsSlot(const Array<String>& item) { return Code(item) >= 0; }

int RowHeight(const Array<String>& item) { return IsSlot(item) ? kSlotRow : kCommandRow; }

// "<0>年<1>月<2>週" from year * 10000 + month index * 100 + week index.
String DateOf(int dateCode) {
  // The stored month and week count from zero: 120302 gives year 12, month 302 / 100 + 1 = 4 and
  // week 2 + 1 = 3.
  const int year = dateCode / 10000;
  const int month = dateCode % 10000 / 100 + 1;
  const int week = dateCode % 100 + 1;
  const String monthText = String::ValueOf(month).PadLeft(2, u' ');
  return FormTexts::LT("<0>年<1>月<2>週",
                       String::ValueOf(year) + "\t" + monthText + "\t" + String::ValueOf(week));
}

}  // namespace

void SpForm::Draw(Graphics& g) {
  draw_ = NextFrame(draw_);
  // Centres the 240 square in the view: in one of 320 by 480 it starts at 40, 120, and the
  // coordinates drawn below are relative to that corner.
  const int left = (view_->GetGameWidth() - kArea) / 2;
  const int top = (view_->GetGameHeight() - kArea) / 2;
  g.SetOrigin(left, top);
  // Puts the origin back however the drawing ends, an exception included, so that later drawing is
  // not shifted.
  const ScopeExit backToTheCorner([&g] { g.SetOrigin(0, 0); });
  if (AppData::IsTopForm(this)) DrawScreen(g);
}

void SpForm::DrawScreen(Graphics& g) {
  const WindowMetrics window = DrawToolWindow(g);
  // The state is atomic and is read once, so both tests see the same value. STATE_SEND_LIGHT
  // matches neither and leaves the window bare.
  const int state = state_;
  if (state == STATE_SEND || state == STATE_RECV) DrawProgress(g, window);
  if (state == STATE_MAIN) DrawMenu(g, window);
}

// Without the common pictures there is no frame, and the box is worked out from the rows.
WindowMetrics SpForm::DrawToolWindow(Graphics& g) {
  if (HasCommonPictures()) {
    return DrawWindow(g, kWindowWidth, kWindowHeight, kTitle, kWindowOptions);
  }
  constexpr int kFrameHeight = 48;
  constexpr int kSlotHeight = 35;
  constexpr int kCommandHeight = 19;
  constexpr int kMiddleY = 135;
  constexpr int kLeft = 10;
  constexpr int kWidth = 220;
  constexpr int kBottomCut = 15;
  constexpr int kInset = 6;
  constexpr int kBoxBottomCut = 21;
  // One slot and two commands give 48 + 35 + 2 * 19 = 121: top is 135 - 60 = 75, the window ends
  // at 121 + 75 - 15 = 181 and the box runs from 81 to 160.
  int height = kFrameHeight;
  for (const Array<String>& item : commands_) height += IsSlot(item) ? kSlotHeight : kCommandHeight;
  const int top = kMiddleY - height / 2;
  const Rectangle window(kLeft, top, kLeft + kWidth, height + top - kBottomCut);
  const Rectangle box(window.left + kInset, window.top + kInset, window.right - kInset,
                      window.bottom - kBoxBottomCut);
  return {window, box};
}

int SpForm::Percentage() const {
  const int planned = taskMax_.load(std::memory_order_acquire);
  // Nothing is planned until the worker has made its task, and the division below needs a divisor
  // above zero. With 7 planned and 2 pending the result is 5 * 100 / 7 = 71.
  if (planned == 0) return 0;
  return (planned - pending_.load(std::memory_order_acquire)) * 100 / planned;
}

void SpForm::DrawProgress(Graphics& g, const WindowMetrics& window) const {
  const Rectangle& box = window.box;
  g.SetColor(kTextGrey, kTextGrey, kTextGrey);
  const int y = box.top + (box.bottom - box.top - 28) / 2;
  const String caption = state_ == STATE_SEND ? LT("データの送信中") : LT("データの受信中");
  // Measured without the dots, so the caption and the percentage stay in place while the dots come
  // and go.
  const int width = g.StringWidth(caption);
  String dots = "";
  // Out of every 16 frames, 0 to 4 show no dot, 5 to 8 one, 9 to 12 two and 13 to 15 three.
  for (const int step : {4, 8, 12}) {
    if (step < frame_ % 16) dots += ".";
  }
  g.DrawString(caption + dots, kTextCentreX - width / 2, y);
  g.DrawString(String::ValueOf(Percentage()) + "%", kTextCentreX + width / 2 + 19, y);
  g.DrawString(LT("電源キーを押さないでください。"), kCentreX, y + 16,
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
}

void SpForm::DrawMenu(Graphics& g, const WindowMetrics& window) {
  const Rectangle& box = window.box;
  const int width = box.right - box.left - 8;
  const int count = static_cast<int>(commands_.size());
  int h = box.top + 6;
  for (int index = 0; index < count; ++index) {
    const Array<String>& item = commands_[index];
    const bool slot = IsSlot(item);
    const bool empty = item.Length() < 3;
    if (index == select_)
      g.FillRect(box.left + 4, h - 2, width, RowHeight(item), Color(200, 200, 255));
    // The touch box is 16 high for both kinds of row; the larger margin takes in a slot's second
    // line.
    const int touchBottom = slot ? 26 : 10;
    GameView::AddTouch(g, Key::STATE::DLGSEL, box.left + 4, h - 2, width, 16,
                       GameView::VALUE_SELECT | index,
                       TouchOption::Create()->Margin(0, 0, 10, touchBottom));
    const int grey = empty ? kEmptyGrey : kTextGrey;
    g.SetColor(grey, grey, grey);
    const int labelX = box.left + (slot ? kSlotLabelIndent : kCommandLabelIndent);
    g.DrawString(LT(item[ITEM_LABEL]), labelX, empty ? h + kEmptySlotDrop : h);
    if (!empty && item[ITEM_SIZE] != "-1") {
      // Rounds up, so 1 byte shows as 1k and 1025 bytes as 2k.
      const int kilobytes = (JInteger::ParseInt(item[ITEM_SIZE]) + 1023) / 1024;
      g.DrawString(String::ValueOf(kilobytes) + "k", box.right - 10, h,
                   Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
    }
    if (slot) {
      if (item.Length() > ITEM_NAME) {
        g.DrawString(item[ITEM_NAME], box.left + (box.right - box.left - 124) / 2 + 90, h,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
      }
      // Moves to the second line even without a summary, so that an empty slot is as tall as a
      // full one.
      h += 16;
      if (item.Length() > ITEM_MONEY) {
        g.SetColor(kTextGrey, kTextGrey, kTextGrey);
        g.DrawString(LF("10,,+2"), DateOf(JInteger::ParseInt(item[ITEM_DATE])), box.left + 28, h);
        const int64_t money = JLong::ParseLong(item[ITEM_MONEY]);
        g.DrawString(YEN(money), box.right - 10, h, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
      }
    }
    // By now h is on the row's last line, so the rule falls below the whole row; the last row has
    // none.
    if (index < count - 1) {
      g.DrawLine(box.left + 2, h + 15, box.right - 3, h + 15, 1, Color(206, 187, 153));
      h += kRowGap;
    }
    h += 16;
  }
  g.FillRect(box.left, box.bottom + 9, 220, 15, Graphics::WHITE);
  g.DrawRect(box.left, box.bottom + 9, 220, 15, Graphics::BLACK);
  g.SetColor(60, 100, 200);
  g.DrawString(LT("送る内容を選んでください"), kCentreX, box.bottom + 11,
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
}

}  // namespace game
