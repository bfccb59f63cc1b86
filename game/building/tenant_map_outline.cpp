// Which cells carry the building's roof and outer walls.

#include "game/building/tenant_map.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/util.h"

namespace game {
namespace {

// Works out, from which neighbours are built, the roof and wall flags in each cell's depart_setup.
// Every run clears the flags and sets them anew, so it must follow any change to the grid;
// roof_type alone carries over. The left and right sides share one set of rules, with the
// direction and its flags taken from a table.
struct Side {
  int step;  // towards the neighbour
  int roofEnd;
  int wall;
  int groundWall;
  int groundWallAtGap;
};
constexpr Side kSides[] = {
    {-1, Tenant::DEPART_ROOFTOP_LEFT, Tenant::DEPART_FLOORLEFT, Tenant::DEPART_FLOORLEFT_ENTRANCE,
     Tenant::DEPART_FLOORLEFT_ENTRANCE_HALF},
    {1, Tenant::DEPART_ROOFTOP_RIGHT, Tenant::DEPART_FLOORRIGHT, Tenant::DEPART_FLOORRIGHT_ENTRANCE,
     Tenant::DEPART_FLOORRIGHT_ENTRANCE_HALF}};

bool HasOutline(const Tenant& cell) {
  const bool isOpenAir = cell.chip_tenant && cell.Model().Check(ChipModelData::FLAG_DONT_SHOW_ROOF);
  return cell.flg_exist && !isOpenAir;
}

int RandomMiddleRoof() { return TenantMap::ROOF_MID[Util::Random(TenantMap::ROOF_MID.Length())]; }

// A roof keeps the part that it once drew, so the skyline does not change with every rebuild.
void SetRoof(const TenantMap& map, Tenant& cell) {
  const int x = cell.house_number;
  const int y = cell.floor;
  // Cells below ground, or with something built on top, get no roof.
  if (y < OFF_GFLOOR || map.IsBuilt(x, y + 1)) return;
  cell.depart_setup |= Tenant::DEPART_ROOFTOP;
  if (cell.roof_type < 0) cell.roof_type = RandomMiddleRoof();

  const bool builtLeft = map.IsBuilt(x - 1, y);
  const bool builtRight = map.IsBuilt(x + 1, y);
  if (!builtLeft && !builtRight) {
    cell.roof_type = Tenant::ROOF_MID_4;
    return;
  }
  for (const Side& side : kSides) {
    // A cell that overhangs the empty neighbour also suppresses the roof's end.
    if (!map.IsBuilt(x + side.step, y) && !map.IsBuilt(x + side.step, y + 1)) {
      cell.depart_setup |= side.roofEnd;
    }
  }
  // The edge of the grid counts as built here. Once a cell that stood alone is enclosed, it gives
  // up the lone cell's roof for a random one.
  const bool enclosed = (builtLeft || x == 0) && (builtRight || x == BLOCK_MAX - 1);
  if (enclosed && cell.roof_type == Tenant::ROOF_MID_4) cell.roof_type = RandomMiddleRoof();
}

void SetWall(const TenantMap& map, Tenant& cell, const Side& side) {
  if (map.IsBuilt(cell.house_number + side.step, cell.floor)) return;
  if (cell.floor != OFF_GFLOOR) {
    cell.depart_setup |= side.wall;
  } else if (map.IsBuilt(cell.house_number + 2 * side.step, cell.floor)) {
    cell.depart_setup |= side.groundWallAtGap;
  } else {
    cell.depart_setup |= side.groundWall;
  }
}

}  // namespace

void TenantMap::SetDepartParts() {
  for (Tenant& cell : Cells()) {
    cell.depart_setup = Tenant::DEPART_NORAML;
    if (!HasOutline(cell)) continue;
    SetRoof(*this, cell);
    for (const Side& side : kSides) SetWall(*this, cell, side);
  }
}

}  // namespace game
