/*
 * Keeps the grid of cells and translates between cell addresses, map pixels, global units and the
 * screen. The road lies as a band between floors OFF_GFLOOR - 1 and OFF_GFLOOR, so conversions in
 * both directions must step over it, and a point on it yields ROAD_ADDRESS instead of a cell.
 * UpdateDispPos derives the display positions from the camera, and GetAddressFromScreen reads them
 * back, so it answers for the camera as it was at the last update. Two passes advance the cells
 * and their bonus effects.
 */
#include "game/building/tenant_map.h"

#include "game/building/camera.h"
#include "game/building/temp_node.h"
#include "game/core/data/chip_model_data.h"
#include "game/store/player_data.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

constexpr int kGroundFloorY = 116;  // on the map
constexpr int kRoadY = kGroundFloorY - ROAD_BAND_H;
constexpr int kLowestFloorY = kRoadY - OFF_GFLOOR * CELL_H;
constexpr int kFeetAboveFloor = 9;

// Floors from OFF_GFLOOR up are raised by the height of the road band. FloorY(OFF_GFLOOR)
// therefore comes to kRoadY + ROAD_BAND_H, which is 116, while the floor below it ends at kRoadY.
int FloorY(int y) { return kLowestFloorY + y * CELL_H + (y >= OFF_GFLOOR ? ROAD_BAND_H : 0); }

// Offset from the cell's top left corner, with y downwards. A shop three cells wide has its clerk
// 20 pixels from the left edge, a shop of one cell in the middle.
Pixel ClerkOffset(const Tenant& cell) {
  constexpr int kBehindCounterX = 20;
  constexpr int kFeetY = 46;
  const int width = cell.size_yoko[Tenant::ID_TENANT];
  const bool centred = width == 1 || cell.Model().id_ == ChipModelData::ID_BUILDING_GOLDFISH;
  return {centred ? width * CELL_W / 2 : kBehindCounterX, kFeetY};
}

}  // namespace

TenantMap::TenantMap() {
  constexpr float kBottom = Camera::DEPART_GLOBAL_BOTTOM + CELL_H / 2 * Camera::G_RATE_H;
  depart_leftBottom = {Camera::DEPART_GLOBAL_LEFT, kBottom, 0};
  depart_rightBottom = {Camera::DEPART_GLOBAL_RIGHT, kBottom, 0};
  ClearCells();
}

void TenantMap::Reset() {
  TempNode::GetInstance().node.clear();
  PlayerData::GetInstance().tenantData_v.Clear();
  ClearCells();
  ResetUnderExplain();
}

void TenantMap::ClearCells() {
  for (int y = 0; y < FLOOR_MAX; ++y) {
    // The Tenant constructor takes the floor first, the reverse of At(x, y).
    for (int x = 0; x < BLOCK_MAX; ++x) At(x, y) = Tenant(y, x);
  }
}

bool TenantMap::IsBuilt(int x, int y) const {
  // The grid test comes first, so callers may ask about neighbours such as y - 1 on the lowest
  // floor and get false.
  return Address{x, y}.InGrid() && tenant[y][x].flg_exist;
}

CellArea TenantMap::GetSetSpaceAddress() { return PlayerData::GetDepartArea(); }

int TenantMap::GetSetSpaceTenantArea() {
  const CellArea area = GetSetSpaceAddress();
  // Both ends of the area are inclusive, hence the + 1: floors 3 to 5 and blocks 2 to 6 make 3 * 5
  // = 15 cells.
  return (GetDisAddress(area.top, area.bottom) + 1) * (GetDisAddress(area.first, area.last) + 1);
}

bool TenantMap::ChSetSpace(int x, int y) { return GetSetSpaceAddress().Contains(x, y); }

bool TenantMap::ChSetSpace(const ChipModelData& model, int x, int y) {
  // The area is a rectangle, so two opposite corners settle it for the whole model. A model 3 wide
  // at x = 4 has its far corner at x = 6.
  return ChSetSpace(x, y) && ChSetSpace(x + model.size_yoko_ - 1, y + model.size_tate_ - 1);
}

std::optional<Address> TenantMap::GetTenantOriginAddress(int x, int y) const {
  // The area test must precede the indexing; a body_x of -1 marks a cell that nothing covers.
  if (!ChSetSpace(x, y) || tenant[y][x].body_x[Tenant::ID_TENANT] == -1) return std::nullopt;
  return Address{tenant[y][x].body_x[Tenant::ID_TENANT], tenant[y][x].body_y[Tenant::ID_TENANT]};
}

Tenant* TenantMap::getSelectedTenant(int x, int y) {
  const std::optional<Address> origin = GetTenantOriginAddress(x, y);
  return origin && IsBuilt(x, y) ? &At(*origin) : nullptr;
}

