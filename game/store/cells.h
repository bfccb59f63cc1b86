#pragma once

// The cells of the store: short names for reaching them, and the cells that things cover.

#include <optional>
#include <vector>

#include "game/building/tenant.h"
#include "game/building/tenant_map.h"
#include "game/core/data/chip_model_data.h"

namespace game {

inline TenantMap& Building() { return TenantMap::GetInstance(); }
inline bool IsInStore(Address cell) { return TenantMap::IsInTenantBound(cell.x, cell.y); }
inline bool IsBuilt(Address cell) { return Building().IsBuilt(cell.x, cell.y); }
// The origin of what fills the cell's tenant slot, or null. The address may be off the grid.
inline Tenant* OriginAt(Address cell) {
  const std::optional<Address> origin = Building().GetTenantOriginAddress(cell.x, cell.y);
  return origin ? &Building().At(*origin) : nullptr;
}

inline CellArea Footprint(Address origin, int width, int height) {
  return {origin.y + height - 1, origin.y, origin.x, origin.x + width - 1};
}

inline CellArea Footprint(const ChipModelData& model, Address origin) {
  return Footprint(origin, model.size_yoko_, model.size_tate_);
}

// Of what stands in a slot of its origin cell.
inline CellArea Footprint(const Tenant& origin, int slot = Tenant::ID_TENANT) {
  return Footprint({origin.house_number, origin.floor}, origin.size_yoko[slot],
                   origin.size_tate[slot]);
}

// Floor by floor, from the lowest.
inline std::vector<Address> CellsOf(const CellArea& area) {
  std::vector<Address> cells;
  for (int y = area.bottom; y <= area.top; ++y) {
    for (int x = area.first; x <= area.last; ++x) cells.push_back({x, y});
  }
  return cells;
}

}  // namespace game
