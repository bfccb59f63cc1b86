/*
 * Runs a debug screen made of pages of rows, where keys or touches pick a row and change its
 * value. Update reads the keys once, may turn the page, hands the keys to the current page's own
 * method, then moves the selection and fits the scroll position to it. Draw asks the page for its
 * texts, draws the visible ones and registers touch regions for them. Touches come back through
 * SetTouchValue into select_ and scrollValue_, the same fields that the keys move.
 */
#include "game/screens/debug/debug_form.h"

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "framework/surface/touch_option.h"
#include "game/building/tenant.h"
#include "game/core/app_data.h"
#include "game/core/app_drawing.h"
#include "game/core/data/all_data.h"
#include "game/core/res.h"
#include "game/screens/runtime/form_editor.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/store/player_data.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kBlue = Rgb(60, 60, 255);
constexpr int kStatusColour = Rgb(0, 255, 255);
constexpr int kButtonColour = Rgb(60, 255, 60);
constexpr int kFontSize = 9;
constexpr int kScrollBarGap = 50;
constexpr int kScrollBarX = 8;  // from the right edge
constexpr int kScrollBarTop = 10;
constexpr int kScrollBarWidth = 3;
constexpr int kLabelX = 20;
constexpr int kValueX = 150;
constexpr int kValueWidth = 70;
constexpr int kColumnGap = 4;
constexpr int kSmallestFontSize = 6;
constexpr int kCursorX = 5;
constexpr int kLeftArrowX = 140;
constexpr int kRightArrowX = 220;
constexpr int kArrowDy = 5;
constexpr int kArrowTwitch = 5;  // frames between the arrows' steps
constexpr int kStatusFrames = 20;
constexpr int kStatusX = 2;
constexpr int kStatusLift = 14;
constexpr int kButtonHalf = 25;
constexpr int kButtonTop = 50;     // above the bottom
constexpr int kButtonBottom = 24;  // above the bottom
constexpr int kButtonTouch = 50;
constexpr int kBalloonRow = DebugForm::FUKIDASHI;
constexpr int kBalloonDx = 180;
constexpr int kBalloonDy = 15;
// Page 4 scrolls as if it had 25 rows, to show its preview below the 13 of its own.
constexpr int kPage4ScrollRows = 25;
constexpr int kLayoutBackKey = 26;
constexpr int kLayoutForwardKey = 25;

// Indexed by page number, so the order must be that of the PAGE_ values. The at() in RowCount
// throws for a page outside the table.
constexpr std::array<int, DebugForm::kPageCount> kPageRowCounts = {
    DebugForm::MAIN_MAX,  DebugForm::EVENT_MAX, DebugForm::CHARA_MAX,
    DebugForm::PAGE3_MAX, DebugForm::PAGE4_MAX, DebugForm::PAGE5_MAX};

// A text wider than its column is drawn in a smaller size, on one line, so that it neither runs
// into the next column nor wraps onto the row below.
void DrawFitting(Graphics& g, const String& text, int x, int y, int width) {
  // Expects kFontSize to be the current font, as Draw has pushed it, because StringWidth measures
  // in that font. Text too wide at 9 and 8 but not at 7 is drawn at 7. At 6 the loop stops, even
  // if the text is still too wide.
  int size = kFontSize;
  while (size > kSmallestFontSize && g.StringWidth(text) > width) {
    // Pops only a font that this loop pushed, so at most one extra font is on the stack and the
    // caller's stays below it.
    if (size < kFontSize) g.PopFont();
    g.PushFont(--size);
  }
  g.DrawString(text, x, static_cast<float>(y + (kFontSize - size) / 2), Graphics::ANCHOR_DEFAULT,
               Graphics::WHITE);
  if (size < kFontSize) g.PopFont();
}

}  // namespace

DebugForm::DebugForm() : MyFormBase(AppData::FORMID_DEBUG) {}

bool DebugForm::Init() {
  MyFormBase::Init();
  apdat_->FlagOn(AppData::FLAG_SHOW_SOFTKEY);
  ChangePage(PAGE_MAIN);
  p_data = &PlayerData::GetInstance();
  scrollBarHeight_ = GameView::GetInstance().GetGameHeight() - kScrollBarGap;
  nowpage_ = PAGE_MAIN;
  maxPage = kPageCount;
  // Index 0 is a null entry, so tenants start at 1 and readers must test for null. The others
  // point into Data::chipModelData() and hold only while its elements stay in place. Assigning the
  // list anew keeps a second Init from doubling it.
  buildableList = {nullptr};
  for (ChipModelData& model : Data::chipModelData()) {
    if (model.type_ == Tenant::TYPE_TENANT) buildableList.push_back(&model);
  }
  return true;
}

