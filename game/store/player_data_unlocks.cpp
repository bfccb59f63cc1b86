// How many copies of a model may be built, what the special shop stocks, and what carries over to
// the next game.

#include <algorithm>

#include "framework/base/log.h"
#include "game/core/data/all_data.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

// Decides how many copies of a model the player may build and which models the special shop
// stocks. AddTenantBuildableNum sends a gift down one of two paths, depending on whether the model
// is already found, and both may change chipModel_store. The level-based methods fill the same
// stock from depart_lv, so they have to run after a rise. CreateSecondGameParam finally merges
// this game's finds into the system save.
bool IsUnlimited(const ChipModelData& model) {
  return model.init_buildable_num_ == ChipModelData::BULID_UNLIMIT;
}

bool IsVehicleStop(const ChipModelData& model) {
  return model.type_ == ChipModelData::TYPE_VEHICLE;
}

bool IsShop(const ChipModelData& model) { return model.type_ == ChipModelData::TYPE_TENANT; }

bool CanHaveMoreCopies(const ChipModelData& model) {
  return model.GetMaxBuildableNum() < model.max_buildable_num_;
}

int CountModels(const auto& test) {
  return static_cast<int>(std::ranges::count_if(Data::chipModelData(), test));
}

void StockAsNew(PlayerData& store, ChipModelData& model) {
  // A model that is already in stock keeps its mark as it is, which allows the callers to go over
  // the whole table repeatedly.
  if (store.chipModel_store[model.id_]) return;
  store.SetFlgStore(model.id_);
  model.flag2_ |= ChipModelData::FLAG2_NEW_MERCHANT;
}

void AddCopies(PlayerData& store, ChipModelData& model, int copies) {
  if (CanHaveMoreCopies(model)) model.additionBuildTotal += copies;
  // Asked again because the copies just added may have used up the allowance; the shop then stops
  // offering the model.
  if (!CanHaveMoreCopies(model)) store.chipModel_store[model.id_] = false;
}

void GrantKnownModel(PlayerData& store, ChipModelData& model, int copies) {
  if (IsUnlimited(model)) return;
  if (!IsVehicleStop(model)) {
    AddCopies(store, model, copies);
  } else if (model.GetMaxBuildableNum() <= 0) {
    // A vehicle stop takes copies only while its allowance is 0, so a second gift changes nothing.
    model.additionBuildTotal += copies;
  } else {
    Log::Info("Reach maximum number of vehicle num");
  }
}

// Finding the model stands for the first copy.
void GrantNewModel(PlayerData& store, ChipModelData& model, int copies) {
  store.DiscoverTenant(model);
  if (model.store_lv_ == ChipModelData::STORE_UNLOCK_FIRST) StockAsNew(store, model);
  // Has to follow the stocking above, which may just have put the model in the shop. An unlimited
  // one has no copies to sell.
  if (IsUnlimited(model)) store.chipModel_store[model.id_] = false;
  // Of three copies, two are added here; a single copy adds none.
  if (copies >= 2 && !IsVehicleStop(model)) AddCopies(store, model, copies - 1);
}

void AnnounceMenu(int menuId) {
  Tell::InfoBar(PopupData::ID_UNLOCK_MENU, Data::menuData()[menuId].titleName_);
}

// Shops on vehicle routes and in the "other" category are left out, as is anything that is not a
// shop.
bool CarriesOver(const ChipModelData& model) {
  return IsShop(model) && model.category_ != ChipModelData::CATEGORY_VEHICLE_ROUTE &&
         model.category_ != ChipModelData::CATEGORY_OTHER;
}

// Adds this game's finds to those of earlier games.
void CarryOver(int systemSlot, const Array<bool>& found) {
  Bytes marks = App().GetSysBin(systemSlot);
  // A mark once set stays set: 1 from an earlier game survives even if the model was not found in
  // this one. The stored marks must be at least as long as the list of finds.
  for (int id = 0; id < found.Length(); ++id) marks[id] = marks[id] == 1 || found[id];
  App().SetSysBin(systemSlot, marks);
}

}  // namespace

