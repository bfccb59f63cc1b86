// Finding special floors in the building, and the facilities' bonuses.

#include <algorithm>
#include <array>

#include "framework/base/log.h"
#include "game/building/camera.h"
#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/store/player_data.h"
#include "game/store/script_event.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

constexpr int kNone = -1;
constexpr int kLeft = -1;
constexpr int kRight = 1;
constexpr int kShopsInARow = 3;
constexpr int kFirstCompletionDPoints = 100;

// Three shops side by side, and the combination that they form.
struct Row {
  // Not in left-to-right order: MatchRow puts the shop that it was asked about last.
  std::array<Tenant*, kShopsInARow> shops{};
  int combination = kNone;
};

// The mask keeps the shift within the 64-bit word, so two indexes 64 apart share a bit.
int64_t Bit(int index) { return int64_t{1} << (index & 63); }

// Elevators and entrances break a row.
bool CanBeInRow(const Tenant& cell) {
  return cell.flg_exist && cell.chip_tenant && !cell.HasType(Tenant::TYPE_ELEVATOR) &&
         !cell.HasType(Tenant::TYPE_ENTRANCE);
}

// Null beyond either end of the building, and for a cell that breaks a row. Only the block is
// checked, so the floor must be a valid one.
Tenant* RowCellAt(int block, int floor) {
  if (block < 0 || block >= BLOCK_MAX) return nullptr;
  Tenant& cell = TenantMap::GetInstance().At(block, floor);
  return CanBeInRow(cell) ? &cell : nullptr;
}

// Passes a null shop on as null, so that steps to the second neighbour can be chained without a
// check between them.
Tenant* Neighbour(const Tenant* shop, int direction) {
  return shop ? SpFloorData::ChPutTenant(*shop, direction) : nullptr;
}

// The pairs of neighbours that complete a row with the shop: both on its left, one on each side,
// both on its right.
std::array<std::pair<Tenant*, Tenant*>, kShopsInARow> PartnersOf(const Tenant& shop) {
  // Where a row is broken, the pairs hold nulls, and the caller must test both members.
  Tenant* left = Neighbour(&shop, kLeft);
  Tenant* right = Neighbour(&shop, kRight);
  return {{{Neighbour(left, kLeft), left}, {left, right}, {right, Neighbour(right, kRight)}}};
}

// The first combination that the three models form in any order, however far the shops are built.
int CombinationOfModels(const Tenant& t1, const Tenant& t2, const Tenant& t3) {
  // Compares the ids with their repeats: models 5, 5, 7 match the list 7, 5, 5 but not 5, 7, 7.
  // The table is visited in id order, so the lowest id wins if two combinations list the same
  // models.
  const std::array standing = {t1.Model().id_, t2.Model().id_, t3.Model().id_};
  for (const SpFloorData& combination : Data::spFloorData()) {
    if (std::ranges::is_permutation(standing, combination.spFloorId_)) return combination.id_;
  }
  return kNone;
}

// Under construction, or in the days of its opening, at whose end it joins its rows.
bool IsStillToOpen(const Tenant& cell) {
  return cell.construction_cnt != 0 || cell.tenantData->Check(TenantData::FLG_OPEN);
}

// Empty when a neighbour is missing, when one of the three shops is under construction, or when
// their models form nothing.
std::optional<Row> MatchRow(Tenant* first, Tenant* second, Tenant& third) {
  if (!first || !second) return std::nullopt;
  const int combination = SpFloorData::Ch_spFloor(*first, *second, third);
  if (combination == kNone) return std::nullopt;
  return Row{{first, second, &third}, combination};
}

// The row whose leftmost shop has its origin in this cell.
std::optional<Row> RowStartingAt(int block, int floor) {
  Tenant* shop = RowCellAt(block, floor);
  // A wide shop covers several cells, and only the one at its origin may start a row. A shop two
  // blocks wide with its origin at 4 is taken at block 4 and refused at block 5, so a scan over
  // the blocks finds each row once.
  if (!shop || shop->body_x[Tenant::ID_TENANT] != block) return std::nullopt;
  Tenant* middle = Neighbour(shop, kRight);
  return MatchRow(middle, Neighbour(middle, kRight), *shop);
}

void Join(const Row& row, bool showEffect, int effectDelay) {
  for (Tenant* shop : row.shops) shop->SetSpFloorData(row.combination, showEffect, effectDelay);
}

