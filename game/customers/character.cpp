// A character's appearance and its tick.

#include <limits>

#include "game/customers/character_kit.h"

namespace game {

using namespace character_kit;

namespace {

// Where people set out: blocks from the entrance, and pixels in front of the building.
constexpr int kNearestStart = 5;
constexpr int kStartSpread = 6;
constexpr int kInnermostLane = 17;
constexpr int kOutermostLane = kInnermostLane + kStreetLanes;

// The strips of the map in which people cover each other by their depth.
constexpr int kPavementBack = 95;
constexpr int kPavementFront = kPavementBack - kStreetLanes;
constexpr int kPavementLayers = 9;
constexpr int kWalkwayDepth = TenantMap::WALK_PATH_TENANT_HEIGHT;
constexpr int kWalkwayLayers = 8;

int WalkwayBack(int floor) {
  constexpr int kOnGroundFloor = 128;
  constexpr int kOnFirstBasement = 6;
  if (floor >= OFF_GFLOOR) return kOnGroundFloor + (floor - OFF_GFLOOR) * CELL_H;
  return kOnFirstBasement + (floor - (OFF_GFLOOR - 1)) * CELL_H;
}

}  // namespace

StoreHour StoreHour::Now() {
  return {.monthBegins = Calendar().isUpdateMonth(),
          .linesClosed = PlayerData::ChLineReturnHour(),
          .closed = PlayerData::ChReturnHour()};
}

Character::Character(const StartRecord& data, bool controllable)
    : flg_exist(true),
      isPlayer(controllable),
      id(data[TOWN_HUM_LIST_INDEX]),
      c_data_id(data[TOWN_HUM_LIST_ID]),
      c_data(&Data::customerData()[c_data_id]),
      name_(c_data->baseName_),
      v(data[TOWN_HUM_LIST_VX], data[TOWN_HUM_LIST_VY], 0),
      screen_pos(data[TOWN_HUM_LIST_X], data[TOWN_HUM_LIST_Y], 0),
      seb_id(data[TOWN_HUM_LIST_SEB]) {
  c_data->regular_info = CustomerData::CUSTOMER_ID_PLAYER;
  address = TenantMap::GetAddressFromPos(screen_pos);
  pos = Camera::ConvertScreenToGlobal(screen_pos);
  Face(data[TOWN_HUM_LIST_DIR] == 0);
}

bool Character::IsClerk() const { return Kind().regular_info == CustomerData::CUSTOMER_ID_CLERK; }

int Character::AdBonus(int bonus) const { return Store().customerAdverBonus[c_data_id][bonus]; }

void Character::SetBaseData() {
  InitPosData();
  img_id = Kind().id_;
  flg_exist = true;
  flg_inDepart = false;
  flg_move = Kind().num_comeDepart == 0 ? FLG_FIRST_TIME : 0;
  flg_anime = 0;
  flg_effect = 0;
  flg_fukidashi = 0;
  frame_ = 0;
  alpha = 0;
  heart_getNum = 0;
  heart_overLine = false;
  useStep_count.Fill(0);
  // The slot's last occupant may have been removed with goods in hand, which keeps a shop open.
  inTenant_buyIndex = 0;

  route_data.Clear();
  ClearScript();
  tuseHNum_l.Clear();
  hashigo_cnt = 0;
  hashigo_useCommonFlor = 0;
  hashigo_rate = Kind().hashigo_rate_;
  if (!IsClerk()) {
    hashigo_rate = hashigo_rate * CharacterManager::HASHIGO_RATE[Kind().regular_info] / 100;
  }
  hashigo_rate = hashigo_rate * (AdBonus(AdData::BONUS_HASHIGO_RATE) + 100) / 100;
}

void Character::InitPosData() {
  const Vector<Tenant*> entrances = People().GetEntrancesTenant();
  if (entrances.IsEmpty()) return;
  const Tenant& entrance = *entrances[Util::Random(entrances.Size())];

  mpoint_index = 0;
  entrance_direct = Util::Random(2);
  const int side = entrance_direct == 1 ? 1 : -1;
  const int blocks = Util::Random(kStartSpread) + kNearestStart;
  const int lane = std::max(AppData::Random(kOutermostLane + 1), kInnermostLane);
  pos = PointIn(AddressOf(entrance), kBlock * blocks * side, -(lane * Camera::G_RATE_H));
  Locate();
  goal_address = {entrance.body_x[Tenant::ID_TENANT], entrance.body_y[Tenant::ID_TENANT]};
}

void Character::Vanish() {
  Kind().Depart_out();
  flg_exist = false;
  flg_inDepart = false;
}

void Character::Update(const StoreHour& hour) {
  hour_ = hour;
  frame_ = (frame_ + 1) % std::numeric_limits<int>::max();
  Locate();
  if (hour.monthBegins) RemoveStraggler();
  EndThoughts();

  // The handlers set these anew for as long as they apply.
  flg_disp = true;
  flg_anime &= ~ANIME_WALK;
  flg_move &= ~(FLG_ELEVATOR_HIDE_BACK | FLG_ESCALATOR_USE | FLG_STAIR_USE);
  old_pos = pos;

  if (!isPlayer) Script();
  SetChReturnHour();
  Update_getHappyPoint();
  Update_getHeartPoint();
  Update_getDPointPoint();
  Update_getQualityPoint();
  Update_fukidashi();

  UpdateFacing();
  screen_pos = PlaceOf(pos).screen;
  UpdateLayerDepth();
  UpdateItemIcons();
  if (hour.monthBegins && IsClerk()) StartClerksMonth();
}

// Most people carry no icon of what they bought, and then have nothing to look at.
void Character::UpdateItemIcons() {
  if (!ef_tenantItemShown) return;
  ef_tenantItemShown = false;
  for (EffectObj& icon : ef_tenantItem) {
    icon.Update();
    if (icon.flg_exist) ef_tenantItemShown = true;
  }
}

// A small heart or an idea bulb that was shown as the customer stood at the end of an animation, or
// walked, goes. This looks at the state of the last tick, the one that was shown.
void Character::EndThoughts() {
  constexpr int kThoughts = FLG_EFF_SHOWMINIHEART | FLG_EFF_SHOWIDEA;
  if (cnt_anime == 0 || (flg_anime & ANIME_WALK)) flg_effect &= ~kThoughts;
}

void Character::RemoveStraggler() {
  if (isNowOnRoad() || (flg_move & FLG_USE_VEHICLE) || clerk_id != -1) return;
  Trace("Still in depart ");
  flg_exist = false;
  flg_move &= ~(FLG_ELEVATOR_IN | FLG_ELEVATOR_OUT_CLO | FLG_ELEVATOR_OUT_GO);
}

void Character::UpdateFacing() {
  if (pos.x_ == old_pos.x_) return;
  Face(pos.x_ > old_pos.x_);
  if (!(flg_move & (FLG_ESCALATOR_USE | FLG_USE_VEHICLE))) flg_anime |= ANIME_WALK;
}

void Character::UpdateLayerDepth() {
  const float y = screen_pos.y_;
  if (!flg_inDepart) {
    if (!isNowOnRoad() || y < kPavementFront || y > kPavementBack) return;
    layerDepth = ToInt(LAYER_ON_ROAD + (kPavementBack - y) * kPavementLayers / kStreetLanes);
    return;
  }

  constexpr int kBetweenFloors = FLG_STAIR_USE | FLG_ESCALATOR_USE | FLG_ELEVATOR_HIDE_BACK;
  if ((flg_move & kBetweenFloors) == kBetweenFloors) return;
  const int back = WalkwayBack(address.y);
  const int row = ToInt(y);
  if (row < back - kWalkwayDepth || row > back) return;
  const int layer = ToInt(LAYER_DEFAULT + (back - y) * kWalkwayLayers / kWalkwayDepth);
  layerDepth = std::clamp(layer, LAYER_DEFAULT, LAYER_DEFAULT + kWalkwayLayers);
}

}  // namespace game
