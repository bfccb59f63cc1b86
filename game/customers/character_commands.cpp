// Running the commands, and overruling them when the store closes.

#include "game/customers/character_kit.h"
#include "game/customers/shop_visit.h"

namespace game {

using namespace character_kit;

void Character::Script() {
  script_.Run([this](const Command& command) { return Execute(command); });
}

bool Character::Execute(const Command& command) {
  const Address cell = command.Cell();
  switch (command.id) {
    case SCR_WAIT:
      return CountDownWait();
    case SCR_JUMP:
      return Proc_jump();

    // Nothing to do: it is finished on the tick it is reached.
    case SCR_MOVE_ROUTE:
      return true;
    case SCR_DRIVE_ROUTE:
      return Move_driveRoute();
    case SCR_SEARCH_ROUTE:
      return Proc_searchRoute(cell);
    // The two stuck commands always return false, so they end only when something else changes the
    // queue, such as a new plan.
    case SCR_MOVE_IMPOSSIBLE:
      Move_imPossible();
      return false;
    case SCR_MOVE_IMPOSSIBLE_GROUND:
      Move_imPossibleGround(cell);
      return false;

    case SCR_MOVE:
      return Move(cell);
    case SCR_STEP_UP:
      return Move_toStepUp(cell);
    case SCR_STEP_UP_MAIN:
      return Move_StepUpMain(cell);
    case SCR_STEP_DOWN:
      return Move_toStepDown(cell);
    case SCR_STEP_DOWN_MAIN:
      return Move_StepDownMain(cell);
    case SCR_ELEVATOR_IN:
      return Move_elevatorIn(cell);
    case SCR_ELEVATOR_USE:
      return Move_elevatorUse(cell);
    case SCR_ELEVATOR_OUT:
      return Move_elevatorOut(cell);

    case SCR_ENTRANCE_IN_DEPART:
      return Move_entrance_In_Depart(cell);
    case SCR_ENTRANCE_OUT_DEPART:
      return Move_entrance_Out_Depart(cell);
    case SCR_PORTAL_OUT:
      return Move_portalOut(cell);
    case SCR_SHIP_OUT:
      return Move_shipOut(cell);
    case SCR_DESCEND_FROM_UFO:
      return Move_descendFromUfo();
    case SCR_RIDE_CARPET:
      // Here the command carries a seat index, so it is read through Seat() and not as a cell.
      return Move_rideCarpet(command.Seat());

    case SCR_CLERK_ACTION:
      return Proc_clerkAction();
    case SCR_MOVE_TENANT_CENTER:
      return Proc_moveTenantCenter(cell);

    default:
      return ShopVisit::Execute(*this, command);
  }
}

bool Character::CountDownWait() {
  // Taken by reference from the head of the queue, because the countdown is kept in the queued
  // command itself and Execute holds it only as const.
  Command& wait = script_[0];
  // Update shows everyone again before the commands run, so a hiding wait must hide the character
  // anew each tick.
  if (wait.Hides()) flg_disp = false;
  // A wait of 3 ends on its third tick; one of 0 or less ends on its first.
  return --wait.TicksLeft() <= 0;
}

bool Character::Proc_jump() {
  flg_anime |= ANIME_JUMP;
  jump_obj.Update();
  // Lasts for several hops in a row: a jump time of 20 repeated 3 times would finish on the 60th
  // tick.
  if (++cnt_anime < jump_obj.GetAllTime() * ANIME_JAMP_NUM) return false;
  cnt_anime = 0;
  flg_anime &= ~ANIME_JUMP;
  return true;
}

bool Character::IsQueueingForAttraction() const {
  // Only the command at the head counts, so customers who have moved on from the line are not sent
  // away.
  if (!script_.StartsWith(SCR_TENANT_LINE_PRI) && !script_.StartsWith(SCR_TENANT_LINE))
    return false;
  const Tenant* shop = OriginAt(address);
  if (!shop || !shop->chip_tenant) return false;
  const int use = shop->Model().proc_id_;
  return use == TenantData::TENANT_USESPACE_PAYFIRST ||
         use == TenantData::TENANT_USESPACE_EXCEPTION;
}

void Character::SetChReturnHour() {
  // Whoever is already on the way home keeps the present commands.
  if (flg_move & FLG_RETURNROUTE) return;

  if (hour_.linesClosed && IsQueueingForAttraction()) {
    Trace(id, " : ", Kind().baseName_, " 利用時間が足りない　スクリプトを消す ");
    ClearScript();
    // Queued ahead of the route home, so that the customer leaves the shop before setting off.
    AddCommand(SCR_TENANT_OUT, address);
    PlanRoute(kHome);
  }

  // Only idle customers and those walking on the level are turned round. Stairs, elevator rides
  // and shopping run on, and the test catches these customers once their queue is empty or comes
  // to a plain move.
  if (hour_.closed && !IsClerk() && (script_.IsEmpty() || script_.StartsWith(SCR_MOVE))) {
    Replan(kHome, address);
    // The remark may replace a balloon that is still up, as flg_fukidashi is not tested here.
    if (Chance(Define::FUKIDASHI_SHOW_RATE)) {
      SayOneOf(BalloonData::FLG_DEPART_CLOSING, AppData::Random);
    }
  }
}

}  // namespace game
