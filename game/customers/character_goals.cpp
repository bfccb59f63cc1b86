// The places inside a shop or a stop to which a character is sent.

#include "framework/media/image.h"
#include "framework/media/seb.h"
#include "game/core/res.h"
#include "game/customers/character_kit.h"
#include "res/chara.h"

namespace game {

using namespace character_kit;

namespace {

// In global units from the cell's corner.
struct Spot {
  float across = 0;
  float depth = 0;
};

constexpr int kNoPoint = -1;
constexpr float kQueueGap = kBlock / 10;  // between the register and the next in turn
constexpr float kBench = 0.75f * kBlock;

// In percent of the width.
constexpr int kMiddle = 50;
constexpr int kGents = 20;
constexpr int kLadies = 80;
constexpr int kBattingRegister = 30;
constexpr int kPoolLadderOffset = 5;
constexpr int kPoolsideOffset = 20;
constexpr int kSkiCounter = 60;
constexpr int kSkiLift = 93;

// In pixels.
constexpr int kBoothDepth = 5;
constexpr int kPortalExit = 47;
constexpr int kPortalRampFoot = 55;
constexpr int kShipExit = 133;
constexpr int kShipRampFoot = 125;

int UsePoint(const Tenant& cell, int index) {
  const Array<int>& points = cell.Model().move_point_;
  return points.HasIndex(index) ? points[index] : kNoPoint;
}

// Where the model lists no point, the points are spread evenly along a row.
float RandomStand(const Tenant& cell) {
  const int size = WidthOf(cell) - 1;
  const int count = TenantData::NUM_USEPOINT[size];
  const int pick = Util::Random(count);
  if (UsePoint(cell, pick) != kNoPoint) return Across(cell, UsePoint(cell, pick));
  return Ramp(pick, 0, count - 1, Across(cell, TenantData::USEPOINT_LINE_LEFT[size]),
              Across(cell, TenantData::USEPOINT_LINE_RIGHT[size]));
}

// Notes in the customer which use place it holds. It holds none in a shop that was built around it.
void FindUsePlace(Character& customer, const Tenant& cell) {
  const int place = Util::Search(ShopOf(cell).userSpace, customer.id, 0);
  customer.useSpace_id = place < CountUsePoints(cell.Model()) ? place : 0;
}

float OwnPlace(Character& customer, const Tenant& cell, int offset = 0) {
  FindUsePlace(customer, cell);
  const int point = UsePoint(cell, customer.useSpace_id);
  return Across(cell, point == kNoPoint ? kMiddle : point + offset);
}

Spot UsableSpot(Character& customer, const Tenant& cell) {
  const float own = OwnPlace(customer, cell);
  const bool seated = cell.Model().proc_id_ == TenantData::TENANT_USESPACE_REFRESH;
  return {CountUsePoints(cell.Model()) > 0 ? own : RandomStand(cell),
          seated ? Camera::MAP_GLOBAL_Z_SEAT : Camera::MAP_GLOBAL_Z_REGISTER};
}

float Register(const Tenant& cell) { return Across(cell, Tenant::eva_entrance[WidthOf(cell) - 1]); }

// Where the animation of the run leaves the skier.
float EndOfSkiRun() {
  constexpr int kSkisLayer = 1;
  const Seb& run = Deref(Res::GetSeb(RESCHARA_SEB::CH_SKI));
  const int left = run.GetSprite(run.GetMaxFrame() - 1, kSkisLayer).X();
  return Camera::G_RATE_W * (left + Deref(Res::GetImage(RESCHARA_IMG::CHARA_SKI)).GetWidth() / 2);
}

float BoothDepth(const Tenant& cell) {
  const int model = cell.Model().id_;
  const bool deep =
      model == ChipModelData::ID_BUILDING_BATTING || model == ChipModelData::ID_BUILDING_HOTEL;
  return deep ? Camera::MAP_GLOBAL_Z_INSIDE : kBoothDepth * Camera::G_RATE_H;
}

std::optional<Spot> FindSpot(int goal, Character& customer, const Tenant& cell) {
  switch (goal) {
    case TenantData::GOALPOS_TENANTUSE_BUYITEM:
      return Spot{RandomStand(cell), Camera::MAP_GLOBAL_Z_ITEM_STAND};
    case TenantData::GOALPOS_TENANTUSE_PRIREGI:
      return Spot{Register(cell) + kQueueGap, Camera::MAP_GLOBAL_Z_REGISTER};
    case TenantData::GOALPOS_TENANTUSE_REGI:
      return Spot{Register(cell), Camera::MAP_GLOBAL_Z_REGISTER};
    case TenantData::GOALPOS_TENANTUSE_BATTING_REGI:
      return Spot{Across(cell, kBattingRegister) + kQueueGap, Camera::MAP_GLOBAL_Z_REGISTER};
    case TenantData::GOALPOS_TENANTUSE_DINNER:
      return Spot{OwnPlace(customer, cell), Camera::MAP_GLOBAL_Z_SEAT};
    case TenantData::GOALPOS_TENANTUSE_TOILET:
      return Spot{Across(cell, kMiddle), Camera::MAP_GLOBAL_Z_REGISTER};
    case TenantData::GOALPOS_TENANTUSE_TOILET_MAIN:
      return Spot{Across(cell, customer.Kind().gender_ == CustomerData::MALE ? kGents : kLadies),
                  Camera::MAP_GLOBAL_Z_SEAT};
    case TenantData::GOALPOS_TENANTUSE_REST:
      return Spot{kBench, Camera::MAP_GLOBAL_Z_REGISTER};
    case TenantData::GOALPOS_TENANTUSE_USABLE_POS:
      return UsableSpot(customer, cell);

    case TenantData::GOALPOS_TENANTUSE_POOL_STAIR:
      return Spot{OwnPlace(customer, cell, kPoolLadderOffset), Camera::MAP_GLOBAL_Z_IN_TENANT_MAX};
    case TenantData::GOALPOS_TENANTUSE_POOL_STAY:
      return Spot{Across(cell, UsePoint(cell, 0) + kPoolsideOffset),
                  Camera::MAP_GLOBAL_Z_IN_TENANT_MAX};
    case TenantData::GOALPOS_TENANTUSE_POOL_FLOOR:
      return Spot{Across(cell, UsePoint(cell, 0)), Camera::MAP_GLOBAL_Z_REGISTER};
    case TenantData::GOALPOS_TENANTUSE_SKI_PREPARE:
      return Spot{Across(cell, kSkiCounter), Camera::MAP_GLOBAL_Z_INSIDE};
    case TenantData::GOALPOS_TENANTUSE_SKI_IN:
      FindUsePlace(customer, cell);
      return Spot{Across(cell, kSkiLift), Camera::MAP_GLOBAL_Z_SKI};
    case TenantData::GOALPOS_TENANTUSE_SKI_OUT:
      return Spot{EndOfSkiRun(), Camera::MAP_GLOBAL_Z_SKI};

    case TenantData::GOALPOS_PORTAL_OUT:
      return Spot{kPortalExit * Camera::G_RATE_W, Camera::MAP_GLOBAL_Z_IN_TENANT_MAX};
    case TenantData::GOALPOS_PORTAL_DOWN:
      return Spot{kPortalRampFoot * Camera::G_RATE_W, Camera::MAP_GLOBAL_Z_REGISTER};
    case TenantData::GOALPOS_SHIP_OUT:
      return Spot{kShipExit * Camera::G_RATE_W, Camera::MAP_GLOBAL_Z_SHIP};
    case TenantData::GOALPOS_SHIP_DOWN:
      return Spot{kShipRampFoot * Camera::G_RATE_W, Camera::MAP_GLOBAL_Z_DIS};
    default:
      return std::nullopt;
  }
}

}  // namespace

void Character::SetGoalPos(int goalPos_id, Address cell) {
  const Tenant& tenant = CellAt(cell);
  if (goalPos_id == TenantData::GOALPOS_TENANTUSE_GET_IN) {
    g_pos.z_ += BoothDepth(tenant);
  } else if (goalPos_id == TenantData::GOALPOS_TENANTUSE_GET_OUT) {
    g_pos.z_ -= BoothDepth(tenant);
  } else if (const std::optional<Spot> spot = FindSpot(goalPos_id, *this, tenant)) {
    const Vector3D point = PointIn(cell, spot->across, spot->depth);
    g_pos.x_ = point.x_;
    g_pos.z_ = point.z_;
  }
}

}  // namespace game
