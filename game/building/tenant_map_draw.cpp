// The building as a whole: which cells are in view, the vehicles' rails, and the build modes' aids.

#include <cstdlib>
#include <functional>
#include <vector>

#include "game/building/camera.h"
#include "game/building/cell_painting.h"
#include "game/building/tenant_map.h"
#include "game/core/data/chip_model_data.h"
#include "game/store/model_in_hand.h"
#include "game/store/player_data.h"
#include "game/store/tenant_data.h"
#include "game/vehicles/vehicle_manager.h"
#include "res/tenant.h"

namespace game {
namespace {

using namespace CellPainting;

// Wide enough for a large model whose origin lies outside the view.
constexpr int kViewMarginX = 4 * CELL_W;
constexpr int kViewMarginY = 3 * CELL_H;
constexpr int kSoldOutTint = Graphics::GetColorOfRGB(255, 254, 231, 128);
constexpr int kDimmedRatio = 150;
constexpr int kFreePlaceGlow = 64;

// Asks the vehicle manager about floors 0 to FLOOR_MAX - 1 in turn. `statusOf` points to one of
// its member functions, and std::invoke applies it to the singleton, so the three public getters
// differ only in the pointer they pass.
TenantMap::RailInfo RailsByFloor(const auto& statusOf) {
  TenantMap::RailInfo rails;
  for (int floor = 0; floor < FLOOR_MAX; ++floor) {
    rails[floor] = std::invoke(statusOf, VehicleManager::GetInstance(), floor);
  }
  return rails;
}

// The rail tables are read once, when the painter is made, so a painter serves one drawing pass
// and is then dropped; one kept longer would go on showing old rail states. Its night shade lives
// as long as the painter does.
class RailPainter {
 public:
  explicit RailPainter(Graphics& g) : g_(g), shade_(g, Viewer().SkyAlpha()) {}

  void DrawBlock(int floor, Pixel at) const {
    VehicleManager& vehicles = VehicleManager::GetInstance();
    vehicles.Draw_rail(g_, rails_[floor], at.x, at.y);
    vehicles.Draw_CableRail(g_, cables_[floor], at.x, at.y);
    vehicles.Draw_ShipRail(g_, channels_[floor], at.x, at.y);
  }

  // From beside the store's outermost block to as far as the camera can go. `step` is a block to
  // the left or to the right, and `distance` how far the edge of the view is.
  void DrawOutwards(int floor, int edgeX, int gridBottomY, int step, int distance) const {
    // Floor 0 ends at gridBottomY, so its top is one CELL_H higher. From OFF_GFLOOR upwards the
    // floors also move up by the height of the road band, which lies between them and the floors
    // below.
    const int y = gridBottomY - (floor + 1) * CELL_H - (floor >= OFF_GFLOOR ? ROAD_BAND_H : 0);
    // The distance is negative when the store's edge already lies beyond the view, hence std::abs;
    // blocks counted in excess are dropped by the view check below. Counting starts at 1 because
    // the outermost block itself belongs to DrawRailsInside.
    const int blocks = (std::abs(distance) + Camera::CURSOR_MOVE_X) / CELL_W;
    for (int i = 1; i <= blocks; ++i) {
      const int x = edgeX + i * step;
      if (Viewer().CheckViewAreaX(x, CELL_W)) DrawBlock(floor, {x, y});
    }
  }

