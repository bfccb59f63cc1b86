// Using a shop, a restaurant or a facility: walk to the place, use it for one or more rounds, pay.

#include "game/customers/character_kit.h"
#include "game/customers/shop_visit.h"

namespace game {

using namespace character_kit;

namespace {

// The steps. Saves hold these numbers.
enum : int { TO_PLACE, USING, TO_REGISTER, PAYING_AT_SEAT };
// These two share the number of TO_REGISTER. Each use reads step_ in its own way, so the number
// means something only together with the command that is running.
constexpr int PAYING_AT_COUNTER = TO_REGISTER;
constexpr int LEAVING_CUBICLE = TO_REGISTER;
// The steps of Move_tenantUseRegi, which is a command of its own and counts from 0 again.
enum : int { STEPPING_UP, PAYING };

constexpr int kLayerSeated = LAYER_USETENANT;
constexpr int kLayerAtShelf = LAYER_USETENANT_BUY;

// With seats on both sides, even places face right and odd ones left: place 3 faces left. A model
// without a seat direction leaves the customer as they stand.
void FaceTable(Character& customer, const ChipModelData& model) {
  if (model.seat_direct_ == ChipModelData::SEAT_DIRECT_BOTH) {
    customer.Face(customer.useSpace_id % 2 == 0);
  } else if (model.seat_direct_ != ChipModelData::SEAT_DIRECT_NONE) {
    customer.Face(model.seat_direct_ == ChipModelData::SEAT_DIRECT_RIGHT_ONLY);
  }
}

bool BringsTheBill(const ChipModelData& model) {
  return model.id_ == ChipModelData::ID_BUILDING_BAR ||
         model.id_ == ChipModelData::ID_BUILDING_STEAKHOUSE;
}

}  // namespace

// Goods over a counter, paid on the spot.
bool ShopVisit::Move_tenantUse_direct() {
  switch (step_) {
    case TO_PLACE:
      if (!customer_.MoveToGoalPos()) return false;
      customer_.layerDepth = kLayerAtShelf;
      // Asked on each arrival, thus before every round and not just the first.
      return IsChosenShop() ? StartUsing() : GiveUp();
    case USING:
      ShowUseEffects();
      // The cell counts as in use for as long as the reaching animation plays, and is released on
      // the tick it ends.
      cell_.flg_use_tenant = !Plays(ANIME_GETITEM, TenantData::MAXTIME_GETITEM);
      if (cell_.flg_use_tenant) return false;
      customer_.flg_move |= FLG_SHOPPING_CAGO;
      customer_.SetFukidashiFromUsingTenant(cell_);
      if (WantsAnotherRound()) {
        step_ = TO_PLACE;
        SetGoal(TenantData::GOALPOS_TENANTUSE_BUYITEM);
      } else {
        step_ = PAYING_AT_COUNTER;
        // Called once, after the last round. Customers with rounds left go back to TO_PLACE and
        // skip it.
        Proc_goUseSpace();
      }
      return false;
    default:
      // Paid where the customer stands, without the queue. Nothing is booked until the last tick
      // of Pays.
      if (!Pays(TenantData::MAXTIME_GETITEMDIRECT, false)) return false;
      customer_.layerDepth = LAYER_DEFAULT;
      return SettleAndLeave();
  }
}

// From shelf to shelf with a basket.
bool ShopVisit::Move_tenantUse_buyItem() {
  // Set anew on every tick. The USING step takes it off again while the customer reaches, so the
  // basket is back on the tick the animation ends.
  customer_.flg_move |= FLG_SHOPPING_CAGO;
  switch (step_) {
    case TO_PLACE:
      if (!customer_.MoveToGoalPos()) return false;
      customer_.layerDepth = kLayerAtShelf;
      return StartUsing();
    case USING:
      ShowIdea();
      if (Plays(ANIME_GETITEM, TenantData::MAXTIME_GETITEM)) {
        EndRound(TenantData::GOALPOS_TENANTUSE_BUYITEM);
      } else {
        customer_.flg_move &= ~FLG_SHOPPING_CAGO;  // put down, to reach for the goods
      }
      return false;
    default:
      return QueueForRegister();
  }
}

bool ShopVisit::Move_tenantUse_dinner() {
  switch (step_) {
    case TO_PLACE: {
      if (!customer_.MoveToGoalPos()) return false;
      customer_.layerDepth = kLayerSeated;
      const bool left = StartUsing();
      // StartUsing moves on to USING only if goods were had. Otherwise the customer is already on
      // the way elsewhere, and the seat must not be marked as taken.
      if (step_ == USING) cell_.flg_use_tenant = true;
      return left;
    }
    case USING:
      ShowIdea();
      if (!SitsFor(ANIME_TEATIME)) return false;
      // Meals have a single round, since WantsAnotherRound is not asked here. The model decides
      // between paying in the seat and walking to the register.
      if (BringsTheBill(Model())) {
        step_ = PAYING_AT_SEAT;
        Proc_goUseSpace();
      } else {
        customer_.SetFukidashiFromUsingTenant(cell_);
        GoToRegister();
      }
      return false;
    case TO_REGISTER:
      customer_.layerDepth = LAYER_DEFAULT;
      return QueueForRegister();
    default:
      customer_.layerDepth = LAYER_DEFAULT;
      if (Shop().GetIncome() > 0) customer_.flg_anime |= ANIME_USEREGI;
      // The order matters: SettleAndLeave runs only once Pays has counted its last tick.
      return Pays(TenantData::MAXTIME_GETITEMDIRECT, true) && SettleAndLeave();
  }
}

bool ShopVisit::Move_tenantUse_toilet() {
  if (step_ == USING) customer_.layerDepth = kLayerSeated;
  // Every step starts with a walk: to the door, into the cubicle and out again. Nothing below runs
  // until the current goal is reached.
  if (!customer_.MoveToGoalPos()) return false;
  switch (step_) {
    case TO_PLACE:
      customer_.layerDepth = kLayerSeated;
      SetGoal(TenantData::GOALPOS_TENANTUSE_TOILET_MAIN);
      EarnHobbyPoints();
      step_ = USING;
      return false;
    case USING:
      ShowUseEffects();
      if (++ticks_ < TenantData::MAXTIME_TEATIME) return false;
      Begin(LEAVING_CUBICLE);
      Proc_goUseSpace();
      customer_.flg_move &= ~FLG_NODISP_BAG;
      SetGoal(TenantData::GOALPOS_TENANTUSE_TOILET);
      return false;
    default:
      step_ = 0;
      customer_.layerDepth = LAYER_DEFAULT;
      customer_.SetFukidashiFromUsingTenant(cell_);
      // Called directly instead of through Proc_tenantUse, so there is no bill, no bag and no
      // count of the customer.
      EarnPoints();
      return WalkOut();
  }
}

// A bench stands by the walkway, so there is no way out to walk.
bool ShopVisit::Move_tenantUse_rest() {
  if (step_ == TO_PLACE) {
    if (!customer_.MoveToGoalPos()) return false;
    // Not StartUsing: the result is not looked at, so a customer who gets nothing still sits down.
    GetBuyItem_inTenant();
    EarnHobbyPoints();
    step_ = USING;
    return false;
  }

  ShowUseEffects();
  if (!Plays(ANIME_REST, TenantData::MAXTIME_REST)) return false;
  step_ = 0;
  Proc_goUseSpace();
  customer_.flg_move &= ~FLG_NODISP_BAG;
  customer_.SetFukidashiFromUsingTenant(cell_);
  EarnPoints();
  // Picks the next place at once, where the other uses end in WalkOut.
  return ChangeGoTenant_Hashigo();
}

bool ShopVisit::Move_tenantUse_play() {
  // The right side is evaluated only on arrival, so goods are not picked on the way.
  if (step_ == TO_PLACE) return customer_.MoveToGoalPos() && StartUsing();
  if (step_ != USING) return QueueForRegister();
  ShowIdea();
  if (Plays(ANIME_ROTATE, TenantData::MAXTIME_ROTATE)) {
    EndRound(TenantData::GOALPOS_TENANTUSE_USABLE_POS);
  }
  return false;
}

bool ShopVisit::Move_tenantUse_refresh() {
  if (step_ == USING) ShowIdea();
  return Relax(ANIME_REFRESH);
}

bool ShopVisit::Move_tenantUse_admire() {
  // Repeated each tick, so it overrides the number drawn in Prepare_inTenant. WantsAnotherRound
  // takes it to 0, which leaves one round.
  customer_.inTenant_buyNum = 1;
  return Relax(ANIME_ADMIRE);
}

bool ShopVisit::Relax(int animation) {
  // Worked out afresh each tick from the step. On the last tick SitsFor clears it again before the
  // customer gets up.
  cell_.flg_use_tenant = step_ == USING;
  if (step_ == TO_PLACE) return customer_.MoveToGoalPos() && StartUsing();
  if (step_ != USING) return QueueForRegister();
  customer_.layerDepth = kLayerSeated;
  if (!SitsFor(animation)) return false;
  customer_.layerDepth = LAYER_DEFAULT;
  EndRound(TenantData::GOALPOS_TENANTUSE_USABLE_POS);
  return false;
}

bool ShopVisit::Move_tenantUseRegi() {
  if (step_ == PAYING) {
    customer_.flg_anime |= ANIME_USEREGI;
    return Pays(TenantData::MAXTIME_GETITEM, false) && SettleAndLeave();
  }
  if (!customer_.MoveToGoalPos()) return false;
  // The choice is checked once more here, because the customer may have waited long for the
  // register.
  if (!IsChosenShop()) return GiveUp();
  step_ = PAYING;
  ShowRegisterIcon();
  customer_.SetFukidashiFromUsingTenant(cell_);
  return false;
}

// Picks the goods of a round. A customer who gets nothing at all goes elsewhere.
bool ShopVisit::StartUsing() {
  GetBuyItem_inTenant();
  // The index covers all rounds so far. A later round that yields nothing therefore carries on,
  // and the customer pays for what is in the basket.
  if (customer_.inTenant_buyIndex > 0) {
    EarnHobbyPoints();
    step_ = USING;
    return false;
  }
  customer_.layerDepth = LAYER_DEFAULT;
  Proc_goUseSpace();
  StopShopping();
  return ChangeGoTenant_Hashigo();
}

// Counts a tick in a seat. True when the customer gets up.
bool ShopVisit::SitsFor(int animation) {
  FaceTable(customer_, Model());
  if (!Plays(animation, TenantData::MAXTIME_TEATIME)) return false;
  customer_.Face(false);
  cell_.flg_use_tenant = false;
  return true;
}

// Either sends the customer to nextGoal for another round or on to the register. Call it once per
// round, as WantsAnotherRound counts down.
void ShopVisit::EndRound(int nextGoal) {
  customer_.SetFukidashiFromUsingTenant(cell_);
  if (WantsAnotherRound()) {
    step_ = TO_PLACE;
    SetGoal(nextGoal);
  } else {
    GoToRegister();
  }
}

void ShopVisit::GoToRegister() {
  step_ = TO_REGISTER;
  SetGoal(TenantData::GOALPOS_TENANTUSE_PRIREGI);
  Proc_goUseSpace();
}

bool ShopVisit::QueueForRegister() {
  // Waits until the customer has arrived and the register is free. It is claimed in the same call,
  // so the next customer to ask finds it taken.
  if (!customer_.MoveToGoalPos() || Shop().regiUseCustomerId != TenantData::USER_NONE) return false;
  Shop().regiUseCustomerId = customer_.id;
  customer_.flg_move &= ~FLG_SHOPPING_CAGO;
  // Set before the new command is added, because Move_tenantUseRegi reads the same step_ and must
  // start with its walk.
  step_ = STEPPING_UP;
  SetGoal(TenantData::GOALPOS_TENANTUSE_REGI);
  customer_.AddCommand(SCR_TENANT_USE_REGI, at_);
  return true;
}

bool ShopVisit::SettleAndLeave() {
  // The next use starts from TO_PLACE, which is 0.
  step_ = 0;
  Proc_tenantUse();
  return WalkOut();
}

// StartUsing calls this in every round that goes ahead, so a visit of several rounds earns more
// than once.
void ShopVisit::EarnHobbyPoints() { Shop().UpPoint_slotReleaseByHobby(customer_.Kind()); }

void ShopVisit::ShowIdea() {
  if (Shop().Check(TenantData::FLG_SLOT_GAUGE) && !App().IsPriorityPerformance()) {
    customer_.flg_effect |= FLG_EFF_SHOWIDEA;
  }
}

void ShopVisit::ShowUseEffects() {
  if (Model().Check(ChipModelData::FLAG_CAN_GET_HEART) && !App().IsPriorityPerformance()) {
    customer_.flg_effect |= FLG_EFF_SHOWMINIHEART;
  }
  ShowIdea();
}

}  // namespace game
