#pragma once

#include <cstdlib>
#include <optional>
#include <ranges>
#include <vector>

#include "framework/base/vector3d.h"
#include "game/building/tenant.h"
#include "game/core/singleton.h"

namespace game {

// The building: a grid of cells that lives for the whole run. Map positions count pixels from block
// 0 with y upwards; display positions are a cell's top left corner with y downwards.
class TenantMap : public Singleton<TenantMap> {
 public:
  static constexpr int SIZE_W = CELL_W;
  static constexpr int SIZE_H = CELL_H;
  static constexpr int ROUTE_SIZE = 18;
  static constexpr int ROAD_HEIGHT = 40;
  static constexpr int FLOOR_OFFSET_Y = 16;
  static constexpr int TENANT_START_X = 0;
  static constexpr int BASE_POS_Y = 100;
  static constexpr int WALK_PATH_OUTSIDE_HEIGHT = 15;
  static constexpr int WALK_PATH_TENANT_HEIGHT = 6;
  static constexpr FixedArray<int, 3> ROOF_MID{Tenant::ROOF_MID_1, Tenant::ROOF_MID_2,
                                               Tenant::ROOF_MID_3};

  struct CellSize {
    int width = 0;
    int height = 0;
  };
  using RailInfo = FixedArray<int, FLOOR_MAX>;

  TenantMap();

  // The grid (tenant_map.cpp).
  void Reset();  // empties every cell, the store's list of shops and the route graph
  Tenant& At(int x, int y) { return tenant[y][x]; }
  Tenant& At(Address address) { return At(address.x, address.y); }
  auto Cells() { return tenant | std::views::join; }  // floor by floor, from the lowest
  auto Cells() const { return tenant | std::views::join; }
  bool IsBuilt(int x, int y) const;  // false outside the grid

  static CellArea GetSetSpaceAddress();
  static int GetSetSpaceTenantArea();
  static bool ChSetSpace(int x, int y);
  static bool ChSetSpace(const ChipModelData& model, int x, int y);
  static bool IsInTenantBound(int x, int y) { return ChSetSpace(x, y); }
  std::optional<Address> GetTenantOriginAddress(int x, int y) const;
  Tenant* getSelectedTenant(int x, int y);  // the origin of what stands there, or null
  Pixel GetTenantDispPos(int x, int y) const { return tenant[y][x].disp_pos; }
  CellSize GetTenantSize(int x, int y) const;
  static int GetDisAddress(int x1, int x2) { return std::abs(x1 - x2); }
  static int GetDisAddress(int x1, int y1, int x2, int y2) {
    return std::abs(x1 - x2) + std::abs(y1 - y2);
  }

  // A cell's position is its lower left corner. An address may be `ROAD_ADDRESS` or off the grid.
  static Vector3D GetTenantPosFromAddress(int x, int y);
  static Vector3D GetGlobalPosFromAdress(int x, int y);
  static Address GetAddressFromPos(const Vector3D& mapPos);
  static Address GetAddressFromGlobal(const Vector3D& globalPos);
  Address GetAddressFromScreen(int displayX, int displayY) const;
  static int GetFloorBaseYFromAddress(int x, int y);

  void UpdateDispPos();
  void Update();
  void Update_efEquipBonus();
  void NoteEquipBonusShown() { equipBonusShown_ = true; }  // a cell has started its bonus effect

  // Building and demolition (tenant_map_build.cpp).
  void SetupTenant(ChipModelData& model, int x, int y);
  void SetupTenant();  // every origin of a new game's layout, and the store's list of shops
  void Build_route(ChipModelData& model, int startX, int startY, int endX, int endY);
  void ConnectElevatorShafts(int x);  // joins the shafts of a column that touch each other
  int GetDestructModeTenant(int x, int y, bool explain);
  static int GetDestructModeStep() { return Tenant::DESTRUCT_MODE_STEP_ONLY; }
  bool ChConnectGround(int removedX, int removedY);
  void ChMoveGround();
  // Whether customers could walk to a model put with its lower left cell at the origin, as the
  // store stands since the last `ChMoveGround`: the test that its no-entry sign would answer.
  bool WouldBeReachedOnFoot(Address origin, int width);
  void SetUnderExplain(int popupId, const String& arg = "");
  void ResetUnderExplain();
  bool ChFinishUnderExplain();

  // A new game's store (tenant_map_new_game.cpp).
  void SetInitDepartTenant();
  void SetInitDepartEntrance();

  // Roof and walls (tenant_map_outline.cpp).
  void SetDepartParts();

  // Drawing (tenant_map_draw.cpp).
  void Draw(Graphics& g);
  void Draw_backRail(Graphics& g);
  void Draw_tenantActiveObj(Graphics& g) const;
  void SetFlgInDisplay();
  // The shops whose service icon the next draw of the moving parts shows, found without drawing.
  std::vector<Address> ServiceIconsInView() const;
  // A shop's opening effect plays for a count of the frames that showed its icons.
  void CountSaleEffectsShown() const;
  static RailInfo GetRailInfo();
  static RailInfo GetCableCarRailInfo();
  static RailInfo GetShipRailInfo();

  // The save block (tenant_map_save.cpp). Reading starts with `Reset`.
  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

  FixedArray<FixedArray<Tenant, BLOCK_MAX>, FLOOR_MAX> tenant;  // [floor][block]
  String underExplain_str;
  int underExplain_cnt = 0;
  Vector3D depart_leftBottom;  // the grid's lower corners, in global units
  Vector3D depart_rightBottom;
  Pixel disp_departLB;
  Pixel disp_departRB;

 private:
  void ClearCells();

  bool equipBonusShown_ = false;  // some cell may show its bonus effect: else the pass is skipped
};

}  // namespace game
