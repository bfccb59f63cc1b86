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
  constexpr int kBlocksPerStep = 2;
  const auto row = [&](int initial, int current, int stageMax, int limit) {
    return Row{&offer, initial, current, current, stageMax, limit};
  };
  switch (offer.id_) {
    case GorraxShopData::ID_EXPAND_GROUND:
      return row(Define::FIRST_FNUM, PlayerData::now_FNum, Store().GetCurrentMaxGroundFloor(),
                 Define::GROUND_MAX_FLOOR);
    case GorraxShopData::ID_EXPAND_HOUSENUMBER:
      return row(Define::FIRST_HNNUM / kBlocksPerStep, PlayerData::now_HNNum / kBlocksPerStep,
                 Store().GetCurrentMaxHouseNumber(), Define::HOUSENUMBER_MAX / kBlocksPerStep);
    case GorraxShopData::ID_EXPAND_UNDERGROUND:
      return row(Define::FIRST_BFNUM, PlayerData::now_BFNum,
                 Store().GetCurrentMaxUndergroundFloor(), Define::UNDERGROUND_MAX_FLOOR);
    default:
      return {.offer = &offer};
  }
}

// Each step costs more than the one before it.
int SubFormGorraxSub::Row::Subtotal() const {
  int subtotal = 0;
  for (int size = current; size < planned; ++size) {
    subtotal += offer->mainCost_ + offer->addition_ * (size - initial);
  }
  return subtotal;
}

SubFormGorraxSub::SubFormGorraxSub(bool shortCut) : isShortCut(shortCut) {
  Store().flg_newMark &= ~PlayerData::NEWMARK_GORRAX;
  for (const GorraxShopData& offer : Data::gorraxShopData()) rows_.push_back(Row::Of(offer));
  Log::Info(String("List Size ") + std::ssize(rows_));
}

auto SubFormGorraxSub::RowOf(CUSTOM_KEY_ID key, CUSTOM_KEY_ID base) -> Row* {
  const int index = key - base;
  return index >= 0 && index < std::ssize(rows_) ? &rows_[index] : nullptr;
}

bool SubFormGorraxSub::OnClickCustom(CUSTOM_KEY_ID key) {
  if (Row* lowered = RowOf(key, CUSTOM_KEY_ID::GORRAX_MINUS)) {
    App().PlaySe(AppData::RESSOUND_SE_09_BU);
    if (lowered->planned > lowered->current) --lowered->planned;
  } else if (Row* raised = RowOf(key, CUSTOM_KEY_ID::GORRAX_PLUS)) {
    App().PlaySe(AppData::RESSOUND_SE_06_DECIDE);
    if (raised->planned < raised->stageMax) ++raised->planned;
  }
  expandCost = 0;
  for (const Row& row : rows_) expandCost += row.Subtotal();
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
  if (!App().CheckMoney(expandCost)) {
    ScriptEvent::ExecEvent(EventData::EVENT_NOT_ENOUGH_MONEY);
    return;
  }
  const String question = LT("<0>で<br>デパートを拡張しますか", YEN(expandCost));
  Ask("<pic=pic_icon_money> " + question, [this] { Purchase(); });
}

void SubFormGorraxSub::Purchase() {
  ExpansionUnits units;
  for (int way = 0; way < units.Length(); ++way) {
    units[way] = rows_.at(way).planned - rows_.at(way).current;
  }
  const CommandResult ordered = StoreCommands::OrderExpansion(expandCost, units);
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

void SubFormGorraxSub::OnFinish() {
  if (flg_expand) {
    MainScreen::changeState(MainState::EXPAND);
  } else if (IsSelectBack() && !isShortCut) {
    Push(Screens::ActionMenu(true));
  }
}

FormPtr Screens::Contractor(bool shortCut) { return std::make_shared<SubFormGorraxSub>(shortCut); }

}  // namespace game