void PlayerData::AddTenantBuildableNum(int modelId, int copies) {
  ChipModelData& model = Data::chipModelData()[modelId];
  // The store opens with its entrances, so finding their model is no gift.
  if (modelId == ChipModelData::ID_BUILDING_ENTRANCE && !chipModel_find[modelId]) {
    // Makes the gift below take the path for known models, so that finding the entrance does not
    // use up one of its copies.
    DiscoverTenant(model);
  }
  if (chipModel_find[modelId]) {
    GrantKnownModel(*this, model, copies);
  } else {
    GrantNewModel(*this, model, copies);
  }
}

void PlayerData::Ch_MerchantStore() {
  for (ChipModelData& model : Data::chipModelData()) {
    if (IsShop(model) && chipModel_find[model.id_]) StockAsNew(*this, model);
  }
}

void PlayerData::Ch_NewMerchantTenant() {
  for (ChipModelData& model : Data::chipModelData()) {
    // Covers the earlier levels too, so a model missed before is caught up on. A negative level
    // keeps a model out of this route.
    if (model.store_lv_ >= 0 && model.store_lv_ <= depart_lv) StockAsNew(*this, model);
  }
}

int PlayerData::GetNewMerchantTenantNum() const {
  return CountModels([&](const ChipModelData& model) {
    // Counts the current level alone, unlike the stocking, which also reaches back.
    return model.store_lv_ == depart_lv && !chipModel_find[model.id_];
  });
}

int PlayerData::GetBuyableMerchantTenant() const {
  return CountModels([&](const ChipModelData& model) {
    return chipModel_store[model.id_] && CanHaveMoreCopies(model);
  });
}

int PlayerData::GetNewTenantNum() const {
  return CountModels([&](const ChipModelData& model) {
    // The flag tells whether the shop stands in the store, so this counts shops that are
    // discovered but not in use.
    const bool inStore = model.flag2_ & ChipModelData::FLAG2_IN_DEPART;
    return IsShop(model) && chipModel_find[model.id_] && !inStore;
  });
}

void PlayerData::ch_BuyableSpFloor() {
  for (const SpFloorData& spFloor : Data::spFloorData()) {
    // A level of -1 means that the floor is not released by rising.
    if (spFloor.store_lv_ != -1 && spFloor.store_lv_ <= depart_lv) SetFlgSpFloor(spFloor.id_);
  }
}

int PlayerData::GetTotalNewAd() const {
  return static_cast<int>(std::ranges::count(Data::adData(), depart_lv, &AdData::appear_lv_));
}

void PlayerData::UnlockMenu(int menuId, bool popup) {
  // Makes repeated calls harmless: a menu is announced and marked as new once.
  if (menu_find[menuId]) return;
  const bool isAction = Data::menuData()[menuId].category_ == MenuData::CATEGORY_ACTION;
  // An action is reached through the action menu, so that one is opened first, with its own
  // notice.
  if (isAction && !menu_find[MenuData::ID_ACTION]) {
    menu_find[MenuData::ID_ACTION] = true;
    if (popup) AnnounceMenu(MenuData::ID_ACTION);
  }
  // This window appears even when popup is false, which silences just the info bars.
  if (menuId == MenuData::ID_MERCHANT) Tell::Window(StoreNotice::Kind::MERCHANT_SHOP);
  menu_find[menuId] = true;
  if (popup) AnnounceMenu(menuId);
  SetMenuNewFlag(menuId);
}

void PlayerData::CreateSecondGameParam() {
  Guarded("PlayerData::CreateSecondGameParam", [&] {
    Array<bool> models = chipModel_find;
    for (const ChipModelData& model : Data::chipModelData()) {
      // Cleared before merging, so this game adds no mark for such a model; marks from earlier
      // games are not touched.
      if (!CarriesOver(model)) models[model.id_] = false;
    }
    CarryOver(SYSSAVEB::DISCOVER_TENANT, models);
    CarryOver(SYSSAVEB::DISCOVER_SPFLOOR, spFloor_numFind);
    // Saved after both lists are merged, so that one write holds models and special floors
    // together.
    App().SaveSystem();
  });
}

}  // namespace game
