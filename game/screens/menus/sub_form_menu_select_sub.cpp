/*
 * Builds the system menu from the category's records that have the enable flag, and opens a dialog
 * or a screen for the chosen one. A second class shows a shorter menu in two columns; it shares
 * the record filter, the layout helper and the handling of choices. The screenshot mode is entered
 * in two steps: Choose sets a flag and pops the menu, and OnFinish changes the main state.
 */
#include "game/screens/menus/sub_form_menu_select_sub.h"

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "game/core/data/menu_data.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/menus/sub_form_manual_sub.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"

namespace game {
namespace {

// Choose takes its index for one of these. Quit and the screenshot mode stand last, so a menu
// without them keeps the numbers 0 to 3 for the others and can use the same Choose.
enum Button : int { kSave, kSettings, kHowToPlay, kHighScore, kQuit, kScreenshot };

}  // namespace

SubFormMenuSelectSub::SubFormMenuSelectSub(bool noAnim) { SetEntries(EnabledRecords(), noAnim); }

std::vector<const MenuData*> SubFormMenuSelectSub::EnabledRecords() {
  auto records = RecordsOf(MenuData::CATEGORY_MENU);
  std::erase_if(records, [](auto* record) { return !Check(record->flag_, MenuData::FLAG_ENABLE); });
  return records;
}

// Of the full menu, the last two buttons fade in as they rise.
ui::Layout SubFormMenuSelectSub::Describe() {
  return DescribeSystemMenu(3, 74, {.firstFading = kQuit});
}

ui::Layout SubFormMenuSelectSub::DescribeSystemMenu(int columns, int columnPitch,
                                                    const Opening& opening) {
  ui::Layout layout = DescribeMenu(
      {.columns = columns, .columnPitch = columnPitch, .rowPitch = 72, .opening = opening});
  layout.leftKey = SoftLabel::SITE;
  return layout;
}

bool SubFormMenuSelectSub::OnClick(Key::ID key) {
  // With no site address configured, the key does nothing.
  if (key == Key::SOFT1 && !Config::URL_SITE.IsEmpty()) canvas_->OpenBrowser(Config::URL_SITE);
  return false;
}

bool SubFormMenuSelectSub::Choose(int index) {
  switch (index) {
    case kSave:
      Push(SubFormMessageWindowSub::MakeSaveDialog());
      return true;
    case kSettings:
      Push(Screens::Settings());
      break;
    case kHowToPlay:
      Push(std::make_shared<SubFormManualSub>());
      break;
    case kHighScore:
      Push(Screens::HighScore(/*showShare=*/true, /*showNewRecord=*/false));
      break;
    case kQuit:
      Push(SubFormMessageWindowSub::MakeEndDialog());
      break;
    case kScreenshot:
      entersCapture_ = true;
      Pop();
      break;
  }
  return false;
}

void SubFormMenuSelectSub::OnFinish() {
  // The state changes only here, as the menu finishes, and only if the screenshot button closed
  // it.
  if (entersCapture_) MainScreen::changeState(MainState::CAPTURE);
}

// The base is built through its LayoutOnly constructor, which sets no entries, so SetEntries runs
// once, with the shortened list.
SubFormMenuSelectSwitchSub::SubFormMenuSelectSwitchSub(bool noAnim)
    : SubFormMenuSelectSub(LayoutOnly{}) {
  auto records = EnabledRecords();
  std::erase_if(records, [](auto* record) {
    return record->id_ == MenuData::ID_QUITGAME || record->id_ == MenuData::ID_CAPTURE;
  });
  SetEntries(records, noAnim);
}

ui::Layout SubFormMenuSelectSwitchSub::Describe() { return DescribeSystemMenu(2, 90, {}); }

FormPtr Screens::SystemMenu(bool noAnim) { return std::make_shared<SubFormMenuSelectSub>(noAnim); }

}  // namespace game
