/*
 * Fills an icon menu with the records of the information category and opens the screen that
 * belongs to the chosen button. Choose pushes the other screens straight away, but for the
 * facility list it only sets a flag and pops the menu; OnFinish then reads the flag and opens the
 * list.
 */
#include "game/screens/menus/sub_form_menu_info_sub.h"

#include "game/core/data/menu_data.h"
#include "game/core/data/talk_data.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/shortcuts.h"

namespace game {
namespace {

// Choose compares its index with these values, so their order has to agree with the order of the
// menu's entries.
enum Button : int { kStore, kVehicles, kFacilities, kCustomers, kAccounts, kSpecialFloors };

}  // namespace

SubFormMenuInfoSub::SubFormMenuInfoSub(bool noAnim) {
  SetEntries(RecordsOf(MenuData::CATEGORY_INFO), noAnim);
}

ui::Layout SubFormMenuInfoSub::Describe() {
  return DescribeMenu({.opening = {.steadyRiser = kSpecialFloors}});
}

void SubFormMenuInfoSub::OnUpdate() {
  const bool vehiclesAreNew = Check(Store().flg_newMark, PlayerData::NEWMARK_VEHICLE);
  // The entry is found by its record id, not by its position, and the mark is worked out anew in
  // each update, so it goes as soon as the flag is cleared.
  for (Entry& entry : entries_)
    entry.showNew = vehiclesAreNew && entry.menuId == MenuData::ID_VEHICLE;
}

bool SubFormMenuInfoSub::Choose(int index) {
  switch (index) {
    case kStore:
      Push(Screens::StoreInformation());
      break;
    case kVehicles:
      Push(Screens::VehicleList());
      break;
    case kFacilities:
      // The list moves the camera, so it needs the store behind it; it brings the menu back.
      opensFacilityList_ = true;
      Pop();
      break;
    case kCustomers:
      Push(Screens::CustomerList());
      break;
    case kAccounts:
      Push(Screens::IncomeAndExpenses());
      break;
    case kSpecialFloors:
      // The talk is pushed only when FirstTimeShown returns true; the list is pushed either way.
      if (Store().FirstTimeShown(ShownOnce::EVENT_ACT2, PlayerData::EVENT_ACT2_INIT_SPFLOOR_D)) {
        Push(Screens::Talk(TalkData::TALK_MSG_ID_INIT_SPFLOOR_D, ""));
      }
      Push(Screens::SpFloorList());
      break;
  }
  return false;
}

void SubFormMenuInfoSub::OnFinish() {
  if (opensFacilityList_) Push(Screens::FacilityList());
}

FormPtr Screens::InfoMenu(bool noAnim) { return std::make_shared<SubFormMenuInfoSub>(noAnim); }

}  // namespace game
