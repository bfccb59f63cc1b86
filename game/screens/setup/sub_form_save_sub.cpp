/*
 * Lets the player choose between two save slots and between the suspended and the regular save of
 * each. ShowSlot sets the current slot and marks one of its rows; before drawing, the rows are
 * read again from the system save's summaries. Choosing a row continues a game, starts a new one
 * or opens a small menu, and while that menu is open OnClick sends it the keys except BACK.
 * Loading runs behind the curtain on copies of the slot and save type. An empty slot is recognised
 * by its date entry alone.
 */
#include "game/screens/setup/sub_form_save_sub.h"

#include "framework/app/canvas.h"
#include "framework/base/boxed_values.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "game/core/app_data.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/setup/enter_store.h"
#include "game/screens/setup/sub_form_depart_name_sub.h"
#include "res/com.h"
#include "res/form_editor.h"
#include "res/title.h"

namespace game {
namespace {

using namespace ui;

// Menu item n answers to digit 4 + n, so the three items take 4 to 6. The slot keys 8 and 9 must
// stay outside that range, because OnMenuKey turns digits back into items.
constexpr int kFirstMenuDigit = 4;
constexpr Key::ID kNextSlot = Key::_8;
constexpr Key::ID kPreviousSlot = Key::_9;
// A date entry with this value means that the save does not exist. HasData tests for it and
// DeleteRegularSave writes it.
constexpr int kNoDate = -1;

constexpr int kRowGreen = Rgb(133, 209, 0);
constexpr int kMarkGreen = Rgb(186, 234, 51);
constexpr int kShade = Rgb(32, 32, 32);

// MenuButton indexes this by item number, so the order must follow the MenuItem enum.
constexpr FixedArray subMenuText{"続きから", "最初から", "削除する"};

void DrawMenuButtonRim(Graphics& g, const Area& box, int /*row*/) {
  constexpr int kRadius = 2;
  g.FillRoundRect(box.x, box.y, box.w, box.h, kRadius, Rgb(128, 128, 128));
}

Widget MenuButton(int item, const int* highlighted) {
  // Three buttons at this pitch, each 25 high, end at 2 * 27 + 25 = 79, which is the height of the
  // menu's group.
  constexpr int kPitch = 27;
  constexpr Place kFace = Center(0, 0, 96, 21);
  // The pointer is followed at each call, so the highlight moves with the form's subIndex while
  // the widget stays the same.
  const auto isHighlighted = [item, highlighted] { return *highlighted == item; };
  Widget button = Hook(TopLeft(0, item * kPitch, 100, 25), DrawMenuButtonRim);
  button.Button(Key::Digit(kFirstMenuDigit + item), {.flash = false, .focusable = false});
  return button.With({
      Box(kFace, {kWhite}),
      Gradient(kFace, kWhite, kMarkGreen).If(isHighlighted),
      TextBox(Center(0, 0, 98, 25), subMenuText[item]),
  });
}

// `code` is year * 10000 + month * 100 + week, the last two counted from 0.
String DateText(int code) {
  // For example, 120301 reads as year 12, month 3 + 1 = 4 and week 1 + 1 = 2.
  const String year = FormTexts::Format(code / 10000, 2);
  const String month = FormTexts::Format(code % 10000 / 100 + 1, 2);
  // The tabs separate the three values that fill the numbered places in the text.
  return FormTexts::LT("<0>年<1>月<2>週", year + "\t" + month + "\t" + (code % 100 + 1));
}

void LoadAndEnterStore(int slot, bool isAuto) {
  // Entering the store is inside the guard as well, so a failure there is treated like a failed
  // load.
  const bool loaded = Guarded("loading a game", [&] {
    App().LoadGame(slot, isAuto);
    ShowStore();
  });
  if (loaded) return;
  // A failed attempt may have left a partly loaded game behind; dropping it keeps later code from
  // taking it for a running one.
  App().save_ = nullptr;
  // Under the curtain, which opens on it.
  FormManager& forms = FormManager::GetInstance();
  forms.Push(forms.GetCurrentForm().get(), Screens::OkDialog(FormTexts::LT("ロードに失敗しました")),
             /*before=*/true);
}

}  // namespace

Layout SubFormSaveSub::Describe() {
  // Row numbers double as save types, which is why a row can be compared with selectSaveType_
  // directly.
  const auto isMarked = [this](int row) { return row == selectSaveType_; };
  const auto isGreyed = [this](int row) { return row == kSuspended && isNoAutoSaveData_; };
  Widget row = Box(TopLeft(0, 0, 220, 59), {kRowGreen, kWhite});
  row.With({
      Gradient(Center(10, -9, 150, 18), kWhite, kMarkGreen).If(isMarked),
      TextBox(Center(10, -9, 150, 12), Column(&rows_, &Row::departName)),
      Animation(TopLeft(4, 11), RESTITLE_SEB::SAVELOAD, {.frame = [](int type) { return type; }}),
      TextBox(Left(10, 17, 110, 12), Column(&rows_, &Row::playTime), {.anchor = Anchor::Left}),
      TextBox(Right(-6, 17, 90, 12), Column(&rows_, &Row::money), {.anchor = Anchor::Right}),
      Box(kWhole, {kShade}).Alpha(128).If(isGreyed),
  });
  // The list is switched off while the menu is open, so a press on the menu does not also choose
  // the row beneath it.
  const ListStyle listStyle = {.count = CountOf(&rows_),
                               .cellW = 220,
                               .cellH = 60,
                               .rows = 2,
                               .oneTouch = true,
                               .slideIn = true,
                               .enabled = Not(&showSubmenu_)};

  Widget menu = Group(Right(0, 58, 100, 79)).If(&showSubmenu_);
  for (int item = 0; item < kMenuItems; ++item) menu.Add(MenuButton(item, &subIndex));

  const auto explain = [this] {
    return selectSaveType_ == kSuspended ? "中断データから再開" : "セーブデータを読込";
  };
  // Slots count from 0 inside and from 1 on screen. The total in the title is plain text and has
  // to follow MAXSAVE by hand.
  Widget window = Window(RESCOM_IMG::WINDOW_BASE4, {0, 12, 240, 240},
                         Filled("セーブスロット <0> / 2", {[this] { return selectSave_ + 1; }}),
                         {.cancelButton = true});
  window.With({
      PageArrows(kPreviousSlot, kNextSlot,
                 {.image = RESFORMEDITOR_IMG::ARW_BASE, .spread = 70, .y = 14}),
      Box(Center(0, -12, 219, 118), {kWhite})
          .Add(List(TopLeft(0, 0, 220, 120), listStyle).Add(row)),
      TextBox(Center(0, 58, 210, 12), "セーブデータを選択してください。"),
      TextBox(Center(0, -82, 170, 16), explain),
      menu,
  });
  return {
      .music = AppData::RESSOUND_BGM_TITLE_USHIRO,
      .widgets = {Tiles(kWhole, RESCOM_IMG::RANKING_BG), window},
  };
}

SubFormSaveSub::SubFormSaveSub() {
  maxPage_ = MAXSAVE;
  ShowSlot(App().GetSysInt(SYSSAVEI::CURRENT_SAVE));
}

void SubFormSaveSub::ShowSlot(int slot) {
  selectSave_ = slot;
  // The suspended save is preferred if there is one. Otherwise the regular row is marked, even if
  // it is empty too.
  selectSaveType_ = HasData(kSuspended) ? kSuspended : kRegular;
}

int SubFormSaveSub::DateSlot(int type) const {
  // The entries of the slots must follow one another in the system save: slot 1 is found one past
  // the AUTO1 or SAVE1 entry.
  return (type == kSuspended ? SYSSAVEI::AUTO1_DATE : SYSSAVEI::SAVE1_DATE) + selectSave_;
}

bool SubFormSaveSub::HasData(int type) const { return App().GetSysInt(DateSlot(type)) != kNoDate; }

auto SubFormSaveSub::ReadRow(int type) const -> Row {
  const bool isAuto = type == kSuspended;
  // This check comes first so that a deleted save, whose name and money entries remain, is shown
  // as empty.
  if (!HasData(type)) return {isAuto ? "中断データなし" : "空きスロット", "", ""};

  const int nameSlot = (isAuto ? SYSSAVES::AUTO1_NAME : SYSSAVES::SAVE1_NAME) + selectSave_;
  const int moneySlot = (isAuto ? SYSSAVES::AUTO1_MONEY : SYSSAVES::SAVE1_MONEY) + selectSave_;
  // The money is kept as a string and must be parsed into a number before YEN can format it.
  return {App().GetSysString(nameSlot), DateText(App().GetSysInt(DateSlot(type))),
          YEN(JLong::ParseLong(App().GetSysString(moneySlot)))};
}

void SubFormSaveSub::DrawBefore(Graphics& /*g*/) {
  // The order must match SaveType. Reading the rows again here means that a changed slot or a
  // deleted save shows up without any further call.
  rows_ = {ReadRow(kSuspended), ReadRow(kRegular)};
  isNoAutoSaveData_ = !HasData(kSuspended);
}

void SubFormSaveSub::OnUpdate() {
  if (canvas_->CheckKeyState(Canvas::KEY_SELECT) && !keyFocus_.RectFocus()) keyFocus_.ResetFocus();
  // With the menu open the list's focus marks are hidden, since the keys then move subIndex
  // instead.
  keyFocus_.IsShowFinger = !showSubmenu_;
  keyFocus_.IsShowRect = !showSubmenu_;
}

bool SubFormSaveSub::OnSelectedScrollList(int id) {
  if (showSubmenu_ || id == ScrollList::kNone) return false;
  Log::Info(String("id ") + id);
  // An empty suspended row cannot stay marked, so the mark falls back to the regular one. Choosing
  // that empty row does nothing else.
  selectSaveType_ = HasData(id) ? id : kRegular;
  if (id == kSuspended) {
    if (HasData(kSuspended)) ContinueGame();
  } else if (HasData(kRegular)) {
    showSubmenu_ = true;
  } else {
    // Nothing can be overwritten in an empty regular save, so the warning that the menu's
    // start-over item gives is not needed.
    StartNewGame();
  }
  return false;
}

bool SubFormSaveSub::OnClick(Key::ID key) {
  // BACK is let through so that OnSelectBack can close the menu. The slot cannot change while the
  // menu is open.
  if (showSubmenu_ && key != Key::BACK) {
    OnMenuKey(key);
    return false;
  }
  if (key == kNextSlot || key == kPreviousSlot || key == Key::LEFT || key == Key::RIGHT) {
    // With two slots, forward and back lead to the same place, so one formula serves both
    // directions: 0 goes to 1 and 1 to 0. A third slot would need them told apart.
    ShowSlot((selectSave_ + 1) % MAXSAVE);
  }
  return SubFormEx::OnClick(key);
}

void SubFormSaveSub::OnMenuKey(Key::ID key) {
  // The item is worked out before the arrows move the highlight. Digit 5 gives 5 - 4 = 1, and
  // digit 8 gives 4, which the range check below drops.
  const int item = key == Key::SELECT ? subIndex : Key::DigitOf(key) - kFirstMenuDigit;
  // Adding kMenuItems - 1 steps back without going negative: from 0 it gives (0 + 3 - 1) % 3 = 2.
  if (key == Key::UP) subIndex = (subIndex + kMenuItems - 1) % kMenuItems;
  if (key == Key::DOWN) subIndex = (subIndex + 1) % kMenuItems;
  if (item >= 0 && item < kMenuItems) ChooseMenuItem(item);
}

void SubFormSaveSub::ChooseMenuItem(int item) {
  subIndex = item;
  if (item == kContinue) {
    showSubmenu_ = false;
    // The menu opens only from a filled regular row, which also marks that row, so this continues
    // the regular save.
    ContinueGame();
  } else if (item == kStartOver) {
    // The menu is left open during the question; it is the confirmed action that closes it.
    Ask(LT("今のセーブデータに<br>上書きされます"), [this] { StartNewGame(); });
  } else {
    Ask(LT("今のセーブデータは<br>消えてしまいます"), [this] { DeleteRegularSave(); });
  }
}

void SubFormSaveSub::StartNewGame() {
  showSubmenu_ = false;
  // The slot number is only handed on here. The existing save is not touched until the next form
  // confirms.
  Push(std::make_shared<SubFormDepartNameSub>(selectSave_));
}

// Should the write fail, the next system save carries the change.
void SubFormSaveSub::DeleteRegularSave() {
  showSubmenu_ = false;
  // Clearing the date is enough to delete the save for this form, as HasData looks at nothing
  // else.
  App().SetSysInt(DateSlot(kRegular), kNoDate);
  Guarded("deleting a save", [] { App().SaveSystem(); });
}

bool SubFormSaveSub::ContinueGame() {
  if (!HasData(selectSaveType_)) {
    formMan_->Push(Screens::OkDialog(LT("セーブデータがありません")));
    return false;
  }
  SetSoftLabel(String(""), String(""));
  canvas_->UpdateSoftLabel();
  Log::Info(String("selectSave_ ") + selectSave_ + " : selectSaveType_ " + selectSaveType_);
  // The slot and the type are copied, so the load does not depend on what happens to this form in
  // the meantime.
  BehindCurtain([slot = selectSave_, isAuto = selectSaveType_ == kSuspended] {
    LoadAndEnterStore(slot, isAuto);
  });
  return true;
}

// Going back closes the slot's menu first.
bool SubFormSaveSub::OnSelectBack() { return !std::exchange(showSubmenu_, false); }

void SubFormSaveSub::OnFinish() { Deref(App().frmTitle_).showLanguageButton_ = true; }

FormPtr Screens::SaveSlots() { return std::make_shared<SubFormSaveSub>(); }

}  // namespace game
