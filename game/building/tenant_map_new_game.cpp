// The store with which a game begins.

#include <algorithm>

#include "framework/base/log.h"
#include "game/building/temp_node.h"
#include "game/building/tenant_map.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/store/model_in_hand.h"
#include "game/store/player_data.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

// Sets up the fixed layout of a new store in two separate steps. The first empties the map, lays
// walkways, puts facilities and stairs on it, and then recomputes what depends on the finished
// grid: screen positions, outline, walking paths and balance. The second turns chosen ground-floor
// blocks into entrances and refreshes the paths. As the first step resets the map, the entrances
// have to come after it.
constexpr int kStairInset = 2;  // blocks from each end of the ground floor
constexpr int kTopWalkwayLength = 3;
constexpr int kEntranceBlocks[] = {11, 12};

// The origin is given as block, then floor: {10, 8} is block 10 on floor 8.
struct Fixture {
  int modelId;
  Address origin;
};
// In grid order, which is also the order of the store's list after a load.
constexpr Fixture kFacilities[] = {{ChipModelData::ID_BUILDING_VENDING, {10, 8}},
                                   {ChipModelData::ID_BUILDING_ATM, {13, 8}},
                                   {ChipModelData::ID_BUILDING_COIN_LOCKER, {9, 9}},
                                   {ChipModelData::ID_BUILDING_REST, {11, 9}}};

// Takes the size from the model and returns the origin cell, on which callers then set what the
// build itself leaves to them.
Tenant& BuildAt(ChipModelData& model, Address origin) {
  Tenant& cell = TenantMap::GetInstance().At(origin);
  cell.Build(model, origin.x, origin.y, model.size_yoko_, model.size_tate_, true);
  return cell;
}

void LayWalkways(TenantMap& map, const CellArea& store) {
  const auto lay = [&](int floor, int first, int last) {
    map.Build_route(Data::chipModelData()[ChipModelData::ID_BUILDING_ROUTE], first, floor, last,
                    floor);
  };
  // For a store from block 4 to 19, the ground floor is laid from 4 to 19, the next floor from 6
  // to 17 and the one above from 6 to 8.
  const int upperFirst = store.first + kStairInset;
  lay(OFF_GFLOOR, store.first, store.last);
  lay(OFF_GFLOOR + 1, upperFirst, store.last - kStairInset);
  lay(OFF_GFLOOR + 2, upperFirst, upperFirst + kTopWalkwayLength - 1);
}

// It stands finished, with its shutter still down. The layout's set-up lists it with the shops.
void BuildFacility(const Fixture& facility) {
  PlayerData& store = PlayerData::GetInstance();
  ChipModelData& model = Data::chipModelData()[facility.modelId];
  store.chipModel_find[model.id_] = true;
  Tenant& cell = BuildAt(model, facility.origin);
  // With the count already at 0, Tenant::Update never sees it run out, so the first-build rewards
  // and messages of a finished construction do not appear for these.
  cell.construction_cnt = 0;
  // Other types own no shop record, so they are complete here.
  if (model.type_ != Tenant::TYPE_TENANT) return;

  cell.tenantData = std::make_shared<TenantData>(cell);
  cell.tenantData->Build_initParam();
  cell.cnt_shutter = 0;
  cell.flg_business = false;
  // Left set, the flag would make the cell's update count the opening and then start the topic
  // bonus.
  cell.tenantData->flag_ &= ~TenantData::FLG_OPEN;  // no opening celebration
  model.flag2_ |= ChipModelData::FLAG2_IN_DEPART;
}

// The direction goes both to the model in hand, where it stays afterwards, and to the path node
// for the step.
void BuildStair(int x, int direction) {
  ChipModelData& stair = Data::chipModelData()[ChipModelData::ID_BUILDING_STAIR];
  InHand().buildDirection_ = direction;
  BuildAt(stair, {x, OFF_GFLOOR});
  TempNode::GetInstance().Build_step(stair, x, OFF_GFLOOR, direction);
}

ChipModelData& EntranceModel() {
  for (ChipModelData& model : Data::chipModelData()) {
    if (model.type_ == Tenant::TYPE_ENTRANCE) return model;
  }
  throw InvalidOperationException("the model table has no entrance");
}

}  // namespace

void TenantMap::SetInitDepartTenant() {
  Log::Info("SetInitDepartTenant()");
  const CellArea area = GetSetSpaceAddress();
  Reset();
  LayWalkways(*this, area);
  for (const Fixture& facility : kFacilities) BuildFacility(facility);
  // The stairs stand under the two ends of the upper walkway, facing opposite ways.
  BuildStair(area.first + kStairInset, 0);
  BuildStair(area.last - kStairInset, 1);

  SetupTenant();
  UpdateDispPos();
  // The outline looks at neighbouring cells, so it has to wait until everything is built.
  SetDepartParts();
  TempNode::GetInstance().SetMovePathData();
  ChMoveGround();
  PlayerData& store = PlayerData::GetInstance();
  store.SetTenantBalancePoint();
  store.CalNumDepartObj();
}

// Entrances outside the chosen blocks are removed. A chosen block is converted only if it is empty
// or a walkway, so a shop there stays, and a second call leaves existing entrances alone.
void TenantMap::SetInitDepartEntrance() {
  Log::Info("SetInitDepartEntrance() ");
  for (int x = 0; x < BLOCK_MAX; ++x) {
    Tenant& cell = At(x, OFF_GFLOOR);
    if (std::ranges::count(kEntranceBlocks, x) == 0) {
      if (cell.HasType(Tenant::TYPE_ENTRANCE))
        cell.Destruct(Tenant::DESTRUCT_MODE_TENANT_ONLY, x, OFF_GFLOOR);
    } else if (!cell.flg_exist || cell.chip_tenantId == ChipModelData::ID_BUILDING_ROUTE) {
      BuildAt(EntranceModel(), {x, OFF_GFLOOR});
      cell.entrance = std::make_unique<Entrance>(cell);
    }
  }
  TempNode::GetInstance().SetMovePathData();
  ChMoveGround();
}

}  // namespace game
