/*
 * Shows up to six menu entries of one category as a grid of buttons and opens the screen behind
 * the chosen one. The constructor picks the category from the key it is given and copies the
 * matching table entries into cells_, which the grid reads by column. A choice arrives in
 * OnSelectedScrollList: the back cell leads to the system menu, and in the information category
 * the others go to OpenInformation.
 */
#include "game/screens/setup/sub_form_sub_menu_sub.h"

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "game/core/data/data.h"
#include "game/core/data/menu_data.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

// These are positions in cells_, so they rely on the order of the category's entries in the menu
// table. Position 4 has no name and no action here.
enum CellId : int { kStoreCell, kFacilitiesCell, kCustomersCell, kAccountsCell, kBackCell = 5 };

}  // namespace

Layout SubFormSubMenuSub::Describe() {
  const auto isHeld = [this](int cell) { return IsRowHeld(cell); };
  Widget plate = Animation(Center(0, 20, 70, 20), RESGAME_SEB::BUTTON_MENU, {.frame = isHeld});
  plate.Add(TextBox(Center(0, -1, 60, 11), Column(&cells_, &Cell::title), {.font = 11}));

  Widget cell = Group(kWhole).Keys({
      {.start = 0, .frames = 5, .alpha = 0},
      {.start = 5, .alpha = 64},
      {.start = 4, .frames = 5, .tween = Tween::Linear, .alpha = 255},
  });
  cell.With({
      Animation(Center(0, -9, 36, 36), RESGAME_SEB::MENU_ICON,
                {.image = Column(&cells_, &Cell::imgId)}),
      plate,
  });
  // Three columns of 70 and two rows of 62 fill the 210 by 124 list exactly, so the grid needs no
  // scroll bar. The six places match LIST_MAX.
  const ListStyle grid = {.count = CountOf(&cells_),
                          .cellW = 70,
                          .cellH = 62,
                          .columns = 3,
                          .rows = 2,
                          .oneTouch = true,
                          .autoChoose = true,
                          .bar = {.shown = false}};
  Widget panel = Group(Center(0, 0, 240, 180))
                     .Clip()
                     .Keys({
                         {.start = 0, .frames = 5, .y = 6},
                         {.start = 5, .frames = 6, .tween = Tween::Eased, .y = 0},
                     });
  panel.Add(List(Top(0, 0, 210, 124), grid).Add(cell));
  return {
      .leftKey = SoftLabel::SITE,
      .hideWhenCovered = true,
      .timeline = {14, {{.frame = 13, .stop = true}}},
      .widgets = {Window(RESCOM_IMG::WINDOW_TRANSPARENT, {0, 0, 32, 32}).Add(panel)},
  };
}

// Any key other than KEY_INFO selects CATEGORY_MENU.
SubFormSubMenuSub::SubFormSubMenuSub(Key::ID key)
    : nowCategory_(key == KEY_INFO ? MenuData::CATEGORY_INFO : MenuData::CATEGORY_MENU) {
  for (const MenuData& entry : Data::menuData()) {
    // Entries past the sixth are passed over, so the table's order decides which ones appear.
    if (entry.category_ != nowCategory_ || cells_.size() == LIST_MAX) continue;
    cells_.push_back({entry.img_, entry.titleName_});
  }
}

bool SubFormSubMenuSub::OnClick(Key::ID key) {
  // The key is still handed to the base class below, whether or not a site is configured.
  if (key == Key::SOFT1 && !Config::URL_SITE.IsEmpty()) canvas_->OpenBrowser(Config::URL_SITE);
  return SubFormEx::OnClick(key);
}

bool SubFormSubMenuSub::OnSelectedScrollList(int id) {
  if (id == kBackCell) {
    // This form leaves before the system menu comes, so the menu takes its place and does not lie
    // on top of it.
    Pop();
    Push(Screens::SystemMenu(/*noAnim=*/false));
    return true;
  }
  // In the other category a cell besides the back cell does nothing.
  if (nowCategory_ == MenuData::CATEGORY_INFO) OpenInformation(id);
  return false;
}

void SubFormSubMenuSub::OpenInformation(int cell) {
  if (cell == kStoreCell) Push(Screens::StoreInformation());
  if (cell == kCustomersCell) Push(Screens::CustomerList());
  if (cell == kAccountsCell) Push(Screens::IncomeAndExpenses());
  // The facility list replaces this form, while the other three screens are pushed on top of it.
  if (cell == kFacilitiesCell) {
    Pop();
    Push(Screens::FacilityList());
  }
}

}  // namespace game
