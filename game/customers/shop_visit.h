#pragma once

#include "game/building/tenant.h"
#include "game/customers/character.h"

namespace game {

// One tick of a customer at a shop. A visit is a chain of commands, each queued by the one before:
// the line, the wait for a place inside, the use, perhaps the register, and the way out. All of its
// state lives in the customer and the shop.
class ShopVisit : CharacterConstants {
 public:
  // Runs one of the shop commands; true when it is finished. Any other command never is.
  static bool Execute(Character& customer, const Command& command);

 private:
  using Handler = bool (ShopVisit::*)();
  struct Admission;

  ShopVisit(Character& customer, Address at);
  ChipModelData& Model() const { return cell_.Model(); }
  TenantData& Shop() const { return Deref(cell_.tenantData); }

  // Shared steps (shop_visit.cpp). Those that return a bool give the handler's result.
  static Handler HandlerOf(CommandId command);
  bool ChTenantExist();
  bool IsChosenShop() const { return customer_.goal_tenantId == cell_.chip_tenantId; }
  void StopShopping();
  void SetGoal(int goalPos_id) { customer_.SetGoalPos(goalPos_id, at_); }
  void Begin(int step);
  bool Plays(int animation, int ticks);
  bool ChangeGoTenant_Hashigo();
  bool StartOver();
  bool GiveUp();
  bool WalkOut();
  bool Move_tenantOut();

  // The line (shop_visit_line.cpp).
  bool Move_tenantLinePri();
  bool Move_tenantLine();
  bool TurnAwayFromLine();
  Vector3D SpotInLine(int place, int length) const;
  void WaitAt(const Vector3D& spot);
  bool Move_tenantUseTerminal();
  int FindFreePlace() const;
  std::optional<Admission> AdmissionOfModel() const;
  void Enter(int place);
  void Proc_goUseSpace();

  // Goods and money (shop_visit_purchase.cpp).
  void Prepare_inTenant();
  void GetBuyItem_inTenant();
  int CountItemsWanted() const;
  bool ChHighQualityItem() const;
  void TakeItem(int item);
  bool WantsAnotherRound();
  void ShowItemIcon(int item, int delay);
  void ShowRegisterIcon();
  void ShowIcon(EffectObj::Setup icon, Pixel offset);
  int GetBill() const;
  bool PaysFirst() const;
  bool Pays(int ticks, bool popUpOverCustomer);
  void LeaveRegister();
  void Proc_GetMoney();
  void Proc_tenantUse();
  void EarnPoints();
  void Out_inTenant();

  // Shops, restaurants and facilities (shop_visit_uses.cpp).
  bool Move_tenantUse_direct();
  bool Move_tenantUse_buyItem();
  bool Move_tenantUse_dinner();
  bool Move_tenantUse_toilet();
  bool Move_tenantUse_rest();
  bool Move_tenantUse_play();
  bool Move_tenantUse_refresh();
  bool Move_tenantUse_admire();
  bool Move_tenantUseRegi();
  bool Relax(int animation);
  bool StartUsing();
  bool SitsFor(int animation);
  void EndRound(int nextGoal);
  void GoToRegister();
  bool QueueForRegister();
  bool SettleAndLeave();
  void EarnHobbyPoints();
  void ShowIdea();
  void ShowUseEffects();

  // Attractions, which are paid for first (shop_visit_attractions.cpp).
  bool Move_tenantUse_payFirst();
  bool Move_tenantUse_pool();
  bool Move_tenantUse_ski();
  bool Move_tenantUse_gokart();
  bool BuyTicket();
  bool PaysForTicket(bool popUpOverCustomer);
  bool OpensDoor();
  bool ClosesDoor();
  void StartRide(int sebId, int wait);
  bool IsRiding() const;
  bool LeaveAttraction();

  Character& customer_;
  const Address at_;
  Tenant& cell_;
  int& step_;   // of the running command
  int& ticks_;  // in that step
};

}  // namespace game