// Sets the soft labels only. The page itself is nowpage_, which Init and TurnPage write.
void DebugForm::ChangePage(int /*page*/) { SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU); }

bool DebugForm::showEN() { return En() || TH(); }

// DrawStatus takes one off the counter at each draw, so a text lasts 20 draws; a new text replaces
// it and restarts the count.
void DebugForm::ShowText(const String& str) {
  text_ = str;
  wait_ = kStatusFrames;
}

void DebugForm::initSelect() {
  select_tmp1 = 0;
  select_tmp2 = 0;
  select_tmp3 = 0;
  select_tmp4 = 0;
  select_tmp5 = 0;
}

int DebugForm::RowCount(int page) const { return kPageRowCounts.at(page); }

int DebugForm::GetTouchValue(int type, int index) {
  switch (Key::TypeOf(type)) {
    case GameView::VALUE_SCROLL:
      return scrollValue_;
    case GameView::VALUE_SELECT:
      return select_;
    default:
      return MyFormBase::GetTouchValue(type, index);
  }
}

void DebugForm::SetTouchValue(int type, int value) {
  switch (Key::TypeOf(type)) {
    case GameView::VALUE_SCROLL2:
      scrollValue2_ = value;
      break;
    case GameView::VALUE_SCROLL:
      scrollValue_ = value;
      break;
    case GameView::VALUE_SELECT:
      select_ = value;
      break;
    default:
      MyFormBase::SetTouchValue(type, value);
  }
}

bool DebugForm::Finish() {
  MyFormBase::Finish();
  return true;
}

// --- The frame step ---

bool DebugForm::Update() {
  // The order matters. The page turns first, so the new page's method gets the same keys. The row
  // acts before up and down move select_, so the keys apply to the row chosen until now. The
  // scroll position is fitted last, to the final selection.
  MyFormBase::Update();
  const Keys keys = ReadKeys();
  TurnPage(keys);
  PageThroughLayouts();
  UpdateRow(nowpage_, keys);
  MoveSelection();
  KeepSelectionInView();
  if (WantsToClose()) return formMan_->Pop();
  return true;
}

DebugForm::Keys DebugForm::ReadKeys() const {
  return {.left = canvas_->CheckKeyRepeat(Canvas::KEY_LEFT),
          .right = canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT),
          .select = canvas_->CheckKeyRepeat(Canvas::KEY_SELECT),
          .key1 = canvas_->CheckKeyRepeat(Canvas::KEY_1)};
}

void DebugForm::TurnPage(const Keys& keys) {
  // Left and right turn pages only on row 0, the page row; elsewhere they are left to the page's
  // own method. Since row 0 stays chosen, the selection also fits a new page with fewer rows.
  if (select_ != 0) return;
  // Adding kPageCount - 1 steps back without going below zero: with six pages, 0 becomes (0 + 5) %
  // 6 = 5.
  if (keys.left) nowpage_ = (nowpage_ + kPageCount - 1) % kPageCount;
  if (keys.right) nowpage_ = (nowpage_ + 1) % kPageCount;
  if (keys.left || keys.right) initSelect();
  // Nothing else opens the first preview of the layouts: select on the page row does.
  if (keys.select) StartFormEditor();
}

void DebugForm::PageThroughLayouts() {
  if (!formEx_) return;
  const int key = static_cast<int>(formEx_->GetTouchId());
  if (key != kLayoutBackKey && key != kLayoutForwardKey) return;
  const int step = key == kLayoutBackKey ? kFormEditorCount - 1 : 1;
  formEditorId_ = (formEditorId_ + step) % kFormEditorCount;
  StartFormEditor();
}

void DebugForm::StartFormEditor() {
  const auto id = static_cast<FORM_EDITOR>(formEditorId_);
  formEx_ = SubFormEx::MakeFormEditor(id);
  // With no form for this id formEx_ is null, which also stops PageThroughLayouts until select on
  // the page row opens one.
  if (!formEx_) return;
  formEx_->type_ = SubForm::TYPE::DEBUG_FORM;
  formEx_->ShowDebugButton(FormEditorName(id), true);
  AppData::Push(formEx_);
}