TenantMap::CellSize TenantMap::GetTenantSize(int x, int y) const {
  return {tenant[y][x].size_yoko[Tenant::ID_TENANT], tenant[y][x].size_tate[Tenant::ID_TENANT]};
}

Vector3D TenantMap::GetTenantPosFromAddress(int x, int y) {
  return {static_cast<float>(x * CELL_W), static_cast<float>(FloorY(y)), 0};
}

Vector3D TenantMap::GetGlobalPosFromAdress(int x, int y) {
  return Camera::ConvertScreenToGlobal(GetTenantPosFromAddress(x, y));
}

Address TenantMap::GetAddressFromPos(const Vector3D& mapPos) {
  // Without the correction, a point a few pixels left of block 0 would be rounded into block 0; it
  // must become block -1.
  const int block = ToInt(mapPos.x_ / CELL_W) - (mapPos.x_ < 0 ? 1 : 0);
  const float y = mapPos.y_;
  // The ground floor starts at y = 116, and the upper floors are counted from there. Below the
  // road, counting restarts from kLowestFloorY, because no band lies between those floors.
  if (y >= kGroundFloorY) return {block, OFF_GFLOOR + ToInt((y - kGroundFloorY) / CELL_H)};
  if (y >= kRoadY) return ROAD_ADDRESS;
  return {block, ToInt((y - kLowestFloorY) / CELL_H) - (y < kLowestFloorY ? 1 : 0)};
}

Address TenantMap::GetAddressFromGlobal(const Vector3D& globalPos) {
  return GetAddressFromPos(Camera::ConvertGlobalToScreen(globalPos));
}

Address TenantMap::GetAddressFromScreen(int displayX, int displayY) const {
  const Pixel corner = GetTenantDispPos(0, 0);
  // The top edge of the floor just below the street is also the lower edge of the road.
  const int roadBottom = GetTenantDispPos(0, OFF_GFLOOR - 1).y;
  const int block = (displayX - corner.x) / CELL_W - (displayX < corner.x ? 1 : 0);
  const int height = corner.y + CELL_H - displayY;  // above the bottom of the lowest floor
  // Display y runs downwards, so smaller values are higher up. Above the road the band is taken
  // off the height before dividing, or the upper floors would be counted too high.
  if (displayY < roadBottom - ROAD_BAND_H) return {block, (height - ROAD_BAND_H) / CELL_H};
  if (displayY <= roadBottom) return ROAD_ADDRESS;
  return {block, height / CELL_H - (height <= 0 ? 1 : 0)};
}

int TenantMap::GetFloorBaseYFromAddress(int x, int y) {
  return x == OUT_TENANT || y == OUT_TENANT ? 0 : FloorY(y) + kFeetAboveFloor;
}

void TenantMap::UpdateDispPos() {
  const Pixel mapOrigin = Camera::ConvertScreenToCamera(Pixel{0, 0});
  for (Tenant& cell : Cells()) {
    // FloorY gives the cell's lower edge with y upwards; subtracting it and one CELL_H more gives
    // the top edge with y downwards.
    cell.disp_pos = {mapOrigin.x + cell.house_number * CELL_W,
                     mapOrigin.y - FloorY(cell.floor) - CELL_H};
    if (!cell.chip_tenant || cell.Model().clerkId_ == ChipModelData::CLERK_ID_NONE) continue;
    const Pixel offset = ClerkOffset(cell);
    // Uses the disp_pos assigned just above, so the two must stay in this order.
    cell.clerk_pos = {cell.disp_pos.x + offset.x, cell.disp_pos.y + offset.y};
  }
  disp_departLB = Camera::ConvertGlobalToDispPos(depart_leftBottom);
  disp_departRB = Camera::ConvertGlobalToDispPos(depart_rightBottom);
}

// The passes of every tick walk the floors by hand, which is cheaper than the joined view.
void TenantMap::Update() {
  if (StoreViewer::Current().State() != MainState::MAIN) return;
  for (auto& floor : tenant) {
    for (Tenant& cell : floor) {
      if (cell.flg_exist) cell.Update();
    }
  }
}

// Bonus effects are rare: once none is left, the pass waits for the next to start. A cell that is
// gone keeps its effect, still, until it is built again.
void TenantMap::Update_efEquipBonus() {
  if (!equipBonusShown_) return;
  // Cleared before the pass and raised again by an effect still showing, so the last effect to end
  // switches the pass off. NoteEquipBonusShown switches it on again.
  equipBonusShown_ = false;
  for (auto& floor : tenant) {
    for (Tenant& cell : floor) {
      if (cell.flg_exist) cell.ef_equipBonus.Update();
      if (cell.ef_equipBonus.flg_exist) equipBonusShown_ = true;
    }
  }
}

}  // namespace game
