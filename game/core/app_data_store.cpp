// Questions about the store that several screens share.

#include "framework/language/language.h"
#include "game/core/app_data.h"
#include "game/core/arrivals.h"
#include "game/core/data/all_data.h"
#include "game/customers/character_manager.h"
#include "game/store/player_data.h"
#include "game/store/store_viewer.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

// Answers questions that screens ask about floors, tenants, advertisements and customers, mostly
// by comparing the fixed data tables with the progress held in PlayerData. The customer lists come
// either from the characters now in the store or from the customer table, filtered by mode. Most
// of the methods only read; ForceAppear sends a customer, and InitDebugModeParam overwrites the
// current game's progress.
bool HasVehicle(int modelId) {
  using Model = ChipModelData;
  constexpr FixedArray kStops{Model::ID_BUILDING_BUS_TERMINAL,
                              Model::ID_BUILDING_HELIPORT,
                              Model::ID_BUILDING_STATION,
                              Model::ID_BUILDING_TIME_MACHINE,
                              Model::ID_BUILDING_CARPET_STATION,
                              Model::ID_BUILDING_UFO_STATION,
                              Model::ID_BUILDING_PORTAL,
                              Model::ID_BUILDING_CABLE_CAR,
                              Model::ID_BUILDING_SHIP};
  return Util::Search(kStops, modelId) >= 0;
}

// A regular has to be discovered as well as marked regular or satisfied. Clerks are left out only
// of the list of all customers. An unknown mode matches nobody, so its list is empty.
bool BelongsInList(const CustomerData& customer, int mode) {
  const Array<bool>& discovered = PlayerData::GetInstance().customer_find;
  switch (mode) {
    case AppData::LIST_ALL:
      return !customer.Check(CustomerData::FLAG_CLERK);
    case AppData::LIST_DISCOVERED:
      return discovered[customer.id_];
    case AppData::LIST_REGULARS:
      return discovered[customer.id_] &&
             (customer.regular_info == CustomerData::CUSTOMER_ID_REGULAR ||
              customer.regular_info == CustomerData::CUSTOMER_ID_SATISFIED);
    default:
      return false;
  }
}

}  // namespace

String AppData::GetFloorText(int addressY) {
  // There is no floor 0: the address OFF_GFLOOR itself gives "1F", the one below it "B1F" and the
  // one above it "2F".
  if (addressY < OFF_GFLOOR) return String("B") + (OFF_GFLOOR - addressY) + "F";
  return String::ValueOf(addressY - OFF_GFLOOR + 1) + "F";
}

String AppData::GetTenantKindText(int KindId) {
  // Has to come before KIND_NAME is indexed with the same number.
  CheckIndex(KindId, ChipModelData::KIND_NUM);
  return Language::LT(ChipModelData::KIND_NAME[KindId]);
}

int AppData::GetTotalBuildable(int tenantId) {
  const ChipModelData& model = Data::chipModelData()[tenantId];
  // The unlimited mark is a special value, not a count, so it is returned before anything is
  // subtracted from it. Callers have to test for it before they calculate with the result.
  if (model.init_buildable_num_ == ChipModelData::BULID_UNLIMIT)
    return ChipModelData::BULID_UNLIMIT;
  const int allowed = model.GetMaxBuildableNum();
  switch (model.type_) {
    case ChipModelData::TYPE_VEHICLE:
      // A vehicle model that is not among the listed stops cannot be built, whatever its
      // allowance.
      if (!HasVehicle(tenantId)) return 0;
      return allowed - VehicleManager::GetInstance().GetVehicleExistNum(tenantId);
    case ChipModelData::TYPE_ENTRANCE:
      // Counts the store's entrances together, not only those of this model, so different entrance
      // models draw on one number.
      return allowed - PlayerData::GetInstance().GetEntranceNum();
    default:
      return allowed - PlayerData::GetInstance().GetTenantNum(tenantId);
  }
}

Array<bool> AppData::getAdvertiseUnlockList() {
  Array<bool> offered(Data::adData().Length());
  for (const AdData& ad : Data::adData()) {
    // Indexed by the advertisement's id, so the ids have to lie between 0 and the table's length
    // less 1.
    offered[ad.id_] = PlayerData::GetInstance().depart_lv >= ad.appear_lv_;
  }
  return offered;
}

void AppData::ForceAppear(int customerID) {
  // Being sent can fail, and the player is then told that the store is full instead of waiting for
  // the guest.
  if (!SendCustomerToStore(Data::customerData()[customerID])) {
    Tell::WindowOnTop(
        {.kind = StoreNotice::Kind::MESSAGE, .text = "EXCEED MAX CUSTOMER, VIP CAN'T COME NOW"});
  }
}

// The pointers lead to the customers' own data, not to copies, so a change made through the list
// is seen everywhere.
Vector<CustomerData*> AppData::CreateCustomerList(int set_mode) {
  Vector<CustomerData*> list;
  if (set_mode == LIST_IN_STORE) {
    for (const Character& character : CharacterManager::GetInstance().chara_) {
      // A character may be without customer data, and one with data may be outside the building;
      // neither belongs in the list.
      if (character.c_data && character.flg_inDepart) list.AddElement(character.c_data);
    }
    return list;
  }
  for (CustomerData& customer : Data::customerData()) {
    if (BelongsInList(customer, set_mode)) list.AddElement(&customer);
  }
  return list;
}

void AppData::InitDebugModeParam() {
  Save().SetLong(SAVEL::MONEY, 100'000'000);
  Save().SetInt(SAVEI::HEART, 1000);

  PlayerData& store = PlayerData::GetInstance();
  store.now_HNNum = 14;
  store.now_FNum = 8;
  store.now_BFNum = 5;
  store.depart_lv = 0;
  // Models are simply marked as found, while customers below go through DiscovertCustomer, and
  // only those still unknown, so that none is discovered a second time.
  store.chipModel_find.Fill(true);
  for (const CustomerData& customer : Data::customerData()) {
    if (!store.customer_find[customer.id_]) store.DiscovertCustomer(customer);
  }
}

}  // namespace game