void DebugForm::UpdateRow(int page, const Keys& keys) {
  switch (page) {
    case PAGE_MAIN:
      return UpdateMain(keys);
    case PAGE_EVENT:
      return UpdateEvent(keys);
    case PAGE_CHARA:
      frame_ = (frame_ + 1) % 1000;
      return UpdateChara(keys);
    case PAGE_PAGE3:
      DeriveBonuses();
      return UpdatePage3(keys);
    case PAGE_PAGE4:
      return UpdatePage4(keys);
    default:
      return UpdatePage5(keys);
  }
}

void DebugForm::MoveSelection() {
  const int rows = RowCount(nowpage_);
  if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) select_ = (select_ + rows - 1) % rows;
  if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) select_ = (select_ + 1) % rows;
}

void DebugForm::KeepSelectionInView() {
  const int shown = GetScrollShowMax();
  // Scrolls just far enough: with 10 rows shown and row 12 chosen, the first row becomes 12 - 10 +
  // 1 = 3, so row 12 is the last one visible.
  if (select_ >= scrollValue_ + shown) scrollValue_ = select_ - shown + 1;
  if (select_ < scrollValue_) scrollValue_ = select_;
  if (nowpage_ == PAGE_PAGE4) {
    // Steps back until the view ends within the 25 rows: with 10 shown, the largest scroll
    // position is 15.
    while (scrollValue_ >= 1 && scrollValue_ + shown >= kPage4ScrollRows + 1) {
      --scrollValue_;
      Log::Println(String("scrollValue ") + scrollValue_);
    }
    return;
  }
  const int rows = RowCount(nowpage_);
  // Takes back the space below the last row: 13 rows with 10 shown allow a scroll position of 3 at
  // most. When all rows fit, max keeps the result at 0.
  if (scrollValue_ >= 1 && scrollValue_ + shown > rows) scrollValue_ = std::max(rows - shown, 0);
}

bool DebugForm::WantsToClose() const {
  return AppData::IsPushSoftLabel(SoftLabel::MODORU) || canvas_->CheckKeyPulse(Canvas::KEY_0);
}

// --- Drawing ---

std::vector<DebugForm::ItemData> DebugForm::PageText(int page) {
  // A text's place in the list is its row number, so each list must agree with RowCount and with
  // the page's update method.
  switch (page) {
    case PAGE_MAIN:
      return GetMainText();
    case PAGE_EVENT:
      return GetEventText();
    case PAGE_CHARA:
      return GetCharaText();
    case PAGE_PAGE3:
      return GetPage3Text();
    case PAGE_PAGE4:
      return GetPage4Text();
    default:
      return GetPage5Text();
  }
}

DebugForm::ItemData DebugForm::PageRow() const {
  return {.text_ = showEN() ? "<< Page >>" : "<< ページ >>", .value_ = String::ValueOf(nowpage_)};
}

void DebugForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const GameView& view = GameView::GetInstance();
  g.FillRect(0, 0, static_cast<float>(view.GetGameWidth()),
             static_cast<float>(view.GetGameHeight()), kBlue);
  g.PushFont(kFontSize);
  const int count = nowpage_ == PAGE_PAGE4 ? kPage4ScrollRows : RowCount(nowpage_);
  DrawScroll(g, count, GetScrollShowMax(), GameView::VALUE_SELECT);
  DrawRows(g);
  DrawStatus(g);
  if (nowpage_ == PAGE_CHARA) DrawCharaPage(g);
  if (nowpage_ == PAGE_PAGE4) DrawPage4Preview(g);
  DrawUpDownButtons(g);
  g.PopFont();
}

void DebugForm::DrawScroll(Graphics& g, int num, int showMax, int selectValueType) {
  const int x = GameView::GetInstance().GetGameWidth() - kScrollBarX;
  TouchOption* option = TouchOption::Create({num, showMax, selectValueType});
  GameView::AddTouch(g, static_cast<int>(Key::STATE::VSCROLLBAR), x, kScrollBarTop, kScrollBarWidth,
                     scrollBarHeight_, GameView::VALUE_SCROLL, option);
}

