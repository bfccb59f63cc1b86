// The store's extent, its ways between floors, its facilities and its floor clerks.

#include <algorithm>

#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/core/util.h"
#include "game/store/player_data.h"

namespace game {
namespace {

// Works out where the store lies on the map, enlarges it up to its limits, counts its ways between
// floors, and matches clerks to groups of floors. Positions derive from the numbers of floors and
// blocks, so ExpandDepart changes only those and the area follows. Floors are map rows with
// OFF_GFLOOR as the ground floor, and clerk_id is indexed by group, basements before
// kGroundFloorGroup.
constexpr int kGroundFloorGroup = PlayerData::MAX_CLERK_BF;

int ByStoreLevel(int level, int atFirst, int atTop) {
  return Util::RateConvert(level, 0, Define::DEPART_MAX_LV, atFirst, atTop, true);
}

bool IsHireable(const ClerkData& clerk) {
  return clerk.id_ >= ClerkData::OFFSET_CLERK && clerk.id_ <= ClerkData::MAX_HIREABLE_CLERK;
}

}  // namespace

// The store is centred: 10 blocks start 5 left of the middle and end 4 right of it. Two more
// blocks move the start by one.
int PlayerData::GetDepartStartAddress() { return BLOCK_MAX / 2 - now_HNNum / 2; }

int PlayerData::GetDepartEndAddress() { return GetDepartStartAddress() + now_HNNum - 1; }

CellArea PlayerData::GetDepartArea() {
  // Both ends are inclusive. now_FNum counts the ground floor, hence the -1; now_BFNum does not.
  return {.top = OFF_GFLOOR + now_FNum - 1,
          .bottom = OFF_GFLOOR - now_BFNum,
          .first = GetDepartStartAddress(),
          .last = GetDepartEndAddress()};
}

void PlayerData::ExpandDepart(int expandType) {
  switch (expandType) {
    case GorraxShopData::ID_EXPAND_GROUND:
      now_FNum = std::min(now_FNum + 1, Define::GROUND_MAX_FLOOR);
      break;
    case GorraxShopData::ID_EXPAND_HOUSENUMBER:  // a block on each side
      now_HNNum = std::min(now_HNNum + 2, Define::HOUSENUMBER_MAX);
      break;
    case GorraxShopData::ID_EXPAND_UNDERGROUND:
      now_BFNum = std::min(now_BFNum + 1, Define::UNDERGROUND_MAX_FLOOR);
      break;
  }
}

// In blocks on each side of the centre.
int PlayerData::GetCurrentMaxHouseNumber() const {
  // Halved because the result is for one side, while the constants count the whole width.
  return ByStoreLevel(depart_lv, Define::FIRST_HNNUM / 2, Define::HOUSENUMBER_MAX / 2);
}

int PlayerData::GetCurrentMaxGroundFloor() const {
  return ByStoreLevel(depart_lv, Define::FIRST_FNUM, Define::GROUND_MAX_FLOOR);
}

int PlayerData::GetCurrentMaxUndergroundFloor() const {
  return ByStoreLevel(depart_lv, Define::FIRST_BFNUM, Define::UNDERGROUND_MAX_FLOOR);
}

int PlayerData::GetEntranceNum() const {
  int entrances = 0;
  for (int x = GetDepartStartAddress(); x <= GetDepartEndAddress(); ++x) {
    if (TenantMap::GetInstance().At(x, OFF_GFLOOR).entrance) ++entrances;
  }
  return entrances;
}

void PlayerData::CalNumDepartObj() {
  TenantMap& map = TenantMap::GetInstance();
  const CellArea area = GetDepartArea();
  num_stair = 0;
  num_escalator = 0;
  num_elevator = 0;
  for (int x = area.first; x <= area.last; ++x) {
    bool countedBelow = false;  // two floors of a shaft count as one elevator
    for (int y = area.bottom; y <= area.top; ++y) {
      const Tenant& cell = map.At(x, y);
      // Only the origin cell counts, so a stair or escalator spread over several cells is one.
      if (cell.chip_step && cell.IsOrigin(Tenant::ID_STEP)) {
        ++(cell.chip_step->type_ == Tenant::TYPE_STAIR ? num_stair : num_escalator);
      }
      // Takes a shaft in pairs from the bottom: five floors count at the first, third and fifth,
      // making 3. A gap starts the pairing afresh.
      countedBelow = !countedBelow && cell.flg_exist && cell.HasType(Tenant::TYPE_ELEVATOR);
      if (countedBelow) ++num_elevator;
    }
  }
}

void PlayerData::CreateEquipBuildV() {
  // The list holds pointers into the model table, which must therefore stay in place while the
  // list is used.
  equipBuild_v.Clear();
  for (ChipModelData& model : Data::chipModelData()) {
    if (model.kind_ == ChipModelData::KIND_FACILITY) equipBuild_v.Add(&model);
  }
}

ChipModelData& PlayerData::GetEquipBuildModel(int index) const { return *equipBuild_v[index]; }

int PlayerData::GetEquipBuildIndex(const ChipModelData& model) const {
  // Compares addresses, so a copy of a model is not found and gives -1, which is no index for
  // GetEquipBuildModel.
  for (int index = 0; index < equipBuild_v.Size(); ++index) {
    if (equipBuild_v[index] == &model) return index;
  }
  return -1;
}

int PlayerData::GetClerkIdFromFloor(int floor) const {
  // Both floors are divided before subtracting, so basements round down: with 5 floors to a group
  // and the ground at 10, floor 9 gives 1 - 2 = -1, whereas (9 - 10) / 5 would give 0, the ground
  // group.
  return clerk_id[kGroundFloorGroup + floor / COVER_FLOOR - OFF_GFLOOR / COVER_FLOOR];
}

PlayerData::FloorRange PlayerData::GetClerkWorkFloor(int group) {
  const int first = OFF_GFLOOR + (group - kGroundFloorGroup) * COVER_FLOOR;
  const int last = first + COVER_FLOOR - 1;
  // Basement groups are cut off at row 0, upper ones at the store's top floor; a group wholly
  // above the top shrinks to that floor.
  if (group <= kGroundFloorGroup) return {std::max(first, 0), std::max(last, 0)};
  const int top = GetDepartArea().top;
  return {std::min(first, top), std::min(last, top)};
}

void PlayerData::UpdateHireableClerk() {
  for (const ClerkData& clerk : Data::clerkData()) {
    // A level of -1 keeps a clerk from appearing through the store's level. Clerks already known
    // are passed to DiscoverClerk again on later calls.
    if (IsHireable(clerk) && clerk.appear_lv_ != -1 && clerk.appear_lv_ <= depart_lv) {
      DiscoverClerk(clerk);
    }
  }
}

int PlayerData::GetCandidateListSize(bool withEmployed) {
  // Asking for the size also discovers clerks, so that those the present level allows are counted
  // at once.
  UpdateHireableClerk();
  int candidates = 0;
  for (const ClerkData& clerk : Data::clerkData()) {
    if (!IsHireable(clerk) || !clerk_find[clerk.id_]) continue;
    const bool employed = std::ranges::find(clerk_id, clerk.id_) != clerk_id.end();
    if (withEmployed || !employed) ++candidates;
  }
  return candidates;
}

}  // namespace game