// The screen shows the shop and then the floor's window; the bar pays the D-points.
void AnnounceFirstCompletion(const SpFloorData& combination, Tenant& shop) {
  StoreViewer::Current().Show(
      {.kind = StoreNotice::Kind::SP_FLOOR_COMPLETED, .id = combination.id_, .shop = &shop});
  Tell::InfoBar(PopupData::ID_DPOINT_INIT_SPFLOOR_BONUS, combination.name_,
                kFirstCompletionDPoints);
}

// A combination that the player did not know earns more.
void AwardPopularity(const SpFloorData& combination) {
  PlayerData& store = PlayerData::GetInstance();
  // Must be read before the flag is set below, or no combination would ever count as a discovery.
  const bool isDiscovery = !store.spFloor_numFind[combination.id_];
  store.Cal_departSalePoint(PlayerData::SALEPID_SPFLOOR, isDiscovery ? 1 : 0);
  if (isDiscovery) Tell::InfoBar(PopupData::ID_NEW_SPFLOOR, combination.name_);
  store.spFloor_numFind[combination.id_] = true;
}

Vector<TenantDataPtr> ShopsOnFloor(int floor) {
  Vector<TenantDataPtr> shops = PlayerData::GetInstance().tenantData_v;
  shops.RemoveIf([floor](const TenantDataPtr& shop) { return Deref(shop->parent).floor != floor; });
  return shops;
}

bool IsFacility(const ChipModelData& model) { return model.kind_ == ChipModelData::KIND_FACILITY; }

// Marks the other shops on the facility's floor with its bit. Facilities receive nothing, and two
// facilities with the same build index set the same bit, so a second one adds no further mark.
void LendTopic(const Tenant& facility, bool showEffect) {
  const int64_t bit = Bit(PlayerData::GetInstance().GetEquipBuildIndex(facility.Model()));
  for (const TenantDataPtr& shop : ShopsOnFloor(facility.floor)) {
    // Both stand on the same floor, so the origin block is enough to recognise the facility
    // itself.
    const bool isSameOrigin =
        shop->parent->body_x[Tenant::ID_TENANT] == facility.body_x[Tenant::ID_TENANT];
    if (isSameOrigin || IsFacility(shop->Model())) continue;
    shop->flg_equipBonus |= bit;
    shop->SetParamData(showEffect ? facility.tenantData.get() : nullptr);
  }
}

}  // namespace

// Works from the shop's origin and width. To the right, a shop at block 4 that is two wide has its
// neighbour at 4 + 2 = 6. To the left, the adjacent cell may be the far end of a wide shop, so a
// second lookup goes to that shop's origin: from block 6, cell 5 may lead to the shop at 4. A
// direct other than -1 means right.
Tenant* SpFloorData::ChPutTenant(const Tenant& base_t, int direct) {
  const int block = base_t.body_x[Tenant::ID_TENANT];
  const int floor = base_t.body_y[Tenant::ID_TENANT];
  if (direct != kLeft) return RowCellAt(block + base_t.size_yoko[Tenant::ID_TENANT], floor);
  const Tenant* adjacent = RowCellAt(block - 1, floor);
  return adjacent ? RowCellAt(adjacent->body_x[Tenant::ID_TENANT], floor) : nullptr;
}

// One shop under construction is enough to refuse the row. Code that looks ahead to shops not yet
// finished has to call CombinationOfModels instead.
int SpFloorData::Ch_spFloor(const Tenant& t1, const Tenant& t2, const Tenant& t3) {
  if (t1.construction_cnt != 0 || t2.construction_cnt != 0 || t3.construction_cnt != 0)
    return kNone;
  return CombinationOfModels(t1, t2, t3);
}

bool SpFloorData::IsAFirstCompletionOnItsWay() {
  const PlayerData& store = PlayerData::GetInstance();
  for (const TenantDataPtr& shop : store.tenantData_v) {
    const Tenant& cell = Deref(shop->parent);
    if (!IsStillToOpen(cell)) continue;
    for (const auto& [first, second] : PartnersOf(cell)) {
      if (!first || !second) continue;
      // Ch_spFloor would refuse this row while the shop is under construction, so the models are
      // compared directly.
      const int combination = CombinationOfModels(*first, *second, cell);
      // Tests whether the combination was ever completed, not whether the player knows it:
      // SetSpFloorData can make one known without marking it as built.
      if (combination != kNone && !store.spFloor_isBuilt[combination]) return true;
    }
  }
  return false;
}

