#include "game/customers/shop_visit.h"

#include "game/customers/character_kit.h"

namespace game {

using namespace character_kit;

namespace {

// These uses notice at once that another shop has taken the place of theirs. The others notice it
// only on reaching the counter.
bool WatchesForReplacement(Command::CommandId command) {
  return command >= Command::SCR_TENANT_USE_BUYITEM && command <= Command::SCR_TENANT_USE_ADMIRE;
}

}  // namespace

ShopVisit::ShopVisit(Character& customer, Address at)
    : customer_(customer),
      at_(at),
      cell_(CellAt(at)),
      step_(customer.mpoint_index),
      ticks_(customer.cnt_anime) {}

// Null for a command that is no use of a shop.
ShopVisit::Handler ShopVisit::HandlerOf(CommandId command) {
  switch (command) {
    case SCR_TENANT_USE_DIRECT:
      return &ShopVisit::Move_tenantUse_direct;
    case SCR_TENANT_USE_BUYITEM:
      return &ShopVisit::Move_tenantUse_buyItem;
    case SCR_TENANT_USE_DINNER:
      return &ShopVisit::Move_tenantUse_dinner;
    case SCR_TENANT_USE_TOILET:
      return &ShopVisit::Move_tenantUse_toilet;
    case SCR_TENANT_USE_REST:
      return &ShopVisit::Move_tenantUse_rest;
    case SCR_TENANT_USE_PLAY:
      return &ShopVisit::Move_tenantUse_play;
    case SCR_TENANT_USE_REFRESH:
      return &ShopVisit::Move_tenantUse_refresh;
    case SCR_TENANT_USE_ADMIRE:
      return &ShopVisit::Move_tenantUse_admire;
    case SCR_TENANT_USE_REGI:
      return &ShopVisit::Move_tenantUseRegi;
    case SCR_TENANT_USE_PAYFIRST:
      return &ShopVisit::Move_tenantUse_payFirst;
    case SCR_TENANT_USE_POOL:
      return &ShopVisit::Move_tenantUse_pool;
    case SCR_TENANT_USE_SKI:
      return &ShopVisit::Move_tenantUse_ski;
    case SCR_TENANT_USE_GOKART:
      return &ShopVisit::Move_tenantUse_gokart;
    default:
      return nullptr;
  }
}

bool ShopVisit::Execute(Character& customer, const Command& command) {
  ShopVisit visit(customer, command.Cell());
  switch (command.id) {
    case SCR_TENANT_LINE_PRI:
      return visit.Move_tenantLinePri();
    case SCR_TENANT_LINE:
      return visit.ChTenantExist() && visit.Move_tenantLine();
    case SCR_TENANT_USE_TERMINAL:
      return visit.ChTenantExist() && visit.Move_tenantUseTerminal();
    case SCR_TENANT_OUT:
      return visit.Move_tenantOut();
    default:
      break;
  }

  const Handler use = HandlerOf(command.id);
  if (!use || !visit.ChTenantExist()) return false;
  if (WatchesForReplacement(command.id) && !visit.IsChosenShop()) {
    Trace("<><>NOT GOAL TENANT ! RETURN ");
    visit.StopShopping();
    return visit.ChangeGoTenant_Hashigo();
  }
  customer.flg_move |= FLG_NODISP_BAG;
  return (visit.*use)();
}

// Sends the customer home when the shop has been demolished.
bool ShopVisit::ChTenantExist() {
  if (cell_.chip_tenant && cell_.tenantData) return true;
  StopShopping();
  customer_.Replan(kHome, at_);
  return false;
}

// Breaks off whatever the customer was doing, and puts back the goods: in hand they would keep any
// shop open that the customer walks through.
void ShopVisit::StopShopping() {
  customer_.flg_anime &= ANIME_WALK | ANIME_DIRECT;
  customer_.flg_move &= ~(FLG_NODISP_BAG | FLG_SHOPPING_CAGO);
  ticks_ = 0;
  Out_inTenant();
}

void ShopVisit::Begin(int step) {
  step_ = step;
  ticks_ = 0;
}

// Counts a tick of an animation. True when it is over.
bool ShopVisit::Plays(int animation, int ticks) {
  customer_.flg_anime |= animation;
  if (++ticks_ < ticks) return false;
  customer_.flg_anime &= ~animation;
  ticks_ = 0;
  return true;
}

bool ShopVisit::ChangeGoTenant_Hashigo() { return customer_.PlanOrWait(kNextShop, at_); }

bool ShopVisit::StartOver() {
  customer_.Replan(kNextShop, at_);
  return false;
}

// The shop is no longer the one that the customer came for.
bool ShopVisit::GiveUp() {
  StopShopping();
  step_ = 0;
  customer_.layerDepth = LAYER_DEFAULT;
  customer_.flg_move |= FLG_NODISP_BAG;
  Shop().regiUseCustomerId = TenantData::USER_NONE;
  customer_.SayOneOf(BalloonData::FLG_RETURN);
  customer_.ClearScript();
  return WalkOut();
}

bool ShopVisit::WalkOut() {
  customer_.AddCommand(SCR_TENANT_OUT, customer_.address);
  return ChangeGoTenant_Hashigo();
}

// Needs no shop: one that is demolished meanwhile is still left.
bool ShopVisit::Move_tenantOut() {
  customer_.Locate();
  Vector3D front = customer_.pos;
  front.z_ = Depth(CharacterTuning::tenantOut_stopDis);
  if (!CharacterTuning::FLG_USE_FRONTTENANT && cell_.tenantData) {
    front.x_ = PointIn(at_, Across(cell_, Tenant::eva_exit[WidthOf(cell_) - 1]), 0).x_;
  }
  if (!customer_.MoveToward(front, GET_TYPE_SPD_TENANT_OUT)) return false;

  customer_.layerDepth = LAYER_DEFAULT;
  if (cell_.chip_tenant) customer_.SetFukidashiFromAfterUsingTenant(cell_);
  return true;
}

}  // namespace game
