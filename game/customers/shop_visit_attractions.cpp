// Attractions: the customer pays first, and then disappears into a booth or a ride.

#include "game/building/cell_painting.h"
#include "game/customers/character_kit.h"
#include "game/customers/shop_visit.h"
#include "game/store/store_viewer.h"
#include "res/chara.h"

namespace game {

using namespace character_kit;

namespace {

// The steps, of which all attractions share the first two. Saves hold these numbers.
enum : int { TO_COUNTER, PAYING, PAID };
// The steps of each attraction start at PAID, the value that PaysForTicket leaves in step_, so a
// finished payment leads straight into the first of them.
struct Booth {
  enum : int { OPENING = PAID, ENTERING, CLOSING, INSIDE, REOPENING, EXITING, CLOSING_BEHIND };
};
struct Pool {
  enum : int { TO_LADDER = PAID, WATCHING, BACK_TO_LADDER, CLIMBING_DOWN };
};
struct Ski {
  enum : int { CHANGING = PAID, TO_LIFT, SKIING, RETURNING };
};
struct Kart {
  enum : int { TO_KART = PAID, DRIVING };
};

constexpr int kLayerOnRide = LAYER_CLERK;
constexpr int kLayerBeforeDoor = LAYER_USETENANT_DOOR + 1;
constexpr int kDoorStaysOpen = 10;  // ticks after the customer has passed
constexpr int kRideDelay = 15;
constexpr int kSplashSlot = 1;
constexpr int kSplashAnimation = 7;

int FrameCount(int characterAnimation) {
  return CellPainting::FrameCount(App().resChara(), characterAnimation);
}

int LayerInsideBooth(const ChipModelData& model) {
  const bool behindWall = model.id_ == ChipModelData::ID_BUILDING_BATTING ||
                          model.id_ == ChipModelData::ID_BUILDING_HOTEL;
  return behindWall ? LAYER_BACKGROUND : LAYER_STAY;
}

}  // namespace

bool ShopVisit::Move_tenantUse_payFirst() {
  if (step_ != PAYING) cell_.flg_use_tenant = false;
  const int door = customer_.useSpace_id;
  switch (step_) {
    case TO_COUNTER:
      return BuyTicket();
    case PAYING:
      // PaysForTicket has already set the step to PAID, which is OPENING here, so just the goal is
      // left to choose.
      if (PaysForTicket(false)) SetGoal(TenantData::GOALPOS_TENANTUSE_USABLE_POS);
      return false;
    case Booth::OPENING:
      if (!OpensDoor()) return false;
      SetGoal(TenantData::GOALPOS_TENANTUSE_GET_IN);
      step_ = Booth::ENTERING;
      return false;
    case Booth::ENTERING:
      customer_.flg_anime |= ANIME_WALK;
      if (!customer_.MoveToGoalPos()) return false;
      customer_.layerDepth = LayerInsideBooth(Model());
      Begin(Booth::CLOSING);
      return false;
    case Booth::CLOSING:
      if (ClosesDoor()) Begin(Booth::INSIDE);
      return false;
    case Booth::INSIDE:
      customer_.flg_disp = false;
      if (++ticks_ < TenantData::MAXTIME_STAY) return false;
      // The closing animation is switched off before OpensDoor starts the opening one for the way
      // out.
      cell_.door_close_anim[door] = false;
      Begin(Booth::REOPENING);
      return false;
    case Booth::REOPENING:
      if (!OpensDoor()) return false;
      SetGoal(TenantData::GOALPOS_TENANTUSE_GET_OUT);
      step_ = Booth::EXITING;
      return false;
    case Booth::EXITING:
      customer_.flg_anime |= ANIME_WALK;
      customer_.layerDepth = kLayerBeforeDoor;
      if (customer_.MoveToGoalPos()) Begin(Booth::CLOSING_BEHIND);
      return false;
    // This is CLOSING_BEHIND. The door's animation and frame are reset for the next customer who
    // gets this place.
    default:
      if (!ClosesDoor()) return false;
      cell_.door_close_anim[door] = false;
      cell_.door_frame[door] = 0;
      ticks_ = 0;
      return LeaveAttraction();
  }
}

// Walks up to the booth and counts a tick of its door. True when it is open.
bool ShopVisit::OpensDoor() {
  if (!customer_.MoveToGoalPos()) return false;
  // The O2 capsule announces a change of the building once per opening. FLG_INOUT remembers that,
  // and ClosesDoor clears it and announces the change back.
  if (Model().id_ == ChipModelData::ID_BUILDING_O2CAPSULE &&
      FirstTime(Shop().flag_, TenantData::FLG_INOUT)) {
    Tell::BuildingChanged();
  }
  cell_.door_open_anim[customer_.useSpace_id] = true;
  // Ticks count from the arrival at the door, since the walk returns early above.
  return ++ticks_ >= TenantData::MAXTIME_OPEN_CLOSE_DOOR;
}

bool ShopVisit::ClosesDoor() {
  // The callers reset ticks_ through Begin, so the count starts once the customer has passed. The
  // door stays open for ticks 1 to 10 and closes from tick 11. The limit below includes those ten
  // ticks.
  if (++ticks_ > kDoorStaysOpen) {
    cell_.door_open_anim[customer_.useSpace_id] = false;
    cell_.door_close_anim[customer_.useSpace_id] = true;
  }
  if (ticks_ < TenantData::MAXTIME_OPEN_CLOSE_DOOR) return false;
  if (Shop().Check(TenantData::FLG_INOUT)) {
    Shop().flag_ &= ~TenantData::FLG_INOUT;
    Tell::BuildingChanged();
  }
  return true;
}

bool ShopVisit::Move_tenantUse_pool() {
  if (step_ == TO_COUNTER) {
    const bool gaveUp = BuyTicket();
    // BuyTicket returns false both during the walk and after the order, so the step has to tell
    // the two apart.
    if (step_ == PAYING) EarnHobbyPoints();
    return gaveUp;
  }
  if (step_ == PAYING) {
    if (PaysForTicket(true)) SetGoal(TenantData::GOALPOS_TENANTUSE_POOL_STAIR);
    return false;
  }

  if (step_ == Pool::WATCHING) {
    customer_.layerDepth = kLayerOnRide;
    // The ride draws the dive with the customer's own picture, so the body stays out of sight.
    if (IsRiding()) customer_.flg_disp = false;
  }
  // The remaining steps share this walk: each one runs on reaching the goal that the one before
  // has set.
  if (!customer_.MoveToGoalPos()) return false;
  switch (step_) {
    case Pool::TO_LADDER:
      Begin(Pool::WATCHING);
      SetGoal(TenantData::GOALPOS_TENANTUSE_POOL_STAY);
      StartRide(RESCHARA_SEB::CH_POOL, kRideDelay);
      // The splash belongs to nobody and waits for the delay and the whole dive: if the dive has
      // 40 frames, the wait is 40 + 15 = 55.
      cell_.Regist_charaAnim(kSplashSlot, kNobody, kSplashAnimation,
                             FrameCount(RESCHARA_SEB::CH_POOL) + kRideDelay);
      return false;
    case Pool::WATCHING:
      // Waiting for the splash covers the dive too, since the splash starts when the dive ends.
      if (cell_.flg_anim[kSplashSlot]) return false;
      Begin(Pool::BACK_TO_LADDER);
      SetGoal(TenantData::GOALPOS_TENANTUSE_POOL_STAIR);
      return false;
    case Pool::BACK_TO_LADDER:
      Begin(Pool::CLIMBING_DOWN);
      SetGoal(TenantData::GOALPOS_TENANTUSE_POOL_FLOOR);
      return false;
    default:
      return LeaveAttraction();
  }
}

bool ShopVisit::Move_tenantUse_ski() {
  switch (step_) {
    case TO_COUNTER:
      return BuyTicket();
    case PAYING:
      if (!PaysForTicket(true)) return false;
      customer_.flg_anime |= ANIME_ROTATE;
      SetGoal(TenantData::GOALPOS_TENANTUSE_SKI_PREPARE);
      return false;
    case Ski::CHANGING:
      // No walk is needed here: AdmissionOfModel already sends the skier to SKI_PREPARE to buy the
      // ticket, so the animation plays where the payment was made.
      if (!Plays(ANIME_ROTATE, FrameCount(RESCHARA_SEB::CH_ROTATE_UP))) return false;
      customer_.flg_anime |= ANIME_SKI | ANIME_DIRECT;
      step_ = Ski::TO_LIFT;
      SetGoal(TenantData::GOALPOS_TENANTUSE_SKI_IN);
      return false;
    case Ski::TO_LIFT:
      customer_.layerDepth = kLayerOnRide;
      if (!customer_.MoveToGoalPos()) return false;
      Begin(Ski::SKIING);
      customer_.flg_disp = false;
      customer_.flg_anime &= ~ANIME_SKI;
      SetGoal(TenantData::GOALPOS_TENANTUSE_SKI_OUT);
      StartRide(RESCHARA_SEB::CH_SKI, kRideDelay);
      return false;
    case Ski::SKIING:
      // The hidden customer travels to the exit while the shop plays the ride. MoveToGoalPos
      // stands first in the test so that it runs on every tick; behind IsRiding it would not start
      // until the ride was over.
      if (customer_.MoveToGoalPos() && !IsRiding()) {
        customer_.flg_anime |= ANIME_WALK;
        step_ = Ski::RETURNING;
      } else {
        customer_.flg_disp = false;
      }
      return false;
    default:
      return customer_.MoveToGoalPos() && LeaveAttraction();
  }
}

// The steps are plain tests and not a switch, so one tick can run through several. The ride is
// started and asked about in the same tick, so Regist_charaAnim has to raise flg_anim at once, or
// the customer would leave without driving.
bool ShopVisit::Move_tenantUse_gokart() {
  if (step_ == TO_COUNTER) return BuyTicket();
  if (step_ == PAYING) {
    if (!PaysForTicket(false)) return false;
    SetGoal(TenantData::GOALPOS_TENANTUSE_USABLE_POS);
  }
  if (step_ == Kart::TO_KART) {
    if (!customer_.MoveToGoalPos()) return false;
    step_ = Kart::DRIVING;
    const bool leftKart = customer_.useSpace_id == 0;
    StartRide(leftKart ? RESCHARA_SEB::CH_GOKART_LEFT : RESCHARA_SEB::CH_GOKART_RIGHT, 0);
  }
  if (!IsRiding()) return LeaveAttraction();
  customer_.flg_disp = false;
  return false;
}

// Walks to the counter and orders.
bool ShopVisit::BuyTicket() {
  if (!customer_.MoveToGoalPos()) return false;
  // A shop that was replaced during the walk is turned down here, before any goods are chosen.
  if (!IsChosenShop()) return GiveUp();
  GetBuyItem_inTenant();
  ShowRegisterIcon();
  step_ = PAYING;
  customer_.SetFukidashiFromUsingTenant(cell_);
  // The result is false even after a successful order, because the same command goes on with the
  // payment.
  return false;
}

// Counts a tick of paying. True when the money has changed hands.
bool ShopVisit::PaysForTicket(bool popUpOverCustomer) {
  customer_.flg_anime |= ANIME_USEREGI;
  customer_.Face(false);
  if (!Pays(TenantData::MAXTIME_GETITEM, popUpOverCustomer)) return false;
  // Leaving the paying step here means that the money below is taken once per ticket.
  step_ = PAID;
  Proc_GetMoney();
  EarnHobbyPoints();
  return true;
}

// The shop plays the ride with the customer's picture.
void ShopVisit::StartRide(int sebId, int wait) {
  // The slot is the customer's place, and IsRiding reads the same slot, so useSpace_id must not
  // change during a ride.
  cell_.Regist_charaAnim(customer_.useSpace_id, customer_.c_data_id, sebId, wait);
}

bool ShopVisit::IsRiding() const { return cell_.flg_anim[customer_.useSpace_id]; }

bool ShopVisit::LeaveAttraction() {
  // The place is freed by the customer's id before the visit is settled, so the next in line can
  // be let in.
  Proc_goUseSpace();
  return SettleAndLeave();
}

}  // namespace game