void DebugForm::DrawRows(Graphics& g) {
  g.SetColor(Graphics::WHITE);
  const std::vector<ItemData> rows = PageText(nowpage_);
  const int shown = GetScrollShowMax();
  for (int i = 0; i < shown && i + scrollValue_ < static_cast<int>(rows.size()); ++i) {
    const int row = i + scrollValue_;
    DrawRow(g, row, kListTop + LINE_HEIGHT * i, rows[row]);
  }
}

void DebugForm::DrawRow(Graphics& g, int row, int y, const ItemData& item) {
  const int width = GameView::GetInstance().GetGameWidth();
  if (item.value_.IsEmpty()) {
    g.DrawString(item.text_, kLabelX, static_cast<float>(y), Graphics::ANCHOR_DEFAULT,
                 Graphics::WHITE);
  } else {
    // The label gets 150 - 20 - 4 = 126 units and the value 70, which ends it at 220, where the
    // right arrow begins.
    DrawFitting(g, item.text_, kLabelX, y, kValueX - kLabelX - kColumnGap);
    DrawFitting(g, item.value_, kValueX, y, kValueWidth);
  }
  const bool chosen = row == select_;
  if (chosen)
    g.DrawString("☆", kCursorX, static_cast<float>(y), Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
  // Row and value type share one int, so row numbers must stay clear of the type's bits.
  const int value = row | GameView::VALUE_SELECT;
  GameView::AddTouch(g, static_cast<int>(Key::STATE::SLIST), 0, y - 1, width, LINE_HEIGHT, value,
                     TouchOption::Create(TouchOption::FLAG_MARKER));

  if (chosen && !item.value_.IsEmpty()) {
    const Seb& arrows = Deref(Res::GetSeb(RESCOM_SEB::SCROLLARW));
    // 0 for five counts, then 1 for five, which moves the two arrows a unit apart and back.
    const int twitch = loopCounter_ / kArrowTwitch % 2;
    if (!item.bArrowROnly_) {
      // The arrow lies inside the row's own touch region, which is as wide as the game view, so it
      // asks for the higher priority.
      GameView::AddTouch(g, static_cast<int>(Key::STATE::ARROWPRESS_L), kLeftArrowX - twitch,
                         y + kArrowDy, arrows, 0, value,
                         TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY));
    }
    TouchOption* right = TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)->Margin(10, -30, 0, 0);
    GameView::AddTouch(g, static_cast<int>(Key::STATE::ARROWPRESS_R), kRightArrowX + twitch,
                       y + kArrowDy, arrows, 1, value, right);
  }
  if (nowpage_ == PAGE_MAIN && row == kBalloonRow) {
    AppData::DrawFukidashi(g, kBalloonDx, y + kBalloonDy, select_tmp3);
  }
}

void DebugForm::DrawStatus(Graphics& g) {
  if (wait_-- <= 0) return;
  const int bottom = GameView::GetInstance().GetGameHeight();
  g.DrawString(text_, kStatusX, static_cast<float>(bottom - kStatusLift), Graphics::ANCHOR_DEFAULT,
               kStatusColour);
}

void DebugForm::DrawUpDownButtons(Graphics& g) {
  const int bottom = GameView::GetInstance().GetGameHeight();
  struct Button {
    int centre;
    const char* caption;
    Key::ID key = Key::UP;
  };
  const Button buttons[] = {{45, " ↑ ", Key::UP}, {95, "↓", Key::DOWN}};
  for (const Button& button : buttons) {
    g.DrawRectPoint(static_cast<float>(button.centre - kButtonHalf),
                    static_cast<float>(bottom - kButtonTop),
                    static_cast<float>(button.centre + kButtonHalf),
                    static_cast<float>(bottom - kButtonBottom), kButtonColour);
    g.DrawString(button.caption, static_cast<float>(button.centre),
                 static_cast<float>(bottom - kButtonTop),
                 Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, Graphics::WHITE);
    // The touch area is 50 by 50 and reaches the bottom edge, while the drawn box stops 24 above
    // it. With centres at 45 and 95 the two areas meet at x = 70 without overlapping.
    GameView::AddTouch(g, static_cast<int>(Key::STATE::KEYPRESS), button.centre - kButtonHalf,
                       bottom - kButtonTop, kButtonTouch, kButtonTouch, button.key);
  }
}

}  // namespace game
