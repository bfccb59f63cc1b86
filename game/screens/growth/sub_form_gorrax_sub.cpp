/*
 * Holds a planned size for each way to grow and prices only the difference from the current size.
 * A step key changes one plan and refreshes the total, the build key asks for consent, and
 * Purchase places the order. Only an accepted order sets `flg_expand`, which OnFinish turns into
 * the main screen's EXPAND state.
 */
#include "game/screens/growth/sub_form_gorrax_sub.h"

#include "framework/base/log.h"
#include "game/building/tenant_map.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/gorrax_shop_data.h"
#include "game/core/screen_bridge.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"

namespace game {

auto SubFormGorraxSub::Row::Of(const GorraxShopData& offer) -> Row {
  const ExpansionSize size = StoreCommands::ExpansionSizeOf(offer.id_);
  // Filled by position, so it must follow the order of Row's members. `size.current` stands twice
  // because the plan starts at the current size, with 0 units to buy.
  return {&offer, size.current, size.current, size.allowed, size.limit};
}

int SubFormGorraxSub::Row::Subtotal() const {
  return StoreCommands::ExpansionPrice(offer->id_, planned - current);
}

SubFormGorraxSub::SubFormGorraxSub(bool shortCut) : isShortCut(shortCut) {
  Store().ClearNewMark(PlayerData::NEWMARK_GORRAX);
  // The rows keep pointers to the table's entries, in table order. PlannedUnits relies on that
  // order.
  for (const GorraxShopData& offer : Data::gorraxShopData()) rows_.push_back(Row::Of(offer));
  Log::Info(String("List Size ") + std::ssize(rows_));
}

// Step keys are numbered from a base, one for each row. With three rows, base + 2 is the last row
// and base + 3 gives null, as does a key below the base.
auto SubFormGorraxSub::RowOf(CUSTOM_KEY_ID key, CUSTOM_KEY_ID base) -> Row* {
  const int index = key - base;
  return index >= 0 && index < std::ssize(rows_) ? &rows_[index] : nullptr;
}

bool SubFormGorraxSub::OnClickCustom(CUSTOM_KEY_ID key) {
  if (Row* lowered = RowOf(key, CUSTOM_KEY_ID::GORRAX_MINUS)) {
    App().PlaySe(AppData::RESSOUND_SE_09_BU);
    // The plan can't go below what is already built or above what the rank allows. The sound plays
    // even when a bound stops the step.
    if (lowered->planned > lowered->current) --lowered->planned;
  } else if (Row* raised = RowOf(key, CUSTOM_KEY_ID::GORRAX_PLUS)) {
    App().PlaySe(AppData::RESSOUND_SE_06_DECIDE);
    if (raised->planned < raised->stageMax) ++raised->planned;
  }
  // Priced anew from all the rows, not adjusted by one step, so total and plans can't drift apart.
  expandCost = StoreCommands::ExpansionPrice(PlannedUnits());
  total_ = YEN(expandCost);
  isAffordable_ = App().CheckMoney(expandCost);
  return false;
}

bool SubFormGorraxSub::OnTouch(Key::ID key) {
  if (key == kBuild) OfferToBuild();
  return false;
}

void SubFormGorraxSub::OfferToBuild() {
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  if (expandCost == 0) return;
  // The money is tested again at the moment of the press, not taken from `isAffordable_`, which
  // dates from the last step.
  if (!App().CheckMoney(expandCost)) {
    ScriptEvent::ExecEvent(EventData::EVENT_NOT_ENOUGH_MONEY);
    return;
  }
  const String question = LT("<0>で<br>デパートを拡張しますか", YEN(expandCost));
  AskToSpend("<pic=pic_icon_money> " + question, [this] { Purchase(); });
}

// Gives what is to be added, not the new sizes: current 4 and planned 6 make 2. The row number
// serves as the way's id, and `at` throws if there are fewer rows than ways.
ExpansionUnits SubFormGorraxSub::PlannedUnits() const {
  ExpansionUnits units;
  for (int way = 0; way < units.Length(); ++way) {
    units[way] = rows_.at(way).planned - rows_.at(way).current;
  }
  return units;
}

void SubFormGorraxSub::Purchase() {
  const ExpansionUnits units = PlannedUnits();
  const CommandResult ordered = StoreCommands::OrderExpansion(units);
  // After a refusal the form stays open with its plans unchanged.
  if (!ordered.WasDone()) {
    ordered.ExplainRefusal();
    return;
  }
  LogOrder(units);
  flg_expand = true;
  Pop();
}

void SubFormGorraxSub::LogOrder(const ExpansionUnits& added) {
  const CellArea before = TenantMap::GetSetSpaceAddress();
  Log::Info("Expand !!");
  Log::Info(String("U:") + before.top + " D:" + before.bottom + " L:" + before.first +
            " R:" + before.last);
  Log::Info(String(" F:") + added[GorraxShopData::ID_EXPAND_GROUND] +
            "HN:" + added[GorraxShopData::ID_EXPAND_HOUSENUMBER] +
            " BF:" + added[GorraxShopData::ID_EXPAND_UNDERGROUND]);
}

// A purchase goes before the way back. The action menu is reopened only when the player backed out
// and had come from there.
void SubFormGorraxSub::OnFinish() {
  if (flg_expand) {
    MainScreen::changeState(MainState::EXPAND);
  } else if (IsSelectBack() && !isShortCut) {
    Push(Screens::ActionMenu(true));
  }
}

FormPtr Screens::Contractor(bool shortCut) { return std::make_shared<SubFormGorraxSub>(shortCut); }

}  // namespace game