 private:
  Graphics& g_;
  NightShade shade_;
  TenantMap::RailInfo rails_ = TenantMap::GetRailInfo();
  TenantMap::RailInfo cables_ = TenantMap::GetCableCarRailInfo();
  TenantMap::RailInfo channels_ = TenantMap::GetShipRailInfo();
};

// Needs the flags that SetFlgInDisplay sets for this frame. Those allow a wide margin for large
// models, so a second check with the size of a single cell drops the rails that would not show.
void DrawRailsInside(Graphics& g, const TenantMap& map) {
  const RailPainter painter(g);
  for (const Tenant& cell : map.Cells()) {
    if (cell.flg_inDisplay &&
        Viewer().CheckViewArea(cell.disp_pos.x, cell.disp_pos.y, CELL_W, CELL_H)) {
      painter.DrawBlock(cell.floor, cell.disp_pos);
    }
  }
}

void DrawStoreFrame(Graphics& g, const TenantMap& map) {
  const CellArea area = TenantMap::GetSetSpaceAddress();
  const auto [x, y] = map.GetTenantDispPos(area.first, area.top);
  const int width = (area.last - area.first + 1) * CELL_W;
  // Measured from the bottom cell's position rather than as floors times CELL_H, so that a road
  // band between the floors is included.
  const int height = map.GetTenantDispPos(area.first, area.bottom).y + CELL_H - y;
  g.SetColor(Graphics::BLUE);
  SetLayer(g, LAYER_EFFECT);
  g.DrawRect(x, y, width, height);
  // With x = 10 and width = 100, the first frame runs from 10 to 110 and this one from 9 to 110:
  // the right and bottom edges coincide, and the left and top edges gain a second line.
  g.DrawRect(x - 1, y - 1, width + 1, height + 1);
}

void DrawBuiltCell(Graphics& g, Tenant& cell) {
  const auto [x, y] = cell.disp_pos;
  if (Viewer().State() == MainState::MAIN && cell.tenantData && cell.flg_outOfStock) {
    g.SetBlendMode(Graphics::BLEND_COLOR, kSoldOutTint);
  }
  // While a model is being placed over walkways, everything built except the walkways is dimmed,
  // which makes the usable cells stand out.
  const bool isInTheWay = IsPlacingOverWalkways() && InHand().buildId >= 0 &&
                          cell.chip_tenantId != ChipModelData::ID_BUILDING_ROUTE;
  if (isInTheWay) g.SetRenderMode(Graphics::OP_REPL, kDimmedRatio, 0);
  cell.Draw(g, x, y);
  // Both modes go back to normal before the build marks are drawn; otherwise the marks, and the
  // cells after this one, would take on the dimming or the tint.
  g.SetRenderMode();
  g.SetBlendMode(Graphics::BLEND_NONE, 0);
  cell.Draw_buildRect(g, x, y);
}

void DrawEmptyCell(Graphics& g, const Tenant& cell) {
  const auto [x, y] = cell.disp_pos;
  SetLayer(g, LAYER_BODY);
  if (cell.floor < OFF_GFLOOR) g.DrawImage(Res::GetImage(RESTENANT_IMG::DEPART_U), x, y);
  cell.Draw_buildRect(g, x, y);
  if (!IsPlacingModel() && Viewer().State() != MainState::EXPAND) return;
  // The two ratios add up to kOpaque. Push and pop put back whatever mode was set before, so the
  // glow does not leak into the next cell.
  g.PushRenderMode(Graphics::OP_ADD, kFreePlaceGlow, kOpaque - kFreePlaceGlow);
  g.FillRect(x, y, CELL_W, CELL_H, Graphics::WHITE);
  g.PopRenderMode();
}

}  // namespace

// A cell must lie in the store's opened area and also near the view. It is tested as a box four
// cells wide and three high, so an origin just outside the view still draws the part of its model
// that reaches in.
void TenantMap::SetFlgInDisplay() {
  const CellArea area = GetSetSpaceAddress();
  for (Tenant& cell : Cells()) {
    cell.flg_inDisplay =
        area.Contains(cell.house_number, cell.floor) &&
        Viewer().CheckViewArea(cell.disp_pos.x, cell.disp_pos.y, kViewMarginX, kViewMarginY);
  }
}

// The flags must be set before DrawRailsInside and the cell loop, which both read them. Rails come
// before the cells.
void TenantMap::Draw(Graphics& g) {
  Draw_backRail(g);
  SetFlgInDisplay();
  DrawRailsInside(g, *this);
  if (IsPlacingModel()) DrawStoreFrame(g, *this);
  for (Tenant& cell : Cells()) {
    if (!cell.flg_inDisplay) continue;
    if (cell.flg_exist) {
      DrawBuiltCell(g, cell);
    } else {
      DrawEmptyCell(g, cell);
    }
  }
}

void TenantMap::Draw_backRail(Graphics& g) {
  const RailPainter painter(g);
  const CellArea area = GetSetSpaceAddress();
  // The view begins at x = 0, so the left block's position is also its distance from the view's
  // edge and is passed below as both.
  const int leftX = GetTenantDispPos(area.first, OFF_GFLOOR).x;
  for (int floor = area.bottom; floor <= area.top; ++floor) {
    painter.DrawOutwards(floor, leftX, disp_departLB.y, -CELL_W, leftX);
  }
  const int rightX = GetTenantDispPos(area.last, OFF_GFLOOR).x;
  const int toRightEdge = Viewer().VisibleWidth() - (rightX + CELL_W);
  // To the right, rails are drawn on every floor of the grid, whereas to the left they keep to the
  // store's opened floors.
  for (int floor = 0; floor < FLOOR_MAX; ++floor) {
    painter.DrawOutwards(floor, rightX, disp_departRB.y, CELL_W, toRightEdge);
  }
}

// Reads the flags left by the latest SetFlgInDisplay, so it belongs after Draw in a frame.
void TenantMap::Draw_tenantActiveObj(Graphics& g) const {
  for (const Tenant& cell : Cells()) {
    if (cell.flg_exist && cell.flg_inDisplay)
      cell.Draw_activeObj(g, cell.disp_pos.x, cell.disp_pos.y);
  }
}

std::vector<Address> TenantMap::ServiceIconsInView() const {
  std::vector<Address> shops;
  for (const Tenant& cell : Cells()) {
    if (ShowsServiceIcon(cell)) shops.push_back({cell.house_number, cell.floor});
  }
  return shops;
}

// A shop whose icons are not showing keeps its count, so its effect waits instead of running out
// unseen. ShowsShopIcons has to pass only cells with tenantData, which is used here without a
// check.
void TenantMap::CountSaleEffectsShown() const {
  for (const Tenant& cell : Cells()) {
    if (!ShowsShopIcons(cell)) continue;
    int& framesLeft = cell.tenantData->sale_effect_cnt;
    if (framesLeft > 0) --framesLeft;
  }
}

TenantMap::RailInfo TenantMap::GetRailInfo() {
  return RailsByFloor(&VehicleManager::GetRailDrawStatus);
}

TenantMap::RailInfo TenantMap::GetCableCarRailInfo() {
  return RailsByFloor(&VehicleManager::GetCableRailDrawStatus);
}

TenantMap::RailInfo TenantMap::GetShipRailInfo() {
  return RailsByFloor(&VehicleManager::GetShipRailDrawStatus);
}

}  // namespace game