// One shop can complete up to three rows at once, as the right, middle or left member. Each row is
// joined and earns popularity by itself, even if two of them form the same combination.
bool SpFloorData::Ch_spFloorMain(Tenant& build_tenant) {
  bool joined = false;
  int effectDelay = 0;
  for (const auto& [first, second] : PartnersOf(build_tenant)) {
    const std::optional<Row> row = MatchRow(first, second, build_tenant);
    if (!row) continue;
    const SpFloorData& combination = Data::spFloorData()[row->combination];
    // Sets the mark and yields its old value in one step, so a second row of the same combination
    // is not announced again.
    if (!std::exchange(PlayerData::GetInstance().spFloor_isBuilt[combination.id_], true)) {
      AnnounceFirstCompletion(combination, build_tenant);
      // Stays set for the remaining rows of this call, so their effects also wait for the camera.
      effectDelay = Camera::TIME_AUTOFOCUS;
    }
    Join(*row, true, effectDelay);
    AwardPopularity(combination);
    joined = true;
  }

  if (joined) {
    SetActivateSpFloorData();  // the count made at building left out what was under construction
    ScriptEvent::ExecEvent(EventData::EVENT_SPFLOOR_BUILT);
  }
  // Runs even when nothing was joined, so the list of standing combinations is refreshed either
  // way.
  SetDepartSpFloorInfo();
  return joined;
}

// Clears the whole floor before the first Join. A row spans three shops, so a shop cleared after
// its row was joined would lose that row again.
void SpFloorData::SetSpFloorData(int floor, bool flg_effect) {
  for (const TenantDataPtr& shop : ShopsOnFloor(floor)) {
    shop->flg_spFloor = 0;
    shop->SetParamData();
  }
  for (int block = 0; block < BLOCK_MAX; ++block) {
    const std::optional<Row> row = RowStartingAt(block, floor);
    if (!row) continue;
    Join(*row, flg_effect, 0);
    // Makes the combination known without awarding popularity. The built mark is left alone, so a
    // first completion can still be announced later.
    PlayerData::GetInstance().spFloor_numFind[row->combination] = true;
  }
  SetDepartSpFloorInfo();
}

// Clears in one pass and lends in a second. In a single pass, a cell reached late would wipe the
// bits that an earlier facility had just lent to it.
void SpFloorData::SetFacilityBonus(int floor, bool flg_ef) {
  auto& cells = TenantMap::GetInstance().tenant[floor];
  for (const Tenant& cell : cells) {
    if (cell.tenantData) cell.tenantData->flg_equipBonus = 0;
  }
  for (const Tenant& cell : cells) {
    if (CanBeInRow(cell) && cell.tenantData && IsFacility(cell.Model())) LendTopic(cell, flg_ef);
  }
}

// Merges the flags of all shops, one bit for each combination: shops with flags 0b001 and 0b101
// give 0b101, so combinations 0 and 2 stand.
void SpFloorData::SetDepartSpFloorInfo() {
  PlayerData& store = PlayerData::GetInstance();
  int64_t standing = 0;
  for (const TenantDataPtr& shop : store.tenantData_v) standing |= shop->flg_spFloor;
  for (int id = 0; id < store.spFloor_numExist.Length(); ++id) {
    store.spFloor_numExist[id] = (standing & Bit(id)) != 0;
  }
}

// A combination is buildable when it is known and all its models have been found. Ids without a
// record keep the false from the fill.
void SpFloorData::SetDepartSpFloorBuild() {
  PlayerData& store = PlayerData::GetInstance();
  const auto isDiscovered = [&](int model) {
    // The test for -1 comes first, since it must not be used as an index.
    return model != kNone && store.chipModel_find[model];
  };
  store.spFloor_numBuild.Fill(false);
  for (const SpFloorData& combination : Data::spFloorData()) {
    store.spFloor_numBuild[combination.id_] =
        store.spFloor_numFind[combination.id_] &&
        std::ranges::all_of(combination.spFloorId_, isDiscovered);
  }
}

// Counts the finished rows inside the store's area. Rows may overlap: shops A, B, C, A side by
// side count twice for the combination of A, B and C, once from each of the first two shops.
void SpFloorData::SetActivateSpFloorData() {
  Log::Info(">>>[CHECK] ACTIVATE SpFloorData");
  Array<int>& counts = PlayerData::GetInstance().spFloor_numActivate;
  counts.Fill(0);
  const CellArea area = PlayerData::GetDepartArea();
  for (int floor = area.bottom; floor <= area.top; ++floor) {
    // A row needs at least three blocks, so the last two cannot start one: with blocks 0 to 9 the
    // last start is 7.
    for (int block = area.first; block <= area.last - (kShopsInARow - 1); ++block) {
      if (const std::optional<Row> row = RowStartingAt(block, floor)) ++counts[row->combination];
    }
  }
}

}  // namespace game
